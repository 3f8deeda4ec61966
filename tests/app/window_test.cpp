// The window front end under a virtual display: taps at the places the
// layout gives, typing, the back key, a screenshot and closing the window.
#include "app/frontend/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/frontend/font_locator.h"
#include "app/frontend/script_runner.h"
#include "app/game/game_app.h"
#include "login_scene.h"
#include "screen_table.h"
#include "seeded_player.h"
#include "platform/engine/prefs.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/toggle.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "shell/game_setup.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "virtual_display.h"

// The system's message bus library keeps a buffer for the life of the
// process, which the leak checker of the sanitizer build would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

constexpr double kFrame = 1.0 / 60;

// A new account, remembered for automatic login, up to the main scene.
constexpr const char* kRoadToMain = R"(
wait_for 아이디 5
click SignUpTab
type IDInput keeper
type PWInput keeper-pw
type CPWInput keeper-pw
click YesButton
click AutoID
click AutoLogin
click YesButton
type NNInput 저장왕
click "게임 시작"
click Button_Race0
click 완료
wait_for 저장왕 10
expect scene 4.Main
)";

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!frontend::FindKoreanFont() || app_test::VirtualDisplay::FindServer().empty()) return;
    display_ = new app_test::VirtualDisplay();
    if (display_->Start()) {
      setenv("DISPLAY", display_->Display().c_str(), 1);
      // Drawn in memory, never through a GL driver: the same pixels on every machine.
      setenv("SDL_RENDER_DRIVER", "software", 1);
      setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    } else {
      delete display_;
      display_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override {
    if (!frontend::FindKoreanFont()) GTEST_SKIP() << "no Korean font (fonts-nanum)";
    if (display_ == nullptr) GTEST_SKIP() << "no Xvfb";
    // A parameterised test's name holds a slash: one folder, not two.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("app_window_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    window_.reset();  // before the game it draws
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  game_app::AppOptions Options() const {
    game_app::AppOptions o;
    o.data_dir = dir_;
    o.headless = true;  // backend calls between frames: the same run every time
    o.seed = 7;
    return o;
  }

  // Taps the middle of a widget where the last drawn screen shows it.
  static void Tap(frontend::WindowFrontEnd& window, engine::Game& game, std::string_view name) {
    engine::Widget* w = game.FindWidget(name);
    ASSERT_NE(w, nullptr) << name;
    auto rect = window.GetLayout().VisibleRectOf(*w);
    ASSERT_TRUE(rect.has_value()) << name << " is not on the screen";
    ASSERT_GT(rect->height, 0) << name;
    window.PushClick(rect->x + rect->width / 2, rect->y + rect->height / 2);
  }
  static void Frames(frontend::WindowFrontEnd& window, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(window.Frame(kFrame));
  }
  // Frames (at most `limit`) until the scene is the one named and has started.
  static bool FramesUntilScene(frontend::WindowFrontEnd& window, engine::Game& game, std::string_view scene,
                               int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (game.CurrentSceneName() == scene && game.FrameCount() > 0) {
        window.Frame(kFrame);
        return true;
      }
      if (!window.Frame(kFrame)) return false;
    }
    return false;
  }

  // A new game in a window, played by `script` from the logo on.
  void PlayInWindow(const std::string& script) {
    app_ = std::make_unique<game_app::GameApp>(Options());
    app_->Start();
    window_ = std::make_unique<frontend::WindowFrontEnd>(app_->GetGame(), frontend::WindowOptions{});
    ASSERT_TRUE(window_->Open()) << window_->Error();
    std::ostringstream dumps;
    frontend::ScriptRunner runner(app_->GetGame(), dumps);
    const auto result = runner.Run(frontend::ParseScript(script));
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message << "\n" << dumps.str();
  }
  // Where the screen pictures go.
  static std::filesystem::path PictureFile(const std::string& name) {
    const auto folder = std::filesystem::path(APP_TEST_ARTIFACTS) / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
  }

  static app_test::VirtualDisplay* display_;
  std::filesystem::path dir_;
  std::unique_ptr<game_app::GameApp> app_;
  std::unique_ptr<frontend::WindowFrontEnd> window_;
};

app_test::VirtualDisplay* WindowTest::display_ = nullptr;

// A written screenshot, read back pixel by pixel in screen units.
class Shot {
 public:
  Shot(const std::filesystem::path& png, float scale) : scale_(scale) {
    if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool Ok() const { return surface_ != nullptr; }

  SDL_Color At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x * scale_), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>(y * scale_), 0, surface_->h - 1);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(py) * surface_->pitch;
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[px], surface_->format, &c.r, &c.g, &c.b);
    return c;
  }

  // Pixels inside `r` that are near white.
  int BrightPixels(const engine::Rect& r) const {
    int count = 0;
    for (float y = r.y; y < r.y + r.height; y += 1 / scale_) {
      for (float x = r.x; x < r.x + r.width; x += 1 / scale_) {
        const SDL_Color c = At(x, y);
        if (c.r > 200 && c.g > 200 && c.b > 200) ++count;
      }
    }
    return count;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  float scale_;
};

TEST_F(WindowTest, SignsUpThroughTheLoginPanelAndShowsKoreanText) {
  game_app::GameApp app(Options());
  engine::Game& game = app.GetGame();
  app.Start();
  frontend::WindowFrontEnd window(game, frontend::WindowOptions{});
  ASSERT_TRUE(window.Open()) << window.Error();
  ASSERT_TRUE(FramesUntilScene(window, game, game::kStartScene));

  Tap(window, game, "SignUpTab");
  Frames(window, 1);
  ASSERT_TRUE(game.FindWidget("CPWInput")->ActiveInHierarchy());
  Tap(window, game, "IDInput");
  window.PushText("tester02");
  Tap(window, game, "PWInput");
  window.PushText("비밀번호123");
  Tap(window, game, "CPWInput");
  window.PushText("비밀번호123");
  Frames(window, 1);
  EXPECT_EQ(game.FindWidget<engine::InputField>("IDInput")->GetText(), "tester02");
  EXPECT_EQ(game.FindWidget<engine::InputField>("CPWInput")->GetText(), "비밀번호123");
  EXPECT_EQ(game.FindWidget<engine::InputField>("PWInput")->GetText(), "비밀번호123");

  Tap(window, game, "YesButton");
  Frames(window, 1);
  EXPECT_EQ(game.FindWidget<engine::Text>("State_Text")->GetText(), "가입 성공!!!");
  Tap(window, game, "YesButton");  // now the login button
  Frames(window, 1);
  ASSERT_EQ(game.FindWidget<engine::Text>("Title")->GetText(), "닉네임 설정");
  Tap(window, game, "NNInput");
  window.PushText("한글용사");
  Frames(window, 2);

  const auto shot = std::filesystem::path(APP_TEST_ARTIFACTS) / "login_panel.png";
  ASSERT_TRUE(window.SaveScreenshot(shot));
  ASSERT_TRUE(std::filesystem::exists(shot));
  // The font draws these as glyphs, and the title's place on the screen has ink.
  EXPECT_TRUE(window.FontProvides("닉네임 설정가입성공한글용사"));
  EXPECT_TRUE(window.FontProvides("힘 − +"));                  // the minus sign from the second font
  EXPECT_FALSE(window.FontProvides("\xF4\x8F\xBF\xBD"));  // a private-use character: no font has it
  auto title = window.GetLayout().VisibleRectOf(*game.FindWidget("Title"));
  ASSERT_TRUE(title.has_value());
  const Shot pixels(shot, window.Scale());
  ASSERT_TRUE(pixels.Ok());
  EXPECT_GT(pixels.BrightPixels(*title), 20);

  Tap(window, game, "YesButton");  // "게임 시작"
  ASSERT_TRUE(FramesUntilScene(window, game, game::kSelectCharacterScene, 10));
}

// Every screen of the table, reached by its taps from a fresh start, drawn
// and written as a picture (screens/<name>.png in the build folder): each
// text fits its rect and every picture the screen asks for is shipped.
class ScreenPictureTest : public WindowTest, public ::testing::WithParamInterface<app_test::Screen> {};

TEST_P(ScreenPictureTest, IsDrawnWithTextsThatFitAndNoMissingPicture) {
  const app_test::Screen& screen = GetParam();
  if (screen.level > 0) app_test::SeedPlayerOfLevel(dir_, screen.level);
  if (screen.seed) screen.seed(dir_);
  ASSERT_NO_FATAL_FAILURE(PlayInWindow(screen.script));
  frontend::WindowFrontEnd& window = *window_;
  ASSERT_EQ(app_->GetGame().CurrentSceneName(), screen.scene);
  Frames(window, 2);
  EXPECT_TRUE(window.SaveScreenshot(PictureFile(screen.name)));
  const auto overflowing = window.OverflowingTexts();
  EXPECT_TRUE(overflowing.empty()) << "too long for their rects: " << fmt::format("{}", fmt::join(overflowing, ", "));
  const auto missing = window.MissingPictures();
  EXPECT_TRUE(missing.empty()) << "no picture for: " << fmt::format("{}", fmt::join(missing, ", "));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPictureTest, ::testing::ValuesIn(app_test::Screens()),
                         [](const auto& info) { return info.param.name; });

// Items of several kinds, one of each rarity from 0 to 4 among them.
constexpr int kShownItems[] = {30000, 30002, 30003, 30600, 40503, 30100, 30200, 30300, 30400, 30500,
                               31000, 31100, 13101, 13102, 1001, 1005, 8003, 20004, 40001, 10002};

// The bag's tiles, holding items: each shows its item's own picture, and the
// picture's frame reads in the item's rarity colour.
TEST_F(WindowTest, BagTilesShowTheirItemsPictures) {
  ASSERT_NO_FATAL_FAILURE(PlayInWindow(app_test::screen_roads::kToBag));
  frontend::WindowFrontEnd& window = *window_;
  engine::Game& game = app_->GetGame();
  auto& bag = game::Inventory::Instance();
  for (int id : kShownItems) bag.AddtoInventory(id, 1);
  game::InventoryManager::Instance().RefreshAllInvenItem();
  // The start's toasts lie over the top rows; the rings are read under none.
  game::UIManager::Instance().RemoveAlert();
  game::UIManager::Instance().RemoveAlert_Sub();
  Frames(window, 2);
  const auto file = PictureFile("item_tiles");
  ASSERT_TRUE(window.SaveScreenshot(file));
  EXPECT_TRUE(window.MissingPictures().empty()) << fmt::format("{}", fmt::join(window.MissingPictures(), ", "));

  const Shot pixels(file, window.Scale());
  ASSERT_TRUE(pixels.Ok());
  const std::vector<int> held = bag.GetInvenList();
  ASSERT_GE(held.size(), std::size(kShownItems));
  for (std::size_t k = 0; k < std::size(kShownItems); ++k) {
    const std::string n = std::to_string(k);
    SCOPED_TRACE("tile " + n + ", item " + std::to_string(held[k]));
    const auto* frame = game.FindWidget<engine::Image>("InvenSlotFrame" + n);
    ASSERT_NE(frame, nullptr);
    const auto rect = window.GetLayout().VisibleRectOf(*frame);
    ASSERT_TRUE(rect && rect->height > 8);
    // The frame's ring, in from the tile's edge, has the rarity's colour...
    const engine::Color want = frame->GetColor();
    const SDL_Color ring = pixels.At(rect->x + 2, rect->y + rect->height / 2);
    EXPECT_NEAR(ring.r, want.r * 255, 40);
    EXPECT_NEAR(ring.g, want.g * 255, 40);
    EXPECT_NEAR(ring.b, want.b * 255, 40);
    // ...and through it the icon's dark tile shows, not a block of that colour.
    const SDL_Color inside = pixels.At(rect->x + rect->width * 0.2F, rect->y + rect->height * 0.2F);
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 120);
  }
}

TEST_F(WindowTest, KeysEditTextAndEscapeIsTheBackKey) {
  engine::Game game;
  app_test::RegisterLoginScene(game);
  game.LoadScene(app_test::kLoginScene);
  frontend::WindowFrontEnd window(game, frontend::WindowOptions{});
  ASSERT_TRUE(window.Open()) << window.Error();
  Frames(window, 2);
  std::string ended;
  auto* id = game.FindWidget<engine::InputField>("IdInput");
  id->AddOnEndEdit([&ended](const std::string& text) { ended = text; });

  Tap(window, game, "IdInput");
  window.PushText("가나다");
  window.PushKey(frontend::Key::kBackspace);  // drops one whole character
  window.PushKey(frontend::Key::kEscape);     // leaves the field, not a back press
  Frames(window, 1);
  EXPECT_EQ(id->GetText(), "가나");
  EXPECT_EQ(ended, "가나");
  EXPECT_EQ(game.FindObject<app_test::LoginScreen>()->back_presses, 0);

  window.PushKey(frontend::Key::kEscape);
  Frames(window, 1);
  EXPECT_EQ(game.FindObject<app_test::LoginScreen>()->back_presses, 1);

  // A tap beside every control reaches nothing; typing then goes nowhere.
  window.PushClick(5, 790);
  window.PushText("x");
  Frames(window, 1);
  EXPECT_EQ(id->GetText(), "가나");

  // Typing that takes the focused field away: what is typed next goes nowhere.
  id->AddOnValueChanged([id](const std::string& text) {
    if (text.ends_with("끝")) id->Destroy();
  });
  Tap(window, game, "IdInput");
  window.PushText("끝");
  window.PushText("더");
  window.PushKey(frontend::Key::kBackspace);
  window.PushKey(frontend::Key::kReturn);
  Frames(window, 2);
  EXPECT_EQ(game.FindWidget("IdInput"), nullptr);
}

TEST_F(WindowTest, ATapOnALinkOfATextFollowsThatLinkWhereItIsDrawn) {
  engine::Game game;
  std::vector<std::string> followed;
  game.RegisterScene(0, "Chat", [&](engine::Game& g) {
    auto& top = g.Ui().AddRoot<engine::Panel>("Top");
    top.SetRect(engine::Rect{0, 0, 480, 800});
    auto& line = top.Add<engine::Text>("Line", "보세요 <link=1001>[강화석]</link> 그리고 <link=guildlink달빛>[달빛]</link> 끝");
    line.SetRect(engine::Rect{0, 100, 480, 40});
    line.SetLinkHandler([&](const std::string& link) { followed.push_back(link); });
    // A button over the line's start (and its first link) takes the taps there.
    auto& cover = top.Add<engine::Button>("Cover", "덮개");
    cover.SetRect(engine::Rect{0, 100, 140, 40});
    cover.SetLayered(true);
    cover.AddOnClick([&] { followed.emplace_back("cover"); });
  });
  game.LoadScene("Chat");
  frontend::WindowFrontEnd window(game, frontend::WindowOptions{});
  ASSERT_TRUE(window.Open()) << window.Error();
  Frames(window, 2);
  // The finger across the line: the cover, then the link it leaves in sight; nothing between.
  for (float x = 2; x < 480; x += 6) {
    window.PushClick(x, 120);
    Frames(window, 1);
  }
  ASSERT_FALSE(followed.empty());
  followed.erase(std::unique(followed.begin(), followed.end()), followed.end());
  EXPECT_EQ(followed, (std::vector<std::string>{"cover", "guildlink달빛"}));
  const std::size_t before = followed.size();
  window.PushClick(240, 300);  // off the text
  Frames(window, 1);
  EXPECT_EQ(followed.size(), before);
}

TEST_F(WindowTest, WheelScrollsAListOrThePageAndASliderFollowsTheTap) {
  engine::Game game;
  engine::ScrollView* list = nullptr;
  engine::Slider* volume = nullptr;
  engine::Toggle* mute = nullptr;
  game.RegisterScene(0, "Options", [&](engine::Game& g) {
    auto& top = g.Ui().AddRoot<engine::Panel>("Top");
    volume = &top.Add<engine::Slider>("Volume", 0.0F, 1.0F, 0.0F);
    mute = &top.Add<engine::Toggle>("Mute");
    list = &top.Add<engine::ScrollView>("List");
    for (int i = 0; i < 20; ++i) list->Content().Add<engine::Button>("Row" + std::to_string(i), "줄");
    auto& tall = g.Ui().AddRoot<engine::Panel>("Tall");
    for (int i = 0; i < 12; ++i) tall.Add<engine::Button>("More" + std::to_string(i), "더");
  });
  game.LoadScene("Options");
  frontend::WindowFrontEnd window(game, frontend::WindowOptions{});
  ASSERT_TRUE(window.Open()) << window.Error();
  Frames(window, 2);

  const auto track = *window.GetLayout().RectOf(*volume);
  window.PushClick(track.x + 8 + (track.width - 16) * 0.75F, track.y + track.height / 2);
  Tap(window, game, "Mute");
  const auto view = *window.GetLayout().RectOf(*list);
  window.PushWheel(view.x + 10, view.y + 10, -2);  // down the list
  Frames(window, 1);
  EXPECT_NEAR(volume->Value(), 0.75F, 0.02F);
  EXPECT_TRUE(mute->IsOn());
  EXPECT_LT(list->ScrollPosition(), 1.0F);
  EXPECT_FLOAT_EQ(window.GetLayout().PageScroll(), 0);

  // Outside the list the wheel moves the page, which is taller than the screen.
  ASSERT_GT(window.GetLayout().PageHeight(), 800);
  window.PushWheel(240, view.y + view.height + 20, -3);
  Frames(window, 1);
  EXPECT_GT(window.GetLayout().PageScroll(), 0);
  const auto last = window.GetLayout().VisibleRectOf(*game.FindWidget("More11"));
  window.PushWheel(240, 790, -100);
  Frames(window, 1);
  const auto moved = window.GetLayout().VisibleRectOf(*game.FindWidget("More11"));
  ASSERT_TRUE(last && moved);
  EXPECT_LT(moved->y, last->y);
  EXPECT_LE(moved->y + moved->height, 800);  // the page's end is on the screen
}

TEST_F(WindowTest, ClosingTheWindowSavesAndTheNextStartFindsIt) {
  std::ostringstream dumps;
  {
    game_app::GameApp app(Options());
    engine::Game& game = app.GetGame();
    app.Start();
    frontend::WindowFrontEnd window(game, frontend::WindowOptions{});
    ASSERT_TRUE(window.Open()) << window.Error();
    bool closed_by_player = false;
    window.SetOnClose([&] {
      closed_by_player = true;
      app.SaveForQuit();
    });
    frontend::ScriptRunner runner(game, dumps);
    const auto road = runner.Run(frontend::ParseScript(kRoadToMain));
    ASSERT_TRUE(road.ok) << road.line << ": " << road.message << dumps.str();
    Frames(window, 2);
    EXPECT_TRUE(window.SaveScreenshot(std::filesystem::path(APP_TEST_ARTIFACTS) / "main_scene.png"));

    // Gold earned in this run and not saved yet.
    game::Player::Instance().Money = core::Decimal(1234);
    auto& prefs = game.Service<engine::Prefs>();
    const std::string key = game::SaveAndLoad::Key("Money");
    ASSERT_NE(prefs.GetString(key), "1234");
    window.PushClose();
    EXPECT_FALSE(window.Frame(kFrame));
    EXPECT_TRUE(window.Closed());
    EXPECT_TRUE(closed_by_player);
    EXPECT_EQ(prefs.GetString(key), "1234");
    EXPECT_FALSE(window.Frame(kFrame));  // nothing runs after the close
  }
  game_app::GameApp next(Options());
  next.Start();
  frontend::ScriptRunner runner(next.GetGame(), dumps);
  const auto back = runner.Run(frontend::ParseScript("wait_for 저장왕 8\nexpect scene 4.Main\n"));
  ASSERT_TRUE(back.ok) << back.message << dumps.str();
  EXPECT_EQ(game::Player::Instance().GetMoney(), core::Decimal(1234));
}

}  // namespace
