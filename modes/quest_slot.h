#pragma once
// One shown quest: its row, its count against the target and its two
// displays (the quest panel's slot and the side panel's copy, "Con_").
// The animators' "Isfinish" hides a finished or empty slot; the displays are
// hidden with it.
#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class QuestSlot : public engine::SceneObject {
 public:
  static constexpr std::string_view kClearText = "완료!";
  static constexpr std::string_view kFinishedToast = "퀘스트를 완료 하셨습니다";

  int QuestID = 0;       // 0 = empty
  int RewardID = 0;      // reward package
  int QuestTypeNum = 0;  // kind 0..7
  bool Isclear = false;
  bool DoneQuest = false;  // finished, waiting for the next pick
  float Nowcount = 0;
  float Maxcount = 0;
  std::string QuestNameStr;
  int ExtraExp2 = 0;    // slot bonus on the experience row
  int ExtraMoney2 = 0;  // slot bonus on the gold row
  int ExtraExp = 0;     // paid at the finish, set by the last detail shown
  int ExtraMoney = 0;
  // From the row: where a hunt counts and what the other kinds count.
  int Mapnum1 = 0;
  int TargetID1 = 0;

  // ---- Displays (made by the builder) -------------------------------------------
  engine::Widget* Display = nullptr;
  engine::Text* QuestTypeText = nullptr;
  engine::Text* QuestNameText = nullptr;
  engine::Text* QuestSubnameText = nullptr;
  engine::Text* BarText = nullptr;
  engine::Image* BarFill = nullptr;
  engine::Animator* Ani = nullptr;
  engine::Widget* Con_Display = nullptr;
  engine::Text* Con_QuestNameText = nullptr;
  engine::Text* Con_BarText = nullptr;
  engine::Image* Con_BarFill = nullptr;
  engine::Animator* Con_Ani = nullptr;

  // "사냥", "채집", "던전", "수집", "제작" for kinds 0 to 4, "퀘스트" otherwise.
  static std::string_view GetQuestTypeString(int kind);

  // A repeatable quest from 0; false (the slot emptied and logged) for an id
  // the quest table does not hold.
  bool GetQuest(int QuestNum);
  // The same keeping the count (the main quest is given again at every opening).
  bool GetMainQuest(int QuestNum);
  // A saved quest: nothing for 0, else as GetMainQuest.
  bool Load_Quest(int QuestNum);
  void RefreshBar();
  void RefreshBar_Load() { RefreshBar(); }
  void NoQuest();
  void ResetQuest() { Clear(); }
  void ResetMainQuest() { Clear(); }
  void Load_CheckFinishQuest();
  void Load_CheckFinishMainQuest() { Load_CheckFinishQuest(); }
  // The count against the target in the floats' default text: "3/10", "2.5/5".
  std::string CountText() const;
  // The progress toast (the name, " 퀘스트\n", the count).
  void ShowProgress() const;

  // ---- Paying (the package with this slot's amounts) ---------------------------------
  void CheckFinishQuest() { Pay(false); }
  void CheckFinishMainQuest() { Pay(false); }
  void CheckFinishQuestDouble() { Pay(true); }

  // Both "Isfinish" flags; the displays hide with them.
  void SetFinished(bool finished);

 protected:
  void Start() override;

 private:
  bool Fill(int QuestNum);
  void Clear();
  void Pay(bool doubled);
};

}  // namespace game
