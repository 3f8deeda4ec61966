/*
 * Turns a quest number into a filled slot and, at the end, into a reward. Giving or loading a
 * quest runs Fill for the table row, then RefreshBar to weigh the count against that row's target,
 * then SetFinished to show the displays. Pay goes the other way: it hides the displays, hands out
 * the gift and empties the slot. Texts with a count are built in the Player's shared string
 * buffer.
 */
#include "modes/quest_slot.h"

#include <array>
#include <string>

#include "core/decimal.h"
#include "data/cell.h"
#include "data/tables/quest_db.h"
#include "economy/gift_event.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/stored_ids.h"
#include "shell/ui_manager.h"

namespace game {

std::string_view QuestSlot::GetQuestTypeString(int kind) {
  static constexpr std::array<std::string_view, 5> kNames = {"사냥", "채집", "던전", "수집", "제작"};
  return kind >= 0 && kind < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(kind)] : "퀘스트";
}

void QuestSlot::Start() {
  // A slot that was given its quest before Start keeps its display.
  if (QuestID == 0 && Ani != nullptr) {
    Ani->SetInteger("Isfinish", 1);
    if (Display != nullptr) Display->SetActive(false);
  }
}

// Nowcount is left alone here: GetQuest zeroes it afterwards, while GetMainQuest and Load_Quest
// carry it over.
bool QuestSlot::Fill(int QuestNum) {
  const QuestDB::Row* row = QuestDB::Instance().Find_ID(Key(QuestNum));
  if (row == nullptr) {
    // The table changed under a save or a chain: an empty slot, not a crash.
    GetGame().Service<StoredIdLog>().write("QuestDB: no quest " + std::to_string(QuestNum) + "; the slot stays empty");
    NoQuest();
    return false;
  }
  Isclear = false;
  QuestID = QuestNum;
  RewardID = CellInt(*row, &QuestDB::Row::RewardIDNum);
  QuestTypeNum = CellInt(*row, &QuestDB::Row::QuesType);
  Mapnum1 = CellInt(*row, &QuestDB::Row::Mapnum1);
  TargetID1 = CellInt(*row, &QuestDB::Row::TargetID1);
  QuestNameStr = row->QuestName;
  Maxcount = static_cast<float>(CellInt(*row, &QuestDB::Row::MaxRequieCount1));
  if (QuestTypeText != nullptr) QuestTypeText->SetText(std::string(GetQuestTypeString(QuestTypeNum)));
  if (QuestNameText != nullptr) QuestNameText->SetText(QuestNameStr);
  if (Con_QuestNameText != nullptr) Con_QuestNameText->SetText(QuestNameStr);
  if (QuestSubnameText != nullptr) QuestSubnameText->SetText(row->QuestSubname);
  return true;
}

bool QuestSlot::GetQuest(int QuestNum) {
  if (!Fill(QuestNum)) return false;
  // Must come before RefreshBar, which would otherwise measure the previous quest's count against
  // the new target and could set Isclear.
  Nowcount = 0;
  RefreshBar();
  SetFinished(false);
  return true;
}

bool QuestSlot::GetMainQuest(int QuestNum) {
  if (!Fill(QuestNum)) return false;
  RefreshBar();
  SetFinished(false);
  return true;
}

bool QuestSlot::Load_Quest(int QuestNum) {
  if (QuestNum == 0) return false;
  if (!Fill(QuestNum)) return false;
  RefreshBar_Load();
  SetFinished(false);
  return true;
}

std::string QuestSlot::CountText() const {
  Player& p = Player::Instance();
  p.StringRemove();
  p.StringWrite(Nowcount);
  p.StringWrite("/");
  p.StringWrite(Maxcount);
  return p.StringEnd_NoText();
}

void QuestSlot::ShowProgress() const {
  // Taken before the toast is started, because CountText resets and fills the same Player buffer;
  // called halfway, it would wipe the name already written.
  const std::string count = CountText();
  Player& p = Player::Instance();
  p.StringRemove();
  p.StringWrite(QuestNameStr);
  p.StringWrite(" 퀘스트\n");
  p.StringWrite(count);
  UIManager::Instance().AlertChat(p.StringEnd_NoText(), true);
}

void QuestSlot::RefreshBar() {
  std::string text;
  // With 3 of 10 the bar reads "3/10" at a fill of 0.3. A target of 0 counts as reached at once,
  // and the fill stays 0 instead of dividing by it.
  if (Nowcount >= Maxcount) {
    text = kClearText;
    Isclear = true;
  } else {
    text = CountText();
    Isclear = false;
  }
  const float fill = Maxcount > 0 ? Nowcount / Maxcount : 0;
  for (engine::Text* t : {BarText, Con_BarText}) {
    if (t != nullptr) t->SetText(text);
  }
  for (engine::Image* i : {BarFill, Con_BarFill}) {
    if (i != nullptr) i->SetFillAmount(fill);
  }
}

void QuestSlot::NoQuest() {
  if (Ani != nullptr) Ani->SetInteger("Isfinish", 1);
  if (Display != nullptr) Display->SetActive(false);
  QuestID = 0;
  RewardID = 0;
  Maxcount = 0;
}

void QuestSlot::Clear() {
  QuestID = 0;
  RewardID = 0;
  Maxcount = 0;
}

// Has to run after Load_Quest, which shows the slot again; a quest already done is then hidden and
// its id, reward and target zeroed.
void QuestSlot::Load_CheckFinishQuest() {
  if (!DoneQuest) return;
  SetFinished(true);
  Clear();
}

void QuestSlot::SetFinished(bool finished) {
  const int flag = finished ? 1 : 0;
  if (Ani != nullptr) Ani->SetInteger("Isfinish", flag);
  if (Con_Ani != nullptr) Con_Ani->SetInteger("Isfinish", flag);
  if (Display != nullptr) Display->SetActive(!finished);
  if (Con_Display != nullptr) Con_Display->SetActive(!finished);
}

void QuestSlot::Pay(bool doubled) {
  SetFinished(true);
  const GiftEvent& gifts = GiftEvent::Instance();
  if (doubled) {
    gifts.GiveGiftToInvenTory_LobbyQuestDouble(RewardID, core::Decimal(ExtraExp), ExtraMoney);
  } else {
    gifts.GiveGiftToInvenTory_LobbyQuest(RewardID, core::Decimal(ExtraExp), ExtraMoney);
  }
  UIManager::Instance().AlertChat(kFinishedToast, true);
  // Comes last, since it zeroes the RewardID that the gift calls read.
  Clear();
}

}  // namespace game
