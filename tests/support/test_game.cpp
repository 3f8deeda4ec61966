/*
 * Builds a complete game around a manual clock, a hand-run worker and an embedded backend, so a
 * test decides when time passes and when backend jobs run. The constructor wires the service
 * first, then the game's own services, then the settings, and SetUpGame runs last on top of them.
 * The account helpers bypass the game and talk to the same service through short-lived clients.
 * Widget and toast readers return none instead of failing when their target is absent.
 */
#include "tests/support/test_game.h"

#include <unistd.h>

#include <random>
#include <stdexcept>

#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "platform/engine/input_field.h"
#include "platform/engine/button.h"
#include "shell/game_setup.h"
#include "shell/local_clock.h"
#include "shell/overlay_stack.h"
#include "shell/ui_manager.h"

namespace game::testing {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
  std::random_device seed;
  // The process id keeps test processes running in parallel apart, and the random number separates
  // several folders within one process.
  path_ = base / ("game_test_" + std::to_string(::getpid()) + "_" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

std::filesystem::path TempDir::InMemoryBase() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  // With the error code, a missing or unreadable /dev/shm gives false instead of throwing, and the
  // system's temp folder is used.
  return std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code overload reports a failed removal without throwing, which matters in a
  // destructor: an exception leaving it would end the test process.
  std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame(TestGameOptions options)
    : options_(std::move(options)),
      clock_(std::make_shared<backend::ManualServerClock>(backend::UtcTime(2024, 5, 1, 10, 0, 0))),
      worker_(std::make_shared<backend::ManualExecutor>()) {
  backend::ServiceOptions service_options;
  service_options.password_limits = backend::PasswordLimits::Min();
  service_options.clock = clock_;
  service_options.busy_timeout_ms = 0;
  service_options.initial_latest_version = options_.latest_version;
  // These options reach only a service opened here. With shared_service set they are dropped,
  // along with backend_path and latest_version, and that service keeps the clock it was opened
  // with; stepping this game's ServerClock() then moves only this game's LocalClock.
  AddServerRules(service_options);
  service_ = options_.shared_service
                 ? options_.shared_service
                 : backend::EmbeddedService::Open(options_.backend_path.empty() ? ":memory:" : options_.backend_path,
                                                  service_options);

  game_ = std::make_unique<engine::Game>();
  if (!options_.prefs_storage) options_.prefs_storage = std::make_shared<engine::MemoryPrefsStorage>();
  // Prefs, credentials, random and device are put in place before SetUpGame, so the setup already
  // finds the test's versions of them.
  game_->SetService<engine::Prefs>(std::make_shared<engine::Prefs>(options_.prefs_storage));
  game_->SetService<engine::CredentialStore>(options_.credentials ? options_.credentials
                                                                  : std::make_shared<engine::CredentialStore>());
  game_->SetService<engine::Random>(std::make_shared<engine::Random>(options_.seed));
  game_->SetService<engine::Device>(
      std::make_shared<engine::Device>(options_.device_id, options_.app_version));
  auto& local = game_->Service<LocalClock>();
  // Local time reads the same manual clock as a service opened here, so the two cannot drift
  // apart. The lambda holds its own shared pointer, which keeps the clock alive as long as the
  // lambda.
  local.utcNow = [clock = clock_] { return backend::ToUtcDateTime(clock->Now()); };

  settings_.app_version = options_.app_version;
  settings_.client = std::make_shared<backend::EmbeddedClient>(service_);
  // The wrapper receives the finished embedded client and replaces it in the settings, so it must
  // be applied before SetUpGame gets them.
  if (options_.wrap_client) settings_.client = options_.wrap_client(settings_.client);
  settings_.service = service_;
  settings_.worker = worker_;
  SetUpGame(*game_, settings_);
}

TestGame::~TestGame() {
  // The game goes first, while the worker, the service and the clock it was set up with are still
  // held by this object.
  game_.reset();
  worker_.reset();
}

engine::Prefs& TestGame::Prefs() { return game_->Service<engine::Prefs>(); }
engine::CredentialStore& TestGame::Credentials() { return game_->Service<engine::CredentialStore>(); }
engine::Device& TestGame::Device() { return game_->Service<engine::Device>(); }

void TestGame::Settle() {
  // A job's result may queue another job during the frame, so one pass is not enough. It stops
  // after a round that began and ended with an empty queue: a single job that queues nothing takes
  // two rounds and two frames, and an idle call still steps one frame. A chain still going after
  // 100 rounds throws instead of hanging the test.
  for (int round = 0; round < 100; ++round) {
    const bool had_jobs = worker_->Pending() > 0;
    worker_->RunAll();
    Frames(1);
    if (!had_jobs && worker_->Pending() == 0) return;
  }
  throw std::runtime_error("the backend worker never ran dry");
}

bool TestGame::LoadScene(std::string_view name) {
  const bool known = game_->LoadScene(name);
  return known;
}

std::optional<std::string> TestGame::TextOf(std::string_view name) const {
  engine::Widget* widget = game_->FindWidget(name);
  // None stands both for a widget that is not found and for one that is none of the three kinds
  // below.
  if (widget == nullptr) return std::nullopt;
  if (auto* text = dynamic_cast<engine::Text*>(widget)) return text->GetText();
  if (auto* button = dynamic_cast<engine::Button*>(widget)) return button->Caption().GetText();
  if (auto* input = dynamic_cast<engine::InputField*>(widget)) return input->GetText();
  return std::nullopt;
}

void TestGame::Open(std::string_view panel) {
  engine::Widget* widget = game_->FindWidget(panel);
  // Does nothing, without an error, when the scene has no overlay stack or no such panel; check
  // IsActive afterwards to be sure it opened.
  if (auto* stack = game::OverlayStack::TryInstance(); stack != nullptr && widget != nullptr) stack->Open(*widget);
}

bool TestGame::IsActive(std::string_view name) const {
  engine::Widget* widget = game_->FindWidget(name);
  return widget != nullptr && widget->ActiveInHierarchy();
}

std::optional<std::string> TestGame::Toast() const {
  UIManager* hub = game_->FindObject<UIManager>();
  // The panel is tested before the text because the label may still hold an earlier message while
  // hidden.
  if (hub == nullptr || !hub->AlertPanel->ActiveInHierarchy()) return std::nullopt;
  return hub->AlertText->GetText();
}

std::optional<std::string> TestGame::ToastSub() const {
  UIManager* hub = game_->FindObject<UIManager>();
  if (hub == nullptr || !hub->AlertPanel_Sub->ActiveInHierarchy()) return std::nullopt;
  return hub->AlertSubText->GetText();
}

std::string TestGame::CreateAccount(std::string_view id, std::string_view password,
                                    std::optional<std::string_view> nickname) {
  // A separate client keeps this login out of the game's own client, so accounts can be prepared
  // while the game is logged out or on another account.
  backend::EmbeddedClient client(service_);
  const backend::Reply signup = client.CustomSignUp(id, password, "");
  if (!signup.success) throw std::runtime_error("sign-up failed: " + signup.Describe());
  const backend::Reply login = client.CustomLogin(id, password, "");
  if (!login.success) throw std::runtime_error("login failed: " + login.Describe());
  if (nickname) {
    const backend::Reply named = client.CreateNickname(*nickname);
    if (!named.success) throw std::runtime_error("nickname failed: " + named.Describe());
  }
  return client.GetUserInfo().body["row"]["inDate"].get<std::string>();
}

std::string TestGame::AddCharacterRow(std::string_view id, std::string_view password) {
  // The account must already exist, for instance from CreateAccount, or the login throws.
  backend::EmbeddedClient client(service_);
  const backend::Reply login = client.CustomLogin(id, password, "");
  if (!login.success) throw std::runtime_error("login failed: " + login.Describe());
  backend::Param columns;
  columns.Add("레벨번호", 1000);
  const backend::Reply inserted = client.Insert("character", columns);
  if (!inserted.success) throw std::runtime_error("insert failed: " + inserted.Describe());
  return inserted.body["inDate"].get<std::string>();
}

}  // namespace game::testing
