#pragma once
// The rankings screen: the level, tower, battle-point and arena rankings,
// each its top rows and the player's own; a row's tap opens that player's
// profile. It also holds the arena-rank buff, re-read once an hour from the
// player's arena rank, that the stat formula reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "social/players/rank_slot.h"

namespace game {

class RankingSystem : public engine::SceneSingleton<RankingSystem> {
 public:
  static constexpr std::size_t kLvRows = 50;
  static constexpr std::size_t kArenaRows = 50;
  static constexpr const char* kNoEntry = "클라우드 저장 필수";

  // The arena-rank buff: 0 until the first refresh that reads a rank.
  float PVP_Atk = 0;
  float PVP_Exp = 0;
  float PVP_Drop = 0;
  float PVP_Potion = 0;

  std::vector<std::unique_ptr<RankSlot>> LvRankObj;  // the level, tower and battle-point rows
  std::unique_ptr<RankSlot> LvMyRankObj;
  std::vector<std::unique_ptr<RankSlot>> ArenaRankObj;
  std::unique_ptr<RankSlot> ArenaMyRankObj;
  engine::Widget* PVPBUFFPANEL = nullptr;
  engine::Text* PVPBUFFTEXT = nullptr;
  engine::Widget* Panel = nullptr;
  engine::Widget* LvList = nullptr;     // holds the shared rows and their own row
  engine::Widget* ArenaList = nullptr;  // holds the arena rows and their own row

  // The rankings' ids: settings of the game.
  static std::string LevelRankUUID();
  static std::string DojungRankUUID();
  static std::string BattlePointUUID();
  static std::string ArenaUUIDRTR();

  // The panel, opened on the level ranking.
  void OpenRanking();
  void BtShowLevelRank();
  void BtShowDojunRank();
  void BtShowBPRank();
  void BtShowArenaRank();
  void MyRank();
  void MyDojunRank();
  void MyBPRank();
  void MyArenaRank();
  // Re-reads the buff from the player's arena rank; a failed read keeps the
  // one before. Does not recompute the stats.
  void REFRESHPVPBUFF();

 private:
  enum class Form { kLevel, kDojun, kBP };
  void ShowLvList(bool arena);
  // The own row of a level-like ranking, then its list.
  void MyLvRow(const std::string& ranking, Form form);
  void ShowLvRows(const std::string& ranking, Form form);
  static void Draw(RankSlot& slot, Form form, const std::string& rank, const std::string& nickname,
                   const std::string& score);
};

}  // namespace game
