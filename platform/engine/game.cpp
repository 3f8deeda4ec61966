#include "platform/engine/game.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/device.h"

namespace engine {
namespace {
thread_local Game* current_game = nullptr;
// Live games of this thread, oldest first: when the current one goes, the
// newest one left becomes current (games need not end in reverse order).
thread_local std::vector<Game*> live_games;
}  // namespace

// Counts a running frame or handler; leaving the outermost one is a safe point.
// The game is current on this thread while it runs code, and the one before comes back after.
struct Game::DepthScope {
  Game& game;
  Game* outer;
  int exceptions;
  explicit DepthScope(Game& g) : game(g), outer(current_game), exceptions(std::uncaught_exceptions()) {
    ++game.depth_;
    current_game = &game;
  }
  // May throw: an exception from an OnDestroy or a scene builder run at the safe point.
  ~DepthScope() noexcept(false) {
    --game.depth_;
    struct Restore {
      Game* outer;
      ~Restore() { current_game = outer; }
    } restore{outer};
    // While an exception unwinds, pending work waits for the next safe point.
    if (std::uncaught_exceptions() == exceptions) game.Leave();
  }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
};

std::size_t NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Game::Install(TypeKey key, std::size_t slot, std::shared_ptr<void> service, void* raw) {
  services_[key] = std::move(service);
  if (slot >= service_at_.size()) service_at_.resize(slot + 1, nullptr);
  service_at_[slot] = raw;
  device_known_ = false;
}

Game::Game() {
  live_games.push_back(this);
  current_game = this;
  ui_.SetDispatcher([this](const std::function<void()>& fn) { Dispatch(fn); },
                    [this] { return InDispatch(); });
}

Game::~Game() {
  shutting_down_ = true;
  ++depth_;
  Game* const was_current = current_game;
  current_game = this;
  // Index loop: an OnDestroy may still create objects; they go the same way.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]->destroyed_) MarkDestroyed(*objects_[i]);
  }
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& object = *objects_[i];
    if (!object.destroyed_) MarkDestroyed(object);
    if (object.on_destroy_done_) continue;
    object.on_destroy_done_ = true;
    try {
      object.OnDestroy();
    } catch (...) {
      // Nothing can be done about it while the game goes.
    }
  }
  ui_.DropAll();
  starting_.clear();
  per_frame_.clear();
  objects_.clear();
  service_at_.clear();
  services_.clear();
  std::erase(live_games, this);
  if (was_current != this) {
    current_game = was_current;
  } else {
    current_game = live_games.empty() ? nullptr : live_games.back();
  }
}

Game& Game::Current() {
  if (current_game == nullptr) throw std::logic_error("no current game on this thread");
  return *current_game;
}

Game* Game::TryCurrent() {
  return current_game;
}

void Game::MakeCurrent() {
  current_game = this;
}

// ---- Stepping ----------------------------------------------------------------

void Game::LookUpDevice() {
  device_ = FindService<Device>();
  device_known_ = true;
}

void Game::SetTargetFrameRate(int frames_per_second) {
  clock_.SetTargetFrameRate(frames_per_second);
  if (Device* device = FrameDevice()) device->SetTargetFrameRate(frames_per_second);
}

void Game::SyncFrameRate() {
  // Game code sets the rate through the device, as on the phone.
  if (const Device* device = FrameDevice()) clock_.SetTargetFrameRate(device->TargetFrameRate());
}

void Game::Step(double real_seconds) {
  RunFrame(real_seconds, false);
}

int Game::RunFrames(int n) {
  Quiet quiet;
  int ran = 0;
  for (; ran < n; ++ran) {
    SyncFrameRate();
    if (LoopFrame(clock_.FrameSeconds(), false, quiet)) {
      ran += static_cast<int>(PassIdle(quiet, kNever, kNever, static_cast<std::uint64_t>(n - ran - 1)));
    }
  }
  return ran;
}

int Game::AdvanceGame(double game_seconds) {
  if (!(game_seconds > 0)) return 0;
  const double target = clock_.GameTime() + game_seconds;
  Quiet quiet;
  int frames = 0;
  while (clock_.GameTime() + Clock::kEpsilon < target) {
    SyncFrameRate();
    const double scale = clock_.TimeScale();
    if (scale <= 0) break;
    const double full = clock_.FrameSeconds() * scale;
    const double left = target - clock_.GameTime();
    if (full + Clock::kEpsilon >= left) {
      LoopFrame(left, true, quiet);
    } else if (LoopFrame(clock_.FrameSeconds(), false, quiet)) {
      frames += static_cast<int>(PassIdle(quiet, target, kNever, kNoFrameLimit));
    }
    ++frames;
  }
  return frames;
}

int Game::AdvanceReal(double real_seconds) {
  if (!(real_seconds > 0)) return 0;
  const double target = clock_.RealTime() + real_seconds;
  Quiet quiet;
  int frames = 0;
  while (clock_.RealTime() + Clock::kEpsilon < target) {
    SyncFrameRate();
    const double full = clock_.FrameSeconds();
    const double left = target - clock_.RealTime();
    const bool last = full + Clock::kEpsilon >= left;
    if (LoopFrame(last ? left : full, false, quiet) && !last) {
      frames += static_cast<int>(PassIdle(quiet, kNever, target, kNoFrameLimit));
    }
    ++frames;
  }
  return frames;
}

namespace {

void AdvanceClock(Clock& clock, double amount, bool game_seconds) {
  if (game_seconds) {
    clock.AdvanceGameFrame(amount);
  } else {
    clock.Advance(amount);
  }
}

}  // namespace

bool Game::LoopFrame(double amount, bool game_seconds, Quiet& quiet) {
  if (!quiet.known) FindQuiet(quiet);
  // Until something is due, nothing can change between these frames but the clocks.
  if (quiet.until > kNow) {
    Clock next = clock_;
    AdvanceClock(next, amount, game_seconds);
    if (next.GameTime() + Clock::kEpsilon < quiet.until && next.RealTime() + Clock::kEpsilon < quiet.until_real) {
      clock_ = next;
      // The first frame passed over ends the frame of the last back press; no press comes in between.
      if (!quiet.latched) {
        if (Device* device = FrameDevice()) device->BeginFrame();
        quiet.latched = true;
      }
      return true;
    }
  }
  quiet.known = false;
  RunFrame(amount, game_seconds);
  return false;
}

std::uint64_t Game::PassIdle(const Quiet& quiet, double game_target, double real_target, std::uint64_t max_frames) {
  // The frame rate and time scale cannot change here: no code runs until the stretch ends.
  return clock_.AdvanceIdle(clock_.FrameSeconds(),
                            Clock::IdleLimits{game_target, real_target, quiet.until, quiet.until_real, max_frames});
}

void Game::FindQuiet(Quiet& quiet) {
  quiet = Quiet{true, false, kNow, kNow};
  if (!frame_skipping_ || !starting_.empty() || !dying_.empty() || scenes_.HasRequest() ||
      ui_.HasPendingRemoval()) {
    return;
  }
  if (const Device* device = FrameDevice(); device != nullptr && device->BackPending()) return;
  for (const FrameCalls& calls : per_frame_) {
    if (calls.update != nullptr && !calls.object->destroyed_ && calls.update->NeedsUpdate()) return;
  }
  double until_real = kNever;
  for (const Hook& hook : *hooks_) {
    if (!hook.idle_until) return;
    until_real = std::min(until_real, hook.idle_until());
  }
  // A hook's time within rounding of the next frame's lets that frame run: the hook itself decides.
  if (!(until_real > clock_.RealTime())) return;
  quiet.until_real = until_real;
  quiet.until = std::min(timers_.NextDue(), sequencer_.NextDue());
}

void Game::RunFrame(double amount, bool game_seconds) {
  DepthScope scope(*this);
  AdvanceClock(clock_, amount, game_seconds);
  if (Device* device = FrameDevice()) device->BeginFrame();
  StartPending();
  RunHooks();
  UpdateObjects();
  timers_.FireDue();
  sequencer_.ResumeDue();
}

void Game::StartPending() {
  if (starting_.empty()) return;
  // Index loop: a Start may create objects, which then start in this pass too.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    SceneObject* object = starting_[i];
    if (object->destroyed_ || !object->awake_ || object->started_) continue;
    object->started_ = true;
    object->Start();
  }
  // One not awake yet (its Awake is still to come) stays for a later frame.
  std::erase_if(starting_, [](const SceneObject* object) { return object->started_ || object->destroyed_; });
}

void Game::RunHooks() {
  // Held, not copied: a hook that adds or removes hooks replaces the list, not this one.
  const std::shared_ptr<const Hooks> hooks = hooks_;
  for (const Hook& hook : *hooks) hook.fn();
}

void Game::UpdateObjects() {
  const Device* device = FrameDevice();
  const bool back = device != nullptr && device->BackPressedThisFrame();
  // Objects created during this pass are not started yet: the count is the pass.
  const std::size_t count = per_frame_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const FrameCalls calls = per_frame_[i];
    if (calls.object->destroyed_ || !calls.object->started_) continue;
    if (calls.update != nullptr) calls.update->Update();
    if (back && calls.back != nullptr) calls.back->OnBackKey();
  }
}

// ---- Hooks ---------------------------------------------------------------------

void Game::AddFrameHook(std::string name, std::function<void()> fn, std::function<double()> idle_until) {
  auto hooks = std::make_shared<Hooks>(*hooks_);
  Hook hook{std::move(name), std::move(fn), std::move(idle_until)};
  auto same = std::find_if(hooks->begin(), hooks->end(), [&](const Hook& h) { return h.name == hook.name; });
  if (same != hooks->end()) {
    *same = std::move(hook);
  } else {
    hooks->push_back(std::move(hook));
  }
  hooks_ = std::move(hooks);
}

bool Game::RemoveFrameHook(std::string_view name) {
  if (!HasFrameHook(name)) return false;
  auto hooks = std::make_shared<Hooks>(*hooks_);
  std::erase_if(*hooks, [name](const Hook& hook) { return hook.name == name; });
  hooks_ = std::move(hooks);
  return true;
}

bool Game::HasFrameHook(std::string_view name) const {
  return std::any_of(hooks_->begin(), hooks_->end(), [name](const Hook& hook) { return hook.name == name; });
}

// ---- Objects ---------------------------------------------------------------------

void Game::Adopt(std::unique_ptr<SceneObject> object, std::string name, FrameCalls calls) {
  SceneObject& ref = *object;
  ref.game_ = this;
  ref.name_ = std::move(name);
  ref.id_ = next_object_id_++;
  objects_.push_back(std::move(object));
  starting_.push_back(&ref);
  if (calls.update != nullptr || calls.back != nullptr) per_frame_.push_back(calls);
  // The new object may be what an earlier miss looked for.
  if (cached_misses_ > 0) {
    for (Found& found : instance_cache_) {
      if (found.object == nullptr) found.known = false;
    }
    cached_misses_ = 0;
  }
  if (building_) {
    awaiting_awake_.push_back(&ref);
    return;
  }
  Dispatch([&ref] {
    ref.awake_ = true;
    ref.Awake();
  });
}

void Game::Forget(const SceneObject* object) {
  for (Found& found : instance_cache_) {
    if (found.object == object) found = Found{};
  }
}

void Game::MarkDestroyed(SceneObject& object) {
  object.destroyed_ = true;
  timers_.CancelInvoke(&object);
  sequencer_.StopAll(&object);
  Forget(&object);
  dying_.push_back(&object);
}

void Game::Destroy(SceneObject& object) {
  if (object.destroyed_ || object.game_ != this) return;
  MarkDestroyed(object);
  if (!InDispatch()) ApplyPending();
}

std::size_t Game::ObjectCount() const {
  return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                [](const auto& object) { return !object->destroyed_; }));
}

void Game::FinishDestroyed() {
  while (!dying_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(dying_);
    {
      DepthScope scope(*this);
      for (SceneObject* object : batch) {
        if (object->on_destroy_done_) continue;
        object->on_destroy_done_ = true;
        object->OnDestroy();
      }
    }
    ui_.DropRoots([](const SceneObject* owner) { return owner != nullptr && owner->destroyed_; });
    // Timed calls or sequences an OnDestroy started on a dying object go too.
    for (SceneObject* object : batch) {
      timers_.CancelInvoke(object);
      sequencer_.StopAll(object);
    }
    const auto gone = [](const SceneObject* object) { return object->destroyed_ && object->on_destroy_done_; };
    std::erase_if(starting_, gone);
    std::erase_if(per_frame_, [&gone](const FrameCalls& calls) { return gone(calls.object); });
    std::erase_if(objects_, [&gone](const auto& object) { return gone(object.get()); });
  }
}

// ---- Safe point --------------------------------------------------------------------

void Game::Leave() {
  if (depth_ == 0 && !applying_ && !shutting_down_) ApplyPending();
}

void Game::ApplyPending() {
  if (applying_ || shutting_down_) return;
  applying_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{applying_};

  FinishDestroyed();
  // A load asked for while this one is built waits for the next safe point.
  if (auto request = scenes_.TakeRequest()) {
    ApplySceneLoad(*request);
    FinishDestroyed();
  }
  if (ui_.HasPendingRemoval()) ui_.Flush();
}

void Game::ApplySceneLoad(const SceneManager::Request& request) {
  for (auto& object : objects_) {
    if (!object->destroyed_ && !object->persistent_) MarkDestroyed(*object);
  }
  FinishDestroyed();
  ui_.DropRoots([](const SceneObject* owner) { return owner == nullptr || owner->destroyed_; });
  instance_cache_.clear();
  cached_misses_ = 0;

  scenes_.SetCurrent(request.scene);
  {
    DepthScope scope(*this);
    struct Building {
      bool& flag;
      explicit Building(bool& f) : flag(f) { flag = true; }
      ~Building() { flag = false; }
      Building(const Building&) = delete;
      Building& operator=(const Building&) = delete;
    } building(building_);
    if (request.scene->builder) request.scene->builder(*this);
  }
  std::vector<SceneObject*> created;
  created.swap(awaiting_awake_);
  {
    DepthScope scope(*this);
    for (SceneObject* object : created) {
      if (object->destroyed_) continue;
      object->awake_ = true;
      object->Awake();
    }
  }
  for (const auto& op : request.waiting) op->done = true;
}

void Game::Dispatch(const std::function<void()>& fn) {
  DepthScope scope(*this);
  fn();
}

// ---- Scenes ---------------------------------------------------------------------------

void Game::RegisterScene(int index, std::string name, SceneBuilder builder) {
  scenes_.Register(index, std::move(name), std::move(builder));
}

bool Game::Ask(const SceneManager::Scene* scene, const std::shared_ptr<SceneLoadOperation::State>& op) {
  if (scene == nullptr) {
    if (op) op->valid = false;
    return false;
  }
  scenes_.RequestLoad(*scene, op);
  if (!InDispatch()) ApplyPending();
  return true;
}

bool Game::LoadScene(std::string_view name) {
  return Ask(scenes_.Find(name), nullptr);
}

bool Game::LoadScene(int index) {
  return Ask(scenes_.Find(index), nullptr);
}

SceneLoadOperation Game::LoadSceneAsync(std::string_view name) {
  auto state = std::make_shared<SceneLoadOperation::State>();
  Ask(scenes_.Find(name), state);
  return SceneLoadOperation(state);
}

SceneLoadOperation Game::LoadSceneAsync(int index) {
  auto state = std::make_shared<SceneLoadOperation::State>();
  Ask(scenes_.Find(index), state);
  return SceneLoadOperation(state);
}

std::string Game::CurrentSceneName() const {
  const auto* scene = scenes_.Current();
  return scene == nullptr ? std::string() : scene->name;
}

int Game::CurrentSceneIndex() const {
  const auto* scene = scenes_.Current();
  return scene == nullptr ? -1 : scene->index;
}

std::string Game::Dump() const {
  const auto* scene = scenes_.Current();
  std::string out = scene == nullptr ? std::string("scene: none\n")
                                     : fmt::format("scene \"{}\" ({})\n", scene->name, scene->index);
  out += ui_.Dump();
  return out;
}

}  // namespace engine
