#pragma once
// Delayed and repeating calls addressed by operation name and owned by a scene
// object. Several calls of one name may be pending; due calls fire in due-time
// order, ties in scheduling order. Delays count scaled game seconds.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clock;
class SceneObject;

class TimerScheduler {
 public:
  explicit TimerScheduler(const Clock& clock) : clock_(clock) {}

  // A negative delay counts as 0; a non-finite delay or an empty callback is refused (false).
  bool Invoke(const SceneObject* owner, std::string name, double delay, std::function<void()> fn);
  // First call after `first` seconds, then every `period`; a period of 0 or less
  // (or non-finite) is refused, since it would fire for ever within one frame.
  bool InvokeRepeating(const SceneObject* owner, std::string name, double first, double period,
                       std::function<void()> fn);
  // Every pending call of that name on that owner.
  void CancelInvoke(const SceneObject* owner, std::string_view name);
  // Every pending call of that owner.
  void CancelInvoke(const SceneObject* owner);
  bool IsInvoking(const SceneObject* owner, std::string_view name) const;
  bool IsInvoking(const SceneObject* owner) const;
  std::size_t PendingCount() const { return timers_.size(); }
  // The game time the earliest pending call is due at; +infinity when none is.
  double NextDue() const;
  // Calls fired so far.
  std::uint64_t FiredCount() const { return fired_; }

  // Fires everything due by the clock's game time. A call scheduled from inside
  // this pass waits for the next frame even with delay 0, so a callback that
  // re-schedules itself cannot spin within one frame; a repeating call catches
  // up on every period that fell inside the frame.
  void FireDue();

 private:
  struct Key {
    double due;
    std::uint64_t seq;
    bool operator<(const Key& other) const {
      return due < other.due || (due == other.due && seq < other.seq);
    }
  };
  struct Timer {
    const SceneObject* owner;
    std::string name;
    double period;  // 0: one-shot
    std::uint64_t first_frame;
    std::shared_ptr<const std::function<void()>> fn;
  };

  struct Entry {
    Key key;
    Timer timer;
  };
  void Schedule(double due, Timer timer);
  template <class Pred>
  void EraseIf(Pred pred);
  const Clock& clock_;
  // Latest first, so the next due is at the back: a scene has a few dozen
  // pending calls, and a sorted vector takes one without a node to allocate.
  std::vector<Entry> timers_;
  std::uint64_t next_seq_ = 0;
  std::uint64_t fired_ = 0;
  bool firing_ = false;
};

}  // namespace engine
