#pragma once
// One running game: every piece of mutable state hangs off a Game, so tests
// build a fresh one each and never leak state into each other.
//
// A frame, in order: clocks advance (and the device's back key latches); objects created since the last frame
// get Start; frame hooks run (queue drains, chat poll); Update of the EveryFrame objects (and OnBackKey of
// the listeners when back was pressed); due timed calls; due sequences; then the safe point, where destroys
// and a requested scene load take effect.
//
// The stepping loops (RunFrames, AdvanceGame, AdvanceReal) pass over frames in which nothing would run:
// no object to start or to update every frame, no back press, no frame hook with work, nothing to apply
// and no timed call or sequence due. Only the clocks move in such a frame, by the same amounts, so every
// call fires at the same game time, in the same order, as when each frame runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sequence.h"
#include "platform/engine/timer_scheduler.h"
#include "platform/engine/widget_tree.h"

namespace engine {

class Device;

// What services and object lookups are keyed by: the address of a tag each
// type has once in the program, hashed as a pointer (a type_index would hash
// the type's name on every lookup).
using TypeKey = const void*;
template <class T>
struct TypeTag {
  static constexpr char tag = 0;
};
template <class T>
TypeKey KeyOf() {
  return &TypeTag<T>::tag;
}
// A small number each type is given on its first lookup: the frame's many
// lookups by type are one array read, not a hash.
std::size_t NextTypeSlot();
template <class T>
std::size_t SlotOf() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The game of the calling thread: the one made current last (a new Game is
  // current from construction; a game runs its frames and handlers as the
  // current one; when the current game ends, the newest live one takes over).
  static Game& Current();
  static Game* TryCurrent();
  void MakeCurrent();

  // A game-wide service object of type T, created on first use and kept for the
  // life of the game. T is built with T(Game&) when it has such a constructor, else T();
  // an interface with neither must be installed with SetService first.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Game&>) {
      made = std::make_shared<T>(*this);
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      made = std::make_shared<T>();
    } else {
      throw std::logic_error("service not installed in this game");
    }
    T& ref = *made;
    Install(KeyOf<T>(), SlotOf<T>(), std::move(made), &ref);
    return ref;
  }
  template <class T>
  T* FindService() const {
    const std::size_t slot = SlotOf<T>();
    return slot < service_at_.size() ? static_cast<T*>(service_at_[slot]) : nullptr;
  }
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    T* raw = service.get();
    Install(KeyOf<T>(), SlotOf<T>(), std::move(service), raw);
  }

  // ---- Clocks -------------------------------------------------------------
  const Clock& GetClock() const { return clock_; }
  double GameTime() const { return clock_.GameTime(); }
  double RealTime() const { return clock_.RealTime(); }
  double DeltaTime() const { return clock_.DeltaTime(); }
  std::uint64_t FrameCount() const { return clock_.FrameCount(); }
  double TimeScale() const { return clock_.TimeScale(); }
  // Refuses a negative or non-finite scale (false).
  bool SetTimeScale(double scale) { return clock_.SetTimeScale(scale); }
  int TargetFrameRate() const { return clock_.TargetFrameRate(); }
  // 0 or less: the default, 60. With a Device service installed, the device's
  // target frame rate is the one that counts (this sets it too), and the
  // device's back key is latched at the start of every frame.
  void SetTargetFrameRate(int frames_per_second);

  // ---- Stepping (apps from the wall clock, tests by hand) -------------------
  // One frame that took `real_seconds`.
  void Step(double real_seconds);
  // n frames of 1/frame-rate real seconds each.
  int RunFrames(int n);
  // Frames until exactly that much scaled game time has passed (the last frame
  // is shortened to land on it). Stops early while the time scale is 0, since
  // game time then stands still. Returns the frames run.
  int AdvanceGame(double game_seconds);
  // Frames until exactly that much real time has passed (last frame shortened).
  int AdvanceReal(double real_seconds);
  // On by default: the stepping loops pass over frames in which nothing would
  // run. Off: every frame runs, as a front end's Step does.
  void SetFrameSkipping(bool on) { frame_skipping_ = on; }
  bool FrameSkipping() const { return frame_skipping_; }

  // ---- Per-frame hooks ------------------------------------------------------
  // Runs once per frame before the objects' Update, in the order added; a hook
  // added under a name already used replaces that one in its place.
  // idle_until gives the real time before which the hook surely has nothing
  // to do: kNever while only other code can give it work, kNow (or any time
  // passed) when it has work now. A hook without one counts as busy, so while
  // it is there every frame runs.
  static constexpr double kNow = -std::numeric_limits<double>::infinity();
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  void AddFrameHook(std::string name, std::function<void()> fn, std::function<double()> idle_until = {});
  bool RemoveFrameHook(std::string_view name);
  bool HasFrameHook(std::string_view name) const;

  // ---- Timed calls and sequences -------------------------------------------
  TimerScheduler& Timers() { return timers_; }
  Sequencer& Sequences() { return sequencer_; }
  SequenceId StartSequence(SceneObject& owner, Sequence sequence) {
    return owner.StartSequence(std::move(sequence));
  }

  // ---- Scene objects --------------------------------------------------------
  // Creates an object of the current scene, built as T(args...). Awake runs at
  // once, or, while a scene builder runs, after the builder for all its objects
  // in creation order. Start runs before the object's first frame.
  template <class T, class... Args>
  T& Create(std::string name, Args&&... args) {  // NOLINT(performance-unnecessary-value-param): moved on
    static_assert(std::is_base_of_v<SceneObject, T>);
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    FrameCalls calls{&ref, nullptr, nullptr};
    if constexpr (std::is_base_of_v<EveryFrame, T>) calls.update = &ref;
    if constexpr (std::is_base_of_v<BackKeyListener, T>) calls.back = &ref;
    Adopt(std::move(object), std::move(name), calls);
    return ref;
  }
  // Its timed calls and sequences end at once; OnDestroy runs and the object is
  // freed at the next safe point (at once when nothing is running).
  void Destroy(SceneObject& object);

  // The live object of type T (persistent ones included), or nullptr. A find
  // is kept until the object goes or the scene changes, a miss until the next
  // object is created or the scene changes.
  template <class T>
  T* FindObject() {
    const std::size_t slot = SlotOf<T>();
    if (slot < instance_cache_.size() && instance_cache_[slot].known) return static_cast<T*>(instance_cache_[slot].typed);
    Found found{true, nullptr, nullptr};
    for (const auto& object : objects_) {
      if (object->destroyed_) continue;
      if (T* typed = dynamic_cast<T*>(object.get())) {
        found = Found{true, object.get(), typed};
        break;
      }
    }
    if (slot >= instance_cache_.size()) instance_cache_.resize(slot + 1);
    instance_cache_[slot] = found;
    if (found.object == nullptr) ++cached_misses_;
    return static_cast<T*>(found.typed);
  }
  template <class T>
  std::vector<T*> FindObjects() const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
      if (object->destroyed_) continue;
      if (T* found = dynamic_cast<T*>(object.get())) out.push_back(found);
    }
    return out;
  }
  // Live objects (persistent ones included).
  std::size_t ObjectCount() const;

  // ---- Scenes -----------------------------------------------------------------
  void RegisterScene(int index, std::string name, SceneBuilder builder);
  // Takes effect at the next safe point: the end of the running frame or
  // handler, at once when nothing is running. Non-persistent objects and the
  // scene's widgets go (OnDestroy), then the builder runs. False for an
  // unknown scene. When several loads are asked for before a safe point, the
  // last one wins.
  bool LoadScene(std::string_view name);
  bool LoadScene(int index);
  SceneLoadOperation LoadSceneAsync(std::string_view name);
  SceneLoadOperation LoadSceneAsync(int index);
  // "" and -1 before the first load.
  std::string CurrentSceneName() const;
  int CurrentSceneIndex() const;
  SceneManager& Scenes() { return scenes_; }

  // ---- Widgets ------------------------------------------------------------------
  WidgetTree& Ui() { return ui_; }
  const WidgetTree& Ui() const { return ui_; }
  template <class T = Widget>
  T* FindWidget(std::string_view name_or_path) const {
    return ui_.Find<T>(name_or_path);
  }
  bool Click(std::string_view name_or_path) const { return ui_.Click(name_or_path); }
  bool Type(std::string_view name_or_path, std::string text) const {
    return ui_.Type(name_or_path, std::move(text));
  }
  // The scene's name and its active widget tree, one widget per line.
  std::string Dump() const;

  // Runs fn as a handler (front ends deliver taps through this): destroys and
  // scene loads it asks for wait until it returns.
  void Dispatch(const std::function<void()>& fn);
  bool InDispatch() const { return depth_ > 0 || applying_; }

 private:
  friend class SceneObject;
  struct DepthScope;
  // What a frame calls on an object besides Start: null where it has no such part.
  struct FrameCalls {
    SceneObject* object;
    EveryFrame* update;
    BackKeyListener* back;
  };
  // A cached FindObject answer: the object and its pointer as the asked type; both null for a miss.
  struct Found {
    bool known = false;  // false: nothing cached for the type
    SceneObject* object = nullptr;
    void* typed = nullptr;
  };
  struct Hook {
    std::string name;
    std::function<void()> fn;
    std::function<double()> idle_until;
  };
  using Hooks = std::vector<Hook>;
  // What a stepping loop knows of the frames ahead: none runs anything before
  // game time `until` and real time `until_real`.
  struct Quiet {
    bool known = false;
    bool latched = false;  // the back key's frame ended
    double until = 0;
    double until_real = 0;
  };

  void Install(TypeKey key, std::size_t slot, std::shared_ptr<void> service, void* raw);
  void Adopt(std::unique_ptr<SceneObject> object, std::string name, FrameCalls calls);
  static constexpr std::uint64_t kNoFrameLimit = std::numeric_limits<std::uint64_t>::max();
  // One frame of a stepping loop; true when it was passed over.
  bool LoopFrame(double amount, bool game_seconds, Quiet& quiet);
  // After a frame passed over, the idle frames that follow it within the
  // targets, in one go (as many frames as LoopFrame would pass over).
  std::uint64_t PassIdle(const Quiet& quiet, double game_target, double real_target, std::uint64_t max_frames);
  void FindQuiet(Quiet& quiet);
  void RunFrame(double amount, bool game_seconds);
  // The Device service, looked up again only after the services change.
  Device* FrameDevice() {
    if (!device_known_) LookUpDevice();
    return device_;
  }
  void LookUpDevice();
  void SyncFrameRate();
  void StartPending();
  void RunHooks();
  void UpdateObjects();
  void Leave();
  void ApplyPending();
  void ApplySceneLoad(const SceneManager::Request& request);
  void MarkDestroyed(SceneObject& object);
  void FinishDestroyed();
  void Forget(const SceneObject* object);
  bool Ask(const SceneManager::Scene* scene, const std::shared_ptr<SceneLoadOperation::State>& op);

  std::unordered_map<TypeKey, std::shared_ptr<void>> services_;
  // The services by their type's slot; null where a type has none.
  std::vector<void*> service_at_;

  Clock clock_;
  TimerScheduler timers_{clock_};
  Sequencer sequencer_{clock_};
  SceneManager scenes_;
  WidgetTree ui_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> dying_;
  std::vector<SceneObject*> awaiting_awake_;
  // Created and not started yet, in creation order.
  std::vector<SceneObject*> starting_;
  // The EveryFrame objects and back-key listeners, in creation order.
  std::vector<FrameCalls> per_frame_;
  // By the asked type's slot.
  std::vector<Found> instance_cache_;
  std::size_t cached_misses_ = 0;
  // Replaced, never changed in place: a frame runs the list it started with
  // while its hooks add or remove others.
  std::shared_ptr<const Hooks> hooks_ = std::make_shared<const Hooks>();
  Device* device_ = nullptr;
  bool device_known_ = false;
  bool frame_skipping_ = true;
  std::uint64_t next_object_id_ = 1;
  int depth_ = 0;
  bool applying_ = false;
  bool building_ = false;
  bool shutting_down_ = false;
};

// The current game's service of type T: how game code reaches its hook tables
// and holders without passing the game around.
template <class T>
T& CurrentService() {
  return Game::Current().Service<T>();
}

}  // namespace engine
