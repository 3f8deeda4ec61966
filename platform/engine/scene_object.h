#pragma once
// Base of every object that lives in a scene: the managers, controllers and
// the character record. The game creates them (Game::Create) and calls
// Awake when created, Start once before the object's first frame, Update every
// frame and OnDestroy when the object goes (scene change, Destroy, game end).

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
  virtual void Update() {}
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

}  // namespace engine
