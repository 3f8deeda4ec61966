#pragma once
// The repeatable and the main quest: picking them, counting them through the
// progress hooks that combat, the bag, crafting, enchanting and disassembly
// call, restoring them from a save, and the quest panels with the finish,
// the double reward and the re-roll for fire.
//
// The numbers that outlive the scene live in QuestState; the slots are scene
// objects. Slot 0 of each kind is the one saved and paid.
#include <string>
#include <string_view>
#include <vector>

#include "modes/quest_rewar_slot.h"
#include "modes/quest_slot.h"
#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class QuestManager : public engine::SceneSingleton<QuestManager> {
 public:
  enum class Type { hunt, gather, dungeon, collect, craft, enchant, extraction, destroy };
  static constexpr std::string_view kRepeat = "반복";
  static constexpr std::string_view kMain = "메인";
  static constexpr int kDoublePrice = 50;
  static constexpr double kRepickDelay = 1.5;
  static constexpr double kFalseAnimationDelay = 2;
  static constexpr std::string_view kNoFire = "불꽃이 부족합니다";
  static constexpr std::string_view kNoTravel = "빠른 이동이 지원이 되지않는 퀘스트 입니다";
  static constexpr std::string_view kTravel = "퀘스트 지역으로 이동합니다.";

  QuestManager();

  std::vector<int>& NowReapeatQuestID;
  std::vector<int>& NowMainQuestID;
  int& NowSelectQuest;
  std::string& NowQuestType;

  std::vector<QuestSlot*> RepeatQuestPanel;
  std::vector<QuestSlot*> MainQuestPanel;
  std::vector<int> Quests;       // candidates while picking
  std::vector<int> ResultQuest;  // the candidates shuffled

  // ---- Panels (made by the builder) -------------------------------------------------
  engine::Widget* QuestPanel = nullptr;
  engine::Widget* QuestDetailPanel = nullptr;
  engine::Widget* FireSkipPanel = nullptr;
  engine::Widget* ResetQuestPanel = nullptr;
  engine::Widget* FastClearButton = nullptr;
  engine::Text* QuestTitleText = nullptr;
  engine::Text* MapInfoText = nullptr;
  engine::Text* QuestInfoText = nullptr;
  engine::Button* FinishButton = nullptr;
  engine::Text* FinishButtonText = nullptr;
  engine::Text* SkipFireText = nullptr;
  std::vector<engine::Widget*> QuestRewardPanels;
  std::vector<QuestRewarSlot> QuestRewardPanels_compo;
  engine::Animator* Reapeat_AllFinish_Ani = nullptr;
  engine::Animator* CurrentQuestPanel = nullptr;
  engine::Widget* CurrentQuestPanelRoot = nullptr;
  bool iscurrentquestpanelopen = false;
  int GomapID = 0;
  int SkipQuestUsingFire = kDoublePrice;
  int RequireFireAmmount = 100;

  // ---- Progress hooks ----------------------------------------------------------------
  void Quest_KillCheck(int MonsterID, int howmany);
  void Quest_KillCheck_Dungeon(int MonsterID, int howmany);
  void Quest_GatherCheck(int DropItem, int howmany);
  void Quest_CraftCheck(int DropItem, int howmany);
  void Quest_EnchantCheck(int ResultID);
  void Quest_DestroyCheck(int ResultID);
  void Quest_ExtractionCheck(int ResultID);
  void Quest_BagCheck(int ItemID);
  void CheckQuestCount();
  void RefreshQuestGauge();

  // ---- Picking and loading -------------------------------------------------------------
  void GiveReapeatQuest();
  void GiveMainQuest();
  void RefreshGiveQuest();
  void LoadQuests(int Questslotnum);
  void LoadMainQuests(int Questslotnum);
  void SaveCounts(int slot);
  // Test buttons, bound to no control.
  void NextMainQuest();
  void PrevMainQuest();
  void CheckFinishQuestBool() {}

  // ---- Panels ----------------------------------------------------------------------
  void OpenQuestPanel();
  void CloseQuestPanel();
  void ShowQuestDetail_Button(int PanelNum);
  void ShowMainQuestDetail_Button(int PanelNum);
  void ButtonShowFinishPanel();
  void FinishQuestRepeat();
  void PressYesToDouble();
  void PressYesToReset();
  void GoQuestMap_Button();
  void OpenContinueQuestPanel();
  void CloseContinueQuestPanel();
  void FalseAnimation();
  void GetItem(int QuestID);
  void GiveQuestGuildpt();
  void ShowQuestReward(int PackageNum);

 protected:
  void Awake() override;

 private:
  enum class Count { kAdd, kSet };
  // `counts` on every slot with a quest of `kind`, repeatable slots first; a
  // repeatable slot it changed (it answers true) is saved.
  template <class Counts>
  void CountSlots(Type kind, Counts counts);
  void ChangeCount(QuestSlot& slot, float value, Count how, bool toast);
  // Adds `amount` to every slot of `kind` whose target is `target`.
  void AddToTarget(Type kind, int target, float amount);
  void StepMainQuest(int step);
  QuestSlot* SelectedRepeat() const;
  void FinishQuestRepeatDouble();
  void FinishRepeat(bool doubled);
  void ResetAllQuest();
  engine::Sequence CheckFinishAllQuest();
  void ShowDetail(int PanelNum, bool repeat);
};

// MainQuestManager: nothing of its own.
class MainQuestManager : public engine::SceneObject {};

}  // namespace game
