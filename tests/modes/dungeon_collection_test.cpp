// The dungeon collection's donations and bonuses and the dungeon guide, on
// collection and guide rows of the test's own.
#include <gtest/gtest.h>

#include "modes/dungeon/collection_tiles.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/dungeon/dungon_info_manager.h"
#include "player/item_book_info_slot.h"
#include "platform/engine/prefs.h"
#include "tests/combat/combat_harness.h"
#include "tests/modes/table_overrides.h"

namespace game::testing {
namespace {

// Tests two panels that read the same collection counts. Donating items raises an entry's count,
// and complete entries add their bonus columns to the player's stats; the guide shows a page per
// dungeon with its monsters, drops, entry item and collection progress. The tables below replace
// the shipped ones, so the expected numbers can be traced to rows in this code. Page 0 of the
// guide points at entry 1 of the collection and page 1 at none.
constexpr int kTen = 0;    // 10 of item 8001: STR 5
constexpr int kThree = 1;  // 3 of item 1001: STR 3, DD 2

// Entry 1 has different values in its nonzero bonus columns (DD 2, STR 3, LevelBonus 4), so a
// column read from the wrong place changes a result.
const char* const kCollection =
    "ID,Num,Name,ItemID,Howmany,Description,DD,PV,DV,HIT,STR,DEX,INT,Atkspeed,Crit,DefIgnore,BloodyDmg,"
    "LevelBonus,Physic_Dmg,Magic_Dmg,CritDmgPercent,Hp,Mp\n"
    "1,0,열 개,8001,10,열 개 모으기,0,0,0,0,5,0,0,0,0,0,0,0,0,0,0,0,0\n"
    "2,1,세 개,1001,3,세 개 모으기,2,0,0,0,3,0,0,0,0,0,0,4,0,0,0,0,0\n"
    "3,2,가죽,1004,10,가죽 모으기,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

// Page 0: a dungeon with more monsters than the guide's tiles and a boss
// with more drops than its tiles; page 1: no collection entry.
const char* const kGuide =
    "id,num,name,level,passneed,passid,passhowmany,dungeonLevel,EarnDungeonItemIds,CorrectID,MonIds,bossid,MapID\n"
    "1,0,큰 동굴,10~15,False,15001,1,엘리트 던전,1001,1,1,900009,2002\n"
    "2,1,오크 요새,50~55,False,15001,1,이름 없는 등급,1014,-1,2,120121,2001\n";
// Six rows share ID 1 and map 2002, which page 0 shows as six monsters. Page 1 has the single row
// with ID 2 and map 2001.
const char* const kDungeons =
    "ID,Num,DungeonName,MonID,MonName,DeathRound,MaxRound,MiddleBossTerm,MaxMonSpawn,MapID,Montype,"
    "ClearItemID,ClearExp,ClearItemhowmany,Guildexp\n"
    "1,0,큰 동굴,100001,a,5,10,3,3,2002,0,1001,5,3,10\n"
    "1,1,큰 동굴,100002,b,5,10,3,3,2002,0,1001,5,3,10\n"
    "1,2,큰 동굴,100003,c,5,10,3,3,2002,0,1001,5,3,10\n"
    "1,3,큰 동굴,100011,d,5,10,3,3,2002,0,1001,5,3,10\n"
    "1,4,큰 동굴,100012,e,5,10,3,3,2002,1,1001,5,3,10\n"
    "1,5,큰 동굴,100013,f,5,10,3,3,2002,2,1001,5,3,10\n"
    "2,6,오크 요새,120101,g,1,5,0,2,2001,0,1014,50000,1,30\n";

struct CollectionBench {
  CollectionBench()
      : h(1234, {}, ShippedWith({{"CSV/DungeonCorrect", kCollection}, {"CSV/DungeonInfo", kGuide}, {"CSV/Dungeon", kDungeons}})) {
    // Runs after the harness has been built with the replaced tables, so the collection is set up
    // from the rows above.
    C().InitDungeonCollect();
  }
  DungeonCorrectSystem& C() { return DungeonCorrectSystem::Instance(); }
  CombatHarness h;
};

TEST(Collection, DonationsTakeWhatTheEntryStillNeeds) {
  struct Case {
    const char* name;
    int given, have;
    int givenAfter, haveAfter;
    bool saved;
  };
  // A donation moves the smaller of what is missing and what is held. With 7 of 10 given and 5
  // held, 3 are missing, so 3 go and 2 stay; with 2 held, both go and the count ends at 9.
  const std::vector<Case> cases = {
      {"5 held completes the entry", 7, 5, 10, 2, true},
      {"2 held all go", 7, 2, 9, 0, true},
      {"none held: nothing taken, still saved", 7, 0, 7, 0, true},
      {"a complete entry takes nothing and saves nothing", 10, 5, 10, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectionBench b;
    b.C().DungeonCorrectCount[kTen] = c.given;
    if (c.have > 0) b.h.Bag().AddtoInventory_Lobby(8001, c.have);
    engine::Prefs& prefs = b.h.G().Service<engine::Prefs>();
    // Clears what earlier steps saved, so that finding the key below proves this donation wrote
    // it.
    prefs.DeleteAll();
    // Selects the entry; Bt_GiveItem() takes no argument and donates to the one selected here.
    b.C().Bt_SetCorrectionPanel(kTen);
    b.C().Bt_GiveItem();
    EXPECT_EQ(b.C().DungeonCorrectCount[kTen], c.givenAfter);
    EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(8001), c.haveAfter);
    EXPECT_EQ(prefs.HasKey("testerDungeonCorrectCount"), c.saved);
    EXPECT_EQ(b.h.T().TextOf("CorrectItemNeedText"), std::to_string(c.givenAfter) + " / 10");
    // A donation recomputes the bonuses; a refused one changes nothing.
    EXPECT_FLOAT_EQ(b.C().DungeonStat[DungeonCorrectSystem::STR], c.saved && c.givenAfter >= 10 ? 5 : 0);
  }
}

TEST(Collection, CompleteEntriesAddTheirColumnsAndRefillTheStats) {
  CollectionBench b;
  // Entries 0 and 1 are exactly complete and entry 2 is one short. STR comes from both complete
  // ones: 5 + 3 = 8.
  b.C().DungeonCorrectCount = {10, 3, 9};
  // Lowered so that the refill can be seen.
  b.h.P().CurHp = 1;
  b.C().CheckDungeonCorrectStat();
  EXPECT_FLOAT_EQ(b.C().DungeonStat[DungeonCorrectSystem::STR], 8);
  EXPECT_FLOAT_EQ(b.C().DungeonStat[DungeonCorrectSystem::DD], 2);
  EXPECT_FLOAT_EQ(b.C().DungeonStat[DungeonCorrectSystem::Bonuslv], 4) << "LevelBonus is the 12th value";
  EXPECT_FLOAT_EQ(b.h.P().CurHp, b.h.P().MaxHealth);
  // Recomputing has to start from zero: adding to the old total would give 8 + 3 = 11 instead of
  // 3.
  b.C().DungeonCorrectCount = {9, 3, 9};
  b.C().CheckDungeonCorrectStat();
  EXPECT_FLOAT_EQ(b.C().DungeonStat[DungeonCorrectSystem::STR], 3) << "rebuilt from the counts";
}

TEST(Collection, TheCollectorTileLightsWhenItsEntryCompletes) {
  CollectionBench b;
  auto& tile = b.h.G().Create<ItemBookInfoSlot>("CollectorTile");
  tile.BuildTile(*b.C().CorrectPanel, "CollectorTile");
  auto& collector = b.h.G().Create<ItemCollectorSlot>("Collector", kThree, tile);
  b.h.T().Frames(1);
  // Two of the three needed, so the first donation is accepted but must leave the highlight off;
  // the single item added later completes the entry.
  b.h.Bag().AddtoInventory_Lobby(1001, 2);
  b.C().Bt_SetCorrectionPanel(kThree);
  b.C().Bt_GiveItem();
  EXPECT_FALSE(collector.Selecthighlight_Image->ActiveSelf());
  b.h.Bag().AddtoInventory_Lobby(1001, 1);
  b.C().Bt_GiveItem();
  EXPECT_TRUE(collector.Selecthighlight_Image->ActiveSelf());
  b.h.G().Destroy(collector);
  b.C().Bt_GiveItem();  // no listener left behind
}

TEST(Guide, APageFillsAtMostItsTilesAndTintsByGrade) {
  CollectionBench b;
  DungonInfoManager& g = DungonInfoManager::Instance();
  // Gives the progress text its left number, 2 / 3; the right one is the entry's Howmany.
  b.C().DungeonCorrectCount[kThree] = 2;
  g.Bt_ChangeDungeonNum(0);
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText0"), "오크 요새");
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText1"), "몬스터 레벨: 10~15\n던전 자동 입장권: 1장");
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText2"), "엘리트 던전");
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText3"), "2 / 3");
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText4"), "1 / 2");
  EXPECT_TRUE(g.Dungeoncorrect.Tile->ActiveSelf());
  EXPECT_EQ(g.BackgroundColor->GetColor(), (engine::Color{1, 0.92F, 0.016F, 0.35F})) << "yellow";
  int monsters = 0;
  // Inactive tiles do not count, so the sum equals the tile number just when every tile is filled.
  for (engine::Image* tile : g.MonsterinfoID) monsters += tile->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(monsters, static_cast<int>(g.MonsterinfoID.size())) << "six monsters, as many tiles as there are";
  EXPECT_EQ(g.MonsterinfoID[0]->Sprite(), "Monster/100001");
  EXPECT_TRUE(g.NeedPassID->Tile->ActiveSelf()) << "map 2002 asks its entry item";
  // The tile shows 1005 and not the row's passid 15001: the entry item belongs to the map.
  EXPECT_EQ(g.NeedPassID->ItemID, 1005);

  g.NextDungeon();
  EXPECT_EQ(g.Index, 1);
  // CorrectID -1 means the dungeon has no collection entry, so a text replaces the progress and
  // the tile is hidden.
  EXPECT_EQ(b.h.T().TextOf("DungeonInfoText3"), "<color=red>수집 불가</color>");
  EXPECT_FALSE(g.Dungeoncorrect.Tile->ActiveSelf());
  EXPECT_FALSE(g.NeedPassID->Tile->ActiveSelf()) << "map 2001 asks no entry item";
  // The color equals page 0's because an unlisted grade leaves the previous tint in place; it is
  // not a default.
  EXPECT_EQ(g.BackgroundColor->GetColor(), (engine::Color{1, 0.92F, 0.016F, 0.35F})) << "an unknown grade keeps the tint";
  g.NextDungeon();
  EXPECT_EQ(g.Index, 1) << "the last page stays";
  g.PrevDungeon();
  // The second step back starts on page 0 and must not leave the range.
  g.PrevDungeon();
  EXPECT_EQ(g.Index, 0) << "the first page stays";
  b.h.P().Lv = 50;  // the shipped 2002 asks level 50
  g.GoMap();
  b.h.Step(1.4);
  EXPECT_EQ(b.h.P().NowLocate, 2002) << "the page's dungeon";
}

TEST(Guide, TheBossDropsFillTheDropTilesUpToTheirNumber) {
  // Nine drop rows under one ID, told apart by Num, to exceed the number of tiles.
  const std::string many = [] {
    std::string csv = "ID,Name,ItemName,Rate,ItemID,MinHowmnay,MaxHowmany,Num\n";
    for (int i = 0; i < 9; ++i) csv += "7,많은,강화석,1,1001,1,1," + std::to_string(i) + "\n";
    return csv;
  }();
  // The drops are found in two steps: page 0 names boss 900009, and that monster's DropID 7
  // selects the nine rows above.
  const std::string boss =
      "Id,ItemName,DisplayName_KOR,DisplayName_ENG,Lv,Title_KOR,Title_ENG,TitleEffect,Rare,Race,Elemental,"
      "MonSprite,DD,HIT,DV,PV,Description_KOR,Description_ENG,DescriptionName,Skill1,Skill2,Skill3,Skill4,"
      "Skill5,Exp,DropID,Crit,HP,MP,AttackEffect,ArmorResist,AttackSpeed,DotResist,MagicResist,AtkResist\n"
      "900009,boss,큰 두목,Boss,10,x,x,0,0,0,0,Monster/120021,1,1,1,1,x,x,x,0,0,0,0,0,1,7,0,10,0,0,0,2.0,0,0,0\n"
      "100001,a,a,a,1,x,x,0,0,0,0,Monster/100001,1,1,1,1,x,x,x,0,0,0,0,0,1,7,0,10,0,0,0,2.0,0,0,0\n";
  CombatHarness h(1234, {},
                  ShippedWith({{"CSV/DungeonInfo", kGuide}, {"CSV/Dungeon", kDungeons},
                               {"CSV/MonsterDropTable", many}, {"CSV/MonsterDatabase", boss}}));
  DungonInfoManager& g = DungonInfoManager::Instance();
  g.Bt_ChangeDungeonNum(0);
  int shown = 0;
  for (ItemBookInfoSlot* tile : g.EarnIteminfoID) shown += tile->Tile->ActiveSelf() ? 1 : 0;
  // The drops beyond the last tile are left out, so nine rows must not reach past the end of the
  // tile list.
  EXPECT_EQ(shown, static_cast<int>(g.EarnIteminfoID.size())) << "nine drops, six tiles";
  EXPECT_EQ(g.EarnIteminfoID[0]->ItemID, 1001);
}

}  // namespace
}  // namespace game::testing
