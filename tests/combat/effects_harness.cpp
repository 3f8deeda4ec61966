/*
 * Builds the data and the bench for tests of combat effects. Seven tables are held as CSV text,
 * six of them constants and the skill table written per test from its row specs; a loader serves
 * these by path and hands other paths to the shipped resources. The harness lets the plain fight
 * bench come up first, then swaps in these tables and puts the player on the target field. Tests
 * fill monster slots directly, without a running fight, and read back the recorded texts.
 */
#include "tests/combat/effects_harness.h"

#include <map>
#include <sstream>
#include <string_view>

#include "combat/effects_scene.h"
#include "combat/floating_text.h"
#include "data/game_data.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"

namespace game::testing {
namespace {

// Cells go by position, so a row needs all 35 of them. The rows differ from the plain target only
// in the cells their tests are about, such as DotResist 1 for 910002 and MagicResist 0.2 for
// 910003. The ores name DropID 9203, which has no row in the drop table.
const char* const kMonsters =
    "Id,ItemName,DisplayName_KOR,DisplayName_ENG,Lv,Title_KOR,Title_ENG,TitleEffect,Rare,Race,Elemental,"
    "MonSprite,"
    "DD,HIT,DV,PV,Description_KOR,Description_ENG,DescriptionName,Skill1,Skill2,Skill3,Skill4,Skill5,Exp,"
    "DropID,"
    "Crit,HP,MP,AttackEffect,ArmorResist,AttackSpeed,DotResist,MagicResist,AtkResist\n"
    "910001,target,표적,Target,1,Null,Null,0,0,0,0,Monster/"
    "910001,0,0,0,0,d,d,d,0,0,0,0,0,0,0,0,100000,0,0,0,2,0,0,0\n"
    "910002,dotproof,단단한 "
    "표적,DotProof,1,Null,Null,0,0,0,0,Monster/910002,0,0,0,0,d,d,d,0,0,0,0,0,0,0,0,100000,0,0,0,2,1,0,0\n"
    "910003,magic,마법 "
    "표적,Magic,1,Null,Null,0,0,0,0,Monster/910003,0,0,0,0,d,d,d,0,0,0,0,0,0,0,0,100000,0,0,0,2,0,0.2,0\n"
    "910004,biter,무는 "
    "표적,Biter,1,Null,Null,0,0,0,0,Monster/910004,10,100,0,0,d,d,d,0,0,0,0,0,0,0,-1,100000,0,0,0,2,0,0,0\n"
    "910005,scarecrow,허수아비,Scarecrow,1,Null,Null,0,0,0,0,Monster/"
    "910005,10,100,0,0,d,d,d,0,0,0,0,0,5,0,0,10,0,0,0,2,0,0,0\n"
    "920001,tree,나무,Tree,1,Null,Null,0,0,0,0,Monster/"
    "920001,0,0,0,0,d,d,d,0,0,0,0,0,0,9201,0,100,0,0,0,2,0,0,0\n"
    "920002,stone,바위,Stone,3,고대의,Ancient,1,0,0,0,Monster/"
    "920002,0,0,0,0,d,d,d,0,0,0,0,0,0,9202,0,100,0,0,0,2,0,0,0\n"
    "920003,ore,철광석,Ore,1,Null,Null,0,0,0,0,Monster/"
    "920003,0,0,0,0,d,d,d,0,0,0,0,0,0,9203,0,300,0,0,0,2,0,0,0\n"
    "920004,ore4,은광석,Ore4,1,Null,Null,0,0,0,0,Monster/"
    "920004,0,0,0,0,d,d,d,0,0,0,0,0,0,9203,0,300,0,0,0,2,0,0,0\n"
    "920005,ore5,금광석,Ore5,1,Null,Null,0,0,0,0,Monster/"
    "920005,0,0,0,0,d,d,d,0,0,0,0,0,0,9203,0,300,0,0,0,2,0,0,0\n"
    "920006,ore6,보석광,Ore6,1,Null,Null,0,0,0,0,Monster/"
    "920006,0,0,0,0,d,d,d,0,0,0,0,0,0,9203,0,300,0,0,0,2,0,0,0\n";

// Map 1006 is on the map table but has no row here, which is what makes it the gathering map
// without targets.
const char* const kSpawns =
    "SpawnMapID,MonID,num,MonName,Name\n"
    "1001,910001,0,표적,들판\n"
    "1002,910004,1,무는 표적,들판\n"
    "1003,920001,2,나무,숲\n"
    "1003,920002,3,바위,숲\n"
    "1003,920003,4,철광석,숲\n"
    "1005,920001,5,나무,채석장\n"
    "1005,920002,6,바위,채석장\n"
    "1005,920003,7,철광석,채석장\n"
    "1005,920004,8,은광석,채석장\n"
    "1005,920005,9,금광석,채석장\n"
    "1005,920006,10,보석광,채석장\n"
    "1007,910005,11,허수아비,허수아비 들판\n";

// The header counts one leather for the range 1 to 2 and three gems for 3 to 4: a draw stops short
// of the maximum.
const char* const kDrops =
    "ID,Name,ItemName,Rate,ItemID,MinHowmnay,MaxHowmany,Num\n"
    "9201,나무,가죽,1000000,1004,1,2,0\n"
    "9202,바위,보석,1000000,8003,3,4,1\n";

const char* const kEventDrops =
    "id,num,itemname,expiredate,droprate,minhowmany,maxhowmany,minlv,maxlv,type\n"
    "1001,0,강화석,12/31/2099 23:59:59,1000000,2,3,3,5,채집\n"
    "1004,1,가죽,12/31/2099 23:59:59,1000000,1,2,1,99,사냥\n"
    "1001,2,강화석,01/01/2001 00:00:00,1000000,1,2,1,99,채집\n";

const char* const kMaps =
    "mapID,mapDisplayName,MapType,DungeonNum,RequiredLv,num,Soundnum,NeedID,NeedCount,UsePassItem,"
    "UseHowmany\n"
    "1000,마을,0,0,0,0,0,0,0,FALSE,0\n"
    "1001,들판,1,0,1,1,1,0,0,FALSE,0\n"
    "1002,무는 들판,1,0,1,2,1,0,0,FALSE,0\n"
    "1003,숲,3,0,1,3,2,0,0,FALSE,0\n"
    "1005,채석장,3,0,1,4,2,0,0,FALSE,0\n"
    "1006,빈 숲,3,0,1,5,2,0,0,FALSE,0\n"
    "1007,허수아비 들판,1,0,1,6,1,0,0,FALSE,0\n"
    "2001,표적 동굴,4,1,1,7,3,1005,1,TRUE,1\n";

const char* const kDungeons =
    "ID,Num,DungeonName,MonID,MonName,DeathRound,MaxRound,MiddleBossTerm,MaxMonSpawn,MapID,Montype,"
    "ClearItemID,"
    "ClearExp,ClearItemhowmany,Guildexp\n"
    "1,0,보물 동굴,910001,표적,5,10,3,3,2001,0,1001,0,2,0\n"
    "2,1,빈손 동굴,910001,표적,5,10,3,3,2002,0,0,5,3,0\n";

// Header and rows are both written from the one column list, so a cell cannot land under the wrong
// name. Values go out unquoted: a comma or line break within one would shift the rest of its row.
std::string SkillCsv(const std::vector<SkillRowSpec>& skills) {
  static const std::vector<std::string> kColumns = {
      "Id",          "SkilldisplayName", "Num",         "SkillDamage",  "DamagePercent", "StrPercent",
      "DexPercent",  "IntPercent",       "Hit",         "Description",  "SkillType",     "SkillSubType",
      "RequiredHP",  "RequiredMP",       "SkillSprite", "EffectSprite", "AttackCount",   "HPperTurn",
      "MPperTurn",   "Setname",          "Crit",        "Str",          "Dex",           "Int",
      "AttackSpeed", "GatherSpeed",      "HealthUp",    "ManaUp",       "HitUp",         "DodgeUp",
      "SkillDmg",    "PhysicDmg",        "CritDmg",     "AtkP",         "EXPP",          "DotDmg",
      "MaxCriDmg",   "MaxAttackSpeed"};
  std::ostringstream out;
  for (std::size_t i = 0; i < kColumns.size(); ++i) out << (i ? "," : "") << kColumns[i];
  out << "\n";
  int num = 0;
  for (const SkillRowSpec& s : skills) {
    std::map<std::string, std::string, std::less<>> cells = {
        {"Id", std::to_string(s.id)},
        {"Num", std::to_string(num++)},
        {"SkillType", s.SkillType},
        {"SkillSubType", s.SkillSubType},
        {"SkilldisplayName", "스킬" + std::to_string(s.id)},
        {"Description", "d"},
        {"Setname", "없음"}};
    // Written after the defaults, so a test's cell wins even over Id or Setname. A column name
    // that is not in kColumns is dropped silently, and the real column keeps its default.
    for (const auto& [column, value] : s.cells) cells[column] = value;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      auto it = cells.find(kColumns[i]);
      out << (i ? "," : "") << (it != cells.end() ? it->second : "0");
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace

std::shared_ptr<const TableSet> EffectTables(const std::vector<SkillRowSpec>& skills) {
  const std::map<std::string, std::string, std::less<>> fixture = {
      {"CSV/MonsterDatabase", kMonsters},
      {"CSV/MonSpawnDB", kSpawns},
      {"CSV/MonsterDropTable", kDrops},
      {"CSV/eventdrop", kEventDrops},
      {"CSV/MapData", kMaps},
      {"CSV/MonItemSkills", SkillCsv(skills)},
      {"CSV/Dungeon", kDungeons},
  };
  const engine::Resources shipped;
  return TableSet::Load([&](std::string_view path) -> std::optional<std::string> {
    if (auto it = fixture.find(path); it != fixture.end()) return it->second;
    return shipped.LoadText(path);
  });
}

EffectsHarness::EffectsHarness(const std::vector<SkillRowSpec>& skills, std::uint64_t seed) : h_(seed) {
  // The bench has already come up on its own tables. These have to replace them before StandOn
  // below, so that the target field is looked up here.
  GameData::Install(G(), EffectTables(skills));
  G().Create<PlayerVisualManager>("PlayerVisualManager");
  h_.T().Frames(1);
  Player& p = P();
  p.Dot_count = 5;
  p.CritPercent = -1;
  h_.StandOn(kTargetField);
}

void EffectsHarness::Build(int monster, int count) {
  // The slots are filled in place and no start delay is set going. The count has to stay within
  // the slots that exist.
  NewBattleManager& battle = Battle();
  battle.MonHowmany = count;
  battle.Type = "사냥";
  for (int i = 0; i < count; ++i) Slot(i).InitMon_FieldMon(monster, "사냥");
}

int EffectsHarness::PeekRoll() {
  // Drawing from a copy leaves the game's own generator where it was, so the next Range(0, 100) in
  // the game gives this same number. Any other draw in between makes the peek stale.
  engine::Random copy = G().Service<engine::Random>();
  return copy.Range(0, 100);
}

std::vector<std::string> EffectsHarness::MonTexts(int slot) const {
  std::vector<std::string> out;
  for (const FloatingText& t : h_.texts) {
    if (t.slot == slot) out.push_back(t.text);
  }
  return out;
}

std::vector<std::string> EffectsHarness::PlayerTexts() const {
  return MonTexts(-1);
}

void EffectsHarness::UseRealTexts() {
  // Takes the place of the bench's recording hook, so MonTexts and PlayerTexts see no texts made
  // after this call.
  FloatingTexts::InstallHooks(G());
}

}  // namespace game::testing
