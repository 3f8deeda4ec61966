/*
 * Covers three shell services: the sprite cache, the chart list and the feedback form. The cache
 * test builds a small game of its own over a temporary folder and counts disk look-ups, while the
 * first chart tests feed hand-made replies to the static readers. The service and feedback tests
 * enter the main scene, act through the singletons or the screen, and read the embedded service or
 * the recorded web posts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/reply.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/resources.h"
#include "platform/engine/web_form.h"
#include "player/player.h"
#include "shell/chart_manager.h"
#include "shell/game_settings.h"
#include "shell/resource_manager.h"
#include "shell/send_messages.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

using backend::Json;

// ---- Sprite cache ------------------------------------------------------------------------

TEST(ResourceManagerTest, EachPathGoesToTheDiskOncePerScene) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Icon");
  std::ofstream(dir.Path() / "Icon" / "Sword.png") << "png";
  engine::Game game;
  // The test keeps its own pointer because the look-up counter lives here and has to be read
  // across both scene loads.
  auto resources = std::make_shared<engine::Resources>(dir.Path());
  game.SetService<engine::Resources>(resources);
  game.RegisterScene(0, "Scene", [](engine::Game& g) { g.Create<ResourceManager>("ResourceManager"); });
  ASSERT_TRUE(game.LoadScene("Scene"));

  ResourceManager& cache = ResourceManager::Instance();
  // Three rounds over two paths make six calls but two look-ups. The missing path is cached as an
  // empty result, which is why Sprites also ends with two entries.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.GetSprite("Icon/Sword"), std::optional<std::string>("Icon/Sword"));
    EXPECT_EQ(cache.GetSprite("Icon/Missing"), std::nullopt);
  }
  EXPECT_EQ(resources->SpriteLookups(), 2U) << "one look-up per path, misses included";
  EXPECT_EQ(cache.Sprites.size(), 2U);

  // A new scene starts with an empty cache.
  ASSERT_TRUE(game.LoadScene("Scene"));
  EXPECT_TRUE(ResourceManager::Instance().Sprites.empty());
  ResourceManager::Instance().GetSprite("Icon/Sword");
  // The resources outlive the scene, so their count goes on from 2 to 3, while the new scene's
  // cache has to ask again.
  EXPECT_EQ(resources->SpriteLookups(), 3U);
}

// ---- Chart list --------------------------------------------------------------------------

backend::Reply ChartList(std::initializer_list<const char*> names) {
  Json rows = Json::array();
  for (const char* name : names) {
    Json row = Json::object();
    row["chartName"] = backend::WrapText(name);
    // The id is taken before the row is appended, so it is 100 plus the row's place: the first row
    // gets 100, the third 102.
    row["selectedChartFileId"] = backend::WrapNumber(std::int64_t{100} + static_cast<std::int64_t>(rows.size()));
    rows.push_back(row);
  }
  Json body = Json::object();
  body["rows"] = rows;
  return backend::Reply::Ok(body);
}

// Places count from zero. A bad row ends the reading but keeps what came before it: for "A", "A",
// "B" the map holds only A at 0, and B is never reached.
TEST(ChartListTest, NamesToPlaces) {
  struct Case {
    const char* name;
    backend::Reply reply;
    std::map<std::string, int, std::less<>> expected;
  };
  Json no_name = ChartList({"A", "B"}).body;
  // Takes the name off the second row only, so the first must still be read.
  no_name["rows"][1].erase("chartName");
  const std::vector<Case> cases = {
      {"three charts", ChartList({"DailyReward", "Notice", "Coupon"}), {{"DailyReward", 0}, {"Notice", 1}, {"Coupon", 2}}},
      {"a repeated name stops the walk", ChartList({"A", "A", "B"}), {{"A", 0}}},
      {"a row without a name stops it", backend::Reply::Ok(no_name), {{"A", 0}}},
      {"a failed reply", backend::Reply::Fail("500", "x", "y"), {}},
  };
  for (const Case& c : cases) {
    // A fresh map for each case, so no entry from an earlier reply can help a later one pass.
    std::map<std::string, int, std::less<>> charts;
    ChartManager::ReadChartNames(c.reply, charts);
    EXPECT_EQ(charts, c.expected) << c.name;
  }
}

TEST(ChartListTest, ARowIsFoundByNameInTheReplyItCameIn) {
  const backend::Reply reply = ChartList({"DailyReward", "Notice", "Coupon"});
  const auto coupon = ChartManager::FindChartRow(reply, "Coupon");
  ASSERT_TRUE(coupon.has_value());
  // Coupon is the third row, so 100 + 2; this shows that the matching row came back, not just some
  // row.
  EXPECT_EQ(backend::ReadInt(*coupon, "selectedChartFileId"), 102);
  EXPECT_FALSE(ChartManager::FindChartRow(reply, "Missing").has_value());
  EXPECT_FALSE(ChartManager::FindChartRow(backend::Reply::Fail("500", "x", "y"), "Coupon").has_value());
}

class ChartServiceTest : public testing::MainSceneTest {
 protected:
  void SetUp() override { Enter(); }
};

TEST_F(ChartServiceTest, PlacesAndRowsFromTheService) {
  auto rows = [](const char* text) { return Json::parse(text); };
  // With the coupon chart left out, DailyReward takes place 0 and Notice place 1. Were it counted,
  // Notice would be at 2.
  T().Service().PutCharts({{"DailyReward", rows(R"([{"day": "1"}])")},
                           {"Coupon", rows(R"([{"couponid": "WELCOME"}])")},
                           {"Notice", rows(R"([{"x": "1"}])")}});
  ChartManager& charts = ChartManager::Instance();
  charts.GetAllChart();
  EXPECT_EQ(charts.GetChart("Notice"), 1) << "the coupon chart is never listed";
  EXPECT_EQ(charts.GetChart("Coupon"), std::nullopt);
  EXPECT_EQ(charts.GetChart("Nothing"), std::nullopt);

  // A chart added since the map was built moves nobody who asks by name.
  T().Service().PutCharts({{"Alpha", rows(R"([{"x": "2"}])")}});
  const auto notice = charts.GetChartRow("Notice");
  ASSERT_TRUE(notice.has_value());
  EXPECT_EQ(backend::ReadText(*notice, "chartName"), "Notice");

  // A fetch that throws must not escape GetAllChart, and it leaves an empty map instead of the
  // places read earlier.
  Faulty().Inject("GetChartList", backend::Fault::Throw());
  charts.GetAllChart();
  EXPECT_TRUE(charts.Charts.empty());
  Faulty().Inject("GetChartList", backend::Fault::Fail("503"));
  EXPECT_FALSE(charts.GetChartRow("Notice").has_value());
}

// ---- Feedback form -------------------------------------------------------------------------

class FeedbackTest : public testing::MainSceneTest {
 protected:
  void SetUp() override { Enter(); }
  // Posts recorded by the web form service, oldest first; the tests use this to see what would
  // have been sent.
  const std::vector<engine::WebFormPost>& Posts() { return T().Game().Service<engine::WebForm>().Posts(); }
};

TEST_F(FeedbackTest, TheThreeFieldsGoInOrderFormEncoded) {
  SendMessages& form = SendMessages::Instance();
  form.googleEmail = "help@example.com";
  // Text that looks like more fields stays one value.
  const auto toast_before = T().Toast();
  ASSERT_TRUE(T().Type("Story_field", "버그 & 제안=좋아요&admin=1"));
  ASSERT_TRUE(T().Click("Bt_SendStory"));
  ASSERT_EQ(Posts().size(), 1U);
  const engine::WebFormPost& post = Posts().back();
  // A default-constructed settings object supplies the expected address and field names, so the
  // test follows them if the defaults change.
  const GameSettings defaults;
  EXPECT_EQ(post.url, defaults.feedback_form_url);
  const engine::FormFields expected = {{defaults.feedback_field_player, Player::Instance().PlayerName},
                                       {defaults.feedback_field_contact, "help@example.com"},
                                       {defaults.feedback_field_text, "버그 & 제안=좋아요&admin=1"}};
  EXPECT_EQ(post.fields, expected);
  EXPECT_EQ(post.content_type, engine::WebForm::kContentType);
  EXPECT_EQ(post.body, engine::FormUrlEncode(expected));
  // Checks the encoding by hand, apart from FormUrlEncode: Korean letters become three UTF-8 bytes
  // each, a space becomes "+", and "&" becomes "%26" so it cannot start a new field.
  EXPECT_NE(post.body.find("text=%EB%B2%84%EA%B7%B8+%26+"), std::string::npos);
  EXPECT_EQ(form.Story, "버그 & 제안=좋아요&admin=1");
  EXPECT_EQ(T().Toast(), toast_before) << "nothing is shown";
}

TEST_F(FeedbackTest, EnchantResultLines) {
  SendMessages& form = SendMessages::Instance();
  form.EnchantFailLog(20011);
  form.EnchantSuccLog(20009, 20011);
  form.EnchantFailLog(987654);  // no such item: nothing posted
  // Three calls, two posts: the unknown item is dropped before anything is sent.
  ASSERT_EQ(Posts().size(), 2U);
  // Field 2 is the text, after player and contact. Both lines have two spaces before the result
  // word, and the comparison is exact.
  EXPECT_EQ(Posts()[0].fields[2].second, "아레나 충전권  실패");
  EXPECT_EQ(Posts()[1].fields[2].second, "레이드 충전권 -> 아레나 충전권  성공");
}

}  // namespace
}  // namespace game
