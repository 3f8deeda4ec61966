// The rankings screen through the real main scene: the four lists and their
// own rows on the service's rankings, the row forms, and the arena-rank buff
// the stat formula reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "shell/game_settings.h"
#include "shell/ranking_seam.h"
#include "social/players/rich_literal.h"
#include "tests/social/players_scene.h"

namespace game::testing {
namespace {

using RankingsTest = PlayersSceneTest;

// Counts the rows that are shown. The size of the list says nothing about that, since the slots
// exist whether or not an entry fills them.
std::size_t ShownRows(const std::vector<std::unique_ptr<RankSlot>>& rows) {
  std::size_t n = 0;
  for (const auto& r : rows) n += r->Shown() ? 1 : 0;
  return n;
}

// Draws all four forms on one slot, which works because they share the same rank, score and
// nickname labels. The tower form writes one less than its score, 31 becoming floor 30, and the
// arena form turns 5200 into a tier name with the rating behind it.
TEST_F(RankingsTest, EachRowFormWritesItsRankAndScoreAndKeepsTheNicknameLiteral) {
  struct Case {
    const char* form;
    // A pointer to member: the four forms have the same signature, so one loop can draw them all.
    void (RankSlot::*draw)(std::string_view, std::string_view, std::string_view);
    const char* rank;
    const char* score;
    const char* rankText;
    const char* scoreText;
  };
  const Case cases[] = {
      {"level", &RankSlot::RefreshLevel, "3", "<color=white>LV.5</color>", "3위", "<color=white>LV.5</color>"},
      {"tower", &RankSlot::RefreshDojun, "3", "31", "", "30층"},
      {"battle point", &RankSlot::RefreshBP, "3", "1234", "", "BP: 1234"},
      {"arena", &RankSlot::RefreshArena, "7", "5200", "7", "Gold 2 (5200)"},
  };
  RankSlot& slot = *Ranks().ArenaRankObj[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // Closed before each draw, so that Shown() below proves this draw opened the slot and not the
    // one before.
    slot.ClosePaenl();
    (slot.*c.draw)(c.rank, "<b>운영자</b>", c.score);
    EXPECT_TRUE(slot.Shown());
    EXPECT_EQ(slot.Rank->GetText(), c.rankText);
    EXPECT_EQ(slot.Score->GetText(), c.scoreText);
    // The slot keeps the nickname raw and wraps only the label. Code that compares nicknames needs
    // the raw one.
    EXPECT_EQ(slot.PlayerNickname, "<b>운영자</b>");
    EXPECT_EQ(slot.Nickname->GetText(), RichLiteral("<b>운영자</b>"));
  }
  // Reads what the last case left on the slot, so the arena case has to stay at the end of the
  // table.
  EXPECT_EQ(slot.ArenaTier->Sprite(), "UI/ArenaTier3");
}

TEST(RichLiteralTest, MarkupIsWrappedLiterallyAndPlainTextStaysAsItIs) {
  // In the third case the inner end tag is split after "</nopar": the wrapper closes there, "se>"
  // stands outside as plain text, and a new wrapper opens for "<b>". The reader sees the text
  // unchanged and no tag in it takes effect.
  const std::pair<const char*, const char*> cases[] = {
      {"용사", "용사"},
      {"<color=red>x</color>", "<noparse><color=red>x</color></noparse>"},
      // The literal form's own end inside the text is cut so it cannot close it early.
      {"a</noparse><b>", "<noparse>a</nopar</noparse>se><noparse><b></noparse>"},
  };
  for (const auto& [text, literal] : cases) EXPECT_EQ(RichLiteral(text), literal) << text;
}

TEST_F(RankingsTest, TheLevelListShowsLevelsOfTheScoresRowsAndTheOwnRank) {
  // 1999 is level 1000 in white and 2004 is level 5 in red: past 1999 the shown number starts
  // again and the colour changes. The list still orders by the stored number, so LV.5 stands above
  // LV.1000.
  Other("lv-a", "천오레벨", backend::Param().Add("레벨번호", 2004));
  Other("lv-b", "천레벨", backend::Param().Add("레벨번호", 1999));
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_OpenRanking"));
  T().Settle();
  EXPECT_TRUE(T().IsActive("RankingPanel"));
  const auto& rows = Ranks().LvRankObj;
  // The two accounts made here and the scene's own player, who comes last.
  ASSERT_EQ(ShownRows(rows), 3U);
  EXPECT_EQ(rows[0]->Score->GetText(), "<color=red>LV.5</color>");
  EXPECT_EQ(rows[0]->Rank->GetText(), "1위");
  EXPECT_EQ(rows[1]->Score->GetText(), "<color=white>LV.1000</color>");
  EXPECT_EQ(rows[2]->PlayerNickname, "가방주인");
  // The own row is a separate slot and must agree with the player's place in the list, index 2
  // being rank 3.
  EXPECT_EQ(Ranks().LvMyRankObj->Rank->GetText(), "3위");
  EXPECT_EQ(Ranks().LvMyRankObj->PlayerNickname, "가방주인");
}

// The three lists share their rows: each hides them first, so a shorter list
// never shows the rows of the one before.
TEST_F(RankingsTest, AShorterListAfterALongerOneHidesTheRowsItDoesNotFill) {
  // This row replaces the default one, so these accounts have no level and stay out of the level
  // list; that is what makes it shorter. All three have the same 500, so their order among
  // themselves does not matter.
  for (const char* id : {"bp-a", "bp-b", "bp-c"}) Other(id, std::string("전투") + id, backend::Param().Add("전투력", 500));
  Ranks().BtShowBPRank();
  // The expected count is taken from the service, so the test need not know whether the player
  // stands in this ranking too.
  const std::size_t bp = T().Service().RankingStandings(T().Settings().battle_point_ranking_uuid).size();
  ASSERT_GE(bp, 3U);
  EXPECT_EQ(ShownRows(Ranks().LvRankObj), bp);
  EXPECT_EQ(Ranks().LvRankObj[0]->Score->GetText(), "BP: 500");
  Ranks().BtShowLevelRank();
  EXPECT_EQ(ShownRows(Ranks().LvRankObj), 1U) << "only the player has a level row";
  // Fills the rows again, so that the tower list also follows a longer one.
  Ranks().BtShowBPRank();
  Ranks().BtShowDojunRank();
  EXPECT_EQ(ShownRows(Ranks().LvRankObj), 1U) << "only the player has a tower floor";
  EXPECT_EQ(Ranks().LvRankObj[0]->Score->GetText(), "0층");
}

// The player does have a level row, as the test above counts, so the 0위 here comes from the failed
// read of the own rank and not from an empty ranking.
TEST_F(RankingsTest, OwnRowsWithoutAnEntryAskForACloudSave) {
  struct Case {
    const char* tab;
    // Finds the slot when the case runs. Three tabs share one own row and the arena has another.
    RankSlot* (*slot)(RankingSystem&);
    const char* rankText;
    const char* scoreText;
  };
  const Case cases[] = {
      {"Bt_LevelRank", [](RankingSystem& r) { return r.LvMyRankObj.get(); }, "0위", ""},
      {"Bt_DojunRank", [](RankingSystem& r) { return r.LvMyRankObj.get(); }, "0위", ""},
      {"Bt_BPRank", [](RankingSystem& r) { return r.LvMyRankObj.get(); }, "", "BP: "},
      {"Bt_ArenaRank", [](RankingSystem& r) { return r.ArenaMyRankObj.get(); }, "0", "Stone 3 (0)"},
  };
  // Set before the panel opens, because opening it already draws the level list. Every other call
  // gets nullopt and goes through to the service, so the lists themselves still load.
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "GetMyRTRank") return backend::Reply::Fail("404", "NotFoundException", "not ranked");
    return std::nullopt;
  };
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_OpenRanking"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(T().Click(c.tab));
    const RankSlot& own = *c.slot(Ranks());
    EXPECT_EQ(own.Nickname->GetText(), RankingSystem::kNoEntry);
    EXPECT_EQ(own.Rank->GetText(), c.rankText);
    EXPECT_EQ(own.Score->GetText(), c.scoreText);
  }
}

TEST_F(RankingsTest, TheArenaListShowsItsEntriesAndHidesTheOtherRows) {
  // The lower rating is entered first, so the order checked below can only come from the ratings.
  for (auto [id, rating] : {std::pair{"ar-a", 900}, std::pair{"ar-b", 5200}}) {
    // No "character" row is needed: the arena ranking is fed from the PVPRANK row.
    Other(id, std::string("투사") + id, std::nullopt);
    auto client = As(id);
    // The reply's inDate is the id of the new row, which the ranking update needs to find it.
    const std::string row = client->Insert("PVPRANK", backend::Param().Add("PVPRATING2", rating)).body["inDate"];
    ASSERT_TRUE(client->UpdateRTRankTable(T().Settings().arena_ranking_uuid, row).success);
  }
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_OpenRanking"));
  ASSERT_TRUE(T().Click("Bt_ArenaRank"));
  EXPECT_TRUE(T().IsActive("ArenaRankList"));
  EXPECT_FALSE(T().IsActive("LvRankList"));
  // Only the two entered here; the player has no entry in this ranking yet.
  ASSERT_EQ(ShownRows(Ranks().ArenaRankObj), 2U);
  EXPECT_EQ(Ranks().ArenaRankObj[0]->Rank->GetText(), "1");
  EXPECT_EQ(Ranks().ArenaRankObj[0]->Score->GetText(), "Gold 2 (5200)");
  EXPECT_EQ(Ranks().ArenaRankObj[1]->PlayerNickname, "투사ar-a");
}

TEST(RankingIdsTest, TheRankingsIdsAreSettingsWithTheServersDefaults) {
  const GameSettings defaults = ParseGameSettings("{}");
  EXPECT_EQ(defaults.level_ranking_uuid, "level-rank");
  EXPECT_EQ(defaults.tower_ranking_uuid, "tower-rank");
  EXPECT_EQ(defaults.battle_point_ranking_uuid, "bp-rank");
  EXPECT_EQ(defaults.arena_ranking_uuid, "arena-rtr");
  // Each id gets its own letter, so the joined text "LTBA" shows that none landed in another's
  // field.
  const GameSettings named = ParseGameSettings(
      R"({"level_ranking_uuid": "L", "tower_ranking_uuid": "T", "battle_point_ranking_uuid": "B",
          "arena_ranking_uuid": "A"})");
  EXPECT_EQ(named.level_ranking_uuid + named.tower_ranking_uuid + named.battle_point_ranking_uuid +
                named.arena_ranking_uuid,
            "LTBA");
  // A value of the wrong type is refused and does not fall back to the default.
  EXPECT_THROW(ParseGameSettings(R"({"level_ranking_uuid": 7})"), std::runtime_error);
}

// The buff bands by the arena rank the service answers.
TEST_F(RankingsTest, TheBuffIsTheBandOfTheArenaRankAndAFailedReadKeepsTheOneBefore) {
  std::string rank = "1";
  bool fail = false;
  // Captures rank and fail by reference, so changing either one changes the next reply without
  // setting the hook again.
  Hooked().before = [&](std::string_view call) -> std::optional<backend::Reply> {
    if (call != "GetMyRTRank") return std::nullopt;
    if (fail) return backend::Reply::Fail("503", "ServiceUnavailable", "down");
    backend::Json row = backend::Json::object();
    row["rank"] = backend::WrapNumber(*backend::ParseInt(rank));
    backend::Json body = backend::Json::object();
    body["rows"] = backend::Json::array({row});
    return backend::Reply::Ok(body);
  };
  struct Case {
    const char* rank;
    float bonus;
    bool badge;
    const char* info;
  };
  const Case cases[] = {{"1", 0.1F, true, "아레나 1위 보너스"},  {"3", 0.07F, true, "아레나 2~3위 보너스"},
                        {"10", 0.05F, true, "아레나 4~10위 보너스"}, {"100", 0.01F, true, "아레나 31~100위 보너스"},
                        {"101", 0, false, ""}};
  RankingSystem& r = Ranks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    rank = c.rank;
    // Goes through the seam here and straight to the ranking system further down; both must end in
    // the same four values.
    T().Game().Service<RankingSeam>().REFRESHPVPBUFF();
    for (float value : {r.PVP_Atk, r.PVP_Exp, r.PVP_Drop, r.PVP_Potion}) EXPECT_FLOAT_EQ(value, c.bonus);
    EXPECT_EQ(r.PVPBUFFPANEL->ActiveSelf(), c.badge);
    if (c.badge) {
      EXPECT_EQ(r.PVPBUFFTEXT->GetText(), c.info);
    }
  }
  // The loop ended at rank 101 with no buff. Rank 2 first sets 0.07 again, because a kept 0 would
  // look the same as a cleared one.
  rank = "2";
  r.REFRESHPVPBUFF();
  fail = true;
  r.REFRESHPVPBUFF();
  EXPECT_FLOAT_EQ(r.PVP_Atk, 0.07F) << "kept";
  EXPECT_TRUE(r.PVPBUFFPANEL->ActiveSelf());
}

TEST_F(RankingsTest, TheArenaRankOnTheServiceGivesTheBuffTheStatFormulaReads) {
  // A second entry with a low rating, so that the player's first place is won against someone.
  Other("ar-low", "하위", std::nullopt);
  auto low = As("ar-low");
  const std::string lowRow = low->Insert("PVPRANK", backend::Param().Add("PVPRATING2", 100)).body["inDate"];
  ASSERT_TRUE(low->UpdateRTRankTable(T().Settings().arena_ranking_uuid, lowRow).success);
  // A second login to the player's own account, used to enter the existing rating row into the
  // ranking as the player.
  backend::EmbeddedClient mine(T().SharedService());
  ASSERT_TRUE(mine.CustomLogin(kId, kPassword, "").success);
  const backend::Reply rows = mine.GetMyPrivateRows("PVPRANK");
  ASSERT_FALSE(rows.Rows().empty()) << "the arena made the player's rating row";
  ASSERT_TRUE(mine.UpdateRTRankTable(T().Settings().arena_ranking_uuid, *backend::ReadText(rows.Rows()[0], "inDate"))
                  .success);
  // The stats are computed once before the buff for a baseline and again after it, since the new
  // value reaches Expp through this call.
  P().GetTotalStats();
  const core::Decimal before = P().Expp;
  Ranks().REFRESHPVPBUFF();
  EXPECT_FLOAT_EQ(Ranks().PVP_Atk, 0.1F) << "first of two";
  P().GetTotalStats();
  // The buff adds a flat 0.1 to the total. The comparison is exact, so the rounding error of the
  // float must not reach the decimal.
  EXPECT_EQ(P().Expp - before, *core::Decimal::Parse("0.1"));
}

// A table without its row 0: the walk stops one short of the row count and
// never reaches the last band.
class ShortBuffTableTest : public PlayersSceneTest {
 protected:
  // Cuts from the newline before row 0 up to the next newline, which stays to start the following
  // row: "h\n0,a\n1,b" becomes "h\n1,b". Other tables pass unchanged. Row 0 must be there, or
  // erase throws.
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/PVPRANK") return text;
    const std::size_t zero = text.find("\n0,");
    return text.erase(zero, text.find('\n', zero + 1) - zero);
  }
};

// Rank 50 belongs to the 31 to 100 band, the last one, and gets nothing here, while rank 20 in the
// band before it still gets 0.03.
TEST_F(ShortBuffTableTest, TheLastBandIsNeverReached) {
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call != "GetMyRTRank") return std::nullopt;
    return backend::Reply::Ok(backend::Json::parse(R"({"rows":[{"rank":{"N":"50"}}]})"));
  };
  Ranks().REFRESHPVPBUFF();
  EXPECT_FLOAT_EQ(Ranks().PVP_Atk, 0);
  EXPECT_FALSE(Ranks().PVPBUFFPANEL->ActiveSelf());
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call != "GetMyRTRank") return std::nullopt;
    return backend::Reply::Ok(backend::Json::parse(R"({"rows":[{"rank":{"N":"20"}}]})"));
  };
  Ranks().REFRESHPVPBUFF();
  EXPECT_FLOAT_EQ(Ranks().PVP_Atk, 0.03F) << "the bands before it still count";
}

}  // namespace
}  // namespace game::testing
