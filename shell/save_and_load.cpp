/*
 * Moves the player's progress between the live game objects and an encrypted key-value store,
 * under keys made of the player's name and a fixed word. Saves turn lists into text; loads parse
 * the text, check many of the ids and leave current values alone where a key is missing or a part
 * does not read. Saving the bag also saves gear and player stats, and a OneBagSave scope can hold
 * that back until it ends. SaveAllLocal sets the values first and then flushes them to the file
 * once. PlayerName must be set before any save or load, because it selects the keys.
 */
#include "shell/save_and_load.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <span>
#include <stdexcept>

#include "core/date_time.h"
#include "core/decimal.h"
#include "core/text.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/quest_manager.h"
#include "modes/quest_state.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/altar_level_holder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/skill_holder.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/gear_seams.h"
#include "shell/start_up_seams.h"
#include "shell/stored_ids.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using Prefs = EncryptedPlayerPrefs;

// Writes the parts of a list into the same positions of `target`; positions
// past its end and parts that are no whole number are left alone.
void FillPositions(std::vector<int>& target, std::string_view text) {
  // An unreadable part still takes up its index, so later values do not shift: parsed values 5,
  // none, 7 over {1, 2, 3, 4} give {5, 2, 7, 4}.
  const auto parts = SaveAndLoad::ParsePositions(text);
  for (std::size_t i = 0; i < parts.size() && i < target.size(); ++i) {
    if (parts[i]) target[i] = *parts[i];
  }
}

}  // namespace

std::string SaveAndLoad::Key(std::string_view word) {
  // No separator is added: the name Hero and the word Money give HeroMoney. Changing a word would
  // cut the game off from values already stored under it.
  std::string key = Player::Instance().PlayerName;
  key += word;
  return key;
}

std::string SaveAndLoad::ListText(const std::vector<int>& values) {
  return core::JoinList(values);
}

std::vector<int> SaveAndLoad::ParseList(std::string_view text) {
  std::vector<int> out;
  // Unreadable parts vanish and later values move up, so this suits lists where position has no
  // meaning; ParsePositions is for the others.
  for (const std::string& part : core::SplitList(text)) {
    if (part.empty()) continue;
    if (auto value = core::TryParseInt(part)) out.push_back(*value);
  }
  return out;
}

std::vector<std::optional<int>> SaveAndLoad::ParsePositions(std::string_view text) {
  std::vector<std::string> parts = core::SplitList(text);
  // The last part is dropped whatever it holds, so the text must end with a separator for its
  // final value to count.
  parts.pop_back();  // SplitList always gives at least one part
  std::vector<std::optional<int>> out;
  out.reserve(parts.size());
  for (const std::string& part : parts) out.push_back(core::TryParseInt(part));
  return out;
}

// ---- Saves ------------------------------------------------------------------------

const std::string& SaveAndLoad::SavedKey(std::string_view word) {
  const std::string& name = Player::Instance().PlayerName;
  // The cached keys contain the name, so they are thrown away when it changes; otherwise saves
  // would go on under the previous player's keys.
  if (name != keyName_) {
    keyName_ = name;
    keys_.clear();
  }
  for (const auto& [known, key] : keys_) {
    if (known == word) return key;
  }
  return keys_.emplace_back(std::string(word), Key(word)).second;
}

namespace {

// Open OneBagSave scopes of the game, and whether a bag save waits on them.
struct BagSaveScopes {
  // Scopes can nest, so this is a count and not a flag.
  int open = 0;
  bool waiting = false;
};

}  // namespace

SaveAndLoad::OneBagSave::OneBagSave() { ++engine::CurrentService<BagSaveScopes>().open; }

SaveAndLoad::OneBagSave::~OneBagSave() {
  BagSaveScopes& scopes = engine::CurrentService<BagSaveScopes>();
  // Only the outermost scope saves, and only if a save was asked for: three SaveInven calls inside
  // two nested scopes become one save when the outer scope ends. The count is already 0 by then,
  // so that save is not held back again.
  if (--scopes.open > 0 || !scopes.waiting) return;
  scopes.waiting = false;
  // Unwinding: the handler failed half way, and its bag is saved by the next save.
  if (std::uncaught_exceptions() == 0) SaveBag();
}

void SaveAndLoad::SaveBag() {
  if (SaveAndLoad* save = TryInstance()) save->SaveInven();
}

void SaveAndLoad::SaveInven() {
  // Gear and player stats wait along with the bag, since they are written further down in this
  // method.
  if (BagSaveScopes& scopes = engine::CurrentService<BagSaveScopes>(); scopes.open > 0) {
    scopes.waiting = true;
    return;
  }
  StrinvenLock.clear();
  if (const Inventory* bag = Inventory::TryInstance()) {
    // The texts are rebuilt only when the bag differs from the copy they were made from. The store
    // is written either way.
    if (!textValid_ || bag->Inven != textInven_ || bag->InvenStack != textStack_) {
      // A count for every entry, the counts being as long as the ids.
      const std::span<const int> counts(bag->InvenStack);
      Strinven = ListText(bag->Inven);
      // Limits the counts to the number of ids: 3 ids with 5 counts write the first 3 counts.
      // Taking the smaller size also keeps the span within its bounds when there are fewer counts
      // than ids.
      StrinvenStack = core::JoinList(counts.first(std::min(counts.size(), bag->Inven.size())));
      textInven_ = bag->Inven;
      textStack_ = bag->InvenStack;
      textValid_ = true;
    }
    Prefs::SetString(SavedKey("Inven"), Strinven);
    Prefs::SetString(SavedKey("InvenH"), StrinvenStack);
  } else {
    // Without a bag the stored bag keys stay untouched. Clearing textValid_ forces a rebuild next
    // time, because the cached texts are now empty and no longer match the copied lists.
    Strinven.clear();
    StrinvenStack.clear();
    textValid_ = false;
  }
  SaveGear();
  SavePlayerStat();
}

void SaveAndLoad::SaveGear() {
  GearSeams& gear = engine::CurrentService<GearSeams>();
  Prefs::SetString(SavedKey("PlayerGear"), ListText(gear.GetGears()));
  Prefs::SetInt(SavedKey("PlayerAvarta"), gear.GetAvarta());
}

void SaveAndLoad::SavePlayerStat() {
  const Player& p = Player::Instance();
  Prefs::SetInt(SavedKey("Racenum"), p.Racenum);
  Prefs::SetInt(SavedKey("Raceskillnum"), p.Raceskillnum);
  Prefs::SetInt(SavedKey("SexNum"), p.SexNum);
  Prefs::SetInt(SavedKey("JobID"), p.JobID);
  Prefs::SetInt(SavedKey("hairNum"), p.hairNum);
  Prefs::SetInt(SavedKey("BeardNum"), p.BeardNum);
  // Balances and experience go out as decimal text, so they are not squeezed into an int or a
  // float.
  Prefs::SetString(SavedKey("Money"), p.GetMoney().ToString());
  Prefs::SetString(SavedKey("CashFire"), p.GetFire().ToString());
  Prefs::SetString(SavedKey("Cur_Exp"), p.EXP.ToString());
  // Marks that this player has a local save; LoadAllLocal and LoadStat do nothing without this
  // key.
  Prefs::SetInt(SavedKey("HaveSave"), 1);
  Prefs::SetInt(SavedKey("CloudTime"), p.CloudTime);
}

void SaveAndLoad::SaveAvarta() {
  Prefs::SetString(Key("AvartaInven"), ListText(engine::CurrentService<OwnedAvatars>().list));
}

void SaveAndLoad::SaveQuest() {
  // A scene without the quest slots has nothing of theirs to write.
  const QuestManager* quests = QuestManager::TryInstance();
  if (quests == nullptr) return;
  // Only the first slot of each quest kind is stored, and LoadQuest reads back the same one.
  const QuestSlot& repeat = *quests->RepeatQuestPanel[0];
  Prefs::SetInt(Key("MainQuestID"), quests->NowMainQuestID[0]);
  Prefs::SetFloat(Key("MainQuestH"), quests->MainQuestPanel[0]->Nowcount);
  Prefs::SetInt(Key("ReQuestID"), repeat.QuestID);
  Prefs::SetFloat(Key("ReQuestH"), repeat.Nowcount);
}

void SaveAndLoad::SaveMoney() {
  const Player& p = Player::Instance();
  // Uses the same two keys as SavePlayerStat, so a change of balance can be stored without writing
  // the whole record.
  Prefs::SetString(SavedKey("Money"), p.GetMoney().ToString());
  Prefs::SetString(SavedKey("CashFire"), p.GetFire().ToString());
}

void SaveAndLoad::SaveSkill() {
  const SkillHolder& s = engine::CurrentService<SkillHolder>();
  Prefs::SetString(Key("Skillinven"), ListText(s.InventorySkills));
  Prefs::SetString(Key("SkillEquip"), ListText(s.Equip_Skills));
}

void SaveAndLoad::SavePremiumTime() {
  const Player& p = Player::Instance();
  // Both times are written together, which lets LoadStat test for the first key alone. Without
  // premium the stored times are left as they are.
  if (p.isPremium) {
    Prefs::SetString(Key("PremiumBTime"), p.PremiumBuyTime.ToString());
    Prefs::SetString(Key("PremiumDTime"), p.PremiumDeleteTime.ToString());
  }
  Prefs::SetString(Key("adsb"), core::BoolText(p.isAdsSkip));
  Prefs::SetString(Key("adsb_reward"), core::BoolText(p.isAdsSkip_Reward));
}

void SaveAndLoad::SavePassive() {
  Prefs::SetInt(Key("PassiveID"), Player::Instance().PassiveID);
}

void SaveAndLoad::SaveTotemLv() {
  const AltarLevelHolder& altar = engine::CurrentService<AltarLevelHolder>();
  Prefs::SetInt(Key("TotemID"), altar.TotemLvID);
  // The progress too, or a restart from the local save would lose it.
  Prefs::SetFloat(Key("TotemExp"), altar.curExp);
}

void SaveAndLoad::SaveDungeonCorrect() {
  // Without the collection's object there is nothing newer than what is stored.
  if (const DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) {
    Prefs::SetString(Key("DungeonCorrectCount"), ListText(collection->DungeonCorrectCount));
  }
  // The bag again, as it always was: every write draws a salt from the shared
  // generator, and what the game rolls later depends on how many were drawn.
  SaveInven();
}

bool SaveAndLoad::SaveAllLocal() {
  // The calls up to the flush only set values in the store, so a new kind of save belongs before
  // the flush to be part of the same file write.
  SaveInven();
  SaveSkill();
  SaveAvarta();
  SavePassive();
  SaveTotemLv();
  SaveDungeonCorrect();
  SavePremiumTime();
  SaveQuest();
  SaveMoney();
  engine::CurrentService<StartUpSeams>().SaveVillageTime();
  // One write of the file; a failure has shown its red toast and leaves the
  // store dirty, so the next save tries again.
  return engine::Game::Current().Service<engine::Prefs>().Flush();
}

void SaveAndLoad::SaveOther() {
  // The toast appears only when the file was really written.
  if (SaveAllLocal()) UIManager::Toast("로컬 자동 저장중...", true);
}

void SaveAndLoad::StartSave() {
  InvokeRepeating(std::string(kSaveOtherTimer), kStartSaveFirst, kStartSavePeriod, [this] { SaveOther(); });
}

// ---- Loads ------------------------------------------------------------------------

bool SaveAndLoad::LoadAllLocal() {
  if (!Prefs::HasKey(Key("HaveSave"))) return false;
  LoadStat();
  LoadAvarta();
  LoadEquipGears();
  LoadTotem();
  LoadDungeonCorrect();
  LoadPassive();
  LoadSkill();
  // Has to come after LoadStat and LoadEquipGears: LoadInven ends in a save that also writes gear
  // and player stats, and would replace the stored ones with values not yet loaded.
  LoadInven();
  LoadQuest();
  return true;
}

void SaveAndLoad::LoadStat() {
  if (!Prefs::HasKey(Key("HaveSave"))) return;
  Player& p = Player::Instance();
  // An id that fails the check leaves the record's present race in place.
  if (const int race = Prefs::GetInt(Key("Racenum")); KeepStoredId(StoredIdKind::kRace, race, "Racenum")) {
    p.Racenum = race;
  }
  p.Raceskillnum = Prefs::GetInt(Key("Raceskillnum"));
  p.SexNum = Prefs::GetInt(Key("SexNum"));
  p.JobID = Prefs::GetInt(Key("JobID"));
  p.hairNum = Prefs::GetInt(Key("hairNum"));
  p.BeardNum = Prefs::GetInt(Key("BeardNum"));
  // A balance text that is no decimal keeps the balance the record has.
  try {
    p.SetInitMoney_ServerOn(Prefs::GetString(Key("Money")));
  } catch (const std::invalid_argument&) {
  }
  // A separate try, so that an unreadable gold balance does not keep the fire balance from
  // loading.
  try {
    p.SetInitFire_ServerOn(Prefs::GetString(Key("CashFire")));
  } catch (const std::invalid_argument&) {
  }
  p.CloudTime = Prefs::GetInt(Key("CloudTime"));
  if (auto exp = core::Decimal::Parse(Prefs::GetString(Key("Cur_Exp")))) {
    p.EXP = *exp;
  } else {
    // Older versions kept the experience as a float.
    p.EXP = core::Decimal::FromFloat(Prefs::GetFloat(Key("Cur_Exp")));
  }
  // The player's place is not among the saved values, so a loaded player starts in town.
  p.NowLocate = Player::kTownMap;
  if (Prefs::HasKey(Key("PremiumBTime"))) {
    if (auto t = core::DateTime::Parse(Prefs::GetString(Key("PremiumBTime")))) p.PremiumBuyTime = *t;
    if (auto t = core::DateTime::Parse(Prefs::GetString(Key("PremiumDTime")))) p.PremiumDeleteTime = *t;
  }
  if (Prefs::HasKey(Key("adsb"))) {
    if (auto b = core::ParseBoolText(Prefs::GetString(Key("adsb")))) p.isAdsSkip = *b;
  }
  if (Prefs::HasKey(Key("adsb_reward"))) {
    if (auto b = core::ParseBoolText(Prefs::GetString(Key("adsb_reward")))) p.isAdsSkip_Reward = *b;
  }
}

void SaveAndLoad::LoadAvarta() {
  if (!Prefs::HasKey(Key("AvartaInven"))) return;
  std::vector<int> owned = ParseList(Prefs::GetString(Key("AvartaInven")));
  DropUnknownIds(StoredIdKind::kAvatar, owned, "AvartaInven");
  // With a bag in the scene the list goes through it. Otherwise the owned list is replaced
  // directly and saved at once, which also removes the unknown ids from the store.
  if (Inventory* bag = Inventory::TryInstance()) {
    bag->AddAvartaList(std::move(owned));
  } else {
    engine::CurrentService<OwnedAvatars>().list = std::move(owned);
    SaveAvarta();
  }
}

void SaveAndLoad::LoadEquipGears() {
  if (!Prefs::HasKey(Key("PlayerGear"))) return;
  GearSeams& gear = engine::CurrentService<GearSeams>();
  for (const auto& id : ParsePositions(Prefs::GetString(Key("PlayerGear")))) {
    // Zero, unreadable parts and unknown items are skipped one by one, so a single bad entry does
    // not stop the rest of the gear from being equipped.
    if (id && *id != 0 && KeepStoredId(StoredIdKind::kItem, *id, "PlayerGear")) gear.EquipGears_Load(*id);
  }
  if (Prefs::HasKey(Key("PlayerAvarta"))) {
    const int avatar = Prefs::GetInt(Key("PlayerAvarta"));
    if (!KeepStoredId(StoredIdKind::kAvatar, avatar, "PlayerAvarta")) return;
    gear.EquipAvarta(avatar);
    gear.EquipAvarta_Start();
  }
}

void SaveAndLoad::LoadTotem() {
  AltarLevelHolder& altar = engine::CurrentService<AltarLevelHolder>();
  // Each key is tested separately, so a store that has the level but no progress keeps the current
  // progress.
  if (Prefs::HasKey(Key("TotemID"))) altar.TotemLvID = Prefs::GetInt(Key("TotemID"));
  if (Prefs::HasKey(Key("TotemExp"))) altar.curExp = Prefs::GetFloat(Key("TotemExp"));
}

void SaveAndLoad::LoadDungeonCorrect() {
  DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
  if (collection == nullptr || !Prefs::HasKey(Key("DungeonCorrectCount"))) return;
  // The live list decides the length: surplus stored values are ignored, and positions the text
  // does not reach keep their counts.
  FillPositions(collection->DungeonCorrectCount, Prefs::GetString(Key("DungeonCorrectCount")));
}

void SaveAndLoad::LoadPassive() {
  if (Prefs::HasKey(Key("PassiveID"))) Player::Instance().PassiveID = Prefs::GetInt(Key("PassiveID"));
}

void SaveAndLoad::LoadSkill() {
  SkillHolder& s = engine::CurrentService<SkillHolder>();
  if (Prefs::HasKey(Key("Skillinven"))) {
    s.InventorySkills = ParseList(Prefs::GetString(Key("Skillinven")));
    // Unknown skills are removed from the owned list, where order carries nothing, but blanked in
    // the equipped list below, so that the other skills stay in their slots.
    DropUnknownIds(StoredIdKind::kSkill, s.InventorySkills, "Skillinven");
  }
  if (Prefs::HasKey(Key("SkillEquip"))) {
    FillPositions(s.Equip_Skills, Prefs::GetString(Key("SkillEquip")));
    BlankUnknownIds(StoredIdKind::kSkill, s.Equip_Skills, "SkillEquip");
  }
}

void SaveAndLoad::LoadInven() {
  std::vector<int> ids;
  std::vector<int> counts;
  if (Prefs::HasKey(Key("Inven"))) {
    const std::vector<std::string> idParts = core::SplitList(Prefs::GetString(Key("Inven")));
    const std::vector<std::string> countParts = core::SplitList(Prefs::GetString(Key("InvenH")));
    // Ids and counts are paired by index before anything is dropped: ids 11, x, 13 with counts 2,
    // 5, 1 give ids {11, 13} and counts {2, 1}. An id with no count beside it is dropped too.
    for (std::size_t i = 0; i < idParts.size(); ++i) {
      if (idParts[i].empty()) continue;
      // An entry whose id or count does not read is dropped whole, so the
      // two lists stay side by side.
      const auto id = core::TryParseInt(idParts[i]);
      const auto count = i < countParts.size() ? core::TryParseInt(countParts[i]) : std::nullopt;
      if (!id || !count || !KeepStoredId(StoredIdKind::kItem, *id, "Inven")) continue;
      ids.push_back(*id);
      counts.push_back(*count);
    }
  }
  // With no stored bag both lists are empty, so the live bag is set to empty as well.
  if (Inventory* bag = Inventory::TryInstance()) bag->SetInven(std::move(ids), std::move(counts));
  // Writes the filtered lists back, so dropped entries do not return at the next load.
  SaveInven();
}

void SaveAndLoad::LoadQuest() {
  // The quest ids go into the game-wide state even when the scene has no QuestManager; the
  // progress counts need its panels and are skipped without them.
  QuestState& q = engine::CurrentService<QuestState>();
  QuestManager* quests = QuestManager::TryInstance();
  if (Prefs::HasKey(Key("ReQuestID"))) {
    q.NowReapeatQuestID[0] = Prefs::GetInt(Key("ReQuestID"));
    // The count is set before LoadQuests runs, so the stored progress is already in the slot by
    // then. An id of 0 loads no quest.
    if (quests != nullptr) quests->RepeatQuestPanel[0]->Nowcount = Prefs::GetFloat(Key("ReQuestH"));
    if (q.NowReapeatQuestID[0] != 0 && quests != nullptr) quests->LoadQuests(0);
  }
  if (Prefs::HasKey(Key("MainQuestID"))) {
    q.NowMainQuestID[0] = Prefs::GetInt(Key("MainQuestID"));
    if (quests != nullptr) quests->MainQuestPanel[0]->Nowcount = Prefs::GetFloat(Key("MainQuestH"));
    if (q.NowMainQuestID[0] != 0 && quests != nullptr) quests->LoadMainQuests(0);
  }
}

}  // namespace game
