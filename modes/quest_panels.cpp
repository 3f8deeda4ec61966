// The quest panels: the list, the detail with its reward tiles, the finish
// with the single or doubled reward, the re-roll for fire and the side panel.
#include <algorithm>
#include <cstddef>
#include <string>

#include "combat/locate_manager.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/item_db.h"
#include "data/tables/item_package_db.h"
#include "data/tables/map_db.h"
#include "data/tables/quest_db.h"
#include "modes/quest_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/sequence.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "social/guild_exp.h"

namespace game {
namespace {

// Appended after the sub-name to gather quests only, as rich text that the quest info text shows
// in red.
constexpr std::string_view kGatherToolNote = "\n<color=red><이 퀘스트는 채집도구가 필요합니다.></color>";
constexpr std::string_view kCraftPlace = "마을 - 제작";

// Gives null for an id the table does not hold, so callers check before reading cells.
const QuestDB::Row* QuestRow(int id) { return QuestDB::Instance().Find_ID(Key(id)); }

std::string MapName(int map) {
  // Map 0 means the quest has no map, and an unknown map also gives an empty name.
  if (map == 0) return {};
  const MapDB::Row* row = MapDB::Instance().Find_mapID(Key(map));
  return row == nullptr ? std::string() : row->mapDisplayName;
}

// The item's Korean name in its rarity colour.
std::string ItemName(int id) {
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(id));
  if (row == nullptr) return {};
  // An unreadable rarity cell falls back to rarity 0, so the name is still shown.
  return Inventory::ChangeItemNameColor(row->DisplayName_KOR, TryCellInt(row->Rare).value_or(0));
}

// Accepts a null widget, which lets the panel methods run when a panel was never built.
void SetShown(engine::Widget* w, bool shown) {
  if (w != nullptr) w->SetActive(shown);
}

void Toast(std::string_view text, bool success) { UIManager::Instance().AlertChat(text, success); }

}  // namespace

void QuestManager::OpenQuestPanel() {
  SetShown(QuestPanel, true);
  // Quests are picked before the bars are refreshed, so a slot filled by this opening is drawn
  // with its new quest.
  GiveReapeatQuest();
  GiveMainQuest();
  CheckQuestCount();
  RefreshQuestGauge();
}

void QuestManager::CloseQuestPanel() {
  SetShown(QuestPanel, false);
  SetShown(QuestDetailPanel, false);
}

void QuestManager::ShowQuestDetail_Button(int PanelNum) { ShowDetail(PanelNum, true); }

void QuestManager::ShowMainQuestDetail_Button(int PanelNum) { ShowDetail(PanelNum, false); }

void QuestManager::ShowDetail(int PanelNum, bool repeat) {
  const std::vector<QuestSlot*>& slots = repeat ? RepeatQuestPanel : MainQuestPanel;
  const std::vector<int>& ids = repeat ? NowReapeatQuestID : NowMainQuestID;
  const auto at = static_cast<std::size_t>(PanelNum);
  // Slots and stored ids are separate vectors, so the index is checked against both. A negative
  // number is refused before the converted value is used.
  if (PanelNum < 0 || at >= slots.size() || at >= ids.size()) return;
  const QuestDB::Row* q = QuestRow(ids[at]);
  if (q == nullptr) return;
  const QuestSlot& slot = *slots[at];
  // From here on the selection is what the finish, guild and reward methods act on. It is set only
  // once the row is known to exist, so a failed opening keeps the previous selection.
  NowSelectQuest = PanelNum;
  NowQuestType = repeat ? kRepeat : kMain;
  GomapID = CellInt(*q, &QuestDB::Row::Mapnum1);
  const std::string map = MapName(GomapID);
  if (QuestTitleText != nullptr) QuestTitleText->SetText(q->QuestTitle);
  if (MapInfoText != nullptr) MapInfoText->SetText(map);

  const int kind = CellInt(*q, &QuestDB::Row::QuesType);
  const std::string item = ItemName(CellInt(*q, &QuestDB::Row::TargetID1));
  Player& p = Player::Instance();
  // The player's string buffer is shared, so it is emptied before the target count is written and
  // read back as text.
  p.StringRemove();
  p.StringWrite(slot.Maxcount);
  const std::string n = p.StringEnd_NoText();
  // A main quest's description ends with its sub-name.
  const std::string sub = repeat ? std::string() : "\n\n" + q->QuestSubname;
  // Stays empty for kinds without a description here, namely repeatable enchant, extraction and
  // destroy quests; the info text is then not rewritten.
  std::optional<std::string> info;
  switch (static_cast<Type>(kind)) {
    case Type::hunt:
      info = map + " 몬스터\n" + n + "마리 처치하기" + sub;
      break;
    case Type::gather:
      info = item + " " + n + "개 구하기" + sub + std::string(kGatherToolNote);
      break;
    case Type::dungeon:
      info = map + " 클리어 하기" + sub;
      break;
    case Type::collect:
      info = item + " " + n + "개 수집하기" + sub;
      break;
    case Type::craft:
      // Crafting happens at a fixed place, so this replaces the map name written above.
      if (MapInfoText != nullptr) MapInfoText->SetText(std::string(kCraftPlace));
      info = item + " " + n + "개 제작" + sub;
      break;
    case Type::enchant:
      if (!repeat) info = item + "으로 강화하기" + sub;
      break;
    case Type::extraction:
      if (!repeat) info = item + " 추출하기 " + sub;
      break;
    case Type::destroy:
      if (!repeat) info = item + " 분해하기" + sub;
      break;
  }
  if (info && QuestInfoText != nullptr) QuestInfoText->SetText(*info);

  // Must follow the assignment of the selection, because ShowQuestReward finds the slot through
  // NowSelectQuest and NowQuestType.
  ShowQuestReward(CellInt(*q, &QuestDB::Row::RewardIDNum));
  SkipQuestUsingFire = kDoublePrice;
  if (SkipFireText != nullptr) SkipFireText->SetText(std::to_string(SkipQuestUsingFire));
  // Only repeatable quests can be finished early with fire, so the button is hidden for a main
  // quest.
  SetShown(FastClearButton, repeat);
  if (FinishButton != nullptr) FinishButton->SetInteractable(slot.Isclear);
  if (FinishButtonText != nullptr) FinishButtonText->SetText(slot.Isclear ? "완료" : "진행중");
  SetShown(QuestDetailPanel, true);
}

void QuestManager::ShowQuestReward(int PackageNum) {
  // All tiles are hidden first; otherwise a package of two rows shown after one of four would keep
  // the last two tiles of the old one.
  for (engine::Widget* tile : QuestRewardPanels) SetShown(tile, false);
  const ItemPackageDB& table = ItemPackageDB::Instance();
  const auto rows = FindRowGroup(table, &ItemPackageDB::Row::ID, &ItemPackageDB::Row::num, Key(PackageNum));
  // The walk never starts a package on the table's last row.
  if (rows.empty() || rows.front() == &table.GetRowList().back()) return;
  const bool repeat = NowQuestType == kRepeat;
  const std::vector<QuestSlot*>& slots = repeat ? RepeatQuestPanel : MainQuestPanel;
  QuestSlot* slot = static_cast<std::size_t>(NowSelectQuest) < slots.size() ? slots[static_cast<std::size_t>(NowSelectQuest)]
                                                                            : nullptr;
  // Limits the walk to the tiles that exist: six rows with four tiles show the first four.
  const std::size_t tiles = std::min(rows.size(), QuestRewardPanels_compo.size());
  for (std::size_t j = 0; j < tiles; ++j) {
    const int item = CellInt(*rows[j], &ItemPackageDB::Row::ITemID);
    const int howmany = CellInt(*rows[j], &ItemPackageDB::Row::Howmany);
    QuestRewarSlot& tile = QuestRewardPanels_compo[j];
    tile.howmany = howmany;
    if (slot != nullptr && item == Inventory::kGoldItem) {
      // More than display: the total is kept on the slot as well. A repeatable slot with a bonus
      // of 500 and a row of 200 stores and shows 700, while a main slot stores 200.
      slot->ExtraMoney = (repeat ? slot->ExtraMoney2 : 0) + howmany;
      tile.howmany = slot->ExtraMoney;
    } else if (slot != nullptr && item == Inventory::kExpItem) {
      slot->ExtraExp = (repeat ? slot->ExtraExp2 : 0) + howmany;
      tile.howmany = slot->ExtraExp;
    }
    tile.ItemID = item;
    // Called after the id and the quantity are set on the tile, since it takes no arguments.
    tile.Show();
    if (j < QuestRewardPanels.size()) SetShown(QuestRewardPanels[j], true);
  }
}

QuestSlot* QuestManager::SelectedRepeat() const {
  // A negative selection converts to a very large index and is refused by the size check below.
  const auto at = static_cast<std::size_t>(NowSelectQuest);
  if (NowQuestType != kRepeat || at >= RepeatQuestPanel.size()) return nullptr;
  QuestSlot* slot = RepeatQuestPanel[at];
  // An emptied slot (a second press while the next pick waits) has nothing to finish.
  return slot->QuestID == 0 ? nullptr : slot;
}

void QuestManager::ButtonShowFinishPanel() {
  if (NowQuestType == kRepeat) {
    const QuestSlot* slot = SelectedRepeat();
    if (slot == nullptr || !slot->Isclear) return;
    // A repeatable quest is not paid here; the panel opened next offers the single or the double
    // reward, and those buttons finish it.
    SkipQuestUsingFire = kDoublePrice;
    SetShown(FireSkipPanel, true);
    return;
  }
  if (NowQuestType != kMain || MainQuestPanel.empty()) return;
  QuestSlot& slot = *MainQuestPanel[0];
  if (slot.QuestID == 0 || !slot.Isclear) return;
  // The required items are taken while the slot still has its id, because the quest row is looked
  // up from it.
  GetItem(slot.QuestID);
  // Emptying the slot also guards against a second press: if the chain has ended and nothing
  // refills it, the check above returns.
  slot.QuestID = 0;
  slot.Nowcount = 0;
  slot.CheckFinishMainQuest();
  // The id moves on before GiveMainQuest, which searches for exactly this number; in the other
  // order the finished quest would be loaded again.
  NowMainQuestID[0] += 1;
  GiveMainQuest();
  // Saved with the reward: a restart must not offer the paid quest again.
  SaveCounts(0);
  SetShown(QuestDetailPanel, false);
}

void QuestManager::FinishQuestRepeat() { FinishRepeat(false); }

void QuestManager::FinishQuestRepeatDouble() { FinishRepeat(true); }

void QuestManager::FinishRepeat(bool doubled) {
  QuestSlot* slot = SelectedRepeat();
  // Covers both reward buttons, so neither pays a slot that is empty or not yet clear.
  if (slot == nullptr || !slot->Isclear) return;
  // Runs before the stored id is set to 0, since the guild experience is read from that id's row.
  GiveQuestGuildpt();
  GetItem(slot->QuestID);
  slot->QuestID = 0;
  slot->Nowcount = 0;
  // Keeps GiveReapeatQuest from refilling the slot if the panel is opened again before the delayed
  // pick.
  slot->DoneQuest = true;
  NowReapeatQuestID[static_cast<std::size_t>(NowSelectQuest)] = 0;
  if (doubled) {
    slot->CheckFinishQuestDouble();
  } else {
    slot->CheckFinishQuest();
  }
  // Saved at once with the id at 0 and not after the wait, so leaving during the delay does not
  // bring the paid quest back.
  SaveCounts(NowSelectQuest);
  SetShown(FireSkipPanel, false);
  SetShown(QuestDetailPanel, false);
  StartSequence(CheckFinishAllQuest());
}

engine::Sequence QuestManager::CheckFinishAllQuest() {
  // The next quest is picked 1.5 seconds later, during which the slot stays empty.
  co_await engine::Wait(kRepickDelay);
  for (std::size_t i = 0; i < RepeatQuestPanel.size(); ++i) {
    // Both the done mark and the stored id must be cleared first, as GiveReapeatQuest refuses to
    // fill a slot while either is set.
    RepeatQuestPanel[i]->DoneQuest = false;
    NowReapeatQuestID[i] = 0;
    GiveReapeatQuest();
  }
}

// Takes the quest's items out of the bag; it gives nothing. Kinds other than gather and collect
// consume nothing and return early.
void QuestManager::GetItem(int QuestID) {
  const QuestDB::Row* q = QuestRow(QuestID);
  if (q == nullptr) return;
  const auto kind = static_cast<Type>(CellInt(*q, &QuestDB::Row::QuesType));
  if (kind != Type::gather && kind != Type::collect) return;
  const std::vector<QuestSlot*>& slots = NowQuestType == kRepeat ? RepeatQuestPanel : MainQuestPanel;
  const auto at = NowQuestType == kRepeat ? static_cast<std::size_t>(NowSelectQuest) : 0;
  if (at >= slots.size()) return;
  const int target = CellInt(*q, &QuestDB::Row::TargetID1);
  Inventory& bag = Inventory::Instance();
  // A fire-paid finish or a sale can leave fewer than the target: take what is there.
  const int take = std::min(static_cast<int>(slots[at]->Maxcount), bag.isCheckHaveItem_find(target));
  if (take > 0) bag.removeSelectItem_Find(target, take);
  SaveAndLoad::Instance().SaveInven();
}

void QuestManager::GiveQuestGuildpt() {
  const auto at = static_cast<std::size_t>(NowSelectQuest);
  if (at >= NowReapeatQuestID.size()) return;
  const QuestDB::Row* q = QuestRow(NowReapeatQuestID[at]);
  if (q == nullptr) return;
  const int exp = CellInt(*q, &QuestDB::Row::Guildexp);
  // Quests whose guild experience is 0 do not call the guild service.
  if (exp != 0) GetGame().Service<GuildExp>().EarnGuildExp(exp);
}

void QuestManager::PressYesToDouble() {
  // Checked before any fire is spent, so a press with no quest selected costs nothing.
  if (SelectedRepeat() == nullptr) return;
  Player& player = Player::Instance();
  if (!player.HaveFire(core::Decimal(SkipQuestUsingFire))) {
    Toast(kNoFire, false);
    return;
  }
  // SetFire is given the change and not the new total, hence the negative price.
  player.SetFire(-SkipQuestUsingFire);
  Toast("퀘스트 완료", true);
  SetShown(FireSkipPanel, false);
  GetGame().Service<PlayerSeams>().SetStat();
  // FinishRepeat refuses a slot that is not clear, so the mark is set first; this is how a quest
  // at 3 of 10 can be finished for fire. The builder makes one repeatable slot, which is index 0.
  RepeatQuestPanel[0]->Isclear = true;
  FinishQuestRepeatDouble();
}

void QuestManager::PressYesToReset() {
  Player& player = Player::Instance();
  // The fire is tested before anything changes, so a player with 99 at a price of 100 keeps both
  // the fire and the quest.
  if (!player.HaveFire(core::Decimal(RequireFireAmmount))) {
    Toast(kNoFire, false);
    return;
  }
  player.SetFire(-RequireFireAmmount);
  Toast("퀘스트 모두 리셋", true);
  SetShown(ResetQuestPanel, false);
  SetShown(QuestDetailPanel, false);
  GetGame().Service<PlayerSeams>().SetStat();
  ResetAllQuest();
}

void QuestManager::ResetAllQuest() {
  for (std::size_t i = 0; i < RepeatQuestPanel.size(); ++i) {
    // The dropped quest is not counted as done and returns to the pool, so the new pick may be the
    // same one.
    RepeatQuestPanel[i]->QuestID = 0;
    RepeatQuestPanel[i]->DoneQuest = false;
    NowReapeatQuestID[i] = 0;
    GiveReapeatQuest();
    // A freshly picked collect quest starts from what the bag already holds. The id 0 asks for a
    // recount without naming an item that was gained.
    Quest_BagCheck(0);
    // The finish animation's flag is cleared two seconds later through the delayed call.
    Invoke("FalseAnimation", kFalseAnimationDelay, [this] { FalseAnimation(); });
  }
  SetShown(QuestDetailPanel, false);
}

void QuestManager::FalseAnimation() {
  if (Reapeat_AllFinish_Ani != nullptr) Reapeat_AllFinish_Ani->SetInteger("Isfinishall", 0);
}

void QuestManager::GoQuestMap_Button() {
  // GomapID comes from the last detail shown, and 0 means that quest has no map to travel to.
  if (GomapID == 0) {
    Toast(kNoTravel, false);
    return;
  }
  LocateManager::Instance().GoAnotherMap(GomapID);
  Toast(kTravel, true);
  CloseQuestPanel();
}

void QuestManager::OpenContinueQuestPanel() {
  // The same button opens and closes the side panel, so a press while it is open is passed to the
  // closing method.
  if (iscurrentquestpanelopen) {
    CloseContinueQuestPanel();
    return;
  }
  if (CurrentQuestPanel != nullptr) CurrentQuestPanel->SetInteger("Isopen", 1);
  SetShown(CurrentQuestPanelRoot, true);
  iscurrentquestpanelopen = true;
}

// Can run when the panel is already closed, as the fight code also calls it through FightLinks; it
// only sets the closed state again.
void QuestManager::CloseContinueQuestPanel() {
  if (CurrentQuestPanel != nullptr) CurrentQuestPanel->SetInteger("Isopen", 0);
  SetShown(CurrentQuestPanelRoot, false);
  iscurrentquestpanelopen = false;
}

}  // namespace game
