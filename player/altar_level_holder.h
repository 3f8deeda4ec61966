#pragma once
// The altar's level row and experience (TotemSystem.TotemLvID, 0 = not set,
// and TotemSystem.curExp; game.Service<AltarLevelHolder>()).
namespace game {

struct AltarLevelHolder {
  int TotemLvID = 0;
  float curExp = 0;
};

}  // namespace game
