/*
 * Builds one shared, read-only TableSet out of the CSV text below and the shipped resources.
 * TableSet::Load asks a lookup for a table by path; the lookup answers from the fixture map first
 * and falls back to engine::Resources, so a replaced table hides the shipped one whole and is
 * never merged with it. The strings refer to one another by ID: spawn and dungeon rows name
 * monsters and maps, monster rows name drop groups. Expected numbers in the tests are worked out
 * from these cells, so changing one can move results in several tests.
 */
#include "tests/combat/fixture_tables.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/resources.h"

namespace game::testing {
namespace {

// DD and HP are raw inputs, not what a field fight shows: the dummy's HP of 10 becomes 35 and its
// DD of 10 a blow of 6. Adjacent literals join into one string, so a row ends at its newline and
// not where the source line breaks.
const char* const kMonsters =
    "Id,ItemName,DisplayName_KOR,DisplayName_ENG,Lv,Title_KOR,Title_ENG,TitleEffect,Rare,Race,Elemental,"
    "MonSprite,"
    "DD,HIT,DV,PV,Description_KOR,Description_ENG,DescriptionName,Skill1,Skill2,Skill3,Skill4,Skill5,Exp,"
    "DropID,"
    "Crit,HP,MP,AttackEffect,ArmorResist,AttackSpeed,DotResist,MagicResist,AtkResist\n"
    "900001,dummy,허수아비,Dummy,1,Null,Null,0,0,0,0,Monster/"
    "900001,10,100,0,0,d,d,d,0,0,0,0,0,5,9001,0,10,0,0,0,2,0,0,0\n"
    "900002,giant,거인,Giant,1,Null,Null,0,0,0,0,Monster/"
    "900002,100000,100,0,0,d,d,d,0,0,0,0,0,1,0,0,100000,0,0,0,2,0,0,0\n"
    "900003,treasure,보물 "
    "슬라임,Treasure,1,Null,Null,0,0,0,0,Monster/900003,0,100,0,0,d,d,d,0,0,0,0,0,60,9002,0,5,0,0,0,2,0,0,0\n"
    "900004,high,높은 "
    "늑대,High,4,Null,Null,0,0,0,0,Monster/900004,10,100,30,40,d,d,d,0,0,0,0,0,5,0,0,100,0,0,0,2,0,0,0\n"
    "900005,low,낮은 "
    "늑대,Low,1,Null,Null,0,0,0,0,Monster/900005,10,100,30,40,d,d,d,0,0,0,0,0,5,0,0,100,0,0,0,2,0,0,0\n"
    "900006,tower,탑 수호자,Tower,5,층의 "
    "주인,Lord,1,0,0,0,Monster/900006,10,90,0,10,d,d,d,0,0,0,0,0,0,0,0,10,0,0,0,2,0.9,0,0\n"
    "900007,raidmain,용왕,RaidMain,10,고대의,Ancient,1,0,0,0,Monster/"
    "900007,5,80,1,1,d,d,d,0,0,0,0,0,100,9003,1,100,0,Skills/7,0.1,3,0.2,0.3,0.4\n"
    "900008,raidhead,용왕 "
    "머리,RaidHead,11,Null,Null,0,0,0,0,Monster/900008,1,1,1,1,d,d,d,777,0,0,0,0,1,0,0,1,0,0,0,2,0,0,0\n"
    "900009,raidbody,용왕 "
    "몸통,RaidBody,12,Null,Null,0,0,0,0,Monster/900009,7,1,5,6,d,d,d,0,0,0,0,0,1,0,0,200,0,0,0,2,0,0,0\n"
    "900010,raidwing,용왕 "
    "날개,RaidWing,13,Null,Null,0,0,0,0,Monster/900010,3,95,1,1,d,d,d,0,0,0,0,0,1,0,7,1,0,0,0,2,0,0,0\n"
    "900011,god,신,God,20,Null,Null,0,0,0,0,Monster/"
    "900011,10,100,0,0,d,d,d,0,0,0,0,0,10,0,0,1000,0,0,0,2,0,0,0\n"
    "900012,guildboss,길드 "
    "보스,GuildBoss,20,Null,Null,0,0,0,0,Monster/"
    "900012,0,100,0,0,d,d,d,0,0,0,0,0,10,0,0,1000000,0,0,0,2,0,0,0\n";

// A map has one row here, so the monster a field fight brings is fixed. The 9002 is a map; the
// drop group 9002 is unrelated.
const char* const kSpawns =
    "SpawnMapID,MonID,num,MonName,Name\n"
    "1001,900001,0,허수아비,들판\n"
    "1002,900003,1,보물 슬라임,보물 들판\n"
    "1010,900002,2,거인,거인 들판\n"
    "1020,900001,3,허수아비,옛 들판\n"
    "9002,900001,4,허수아비,무한의 사냥터\n";

// Rate is out of a million and the maximum is exclusive: 50 to 51 pays exactly 50, 1 to 3 pays 1
// or 2.
const char* const kDrops =
    "ID,Name,ItemName,Rate,ItemID,MinHowmnay,MaxHowmany,Num\n"
    "9001,허수아비,가죽,300000,1004,1,3,0\n"
    "9002,보물 슬라임,골드,1000000,10001,50,51,1\n"
    "9002,보물 슬라임,가죽,1000000,1004,2,2,2\n"
    "9002,보물 슬라임,낡은 검,1000000,30000,1,2,3\n"
    "9002,보물 슬라임,빨간 물약,0,13101,1,2,4\n"
    "9003,용왕,강화석,1000000,1001,1,2,5\n";

// Level bounds here are 50 to 60 for hunting, so the low-level fixture monsters earn nothing from
// it.
const char* const kEventDrops =
    "id,num,itemname,expiredate,droprate,minhowmany,maxhowmany,minlv,maxlv,type\n"
    "13101,0,빨간 물약,01/01/2030 00:00:00,1000000,1,2,50,60,사냥\n"
    "1004,1,가죽,12/31/2099 23:59:59,1000000,1,2,1,99999,던전\n";

const char* const kMaps =
    "mapID,mapDisplayName,MapType,DungeonNum,RequiredLv,num,Soundnum,NeedID,NeedCount,UsePassItem,"
    "UseHowmany\n"
    "1000,마을,0,0,0,0,0,0,0,FALSE,0\n"
    "1001,들판,1,0,1,1,1,0,0,FALSE,0\n"
    "1002,보물 들판,1,0,1,2,1,0,0,FALSE,0\n"
    "1010,거인 들판,1,0,1,3,1,0,0,FALSE,0\n"
    "1020,옛 들판,2,0,1,4,1,0,0,FALSE,0\n"
    "1030,벌목장,3,0,1,5,2,0,0,FALSE,0\n"
    "2001,고블린 동굴,4,1,1,6,3,1005,3,TRUE,1\n"
    "2002,무료 동굴,4,2,1,7,3,0,0,TRUE,1\n"
    "3001,고대 제단,5,0,1,8,4,0,0,FALSE,0\n"
    "4001,도전의 탑,8,0,1,9,4,0,0,FALSE,0\n"
    "5001,투기장,11,0,1,10,4,0,0,FALSE,0\n"
    "6001,소환의 제단,6,0,1,11,4,0,0,FALSE,0\n"
    "7001,레이드,7,0,1,12,3,0,0,FALSE,0\n"
    "7002,신의 길,13,0,1,13,3,0,0,FALSE,0\n"
    "9002,무한의 사냥터,9,0,1,14,2,0,0,FALSE,0\n"
    "9004,길드 레이드,12,0,1,15,3,0,0,FALSE,0\n"
    "9100,높은 들판,1,0,120,16,1,0,0,FALSE,0\n";

// Dungeon 1 has three rows that differ in Num and Montype. MapID must agree with the map table,
// whose DungeonNum points back.
const char* const kDungeons =
    "ID,Num,DungeonName,MonID,MonName,DeathRound,MaxRound,MiddleBossTerm,MaxMonSpawn,MapID,Montype,"
    "ClearItemID,"
    "ClearExp,ClearItemhowmany,Guildexp\n"
    "1,0,고블린 동굴,900001,허수아비,5,10,3,3,2001,0,1001,5,3,10\n"
    "1,1,고블린 동굴,900001,허수아비,5,10,3,3,2001,1,1001,5,3,10\n"
    "1,2,고블린 동굴,900001,허수아비,5,10,3,3,2001,2,1001,5,3,10\n"
    "2,3,무료 동굴,900001,허수아비,5,10,3,3,2002,0,x,5,3,7\n";

}  // namespace

// The first call loads the tables and later calls share the same pointer; the const element type
// keeps one test from changing the data of another.
std::shared_ptr<const TableSet> FixtureTables() {
  static const std::shared_ptr<const TableSet> tables = [] {
    // The transparent std::less<> lets find take the string_view path without building a
    // std::string.
    const std::map<std::string, std::string, std::less<>> fixture = {
        {"CSV/MonsterDatabase", kMonsters}, {"CSV/MonSpawnDB", kSpawns}, {"CSV/MonsterDropTable", kDrops},
        {"CSV/eventdrop", kEventDrops},     {"CSV/MapData", kMaps},      {"CSV/Dungeon", kDungeons},
    };
    const engine::Resources shipped;
    return TableSet::Load([&](std::string_view path) -> std::optional<std::string> {
      if (auto it = fixture.find(path); it != fixture.end()) return it->second;
      return shipped.LoadText(path);
    });
  }();
  return tables;
}

}  // namespace game::testing
