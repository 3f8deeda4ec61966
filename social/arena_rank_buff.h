#pragma once
// The arena-rank buff of the player's arena rank, 0 when none: attack,
// experience and drop factors and potion efficiency. Written by the
// rankings (game.Service<ArenaRankBuff>()).
namespace game {

struct ArenaRankBuff {
  float PVP_Atk = 0;
  float PVP_Exp = 0;
  float PVP_Drop = 0;
  float PVP_Potion = 0;
};

}  // namespace game
