/*
 * Keeps pending calls in one vector, latest first, and fires due ones from its back. Invoke and
 * InvokeRepeating check their input and hand a Timer to Schedule; FireDue takes entries out,
 * re-arms repeats through Schedule and runs the callbacks. While firing_ is set, newly added calls
 * are held back until the next frame.
 */
#include "platform/engine/timer_scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "platform/engine/clock.h"

namespace engine {

void TimerScheduler::Schedule(double due, Timer timer) {
  // next_seq_ only grows, so calls due at the same time stay in scheduling order. With dues 5, 3,
  // 1 stored, a new 3 goes between 5 and the old 3, which is nearer the back and fires first.
  const Key key{due, next_seq_++};
  // Before the first entry due earlier (every key is new, so none is equal).
  const auto at = std::lower_bound(timers_.begin(), timers_.end(), key,
                                   [](const Entry& entry, const Key& k) { return k < entry.key; });
  timers_.insert(at, Entry{key, std::move(timer)});
}

bool TimerScheduler::Invoke(const SceneObject* owner, std::string name, double delay,
                            std::function<void()> fn) {
  if (!std::isfinite(delay) || !fn) return false;
  if (delay < 0) delay = 0;
  // Inside a pass the first allowed frame is the next one, so FireDue steps over the call until
  // then even when its due time has come.
  const std::uint64_t first_frame = clock_.FrameCount() + (firing_ ? 1 : 0);
  Schedule(clock_.GameTime() + delay, Timer{owner, std::move(name), 0.0, first_frame,
                                            std::make_shared<const std::function<void()>>(std::move(fn))});
  return true;
}

bool TimerScheduler::InvokeRepeating(const SceneObject* owner, std::string name, double first, double period,
                                     std::function<void()> fn) {
  if (!std::isfinite(first) || !std::isfinite(period) || period <= 0 || !fn) return false;
  if (first < 0) first = 0;
  const std::uint64_t first_frame = clock_.FrameCount() + (firing_ ? 1 : 0);
  Schedule(clock_.GameTime() + first, Timer{owner, std::move(name), period, first_frame,
                                            std::make_shared<const std::function<void()>>(std::move(fn))});
  return true;
}

template <class Pred>
void TimerScheduler::EraseIf(Pred pred) {
  std::erase_if(timers_, [&](const Entry& entry) { return pred(entry.timer); });
}

void TimerScheduler::CancelInvoke(const SceneObject* owner, std::string_view name) {
  EraseIf([&](const Timer& t) { return t.owner == owner && t.name == name; });
}

void TimerScheduler::CancelInvoke(const SceneObject* owner) {
  EraseIf([&](const Timer& t) { return t.owner == owner; });
}

bool TimerScheduler::IsInvoking(const SceneObject* owner, std::string_view name) const {
  return std::ranges::any_of(timers_, [&](const Entry& e) { return e.timer.owner == owner && e.timer.name == name; });
}

bool TimerScheduler::IsInvoking(const SceneObject* owner) const {
  return std::ranges::any_of(timers_, [&](const Entry& e) { return e.timer.owner == owner; });
}

void TimerScheduler::FireDue() {
  // Restores the earlier flag even when a callback throws or calls FireDue itself.
  struct FiringScope {
    bool& flag;
    bool saved;
    explicit FiringScope(bool& f) : flag(f), saved(f) { flag = true; }
    ~FiringScope() { flag = saved; }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;
  } scope(firing_);

  const double now = clock_.GameTime() + Clock::kEpsilon;
  const std::uint64_t frame = clock_.FrameCount();
  for (;;) {
    // Callbacks may add or cancel anything, so look again from the earliest each time.
    std::size_t at = timers_.size();
    while (at > 0 && timers_[at - 1].key.due <= now && timers_[at - 1].timer.first_frame > frame) --at;
    if (at == 0 || timers_[at - 1].key.due > now) return;

    const Key key = timers_[at - 1].key;
    Timer timer = std::move(timers_[at - 1].timer);
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(at - 1));
    // Shares ownership of the callable, which stays alive when the callback cancels its own timer.
    auto fn = timer.fn;
    // Re-arm before the call, so a callback that cancels its own name stops the repeat.
    if (timer.period > 0) {
      timer.first_frame = frame;
      // Counted from the old due time, not from now, so no period is lost: due 1.0 with period 0.5
      // in a pass at 2.1 fires for 1.0, 1.5 and 2.0, then waits at 2.5.
      const double next = key.due + timer.period;
      Schedule(next, std::move(timer));
    }
    ++fired_;
    (*fn)();
  }
}

double TimerScheduler::NextDue() const {
  return timers_.empty() ? std::numeric_limits<double>::infinity() : timers_.back().key.due;
}

}  // namespace engine
