/*
 * Turns rows written as column-to-text maps into a playable character. CsvOf makes CSV text from
 * the rows, FixtureTables::Load hands these texts to the real table loader, and GearTest::Build
 * installs the result before it creates the player, bag, save, gear and visual objects. A test
 * changes the data by overriding Tables() or Capacity(), which are read while Build runs, so an
 * override must have its values ready by then. The tables refer to one another by id, so a changed
 * id must be changed wherever it is used.
 */
#pragma once
// A main-scene character on small hand-made tables: the objects the gear and
// the stat formula talk to, and builders for table rows where every column
// not named holds a neutral value.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_data.h"
#include "data/table_set.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/job_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/race_db.h"
#include "data/tables/skill_db.h"
#include "data/tables/slot_enchant_db.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "tests/support/test_game.h"

namespace game::testing {

using Cells = std::map<std::string, std::string>;

// A CSV text of `Table` whose rows name only the cells they need; the rest are
// "0", except the few text columns the game reads as words.
template <class Table>
std::string CsvOf(const std::vector<Cells>& rows, const Cells& defaults = {}) {
  std::string text;
  // The header comes from the table's own column list, so names and order agree with what the
  // table declares.
  for (const auto& column : Table::kColumns) {
    // The text is empty only before the first name, which therefore gets no comma in front.
    if (!text.empty()) text += ',';
    text += column.name;
  }
  text += '\n';
  for (const Cells& row : rows) {
    std::string line;
    // Walks the declared columns, not the row's cells, so a cell under a name the table does not
    // declare never reaches the text. The lookup is case-sensitive.
    for (std::size_t i = 0; i < Table::kColumns.size(); ++i) {
      const std::string name(Table::kColumns[i].name);
      // Three layers, the later one winning: "0", then the table's default, then the row.
      // ISTwoHand goes from "0" to "False" for the sword, and on to "True" for the great sword.
      std::string cell = "0";
      if (auto d = defaults.find(name); d != defaults.end()) cell = d->second;
      if (auto c = row.find(name); c != row.end()) cell = c->second;
      if (i > 0) line += ',';
      // Cells are written without quoting, so a value must not contain a comma or a line break.
      line += cell;
    }
    text += line + '\n';
  }
  return text;
}

// These columns hold words rather than numbers, so the general "0" would not be a neutral value
// for them. A row still overrides them by naming the column.
inline const Cells kItemDefaults = {{"WeaponType", "없음"}, {"ISTwoHand", "False"}, {"CanStack", "False"},
                                    {"CanEnchant", "False"}, {"CanSell", "False"}, {"CanDestroy", "False"},
                                    {"UsingJob", "False"}, {"ItemType", "0"}};

// Races 0..2 and the starting job's level rows 1 and 1001.
inline std::vector<Cells> FixtureRaces() {
  // Race 0 holds 1.0 in the three stat columns. The other two races differ from it in each of
  // them, and their own three values are unequal, so a wrong race or a swapped column changes the
  // result.
  return {{{"RaceID", "0"}, {"Name", "인간"}, {"Str", "1.0"}, {"Dex", "1.0"}, {"Int", "1.0"}},
          {{"RaceID", "1"}, {"Name", "엘프"}, {"Str", "0.8"}, {"Dex", "1.2"}, {"Int", "1.1"}},
          {{"RaceID", "2"}, {"Name", "드워프"}, {"Str", "1.3"}, {"Dex", "0.9"}, {"Int", "0.8"}}};
}

inline std::vector<Cells> FixtureLevels() {
  // The id is 999 plus the level: 1000 is level 1, 1001 is level 2 and 2000 is level 1001. The
  // rows between 1001 and 2000 do not exist here, so a test must not level a character into that
  // gap.
  return {{{"ID", "1000"}, {"Job", "초보자"}, {"Lv", "1"}, {"RequiredExp", "100"}, {"Hp", "100"}, {"Mp", "50"},
           {"Str", "0.5"}, {"Dex", "0.3"}, {"Int", "0.2"}, {"DD", "10"}, {"HIT", "5"}, {"DV", "2"}, {"PV", "2"},
           {"BattlePoint", "10"}, {"Num", "1000"}, {"MainWeapon", "Null"}},
          {{"ID", "1001"}, {"Job", "초보자"}, {"Lv", "2"}, {"RequiredExp", "282"}, {"Hp", "130"}, {"Mp", "60"},
           {"Str", "1"}, {"Dex", "0.6"}, {"Int", "0.4"}, {"DD", "13"}, {"HIT", "5"}, {"DV", "2"}, {"PV", "4"},
           {"BattlePoint", "20"}, {"Num", "1001"}, {"MainWeapon", "Null"}},
          {{"ID", "2000"}, {"Job", "초보자"}, {"Lv", "1001"}, {"RequiredExp", "90000000"}, {"Hp", "30000"},
           {"Mp", "9000"}, {"Str", "500"}, {"Dex", "300"}, {"Int", "200"}, {"DD", "4000"}, {"HIT", "60"},
           {"DV", "20"}, {"PV", "900"}, {"BattlePoint", "10010"}, {"Num", "2000"}, {"MainWeapon", "Null"}}};
}

// The worn-gear fixture items.
enum FixtureItem : int {
  // Each value must match an Id cell in FixtureItems. The enum is unscoped, so its names pass
  // directly to calls that take an int id.
  kSword = 100,         // slot 1, 물리, DD 10
  kStaff = 101,         // slot 1, 마법, DD 8
  kGreatSword = 102,    // slot 1, 복합, two-handed, DD 20
  kOddWeapon = 103,     // slot 1, a kind of its own, DD 30
  kShield = 110,        // slot 2
  kSetHelmet = 120,     // set 900, slots 3, 4, 6, 7
  kSetArmour = 121,
  kSetGloves = 122,
  kSetShoes = 123,
  kPotion = 130,        // a stackable non-gear item
};

inline std::vector<Cells> FixtureItems() {
  // Shared by the four set pieces: two worn pieces give effect 801 and four give 802, so wearing
  // the whole set just reaches the second tier.
  const Cells set = {{"SetID", "900"}, {"Set1Count", "2"}, {"Set1Skill", "801"}, {"Set2Count", "4"},
                     {"Set2Skill", "802"}};
  // Takes the base by value, so the shared cells stay unchanged for the next piece. Where both
  // maps name a column, the piece's own cell wins.
  auto with = [](Cells base, const Cells& more) {
    for (const auto& [k, v] : more) base[k] = v;
    return base;
  };
  // ItemSecondType is the slot a piece goes to. The potion also has a number there, 9, so only its
  // other cells, such as ItemType 4, tell it from gear. The sword is the one row with sprites and
  // a rarity, which the tests of pictures and name colours depend on, and the great sword is the
  // one with an enchant level.
  return {
      {{"Id", "100"}, {"DisplayName_KOR", "검"}, {"ItemSecondType", "1"}, {"WeaponType", "물리"}, {"DD", "10"},
       {"EquipSprite", "Equip/100"}, {"ItemSprite", "Item/100"}, {"Rare", "1"}},
      {{"Id", "101"}, {"DisplayName_KOR", "지팡이"}, {"ItemSecondType", "1"}, {"WeaponType", "마법"}, {"DD", "8"}},
      {{"Id", "102"}, {"DisplayName_KOR", "대검"}, {"ItemSecondType", "1"}, {"WeaponType", "복합"}, {"DD", "20"},
       {"ISTwoHand", "True"}, {"Enhancement", "7"}},
      {{"Id", "103"}, {"DisplayName_KOR", "이상한 무기"}, {"ItemSecondType", "1"}, {"WeaponType", "없음"},
       {"DD", "30"}},
      {{"Id", "110"}, {"DisplayName_KOR", "방패"}, {"ItemSecondType", "2"}, {"PV", "5"}},
      with(set, {{"Id", "120"}, {"DisplayName_KOR", "투구"}, {"ItemSecondType", "3"}}),
      with(set, {{"Id", "121"}, {"DisplayName_KOR", "갑옷"}, {"ItemSecondType", "4"}}),
      with(set, {{"Id", "122"}, {"DisplayName_KOR", "장갑"}, {"ItemSecondType", "6"}}),
      with(set, {{"Id", "123"}, {"DisplayName_KOR", "신발"}, {"ItemSecondType", "7"}}),
      {{"Id", "130"}, {"DisplayName_KOR", "물약"}, {"ItemType", "4"}, {"ItemSecondType", "9"}, {"CanStack", "True"}},
  };
}

// Effects: 801 set tier 1 (StatUp Str 5), 802 tier 2 (StatUp AtkP 0.1, dot 0.02),
// 803 an attack effect, 804 StatUp Crit 2.
inline std::vector<Cells> FixtureEffects() {
  // The set tiers raise different stats, Str for 801 and AtkP for 802, so a test can tell which
  // one is active. Id 900 is the number the set pieces carry in SetID.
  return {{{"Id", "801"}, {"SkilldisplayName", "세트 2"}, {"Num", "0"}, {"SkillType", "StatUp"}, {"Str", "5"},
           {"Description", "힘 +5"}},
          {{"Id", "802"}, {"SkilldisplayName", "세트 4"}, {"Num", "1"}, {"SkillType", "StatUp"}, {"AtkP", "0.1"},
           {"DotDmg", "0.02"}, {"Description", "공격력 +10%"}},
          {{"Id", "803"}, {"SkilldisplayName", "추가타"}, {"Num", "2"}, {"SkillType", "Attack"}},
          {{"Id", "804"}, {"SkilldisplayName", "예리함"}, {"Num", "3"}, {"SkillType", "StatUp"}, {"Crit", "2"}},
          {{"Id", "900"}, {"SkilldisplayName", "세트"}, {"Num", "4"}, {"SkillType", "세트"}}};
}

inline std::vector<Cells> FixtureAvatars() {
  // Three payment types are covered: 돈 for avatars 0 and 1, 불꽃 for 2 and 아이템 for 3. Avatars 0 and
  // 3 name no cost, so theirs is "0". The column names are lower case here and must stay so to be
  // found.
  return {{{"id", "0"}, {"name", "없음"}, {"spriteimage", "Avarta/0"}, {"description", "없음"}, {"type", "돈"}},
          {{"id", "1"}, {"name", "모험가"}, {"spriteimage", "Avarta/1"}, {"description", "힘 +5"}, {"cost", "1000"},
           {"type", "돈"}, {"str", "5"}, {"hp", "40"}, {"rare", "1"}},
          {{"id", "2"}, {"name", "정령"}, {"spriteimage", "Avarta/2"}, {"description", "불꽃"}, {"cost", "500"},
           {"type", "불꽃"}, {"atk", "50"}, {"rare", "2"}},
          {{"id", "3"}, {"name", "기사"}, {"spriteimage", "Avarta/3"}, {"description", "교환권"}, {"type", "아이템"},
           {"def", "50"}, {"rare", "3"}}};
}

// Skills: 50 a speed skill (GMPower 0.5), 51 another (0.25), 52 a stat skill.
inline std::vector<Cells> FixtureSkills() {
  // The two GMPower values differ, so adding them (0.75) and taking the larger (0.5) give
  // different results.
  return {{{"Id", "50"}, {"SkilldisplayName", "질풍"}, {"GMPower", "0.5"}},
          {{"Id", "51"}, {"SkilldisplayName", "가속"}, {"GMPower", "0.25"}},
          {{"Id", "52"}, {"SkilldisplayName", "강인함"}, {"PV", "10"}, {"Str", "3"}}};
}

inline std::vector<Cells> FixtureEngravings() {
  // Each skillid points into FixtureEffects: the 전투 row to the attack effect 803 and the 스탯 row to
  // the stat effect 804.
  return {{{"id", "1"}, {"num", "0"}, {"level", "1"}, {"name", "추가타"}, {"type", "전투"}, {"skillid", "803"}},
          {{"id", "2"}, {"num", "1"}, {"level", "1"}, {"name", "예리함"}, {"type", "스탯"}, {"skillid", "804"}}};
}

struct FixtureTables {
  // Each member starts as its own copy of the rows, so a test can edit one table before Load and
  // leave the others as they are.
  std::vector<Cells> races = FixtureRaces();
  std::vector<Cells> levels = FixtureLevels();
  std::vector<Cells> items = FixtureItems();
  std::vector<Cells> effects = FixtureEffects();
  std::vector<Cells> avatars = FixtureAvatars();
  std::vector<Cells> skills = FixtureSkills();
  std::vector<Cells> engravings = FixtureEngravings();

  std::shared_ptr<const TableSet> Load() const {
    // The transparent comparator lets the lookup below use a string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> texts = {
        {"CSV/Race", CsvOf<RaceDB>(races)},
        {"CSV/JobDatabase", CsvOf<JobDB>(levels)},
        {"CSV/ItemDatabase", CsvOf<ITEMDB>(items, kItemDefaults)},
        {"CSV/MonItemSkills", CsvOf<MonItemSkillDB>(effects)},
        {"CSV/Avarta", CsvOf<AvartaDB>(avatars)},
        {"CSV/SKILLS", CsvOf<SkillDB>(skills)},
        {"CSV/SlotEnchantcsv", CsvOf<SlotEnchantDB>(engravings)}};
    // The callback owns a copy of the texts, so it does not depend on this function's local map. A
    // path outside the seven entries yields nullopt, and the second callback drops the text it is
    // handed.
    return TableSet::Load([texts](std::string_view path) -> std::optional<std::string> {
      if (auto it = texts.find(path); it != texts.end()) return it->second;
      return std::nullopt;
    }, [](std::string_view) {});
  }
};

// The main-scene objects the gear needs, on the fixture tables, for a
// character of race 0 on row 1000 with `capacity` bag entries.
class GearTest : public TestGameTest {
 protected:
  virtual FixtureTables Tables() { return {}; }
  virtual int Capacity() { return 10; }

  void SetUp() override { Build(); }

  void Build() {
    engine::Game& game = T().Game();
    // Tables go in first, so whatever reads a row while the objects below are created finds the
    // fixture data.
    GameData::Install(game, Tables().Load());
    ui_ = &game.Create<UIManager>("UIManager");
    player_ = &Player::Ensure(game);
    player_->PlayerName = "tester";
    bag_ = &game.Create<Inventory>("Inventory", Capacity());
    save_ = &game.Create<SaveAndLoad>("SaveAndLoad");
    gears_ = &game.Create<PlayerGears>("PlayerGears");
    visual_ = &game.Create<PlayerVisualManager>("PlayerVisualManager");
    // Stats are computed last, once the job row is chosen and the gear objects exist, so a test
    // starts from finished values.
    player_->JobID = 1000;
    player_->GetTotalStats();
  }

  // The accessors dereference the pointers below, so they may be used only after Build has run.
  Player& P() { return *player_; }
  Inventory& Bag() { return *bag_; }
  PlayerGears& Gears() { return *gears_; }
  PlayerVisualManager& Visual() { return *visual_; }
  std::optional<std::string> Toast() { return T().Toast(); }

  // Not owned by the fixture. They are null until Build sets them, and after a restart Build must
  // run again before they are used.
  UIManager* ui_ = nullptr;
  Player* player_ = nullptr;
  Inventory* bag_ = nullptr;
  SaveAndLoad* save_ = nullptr;
  PlayerGears* gears_ = nullptr;
  PlayerVisualManager* visual_ = nullptr;
};

}  // namespace game::testing
