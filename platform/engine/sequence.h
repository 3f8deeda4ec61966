#pragma once
// Sequences: C++20 coroutines that wait game seconds, a condition or a frame.
//
//   engine::Sequence LoadingScene::Run() {
//     co_await engine::Wait(3.0);
//     co_await GetGame().LoadSceneAsync(scene);
//   }
//   StartSequence(Run());
//
// A sequence belongs to a scene object: cancelling timed calls leaves it
// running, destroying the object ends it (its frame is freed, never resumed).
// Write sequences as member functions or take arguments by value: a lambda's
// captures die with the lambda, before the sequence ends.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

class Clock;
class SceneObject;
class Sequencer;

using SequenceId = std::uint64_t;

class Sequence {
 public:
  struct promise_type {
    Sequencer* sequencer = nullptr;
    SequenceId id = 0;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A throwing sequence ends; the exception leaves the frame that resumed it.
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a parked sequence waits for.
struct WaitCondition {
  enum class Kind { kGameTime, kNextFrame, kUntil };
  Kind kind = Kind::kNextFrame;
  double seconds = 0;  // kGameTime: the wait, counted from the moment it parks
  std::function<bool()> until;
};

// The awaitable of Wait, NextFrame and WaitUntil.
class SequenceAwaiter {
 public:
  explicit SequenceAwaiter(WaitCondition condition) : condition_(std::move(condition)) {}
  // WaitUntil with a condition already true goes on without a frame's pause.
  bool await_ready() const;
  void await_suspend(Sequence::Handle handle);
  void await_resume() const noexcept {}

 private:
  WaitCondition condition_;
};

// Resumes in the first later frame whose game time is `game_seconds` on (at least one frame).
SequenceAwaiter Wait(double game_seconds);
// Checked once per frame; goes on at once when already true.
SequenceAwaiter WaitUntil(std::function<bool()> condition);
SequenceAwaiter NextFrame();

class Sequencer {
 public:
  explicit Sequencer(const Clock& clock) : clock_(clock) {}
  ~Sequencer();
  Sequencer(const Sequencer&) = delete;
  Sequencer& operator=(const Sequencer&) = delete;

  // Runs the sequence at once up to its first wait. Returns 0 (and frees the
  // sequence unrun) when there is no owner.
  SequenceId Start(const SceneObject* owner, Sequence sequence);
  bool IsRunning(SequenceId id) const { return entries_.count(id) != 0; }
  std::size_t CountFor(const SceneObject* owner) const;
  std::size_t Count() const { return entries_.size(); }
  // Ends every sequence of the owner; one that is running right now ends at its next wait.
  void StopAll(const SceneObject* owner);
  // Resumes, in start order, every sequence that parked in an earlier frame and whose wait is over.
  void ResumeDue();
  // The earliest game time a parked sequence waits for: -infinity when one
  // waits for a frame or a condition (or is running), +infinity when none waits.
  double NextDue() const;

  // Called by the awaiters.
  void Park(SequenceId id, WaitCondition condition);

 private:
  struct Entry {
    const SceneObject* owner;
    Sequence::Handle handle;
    WaitCondition condition;
    double due = 0;
    std::uint64_t parked_frame = 0;
    bool running = false;
    bool stop = false;
  };
  void Resume(SequenceId id);
  bool Ready(const Entry& entry) const;
  void Drop(std::map<SequenceId, Entry>::iterator it);

  const Clock& clock_;
  std::map<SequenceId, Entry> entries_;
  SequenceId next_id_ = 1;
};

}  // namespace engine
