/*
 * Moves the character between the game's state and its row on the backend service. ReadRows puts
 * its reply in Player::UserData; CheckUserGameInfo judges that cached reply and takes the row key
 * from it, which the shorter UpdateRow needs. A new character goes through GameInfoInsert, a cloud
 * save through SaveToCloud, able and SaveALL, and a load through LoadCloud and GetPlayerMainStat.
 * CloudTime numbers the saves, on the device and in the row, and CloudCount is the one load a save
 * grants: able sets it to 1, LoadCloud back to 0.
 */
#include "shell/backend_in_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

#include "combat/battle_state_holder.h"
#include "core/decimal.h"
#include "core/number_format.h"
#include "core/text.h"
#include "economy/slot_enchant_holder.h"
#include "economy/village_holder.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/pvp_content.h"
#include "modes/quest_manager.h"
#include "modes/quest_state.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/altar_level_holder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/pve_spec_holder.h"
#include "player/skill_holder.h"
#include "shell/backend_link.h"
#include "shell/backend_login_manager.h"
#include "shell/backend_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_managers.h"
#include "shell/game_setup.h"
#include "shell/gear_seams.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/service_refusal_terms.h"
#include "shell/start_up_seams.h"
#include "shell/stored_ids.h"
#include "shell/ui_manager.h"
#include "social/guild_raid_switch.h"

namespace game {
namespace {

using backend::Json;

constexpr std::string_view kBadUser = "잘못된 유저정보 입니다.\n잠시 후 게임이 종료됩니다.";
constexpr std::string_view kInFight = "전투 중 사용이 불가능합니다.";
constexpr std::string_view kOnlyLastDevice =
    "마지막으로 Load한 기기에서만 가능합니다.\n클라우드를 하신 적이 없다면 클라우드 저장하고 불러오기 "
    "해주세요.";
// Equals TotemSystem::kFirstLevel, the row an altar with id 0 starts on; the two have to stay the
// same.
constexpr int kAltarFirstRow = 1000;
constexpr std::string_view kInsertFailed = "캐릭터 정보를 서버에 저장하지 못했습니다.\n잠시 후 다시 시도합니다.";

// A string is returned bare, since dump would put quotes around it and spoil it as a key. Null
// gives an empty text.
std::string JsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// A number outside the int range is treated as unreadable instead of being cut down: 3000000000
// gives none, and the caller falls back as for a missing column.
std::optional<int> ReadWhole(const Json& row, std::string_view name) {
  const auto value = backend::ReadInt(row, name);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

// The whole-number elements of a list column; a missing list is empty and an
// element that is no whole number is none.
std::vector<std::optional<int>> ReadWholeList(const Json& row, std::string_view name) {
  std::vector<std::optional<int>> out;
  const Json* list = backend::ReadList(row, name);
  if (list == nullptr || !list->is_array()) return out;
  for (const Json& element : *list) {
    const auto value = backend::ReadInt(&element);
    if (value && *value >= INT32_MIN && *value <= INT32_MAX) {
      out.emplace_back(static_cast<int>(*value));
    } else {
      // The gap keeps its place so later elements do not shift: [5, "x", 7] gives 5, none, 7. The
      // bag pairs ids with counts by index and depends on this.
      out.emplace_back(std::nullopt);
    }
  }
  return out;
}

// Overwrites only the positions that have a value. Target {1, 2, 3} with values {9, none} becomes
// {9, 2, 3}; values past the target's end are dropped, so a long stored list cannot grow it.
void FillPositions(std::vector<int>& target, const std::vector<std::optional<int>>& values) {
  for (std::size_t i = 0; i < values.size() && i < target.size(); ++i) {
    if (values[i]) target[i] = *values[i];
  }
}

// Sends the first row for an altar not yet started, without changing the holder.
int AltarRowToSend() {
  const int id = engine::CurrentService<AltarLevelHolder>().TotemLvID;
  return id == 0 ? kAltarFirstRow : id;
}

// The first slot of each kind; none in a scene without quests.
const QuestSlot* RepeatSlot() {
  const QuestManager* quests = QuestManager::TryInstance();
  return quests == nullptr ? nullptr : quests->RepeatQuestPanel[0];
}
const QuestSlot* MainSlot() {
  const QuestManager* quests = QuestManager::TryInstance();
  return quests == nullptr ? nullptr : quests->MainQuestPanel[0];
}
float CountOf(const QuestSlot* slot) { return slot == nullptr ? 0 : slot->Nowcount; }

// The id comes from the caller because the two users take it from different places: the insert
// from QuestState, the upload from the running slot.
void AddRepeatQuest(backend::Param& p, int id) {
  const QuestSlot* slot = RepeatSlot();
  p.Add("반복퀘스트번호", id);
  p.Add("반복퀘스트개수", CountOf(slot));
  p.Add("반복퀘스트끝", slot != nullptr && slot->DoneQuest);
}

void AddMainQuest(backend::Param& p) {
  p.Add("메인퀘스트번호", engine::CurrentService<QuestState>().NowMainQuestID[0]);
  p.Add("메인퀘스트개수", CountOf(MainSlot()));
}

// The columns the insert and the upload share after the bag, in their order.
void AddGearToAvatars(backend::Param& p) {
  const Player& player = Player::Instance();
  GearSeams& gear = engine::CurrentService<GearSeams>();
  p.Add("장착아이템", gear.GetGears());
  p.Add("전투력", player.BattlePoint);
  p.Add("장착스킬", engine::CurrentService<SkillHolder>().Equip_Skills);
  p.Add("패시브", player.PassiveID);
  p.Add("장착아바타", gear.GetAvarta());
  const DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
  p.Add("수집", collection != nullptr ? collection->DungeonCorrectCount : std::vector<int>());
  p.Add("제단", AltarRowToSend());
  p.Add("제단경험치", engine::CurrentService<AltarLevelHolder>().curExp);
  p.Add("인벤스킬", engine::CurrentService<SkillHolder>().InventorySkills);
  p.Add("아바타인벤", engine::CurrentService<OwnedAvatars>().list);
}

void AddBag(backend::Param& p) {
  const Inventory* bag = Inventory::TryInstance();
  if (bag == nullptr || bag->GetInvenCount() == 0) return;
  // Ids and counts go out as a pair of lists; the load joins them again by index.
  p.Add("인벤토리", bag->GetInvenList());
  p.Add("인벤토리개수", bag->GetInvenStackList());
}

std::string NicknameOrEmpty() {
  return BackendManager::GetUserNickname().value_or(std::string());
}

void Toast(std::string_view text, bool isblue) {
  UIManager::Toast(text, isblue);
}

}  // namespace

// ---- Plumbing -----------------------------------------------------------------------

const backend::Reply& BackendInGame::ReadRows() {
  // The returned reference points into the player's record, so the next ReadRows changes what it
  // shows. Callers that make further calls while they walk the rows take a copy instead.
  Player& player = Player::Instance();
  try {
    player.UserData = BackendLink::Client(GetGame()).GetPublicRows(kTable, JsonText(player.LoginuserIndate));
  } catch (const std::exception&) {
    // A thrown error becomes a failed reply, so callers test only success, and rows from an
    // earlier read do not pass for fresh ones.
    player.UserData =
        backend::Reply::Fail("", backend::errors::kClient, "the character rows could not be read");
  }
  return player.UserData;
}

// Writes to the row whose key CheckUserGameInfo last took, so that method must have succeeded
// before.
backend::Reply BackendInGame::UpdateRow(const backend::Param& columns) {
  return UpdateRow(Player::Instance().GameIndate, columns);
}

backend::Reply BackendInGame::UpdateRow(std::string_view rowInDate, const backend::Param& columns) {
  try {
    return BackendLink::Client(GetGame()).Update(kTable, rowInDate, columns);
  } catch (const std::exception&) {
    return backend::Reply::Fail("", backend::errors::kClient, "the row could not be updated");
  }
}

bool BackendInGame::SaveAllLocal() {
  SaveAndLoad* save = SaveAndLoad::TryInstance();
  // With no SaveAndLoad in the scene there is nothing to write, which counts as success; able
  // would otherwise report such a save as failed.
  return save == nullptr || save->SaveAllLocal();
}

std::string BackendInGame::DeviceId() const {
  return GetGame().Service<engine::Device>().UniqueId();
}

// ---- The row ------------------------------------------------------------------------

bool BackendInGame::CheckUserGameInfo() {
  Player& player = Player::Instance();
  // False has two meanings: a failed read also starts the shutdown timer, while a good read
  // without rows only says that the character has no row yet.
  if (!player.UserData.success) {
    Toast(kBadUser, false);
    shutdown();
    return false;
  }
  const Json& rows = player.UserData.Rows();
  if (!rows.is_array() || rows.empty()) return false;
  // With several rows the last one's key is used. An unreadable key leaves GameIndate as it was.
  if (auto in_date = backend::ReadText(rows.back(), "inDate")) player.GameIndate = *in_date;
  return true;
}

backend::Param BackendInGame::InsertColumns() {
  const Player& player = Player::Instance();
  const QuestState& q = engine::CurrentService<QuestState>();
  const std::string empty_date = core::DateTime::Empty().ToString();
  backend::Param p;
  p.Add("Name", NicknameOrEmpty());
  // A new row starts at save number 0 with no load granted: LoadCloud wants a CloudCount of 1,
  // which the first cloud save writes.
  p.Add("CloudCount", 0);
  p.Add("CloudTime", 0);
  p.Add("레벨번호", player.JobID);
  p.Add("종족", player.Racenum);
  p.Add("성별", player.SexNum);
  p.Add("머리", player.hairNum);
  p.Add("수염", player.BeardNum);
  p.Add("골드", player.GetMoney().ToString());
  p.Add("불꽃", player.GetFire().ToString());
  p.Add("경험치", player.EXP.ToString());
  AddBag(p);
  AddGearToAvatars(p);
  p.Add("프리미엄구매시간", empty_date);
  p.Add("프리미엄만료시간", empty_date);
  AddRepeatQuest(p, q.NowReapeatQuestID[0]);
  AddMainQuest(p);
  p.Add("배너광고없애기", core::BoolText(player.isAdsSkip));
  p.Add("보상광고없애기", core::BoolText(player.isAdsSkip_Reward));
  return p;
}

// CloudCount and CloudTime are left out on purpose of order: able writes them in a second update,
// once this upload has gone through, so a failed upload does not use up a save number.
backend::Param BackendInGame::UploadColumns() {
  const Player& player = Player::Instance();
  const QuestState& q = engine::CurrentService<QuestState>();
  backend::Param p;
  p.Add("Name", NicknameOrEmpty());
  p.Add("레벨번호", player.JobID);
  p.Add("종족", player.Racenum);
  p.Add("성별", player.SexNum);
  p.Add("골드", player.GetMoney().ToString());
  p.Add("불꽃", player.GetFire().ToString());
  p.Add("경험치", player.EXP.ToString());
  p.Add("프리미엄구매시간", player.PremiumBuyTime.ToString());
  p.Add("프리미엄만료시간", player.PremiumDeleteTime.ToString());
  AddBag(p);
  AddGearToAvatars(p);
  // Only while a repeatable quest runs.
  if (const QuestSlot* slot = RepeatSlot(); slot != nullptr && slot->QuestID != 0) AddRepeatQuest(p, slot->QuestID);
  // Quest id 0 means no main quest, and its columns are then not sent.
  if (q.NowMainQuestID[0] != 0) AddMainQuest(p);
  if (const PVPContent* arena = PVPContent::TryInstance()) {
    for (std::size_t i = 0; i < arena->PlayerSpec.size(); ++i) {
      // The index is part of the column name, so a filled slot 2 is sent as PVPSpec2 even when
      // slot 1 is empty.
      if (!arena->PlayerSpec[i].empty()) p.Add("PVPSpec" + std::to_string(i), arena->PlayerSpec[i]);
    }
  }
  const PveSpecHolder& pve = engine::CurrentService<PveSpecHolder>();
  for (std::size_t i = 0; i < pve.savespecs.size(); ++i) {
    if (!pve.savespecs[i].empty()) p.Add("PVESpec" + std::to_string(i), pve.savespecs[i]);
  }
  return p;
}

void BackendInGame::GameInfoInsert() {
  if (CheckUserGameInfo()) return;
  Player::Instance().NowLocate = Player::kTownMap;
  InsertNewRow();
}

// Without its row the next start would send the account back to character
// creation, so a refused insert is tried again, with the saving panel up,
// until the service holds the row. A reply lost after the row was written is
// found by the read before the next try, never inserted twice.
void BackendInGame::InsertNewRow() {
  // False on the first try, where the caller has just seen that there is no row, so the extra read
  // is made only on retries.
  if (insertPending_) {
    const backend::Reply& rows = ReadRows();
    if (rows.success && !rows.Rows().empty()) return FinishInsert();
  }
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).Insert(kTable, InsertColumns());
  } catch (const std::exception&) {
    reply = backend::Reply::Fail("", backend::errors::kClient, "the row could not be inserted");
  }
  if (reply.success) return FinishInsert();
  std::string text(kInsertFailed);
  if (!reply.status_code.empty()) text += " (" + reply.status_code + ")";
  Toast(text, false);
  // Makes the next run look for the row before it inserts again.
  insertPending_ = true;
  if (savepanel != nullptr) savepanel->SetActive(true);
  ChangeToLocal();
  // The old timer is cancelled first, so one retry at a time is waiting.
  CancelInvoke(kInsertRetryTimer);
  Invoke(std::string(kInsertRetryTimer), kInsertRetryDelay, [this] { InsertNewRow(); });
}

void BackendInGame::FinishInsert() {
  insertPending_ = false;
  CancelInvoke(kInsertRetryTimer);
  if (savepanel != nullptr) savepanel->SetActive(false);
  ChangeToLocal();
  // The service gives the new row its key, so the row is read back and CheckUserGameInfo stores
  // that key; later updates of the row depend on it.
  ReadRows();
  CheckUserGameInfo();
}

bool BackendInGame::SaveALL() {
  try {
    const backend::Param columns = UploadColumns();
    // The local save comes before the network calls, so a broken connection still leaves the
    // current state on the device.
    SaveAllLocal();
    const backend::Reply updated =
        BackendLink::Client(GetGame()).Update(kTable, Player::Instance().GameIndate, columns);
    try {
      BackendLink::Client(GetGame()).InsertLog("UserBackup", columns);
    } catch (const std::exception&) {
      // A lost backup log never fails the save.
    }
    // The result is that of the row update alone. A refused update returns false without a message
    // here; the catch below handles the calls that throw.
    return updated.success;
  } catch (const std::exception&) {
    Toast("저장에 실패하였습니다.\n로컬 저장 완료", false);
    SaveAllLocal();
    return false;
  }
}

// Loads the row into the live game, column by column. For most columns a missing or unreadable
// value keeps what the game holds, while the bag, the worn gear and the owned skills are emptied
// first and rebuilt from the row. False means that no row was applied.
bool BackendInGame::GetPlayerMainStat() {
  Player& player = Player::Instance();
  ReadRows();
  player.NowLocate = Player::kTownMap;
  if (!CheckUserGameInfo() || !player.UserData.success) return false;
  GearSeams& gear = engine::CurrentService<GearSeams>();
  const Json rows = player.UserData.Rows();  // a copy: the row updates below replace the cache
  for (const Json& row : rows) {
    // 1. Identity; a missing number keeps the record's value.
    const auto whole_text = [&row](std::string_view name, int current) {
      return std::to_string(ReadWhole(row, name).value_or(current));
    };
    std::string exp = player.EXP.ToString();
    // Experience may be stored as text or as a number. Both end up as decimal text, which avoids
    // squeezing a large value through an int.
    if (auto text = backend::ReadText(row, "경험치")) {
      exp = *text;
    } else if (auto number = backend::ReadNumberText(backend::Field(row, "경험치"))) {
      exp = *number;
    }
    int race = ReadWhole(row, "종족").value_or(player.Racenum);
    // An id that KeepStoredId turns down falls back to the record's race, so it does not reach
    // LoadMainStatData.
    if (!KeepStoredId(StoredIdKind::kRace, race, "종족")) race = player.Racenum;
    try {
      player.LoadMainStatData(whole_text("레벨번호", player.JobID), std::to_string(race),
                              whole_text("성별", player.SexNum), whole_text("머리", player.hairNum),
                              whole_text("수염", player.BeardNum), backend::ReadText(row, "골드"),
                              backend::ReadText(row, "불꽃"), exp);
    } catch (const std::invalid_argument&) {
      // A balance or experience that is no decimal: the record keeps what it had.
    }
    // 2. Altar.
    AltarLevelHolder& altar = engine::CurrentService<AltarLevelHolder>();
    if (auto id = ReadWhole(row, "제단")) altar.TotemLvID = *id;
    if (auto value = backend::ReadDouble(row, "제단경험치")) altar.curExp = static_cast<float>(*value);
    // 3. Save number.
    if (auto cloud = ReadWhole(row, "CloudTime")) {
      player.CloudTime = *cloud;
    } else if (auto in_date = backend::ReadText(row, "inDate")) {
      UpdateRow(*in_date, backend::Param().Add("CloudTime", 0));
    }
    // 4. Bag: an entry without a readable id and count is left out.
    if (Inventory* bag = Inventory::TryInstance()) {
      // Emptied first, so loading twice does not double the bag.
      bag->ResetInventory();
      const auto ids = ReadWholeList(row, "인벤토리");
      const auto counts = ReadWholeList(row, "인벤토리개수");
      // Runs to the end of the shorter list: ids {11, 12, 13} with counts {1, 5} give two entries,
      // and 13 is left out for lack of a count.
      for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (!ids[i] || !counts[i] || !KeepStoredId(StoredIdKind::kItem, *ids[i], "인벤토리")) continue;
        // The id and its count are added in step, after both were checked. Adding one without the
        // other would shift the count of each later item.
        bag->AddtoInven(*ids[i]);
        bag->AddtoInvenStack(*counts[i]);
      }
    }
    // 5. Gear.
    gear.ResetEquip();
    for (const auto& id : ReadWholeList(row, "장착아이템")) {
      if (id && KeepStoredId(StoredIdKind::kItem, *id, "장착아이템")) gear.EquipGears_Load(*id);
    }
    // 6. Equipped skills, 7. passive.
    SkillHolder& skills = engine::CurrentService<SkillHolder>();
    // Filled by position, because the index is the skill's slot; the ids are checked afterwards on
    // the filled list, so a rejected one does not move its neighbours.
    FillPositions(skills.Equip_Skills, ReadWholeList(row, "장착스킬"));
    BlankUnknownIds(StoredIdKind::kSkill, skills.Equip_Skills, "장착스킬");
    if (auto id = ReadWhole(row, "패시브")) player.PassiveID = *id;
    // 8. Worn avatar.
    if (auto id = ReadWhole(row, "장착아바타"); id && KeepStoredId(StoredIdKind::kAvatar, *id, "장착아바타")) {
      // Reached only with an id that passed the check, so a bad or missing avatar column leaves
      // the worn avatar alone.
      gear.EquipAvarta(*id);
      gear.EquipAvarta_Start();
    }
    // 9. Collection, 10. owned avatars (added to what is owned).
    if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) {
      FillPositions(collection->DungeonCorrectCount, ReadWholeList(row, "수집"));
    }
    for (const auto& id : ReadWholeList(row, "아바타인벤")) {
      if (!id || !KeepStoredId(StoredIdKind::kAvatar, *id, "아바타인벤")) continue;
      if (Inventory* bag = Inventory::TryInstance()) {
        bag->AddAvarta(*id);
      } else {
        std::vector<int>& owned = engine::CurrentService<OwnedAvatars>().list;
        // Skips an avatar that is already listed: owned {3, 4} with stored 4 and 5 gives {3, 4,
        // 5}.
        if (std::find(owned.begin(), owned.end(), *id) == owned.end()) owned.push_back(*id);
      }
    }
    // 11. Premium.
    if (auto text = backend::ReadText(row, "프리미엄구매시간")) {
      // A text that is no date leaves the record's time unchanged; the same holds for the expiry
      // below.
      if (auto t = core::DateTime::Parse(*text)) player.PremiumBuyTime = *t;
    }
    if (auto text = backend::ReadText(row, "프리미엄만료시간")) {
      if (auto t = core::DateTime::Parse(*text)) player.PremiumDeleteTime = *t;
    }
    // Called after both dates are in, so it works on the loaded pair and not on one new and one
    // old date.
    player.SetPremiumTime();
    // 12. Owned skills.
    skills.InventorySkills.clear();
    // Unlike the owned avatars, this list was cleared just before, so a skill the row does not
    // name is gone after the load.
    for (const auto& id : ReadWholeList(row, "인벤스킬")) {
      if (id && KeepStoredId(StoredIdKind::kSkill, *id, "인벤스킬")) skills.InventorySkills.push_back(*id);
    }
    // 13, 14. Quests; counts stored as floats are read as whole numbers.
    QuestState& q = engine::CurrentService<QuestState>();
    QuestManager* quests = QuestManager::TryInstance();
    if (auto id = ReadWhole(row, "반복퀘스트번호")) q.NowReapeatQuestID[0] = *id;
    if (auto count = backend::ReadDouble(row, "반복퀘스트개수"); count && quests != nullptr) {
      // The cast through an integer drops the fraction, so a stored 2.9 counts as 2.
      quests->RepeatQuestPanel[0]->Nowcount = static_cast<float>(static_cast<std::int64_t>(*count));
    }
    // Follows the id and the count, so the panel is loaded with both already in place.
    if (quests != nullptr) quests->LoadQuests(0);
    if (auto id = ReadWhole(row, "메인퀘스트번호")) q.NowMainQuestID[0] = *id;
    if (auto count = backend::ReadDouble(row, "메인퀘스트개수"); count && quests != nullptr) {
      quests->MainQuestPanel[0]->Nowcount = static_cast<float>(static_cast<std::int64_t>(*count));
    }
    // Id 0 is no main quest, so there is nothing to load.
    if (q.NowMainQuestID[0] != 0 && quests != nullptr) quests->LoadMainQuests(0);
    // 15. Ad flags.
    if (auto text = backend::ReadText(row, "배너광고없애기")) {
      if (auto b = core::ParseBoolText(*text)) player.isAdsSkip = *b;
    }
    // Reset first, so a row without this column switches the reward flag off. The banner flag
    // above keeps its value in that case.
    player.isAdsSkip_Reward = false;
    if (auto text = backend::ReadText(row, "보상광고없애기")) {
      player.isAdsSkip_Reward = core::ParseBoolText(*text).value_or(false);
    }
    // 16, 17. Spec texts, up to the first missing one.
    if (PVPContent* arena = PVPContent::TryInstance()) {
      for (std::size_t i = 0; i < arena->PlayerSpec.size(); ++i) {
        auto text = backend::ReadText(row, "PVPSpec" + std::to_string(i));
        if (!text) break;
        arena->PlayerSpec[i] = *text;
      }
      // The arena screen shows what now fights.
      arena->RefreshSpecUI();
    }
    PveSpecHolder& pve = engine::CurrentService<PveSpecHolder>();
    for (std::size_t i = 0; i < pve.savespecs.size(); ++i) {
      auto text = backend::ReadText(row, "PVESpec" + std::to_string(i));
      if (!text) break;
      pve.savespecs[i] = *text;
    }
    // 18. This device loaded the row last.
    if (auto in_date = backend::ReadText(row, "inDate")) {
      // CheckIsRealID later compares this column with the device's own id.
      UpdateRow(*in_date, backend::Param().Add("LoadDevice", DeviceId()));
    }
  }
  // The stats are computed once, after each part of the record is in, since gear, skills and altar
  // all belong to the loaded character.
  GetGame().Service<PlayerSeams>().SetStat();
  return true;
}

void BackendInGame::ChangeToLocal() {
  SaveAllLocal();
}

// Asks the service, not the device: true when a fresh read succeeds and holds at least one row.
bool BackendInGame::CheckLocalSave() {
  const backend::Reply& reply = ReadRows();
  return reply.success && reply.Rows().is_array() && !reply.Rows().empty();
}

// ---- Single columns ------------------------------------------------------------------

int BackendInGame::GetDataInt(std::string_view dataname, int falseReturn) {
  const backend::Reply& reply = ReadRows();
  if (!reply.success) return falseReturn;
  // The first row with a readable value wins. A failed read and a column no row can supply both
  // give falseReturn, so the caller cannot tell them apart.
  for (const Json& row : reply.Rows()) {
    if (auto value = ReadWhole(row, dataname)) return *value;
  }
  return falseReturn;
}

// Like GetDataInt, but a missing column is created with the default. A failed read or a refused
// write gives 0, not falseReturn, so the default is returned only when the row really holds it.
int BackendInGame::GetDataInt_MakeParam(std::string_view dataname, int falseReturn) {
  const backend::Reply reply = ReadRows();
  if (!reply.success) return 0;
  for (const Json& row : reply.Rows()) {
    if (backend::Field(row, dataname) != nullptr) {
      if (auto value = ReadWhole(row, dataname)) return *value;
      // The column exists but is no whole number. It is not overwritten with the default; the
      // search goes on to the next row.
      continue;
    }
    // The default just written is the column's value now.
    if (auto in_date = backend::ReadText(row, "inDate");
        in_date && UpdateRow(*in_date, backend::Param().Add(dataname, falseReturn)).success) {
      return falseReturn;
    }
  }
  return 0;
}

bool BackendInGame::ChangeDataInt(std::string_view dataname, int ChangeValue) {
  // Judges the cached reply and makes no read of its own, so ReadRows must have run before. A
  // cached failure starts the shutdown timer here.
  if (!CheckUserGameInfo()) return false;
  return UpdateRow(backend::Param().Add(dataname, ChangeValue)).success;
}

std::string BackendInGame::GetDataString(std::string_view dataname, std::string_view falsereturn) {
  const backend::Reply& reply = ReadRows();
  if (!reply.success || reply.Rows().empty()) return std::string(falsereturn);
  auto text = backend::ReadText(reply.Rows().front(), dataname);
  // An empty text counts as missing and gives the fallback too.
  if (!text || text->empty()) return std::string(falsereturn);
  return *text;
}

void BackendInGame::GetDataDateTimeArray_MakeParam(std::string_view tablename, std::string_view dataname,
                                                   std::string_view LevelDataname) {
  Player& player = Player::Instance();
  // Success is tested first, so a failed cached reply returns quietly instead of reaching the
  // shutdown in CheckUserGameInfo. That call also proves there is a row, which front() below
  // needs.
  if (!player.UserData.success || !CheckUserGameInfo()) return;
  VillageHolder& village = engine::CurrentService<VillageHolder>();
  const std::string now = player.GetServerTime().ToString();
  const Json& row = player.UserData.Rows().front();
  const Json* times = backend::ReadList(row, dataname);
  const Json* levels = backend::ReadList(row, LevelDataname);
  // Set when a column is missing or a slot had to be replaced; only then is anything written back.
  bool mended = times == nullptr || levels == nullptr;
  for (int i = 0; i < VillageHolder::kSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    std::optional<std::string> time;
    std::optional<std::int64_t> level;
    if (times != nullptr && at < times->size()) time = backend::ReadText(&(*times)[at]);
    if (levels != nullptr && at < levels->size()) level = backend::ReadInt(&(*levels)[at]);
    // A slot needs both its time and its level. If the level list is one entry short, the last
    // slot starts again at the current server time with level 1, even though its stored time was
    // readable.
    if (time && level && core::DateTime::Parse(*time)) {
      village.VillageStartTime[at] = *time;
      village.VillageLevel[at] = static_cast<int>(*level);
    } else {
      village.VillageStartTime[at] = now;
      village.VillageLevel[at] = 1;
      mended = true;
    }
  }
  if (!mended) return;
  std::vector<std::string> time_list(village.VillageStartTime.begin(), village.VillageStartTime.end());
  std::vector<int> level_list(village.VillageLevel.begin(), village.VillageLevel.end());
  try {
    // The whole lists are written, not just the mended slots. The outcome is ignored because the
    // holder already has usable values, and a later read of the same bad columns mends them again.
    BackendLink::Client(GetGame()).Update(
        tablename, player.GameIndate,
        backend::Param().Add(dataname, time_list).Add(LevelDataname, level_list));
  } catch (const std::exception&) {
  }
}

bool BackendInGame::SaveSlotEnchant() {
  const SlotEnchantHolder& s = engine::CurrentService<SlotEnchantHolder>();
  return UpdateRow(backend::Param().Add("SlotE1", s.E1).Add("SlotE2", s.E2)).success;
}

// Sends the new balances in the same update as the slots, so the price and what it bought do not
// travel in two separate writes.
bool BackendInGame::SaveSlotEnchant(const core::Decimal& gold, const core::Decimal& fire) {
  const SlotEnchantHolder& s = engine::CurrentService<SlotEnchantHolder>();
  return UpdateRow(backend::Param()
                       .Add("SlotE1", s.E1)
                       .Add("SlotE2", s.E2)
                       .Add("골드", gold.ToString())
                       .Add("불꽃", fire.ToString()))
      .success;
}

void BackendInGame::GetSlotEnchant() {
  StartUpSeams& seams = engine::CurrentService<StartUpSeams>();
  seams.SlotEnchantGetSkill();
  SlotEnchantHolder& s = engine::CurrentService<SlotEnchantHolder>();
  // Works on the cached reply, so the rows must have been read before. The copy is all or nothing:
  // one unreadable entry resets both arrays to 0.
  const backend::Reply& reply = Player::Instance().UserData;
  bool readable = reply.success;
  if (readable) {
    for (const Json& row : reply.Rows()) {
      const auto e1 = ReadWholeList(row, "SlotE1");
      const auto e2 = ReadWholeList(row, "SlotE2");
      // These size checks guard the copy below, which runs over the length of e1 and indexes e2
      // and the holder with the same i. A longer e2 is accepted and its extra entries are ignored.
      if (backend::ReadList(row, "SlotE1") == nullptr || backend::ReadList(row, "SlotE2") == nullptr ||
          e2.size() < e1.size() || e1.size() > s.E1.size()) {
        readable = false;
        break;
      }
      for (std::size_t i = 0; i < e1.size(); ++i) {
        if (!e1[i] || !e2[i]) {
          readable = false;
          break;
        }
        s.E1[i] = *e1[i];
        s.E2[i] = *e2[i];
      }
      if (!readable) break;
    }
  }
  if (!readable) {
    // Some entries may already have been copied before a bad one turned up, so both arrays are
    // cleared whole.
    std::fill(s.E1.begin(), s.E1.end(), 0);
    std::fill(s.E2.begin(), s.E2.end(), 0);
    return;
  }
  seams.SlotEnchantRefreshAll();
}

// Returns the first stored date that can be parsed. A row without one gets the Date() of the
// server time written to it, while the caller receives the full server time, as it does when the
// read fails.
core::DateTime BackendInGame::getRaidDate() {
  Player& player = Player::Instance();
  const backend::Reply reply = ReadRows();
  if (!reply.success) return player.GetServerTime();
  for (const Json& row : reply.Rows()) {
    if (auto text = backend::ReadText(row, "RaidDate")) {
      if (auto date = core::DateTime::Parse(*text)) return *date;
    }
    if (auto in_date = backend::ReadText(row, "inDate")) {
      UpdateRow(*in_date, backend::Param().Add("RaidDate", player.GetServerTime().Date().ToString()));
    }
  }
  return player.GetServerTime();
}

core::DateTime BackendInGame::getRaidResetDate() {
  Player& player = Player::Instance();
  const backend::Reply reply = ReadRows();
  const core::DateTime now = player.GetServerTime();
  if (!reply.success) return now;
  for (const Json& row : reply.Rows()) {
    auto in_date = backend::ReadText(row, "inDate");
    if (auto text = backend::ReadText(row, "RaidResetDate")) {
      if (auto stored = core::DateTime::Parse(*text)) {
        const core::DateTime day = stored->Date();
        // Once the stored day is reached, the row moves on to tomorrow but the caller still gets
        // the old day. Stored day 5, read on day 5: the row becomes day 6 and 5 is returned; a
        // second call that day returns 6. So a caller sees the due day once and must act on it
        // then.
        if (now.Date() >= day && in_date) {
          UpdateRow(*in_date, backend::Param().Add("RaidResetDate", now.AddDays(1).ToString()));
        }
        return day;
      }
    }
    // Today is stored as the reset day, so the next call finds a day already reached and moves it
    // on.
    if (in_date) UpdateRow(*in_date, backend::Param().Add("RaidResetDate", now.Date().ToString()));
  }
  return now;
}

void BackendInGame::SaveRaidClearTime() {
  const BattleStateHolder& battle = engine::CurrentService<BattleStateHolder>();
  // The fight's whole length, not only its seconds part.
  const auto seconds = static_cast<int>((battle.RaidEndTime - battle.RaidStartTime).TotalSeconds());
  if (!UpdateRow(backend::Param().Add("RaidClearSecond", seconds)).success)
    Toast("레이드시간 저장불가", false);
}

int BackendInGame::getRaidCount() {
  return GetDataInt("RaidCount", 0);
}

// Writes count as the column's new value and adds nothing to what is stored, so the caller passes
// the full total.
void BackendInGame::IncreaseRaid(int count) {
  UpdateRow(backend::Param().Add("RaidCount", count));
}

bool BackendInGame::ChangeNickname(std::string_view name) {
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).UpdateNickname(name);
  } catch (const std::exception&) {
    reply = backend::Reply::Fail("", backend::errors::kClient, "the nickname could not be changed");
  }
  if (reply.success) {
    Toast(Player::Localization("SystemMassage/닉네임변경성공"), true);
    return true;
  }
  // The message is chosen from the reply, and a thrown error has been made into a reply above, so
  // it gets a message the same way.
  Toast(Player::Localization(NicknameRefusalKey(reply)), false);
  return false;
}

// ---- Cloud save and load ----------------------------------------------------------------

void BackendInGame::SaveToCloud() {
  if (!CheckUserGameInfo()) return;
  if (engine::CurrentService<BattleStateHolder>().isFight) {
    Toast(kInFight, false);
    return;
  }
  try {
    // Gives a row without a save number its starting one, so the comparison below has something to
    // read.
    CheckHaveCloudInitDate();
    // The device may save when its number is not behind the row's. With 4 on both sides it may;
    // with 3 against 4 another save has happened since, and uploading would overwrite it. The
    // develop switch skips the rule.
    if (Player::Instance().CloudTime >= GetCloudTime() || GuildRaidSwitch::isDevelop) {
      if (savepanel != nullptr) savepanel->SetActive(true);
      // The work runs from a timer, so the saving panel is already active when the blocking
      // service calls start.
      Invoke(std::string(kAbleTimer), kAbleDelay, [this] { able(); });
    } else {
      Toast("저장번호가 다릅니다.", false);
    }
  } catch (const std::exception&) {
    Toast("잠시 기달려 주세요.", false);
  }
}

void BackendInGame::able() {
  Player& player = Player::Instance();
  // Read again because time has passed since SaveToCloud compared the numbers; the new number is
  // built on the row's value as it is now.
  const backend::Reply reply = ReadRows();
  std::optional<int> before;
  if (reply.success && !reply.Rows().empty()) before = ReadWhole(reply.Rows().front(), "CloudTime");
  // Without the row's number the new one could not be set: nothing is uploaded.
  if (before && SaveALL()) {
    // The device's number is written before the row's: a device one ahead of
    // its row may still save, one behind may not, so no crash between the two
    // writes can lock the device out of its cloud saves.
    player.CloudTime = *before + 1;
    const bool kept_locally = SaveAllLocal();
    const backend::Param bookkeeping = backend::Param()
                                           .Add("CloudCount", 1)
                                           .Add("CloudDate", player.GetServerTime().ToString())
                                           .Add("CloudTime", *before + 1);
    // The row's number is raised only if the device could store its own. With 4 before, the device
    // goes to 5, then the row to 5; the same update sets CloudCount to 1 and so grants one load.
    if (kept_locally && UpdateRow(bookkeeping).success) {
      Toast("저장성공", true);
    } else {
      // Puts the device back on the row's old number; the local save further down stores that too.
      player.CloudTime = *before;
      Toast("저장실패", false);
    }
  } else {
    Toast("저장실패 다시 시도해주세요.", false);
  }
  // Shown after the number is settled, so the text has the raised number or the restored one.
  ShowSaveNum();
  SaveAllLocal();
  // The save has set CloudCount to 1, and CheckIsRealID asks for 0, so its remembered yes no
  // longer holds and the row has to be checked again.
  isCheckRealID = false;
  if (savepanel != nullptr) savepanel->SetActive(false);
}

void BackendInGame::ShowSaveNum() {
  if (SaveNumText != nullptr)
    SaveNumText->SetText("저장번호: " + std::to_string(Player::Instance().CloudTime));
  // This reads the row from the service, so drawing the text also replaces the cached reply.
  const std::string date = GetDataString("CloudDate", "저장없음");
  if (SaveDateText != nullptr) SaveDateText->SetText("마지막 저장 시간:\n<color=cyan>" + date + "</color>");
}

void BackendInGame::LoadCloud() {
  const BattleStateHolder& battle = engine::CurrentService<BattleStateHolder>();
  // A field fight being set up or cooling down counts too: the load empties
  // the worn gear and equipping refuses until the fight is over.
  if (battle.isFight || battle.BattleState || battle.CantBattle) {
    Toast(kInFight, false);
    return;
  }
  // The one load a save allows is used up only once the load went through.
  const backend::Reply reply = ReadRows();
  std::optional<int> count;
  if (reply.success && !reply.Rows().empty()) count = ReadWhole(reply.Rows().front(), "CloudCount");
  // A missing row, a failed read and an unreadable column leave count empty, which differs from 1
  // as well, so they are refused like a used-up load.
  if (count != 1) {
    Toast("사용 할 수 없습니다.", false);
    return;
  }
  if (!GetPlayerMainStat()) return;
  // If this update is refused the row still says 1, so the player can load again. The character is
  // already applied in memory by then, but it is neither saved here nor is the scene changed.
  if (!UpdateRow(backend::Param().Add("CloudCount", 0)).success) {
    Toast("인터넷 연결 확인.", false);
    return;
  }
  // The loaded record is stored on the device before the scene change.
  SaveAllLocal();
  GetGame().LoadScene(kLoadingScene);
}

void BackendInGame::CheckHaveCloudInitDate() {
  const backend::Reply reply = ReadRows();
  if (!reply.success) return;
  for (const Json& row : reply.Rows()) {
    // A row that has a number is left alone, so this does not reset a save series. A new number
    // starts at 0, which a device at 0 or higher may save over.
    if (ReadWhole(row, "CloudTime")) continue;
    if (auto in_date = backend::ReadText(row, "inDate")) {
      UpdateRow(*in_date, backend::Param().Add("CloudCount", 1).Add("CloudTime", 0));
    }
  }
}

int BackendInGame::GetCloudTime() {
  const backend::Reply& reply = ReadRows();
  if (!reply.success) return 0;
  for (const Json& row : reply.Rows()) {
    if (auto value = ReadWhole(row, "CloudTime")) return *value;
  }
  return 0;
}

// Reading uses the value up: the count is returned and the row is set to 0, so a second call gives
// 0 once that update went through. LoadCloud reads the column itself because it may clear it only
// after a finished load.
int BackendInGame::GetCloudCount() {
  const backend::Reply reply = ReadRows();
  if (!reply.success || reply.Rows().empty()) return 0;
  const int count = ReadWhole(reply.Rows().front(), "CloudCount").value_or(0);
  if (auto in_date = backend::ReadText(reply.Rows().front(), "inDate")) {
    UpdateRow(*in_date, backend::Param().Add("CloudCount", 0));
  }
  return count;
}

// True when this device was the last to load and nothing was saved since. After a save CloudCount
// is 1 and the answer is no; after a load here it is 0, the numbers agree and LoadDevice is this
// device, so the answer is yes. A yes is remembered until able clears it.
bool BackendInGame::CheckIsRealID() {
  if (isCheckRealID) return true;
  if (GuildRaidSwitch::isDevelop) return true;
  try {
    // The read comes first, so CheckUserGameInfo judges this reply and not an older one.
    const backend::Reply reply = ReadRows();
    if (CheckUserGameInfo() && reply.success) {
      const std::string device = DeviceId();
      for (const Json& row : reply.Rows()) {
        const auto count = ReadWhole(row, "CloudCount");
        const auto number = ReadWhole(row, "CloudTime");
        auto loaded_by = backend::ReadText(row, "LoadDevice");
        // A row that names no device is claimed by this one, and the check goes on as if the
        // column had held its id.
        if (!loaded_by) {
          if (auto in_date = backend::ReadText(row, "inDate")) {
            UpdateRow(*in_date, backend::Param().Add("LoadDevice", device));
          }
          loaded_by = device;
        }
        // Without both numbers ownership cannot be shown, so the search ends and the player is
        // refused.
        if (!count || !number) break;
        if (*count == 0 && *number == Player::Instance().CloudTime && *loaded_by == device) {
          isCheckRealID = true;
          return true;
        }
      }
    }
    Toast(kOnlyLastDevice, false);
    return false;
  } catch (const std::exception&) {
    Toast("인터넷 연결 확인.", false);
    return false;
  }
}

// ---- Account --------------------------------------------------------------------------

void BackendInGame::Logout() {
  // Saved before the session ends and the quit is set up, so the progress made so far is on the
  // device.
  SaveAllLocal();
  try {
    BackendLink::Client(GetGame()).Logout();
  } catch (const std::exception&) {
    // The session ends with the app anyway.
  }
  Player::Instance().isLogout = true;
  EncryptedPlayerPrefs::SetString(BackendLoginManager::kRememberIdKey, "false");
  // Logging out must leave no way back in without typing the password.
  EncryptedPlayerPrefs::DeleteKey(BackendLoginManager::kAutoLoginKey);
  GetGame().Service<engine::CredentialStore>().Erase(BackendLoginManager::kPasswordEntry);
  // Written out now, because the app is about to quit and the cleared login settings have to be
  // stored by then.
  GetGame().Service<engine::Prefs>().Flush();
  Toast("잠시 후 게임이 종료됩니다.\n다시 접속 하셔서 로그인 해주세요.", true);
  // The hub runs the exit when there is one. Otherwise a timer quits after the sum of the hub's
  // two delays, so the message stays readable for as long.
  if (GameManagers* hub = GameManagers::TryInstance()) {
    hub->OutGame();
  } else {
    Invoke("OutGame", GameManagers::kOutGameFirst + GameManagers::kOutGameSecond,
           [this] { GetGame().Service<engine::Device>().Quit(); });
  }
}

void BackendInGame::shutdown() {
  // CheckUserGameInfo can come here many times while the cached reply is a failure; the first
  // timer is kept, so repeated calls do not push the quit back.
  if (IsInvoking(kShutdownTimer)) return;
  Invoke(std::string(kShutdownTimer), kShutdownDelay, [this] { GetGame().Service<engine::Device>().Quit(); });
}

void BackendInGame::CheckDoubleLogin() {
  // Looks at the last cached reply and makes no request. This one error code quits at once,
  // without the delay or message of the other exits.
  if (Player::Instance().UserData.error_code == backend::errors::kBadUnauthorized) {
    GetGame().Service<engine::Device>().Quit();
  }
}

bool BackendInGame::CheckInternet() {
  return GetGame().Service<engine::Device>().IsReachable();
}

void BackendInGame::UpdateQuit() {
  GetGame().Service<engine::Device>().Quit();
}

}  // namespace game
