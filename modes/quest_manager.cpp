/*
 * Picks quests, restores them from stored ids and counts progress reported by the rest of the
 * game. Awake registers callbacks with shared services, and each callback looks up the live
 * manager when it runs. Progress goes through CountSlots, which selects the matching slots, and
 * ChangeCount, which alters them; CheckQuestCount then redraws the bars. The ids are references
 * into QuestState, so they outlast the manager, while the slot pointers belong to the current
 * scene.
 */
#include "modes/quest_manager.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "combat/fight_links.h"
#include "combat/kill_reward_hooks.h"
#include "data/cell.h"
#include "data/tables/quest_db.h"
#include "economy/quest_progress_hooks.h"
#include "modes/quest_state.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/bag_window_seams.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/ui_text.h"

namespace game {
namespace {

QuestState& State() { return engine::Game::Current().Service<QuestState>(); }

// Without an inventory instance the count is 0, so a collect quest then reads as nothing held.
int BagCount(int item) {
  const Inventory* bag = Inventory::TryInstance();
  return bag == nullptr ? 0 : bag->isCheckHaveItem_find(item);
}

// The quantity of the last bag cell holding `item`, none when no cell does.
std::optional<int> LastCellCount(int item) {
  const Inventory* bag = Inventory::TryInstance();
  if (bag == nullptr) return std::nullopt;
  std::optional<int> found;
  for (int i = 0; i < bag->GetInvenCount(); ++i) {
    // Later cells overwrite earlier ones: cells holding 2 and then 5 of the item give 5, not 7.
    if (bag->GetInvenIndexID(i) == item) found = bag->GetInvenStackIndexHowmany(i);
  }
  return found;
}

// Runs `call` on the live manager; a scene without one has no quests.
template <class Call>
void OnManager(Call call) {
  // Resolving the manager at call time lets a hook outlive the scene that registered it; the call
  // is dropped when no manager exists.
  if (QuestManager* quests = QuestManager::TryInstance()) call(*quests);
}

}  // namespace

// Binds the reference members to the QuestState service, so a write through them is a write to the
// state that survives this object.
QuestManager::QuestManager()
    : NowReapeatQuestID(State().NowReapeatQuestID),
      NowMainQuestID(State().NowMainQuestID),
      NowSelectQuest(State().NowSelectQuest),
      NowQuestType(State().NowQuestType) {}

void QuestManager::Awake() {
  engine::Game& game = GetGame();
  KillRewardHooks& kills = game.Service<KillRewardHooks>();
  // The callback captures nothing, not even this manager, and so cannot hold a pointer to one that
  // has been destroyed.
  kills.Quest_KillCheck = [](int monster, int n) { OnManager([&](QuestManager& q) { q.Quest_KillCheck(monster, n); }); };
  kills.Quest_KillCheck_Dungeon = [](int monster, int n) {
    OnManager([&](QuestManager& q) { q.Quest_KillCheck_Dungeon(monster, n); });
  };
  kills.Quest_GatherCheck = [](int item, int n) { OnManager([&](QuestManager& q) { q.Quest_GatherCheck(item, n); }); };
  game.Service<BagWindowSeams>().Quest_BagCheck = [](int item) {
    OnManager([&](QuestManager& q) { q.Quest_BagCheck(item); });
  };
  QuestProgressHooks& items = game.Service<QuestProgressHooks>();
  items.Quest_DestroyCheck = [](int item) { OnManager([&](QuestManager& q) { q.Quest_DestroyCheck(item); }); };
  items.Quest_ExtractionCheck = [](int item) { OnManager([&](QuestManager& q) { q.Quest_ExtractionCheck(item); }); };
  items.Quest_EnchantCheck = [](int item) { OnManager([&](QuestManager& q) { q.Quest_EnchantCheck(item); }); };
  items.Quest_CraftCheck = [](int item, int n) { OnManager([&](QuestManager& q) { q.Quest_CraftCheck(item, n); }); };
  game.Service<FightLinks>().CloseContinueQuestPanel = [] {
    OnManager([](QuestManager& q) { q.CloseContinueQuestPanel(); });
  };
  // The side panel's switch, among the current map's things (made in their Awake, before this one).
  if (engine::Widget* bar = game.Ui().Find("Con_QuestPanel"); bar != nullptr && bar->Find("Bt_ContinueQuest") == nullptr) {
    bar->Add<engine::Button>("Bt_ContinueQuest", UiText("CurrentQuests")).AddOnClick([] {
      OnManager([](QuestManager& q) { q.OpenContinueQuestPanel(); });
    });
  }
}

// ---- Progress hooks ------------------------------------------------------------------

template <class Counts>
void QuestManager::CountSlots(Type kind, Counts counts) {
  // The enum's order is matched against the number stored in the slot, so reordering Type would
  // attach hooks to the wrong quests.
  const int k = static_cast<int>(kind);
  for (bool repeat : {true, false}) {
    const std::vector<QuestSlot*>& slots = repeat ? RepeatQuestPanel : MainQuestPanel;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      QuestSlot& slot = *slots[i];
      // An id of 0 marks an empty slot, whose leftover type number must not collect progress.
      if (slot.QuestID == 0 || slot.QuestTypeNum != k) continue;
      if (!counts(slot)) continue;
      // Only repeatable slots trigger a save here; main quest progress is changed without one.
      if (repeat) SaveCounts(static_cast<int>(i));
    }
  }
}

// Adding 2 to a count of 3 gives 5, while setting 2 gives 2 whatever was there. The value is not
// capped at the target, and a slot that is already clear shows no progress message.
void QuestManager::ChangeCount(QuestSlot& slot, float value, Count how, bool toast) {
  slot.Nowcount = how == Count::kAdd ? slot.Nowcount + value : value;
  if (toast && !slot.Isclear) slot.ShowProgress();
}

// Hunt quests count any kill made on their map; the monster's id plays no part.
void QuestManager::Quest_KillCheck(int /*MonsterID*/, int howmany) {
  const int here = Player::Instance().NowLocate;
  CountSlots(Type::hunt, [&](QuestSlot& s) {
    if (s.Mapnum1 != here) return false;
    ChangeCount(s, static_cast<float>(howmany), Count::kAdd, true);
    return true;
  });
  CheckQuestCount();
  RefreshQuestGauge();
}

// Shared by the kinds that match on a target id and count upward, in contrast to collect and
// enchant, which set the count from the bag.
void QuestManager::AddToTarget(Type kind, int target, float amount) {
  CountSlots(kind, [&](QuestSlot& s) {
    if (s.TargetID1 != target) return false;
    ChangeCount(s, amount, Count::kAdd, true);
    return true;
  });
}

void QuestManager::Quest_KillCheck_Dungeon(int MonsterID, int howmany) {
  AddToTarget(Type::dungeon, MonsterID, static_cast<float>(howmany));
  CheckQuestCount();
}

void QuestManager::Quest_GatherCheck(int DropItem, int howmany) {
  AddToTarget(Type::gather, DropItem, static_cast<float>(howmany));
  // The new item may also belong to a collect quest, which is measured by what the bag holds and
  // not by this gain.
  Quest_BagCheck(DropItem);
  CheckQuestCount();
}

void QuestManager::Quest_CraftCheck(int DropItem, int howmany) {
  AddToTarget(Type::craft, DropItem, static_cast<float>(howmany));
  Quest_BagCheck(DropItem);
  CheckQuestCount();
}

void QuestManager::Quest_EnchantCheck(int ResultID) {
  CountSlots(Type::enchant, [&](QuestSlot& s) {
    if (s.TargetID1 != ResultID) return false;
    // The count becomes the quantity in the last bag cell with the result; when no cell has it,
    // the slot is left unchanged and unsaved.
    const std::optional<int> held = LastCellCount(ResultID);
    if (!held) return false;
    ChangeCount(s, static_cast<float>(*held), Count::kSet, true);
    return true;
  });
  CheckQuestCount();
}

void QuestManager::Quest_DestroyCheck(int ResultID) {
  AddToTarget(Type::destroy, ResultID, 1);
  CheckQuestCount();
}

void QuestManager::Quest_ExtractionCheck(int ResultID) {
  AddToTarget(Type::extraction, ResultID, 1);
  CheckQuestCount();
}

void QuestManager::Quest_BagCheck(int ItemID) {
  CountSlots(Type::collect, [&](QuestSlot& s) {
    // Every collect slot is recounted, whichever item changed. ItemID decides only which slot may
    // show a message, so an id that is nobody's target gives a silent recount.
    ChangeCount(s, static_cast<float>(BagCount(s.TargetID1)), Count::kSet, s.TargetID1 == ItemID);
    return true;
  });
  CheckQuestCount();
}

void QuestManager::CheckQuestCount() {
  for (QuestSlot* s : RepeatQuestPanel) s->RefreshBar();
  for (QuestSlot* s : MainQuestPanel) s->RefreshBar();
}

// Recounts collect quests without messages, which suits callers that are not reporting a new item.
void QuestManager::RefreshQuestGauge() {
  CountSlots(Type::collect, [&](QuestSlot& s) {
    ChangeCount(s, static_cast<float>(BagCount(s.TargetID1)), Count::kSet, false);
    return true;
  });
}

// ---- Picking and loading ---------------------------------------------------------------

void QuestManager::GiveReapeatQuest() {
  // A stored id in the first place means a quest is already running, so repeated openings of the
  // panel do not pick again.
  if (NowReapeatQuestID[0] != 0) return;
  Quests.clear();
  ResultQuest.clear();
  const QuestDB& table = QuestDB::Instance();
  const int level = Player::Instance().Lv;
  // The table's last five rows are never offered.
  for (int num = 0; num <= table.NumRows() - 6; ++num) {
    const QuestDB::Row& row = *table.GetAt(num);
    if (row.QuestType != kRepeat) continue;
    // Both level limits are inclusive: a row for 10 to 20 is offered at level 10 and at level 20.
    if (CellInt(row, &QuestDB::Row::MinLv) <= level && level <= CellInt(row, &QuestDB::Row::MaxLv)) {
      Quests.push_back(CellInt(row, &QuestDB::Row::ID));
    }
  }
  // Quests already held by a slot leave the pool, so two slots cannot get the same one. An emptied
  // slot has id 0, which puts its former quest back among the candidates.
  for (const QuestSlot* s : RepeatQuestPanel) std::erase(Quests, s->QuestID);
  engine::Random& random = GetGame().Service<engine::Random>();
  while (!Quests.empty()) {
    // Drawing an index and erasing it gives each candidate one place in the shuffled list. The
    // upper bound has to be exclusive, or r could point past the end.
    const auto r = static_cast<std::size_t>(random.Range(0, static_cast<int>(Quests.size())));
    ResultQuest.push_back(Quests[r]);
    Quests.erase(Quests.begin() + static_cast<std::ptrdiff_t>(r));
  }
  for (std::size_t i = 0; i < RepeatQuestPanel.size(); ++i) {
    QuestSlot& slot = *RepeatQuestPanel[i];
    if (slot.QuestID != 0) continue;
    if (ResultQuest.empty()) {
      slot.NoQuest();
    } else if (!slot.DoneQuest) {
      // The id is stored before SaveCounts, so the save already contains the new quest.
      NowReapeatQuestID[i] = ResultQuest.front();
      slot.GetQuest(ResultQuest.front());
      SaveCounts(static_cast<int>(i));
      ResultQuest.erase(ResultQuest.begin());
    }
  }
}

void QuestManager::GiveMainQuest() {
  Quests.clear();
  // A stored 0 means the chain has not begun; it starts at quest 1.
  if (NowMainQuestID[0] == 0) NowMainQuestID[0] = 1;
  const QuestDB& table = QuestDB::Instance();
  for (int num = 1; num < table.NumRows(); ++num) {
    const QuestDB::Row& row = *table.GetAt(num);
    // Both the id and the main type must match, so a repeatable row with the same number is passed
    // over.
    if (CellInt(row, &QuestDB::Row::ID) == NowMainQuestID[0] && row.QuestType == kMain) {
      if (!MainQuestPanel.empty()) MainQuestPanel[0]->GetMainQuest(NowMainQuestID[0]);
      return;
    }
  }
  // The chain is finished: the main slot keeps what it shows.
}

void QuestManager::RefreshGiveQuest() {
  GiveReapeatQuest();
  GiveMainQuest();
}

void QuestManager::LoadQuests(int Questslotnum) {
  const auto at = static_cast<std::size_t>(Questslotnum);
  // The argument picks the stored id, but the quest is always restored into the first repeatable
  // slot.
  if (Questslotnum < 0 || at >= NowReapeatQuestID.size() || RepeatQuestPanel.empty()) return;
  QuestSlot& slot = *RepeatQuestPanel[0];
  const int id = NowReapeatQuestID[at];
  // A quest the table no longer holds is dropped, so the next opening picks anew.
  if (id != 0 && !slot.Load_Quest(id)) NowReapeatQuestID[at] = 0;
}

void QuestManager::LoadMainQuests(int Questslotnum) {
  const auto at = static_cast<std::size_t>(Questslotnum);
  if (Questslotnum < 0 || at >= MainQuestPanel.size()) return;
  const int n = NowMainQuestID[0];
  if (n > 1) {
    const QuestDB::Row* before = QuestDB::Instance().Find_ID(Key(n - 1));
    // With n at 31, row 30 is read; if its MainMaxNum is 30, then 30 < 31 and nothing is loaded,
    // because the last quest has been paid.
    if (before != nullptr && CellInt(*before, &QuestDB::Row::MainMaxNum) < n) return;  // the chain is done
  }
  MainQuestPanel[at]->Load_Quest(n);
}

// The slot number is not used, as the save is made as a whole. Without a SaveAndLoad instance
// nothing is written.
void QuestManager::SaveCounts(int /*slot*/) {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveQuest();
}

void QuestManager::NextMainQuest() { StepMainQuest(1); }

void QuestManager::PrevMainQuest() { StepMainQuest(-1); }

// Moves the stored id and writes it straight to the preferences under a key made of player name,
// field name and selected index. The slot on screen is not reloaded.
void QuestManager::StepMainQuest(int step) {
  NowMainQuestID[0] += step;
  EncryptedPlayerPrefs::SetInt(Player::Instance().PlayerName + "NowMainQuestID" + std::to_string(NowSelectQuest),
                               NowMainQuestID[0]);
}

}  // namespace game
