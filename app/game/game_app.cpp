/*
 * Runs the executable from its arguments to its exit code. RunMain settles the command line and
 * the script before it builds a GameApp, whose constructor locks the data folder, merges the
 * settings and sets up the game. Start must then load the first scene before RunWindow or
 * RunScript drives the frames and sees to the quit's save. Exit code 0 means success, 1 a failed
 * script step or save, and 2 that play could not begin.
 */
#include "app/game/game_app.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/frontend/script.h"
#include "app/frontend/script_runner.h"
#include "app/frontend/window_front_end.h"
#include "app/game/demo_script.h"
#include "app/game/own_reads.h"
#include "app/game/quit_save.h"
#include "platform/backend/database_path.h"
#include "platform/backend/manual_executor.h"
#include "platform/backend/remote_client.h"
#include "platform/engine/app_services.h"
#include "platform/engine/data_dir.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/system_opener.h"
#include "shell/game_settings.h"
#include "shell/game_setup.h"
#include "shell/local_clock.h"

namespace game_app {

namespace {

constexpr std::string_view kWorkerHook = "app.backend_worker";

}  // namespace

// The order of steps matters here: the folder must exist before it can be locked, the lock is held
// before any service uses its files, and command-line values are applied over the settings file
// before SetUpGame reads them. A throw part way releases the members already built.
GameApp::GameApp(const AppOptions& options) {
  if (!engine::EnsurePrivateDir(options.data_dir)) {
    throw std::runtime_error("cannot use the data folder " + options.data_dir.string());
  }
  std::string why;
  lock_ = engine::DataDirLock::Acquire(options.data_dir, why);
  if (!lock_) throw std::runtime_error(why);
  game_ = std::make_unique<engine::Game>();
  game::GameSettings settings;
  if (!options.settings.empty()) settings = game::ReadGameSettings(options.settings);
  // The file-backed services go in here, so the database can live apart from
  // the data folder (--db); the set-up then keeps what the game has.
  engine::InstallAppServices(*game_, {options.data_dir, settings.app_version});
  settings.data_dir.clear();
  if (options.ads) settings.ads.mode = *options.ads;
  if (options.utc_offset) {
    // Whole minutes, so +09:00 becomes 540 and -03:30 becomes -210. The same offset is also given
    // to the LocalClock after the set-up.
    settings.utc_offset_minutes = static_cast<int>(options.utc_offset->Ticks() / core::TimeSpan::kTicksPerMinute);
  }
  // The command line wins over the settings file; when both are empty no client is set here and
  // on_server_ stays false.
  const std::string server = options.server.empty() ? settings.server_url : options.server;
  if (!server.empty()) {
    auto remote = backend::ParseServerUrl(server);
    if (!remote) throw std::runtime_error("the game server needs an address like http://127.0.0.1:7000, not " + server);
    settings.client = std::make_shared<backend::RemoteClient>(*remote);
    on_server_ = true;
  }
  settings.backend_path = (options.database.empty() ? backend::DatabasePathIn(options.data_dir) : options.database).string();
  if (options.headless) {
    // Shared between the settings, this object and the frame hook below, which runs the calls that
    // collect in it.
    worker_ = std::make_shared<backend::ManualExecutor>();
    settings.worker = worker_;
  }
  if (!options.resources.empty()) {
    game_->SetService<engine::Resources>(std::make_shared<engine::Resources>(options.resources));
  }
  game::SetUpGame(*game_, settings);
  // Comes after the set-up so that the seeded generator replaces whichever one is there by then.
  if (options.seed) game_->SetService<engine::Random>(std::make_shared<engine::Random>(*options.seed));
  if (options.utc_offset) game_->Service<game::LocalClock>().utcOffset = *options.utc_offset;
  if (worker_) {
    // Calls posted in a frame run at the next frame's hooks; their replies
    // reach the game through the backend's own drain a frame later, as a
    // worker's would.
    auto worker = worker_;
    // The hook holds its own shared pointer rather than this, so the executor lives as long as the
    // hook does.
    game_->AddFrameHook(std::string(kWorkerHook), [worker] { worker->RunAll(); });
  }
}

// Defined here because the header only declares Game and DataDirLock, and unique_ptr needs the
// full types to delete them.
GameApp::~GameApp() = default;

void GameApp::Start() {
  game_->LoadScene(game::kLogoScene);
}

bool GameApp::SaveForQuit() {
  bool saved = false;
  // saved is a local taken by reference and read right after Dispatch returns, so the lambda has
  // to run within that call.
  game_->Dispatch([this, &saved] { saved = SaveLikeBackKeyQuit(*game_); });
  return saved;
}

int GameApp::RunScript(const frontend::Script& script, std::ostream& out, std::ostream& err) {
  frontend::ScriptRunner runner(*game_, out);
  runner.SetReplyReader(OwnReads(*game_));
  // On a server what a script waits for comes from other players' games.
  if (on_server_) runner.SetWaitClock(frontend::WaitClock::Steady());
  const frontend::ScriptResult result = runner.Run(script);
  // A failed step returns before SaveForQuit, so the quit's save is not made for a failed script.
  if (!result.ok) {
    err << "script failed at line " << result.line << ": " << result.message << '\n';
    return 1;
  }
  out << "script passed\n";
  // The exit code can still be 1 after "script passed" is printed, when the save fails.
  if (!SaveForQuit()) {
    ReportFailedQuitSave(*game_, err);
    return 1;
  }
  return 0;
}

int GameApp::RunWindow(std::ostream& err) {
  frontend::WindowFrontEnd window(*game_, frontend::WindowOptions{});
  // In a window, addresses open in the desktop's browser.
  game_->Service<engine::Device>().SetOpener([](const std::string& url) { engine::OpenWithSystemOpener(url); });
  if (!window.Open()) {
    err << "no window: " << window.Error() << '\n';
    return 2;
  }
  // The result is dropped here; the flush after Run decides the exit code, and it also covers a
  // game that quit without the window being closed.
  window.SetOnClose([this] { SaveLikeBackKeyQuit(*game_); });
  window.Run();
  // A failed write leaves the store dirty, so this is a last try; a clean
  // store is one whose file holds everything.
  if (!engine::FlushPrefsNow(*game_)) {
    ReportFailedQuitSave(*game_, err);
    return 1;
  }
  return 0;
}

int RunMain(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
  const CommandLine line = ParseCommandLine(args, engine::AppDataDir());
  // Help comes before the error check, so "--help --bogus" prints the usage and returns 0.
  if (line.help) {
    out << Usage("game");
    return 0;
  }
  if (!line.error.empty()) {
    err << line.error << '\n' << Usage("game");
    return 2;
  }
  std::string script_text(kDemoScript);
  if (!line.options.script.empty()) {
    std::ifstream file(line.options.script, std::ios::binary);
    if (!file) {
      err << "cannot read the script " << line.options.script << '\n';
      return 2;
    }
    std::ostringstream text;
    // An empty file makes this insertion set the fail bit on text, but str() still gives an empty
    // script text.
    text << file.rdbuf();
    script_text = text.str();
  }
  // Parsed even when a window will be used, so a script error is reported before the data folder
  // is touched.
  const frontend::Script script = frontend::ParseScript(script_text);
  if (!script.Ok()) {
    err << "script line " << script.error_line << ": " << script.error << '\n';
    return 2;
  }
  try {
    if (!line.options.headless) {
      std::string why;
      // Asked before the game is built, because the constructor picks the backend executor by the
      // headless option and cannot change it later.
      if (frontend::WindowFrontEnd::CanOpen(why)) {
        GameApp app(line.options);
        app.Start();
        return app.RunWindow(err);
      }
      // The script is the built-in demo at this point, since --script would have set headless and
      // skipped this branch.
      err << "no window (" << why << "): playing the demo script headless\n";
    }
    AppOptions headless = line.options;
    // Set on a copy, so that the fallback from a missing display also gets the manual executor.
    headless.headless = true;
    GameApp app(headless);
    app.Start();
    return app.RunScript(script, out, err);
  } catch (const std::exception& e) {
    err << "the game cannot start: " << e.what() << '\n';
    return 2;
  }
}

}  // namespace game_app
