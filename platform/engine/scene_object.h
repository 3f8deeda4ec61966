#pragma once
// Base of every object that lives in a scene: the managers, controllers and
// the character record. The game creates them (Game::Create) and calls
// Awake when created, Start once before the object's first frame and OnDestroy
// when the object goes (scene change, Destroy, game end). An object that needs
// a call in every frame derives from EveryFrame as well; one that only reacts
// to the device's back key derives from BackKeyListener.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/sequence.h"

namespace engine {

class Game;

class SceneObject {
 public:
  SceneObject() = default;
  virtual ~SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  // The game that created the object (valid from Awake on).
  Game& GetGame() const;
  // A persistent object survives scene changes, with the widgets it owns.
  bool Persistent() const { return persistent_; }
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  bool IsDestroyed() const { return destroyed_; }
  bool IsStarted() const { return started_; }

  // Timed calls by operation name, in scaled game seconds (see TimerScheduler).
  // An object that is destroyed schedules nothing (false).
  bool Invoke(std::string name, double delay, std::function<void()> fn);
  bool InvokeRepeating(std::string name, double first, double period, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Sequences owned by this object; untouched by CancelInvoke.
  SequenceId StartSequence(Sequence sequence);
  void StopAllSequences();
  std::size_t RunningSequences() const;

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnDestroy() {}

 private:
  friend class Game;
  Game* game_ = nullptr;
  std::string name_;
  std::uint64_t id_ = 0;
  bool persistent_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool on_destroy_done_ = false;
};

// Update runs in every frame, after the frame hooks, in creation order. Only
// these objects are walked each frame, and while one needs its Update the
// stepping loops run every frame instead of passing over the idle ones.
class EveryFrame {
 public:
  EveryFrame(const EveryFrame&) = delete;
  EveryFrame& operator=(const EveryFrame&) = delete;

 protected:
  EveryFrame() = default;
  virtual ~EveryFrame() = default;
  virtual void Update() = 0;
  // False while Update would change nothing until other code runs: frames in
  // which nothing else runs may then be passed over.
  virtual bool NeedsUpdate() const { return true; }

 private:
  friend class Game;
};

// OnBackKey runs in the frame where a back press shows, where Update would
// run. Frames without a press cost such an object nothing.
class BackKeyListener {
 public:
  BackKeyListener(const BackKeyListener&) = delete;
  BackKeyListener& operator=(const BackKeyListener&) = delete;

 protected:
  BackKeyListener() = default;
  virtual ~BackKeyListener() = default;
  virtual void OnBackKey() = 0;

 private:
  friend class Game;
};

}  // namespace engine
