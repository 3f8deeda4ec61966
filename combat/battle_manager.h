#pragma once
// The shared battle flags that the rest of the game tests before it lets the
// player travel, change gear or skills, or save; the skill and potion HP/MP
// operations; the start of the automatic skills; the dungeon entry cost and
// pass ticket; the dungeon reward tally with the clear reward and the reward
// panel (also the battery-saving overlay's summary); the dungeon round label.
#include <array>
#include <string_view>
#include <vector>

#include "combat/battle_state_holder.h"
#include "core/text_builder.h"
#include "modes/dungeon/dungeon_all_reward_slot.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class BattleManager : public engine::SceneSingleton<BattleManager> {
 public:
  static constexpr int kRewardSlots = 12;
  static constexpr int kPassTicket = 15001;
  static constexpr double kRewardStep = 0.3;
  static constexpr std::string_view kClearText = "던전을 클리어 하셨습니다!\n";

  explicit BattleManager(BattleStateHolder& flags);

  // ---- Shared flags --------------------------------------------------------------
  bool& isFight;              // a gathering (or the older fight loop) is running
  bool isPressFight = false;  // a gathering was started and its after-time runs
  bool isSkillon = false;     // skill buttons may act in the running fight
  bool Autobattle = false;    // automatic gathering
  bool isdungeonFight = false;
  bool isRaid = false;        // never set: the raid runs in the battle controller
  int dungeonclearCount = 0;  // dungeon runs since the last passed picture check
  int DungeonID = 0;
  int usingTicketSlotnum = 0;
  int NowmonType = 0;
  std::vector<engine::Panel*> Player_Debuffpanels;

  // ---- Dungeon reward tally ------------------------------------------------------
  std::vector<int> DungeonTotalRewardID;
  std::vector<int> DungeonTotalRewardHowmany;
  int earnitemnum = 0;
  core::TextBuilder sb;

  // ---- Widgets (made in Awake) ---------------------------------------------------------
  engine::Panel* NowFloorPanel = nullptr;
  engine::Text* NowFloorText = nullptr;
  engine::Panel* DungeonTotalRewardPanel = nullptr;
  std::array<DungeonAllRewardSlot, kRewardSlots> DungeonTotalpanel_Script{};
  engine::Panel* SavePanel = nullptr;

  // ---- Operations --------------------------------------------------------------------
  void UsingSkillStart();
  // Skill costs: no floor and no refresh (the caller checks and refreshes).
  void ReduceHpMp(float Hp, float Mp);
  // Potion points, capped at the maxima.
  void IncreaseHpMpPotion(float Hp, float Mp);
  bool CheckTicket(bool isRemoveItem);
  void UsingPassTicket();
  void SaveEarnDungeonItem(int ItemID, int Howmany);
  void EarnTotalReward_Dungeon();
  void ShowDungeonReward();
  void ResetDungeonEarnedReward();
  void RefreshAndShowFloor() const;
  void ClosePanel() const;
  void resetalldungeon() {}
  void SaveBattery();
  void FinishSaveBattery();
  void StartingRaid_button();

 protected:
  void Awake() override;

 private:
  engine::Sequence RewardSlots();
};

}  // namespace game
