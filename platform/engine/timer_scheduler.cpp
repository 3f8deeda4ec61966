#include "platform/engine/timer_scheduler.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/clock.h"

namespace engine {

void TimerScheduler::Schedule(double due, Timer timer) {
  timers_.emplace(Key{due, next_seq_++}, std::move(timer));
}

bool TimerScheduler::Invoke(const SceneObject* owner, std::string name, double delay,
                            std::function<void()> fn) {
  if (!std::isfinite(delay) || !fn) return false;
  if (delay < 0) delay = 0;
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
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (pred(it->second)) {
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
}

void TimerScheduler::CancelInvoke(const SceneObject* owner, std::string_view name) {
  EraseIf([&](const Timer& t) { return t.owner == owner && t.name == name; });
}

void TimerScheduler::CancelInvoke(const SceneObject* owner) {
  EraseIf([&](const Timer& t) { return t.owner == owner; });
}

bool TimerScheduler::IsInvoking(const SceneObject* owner, std::string_view name) const {
  for (const auto& [key, t] : timers_) {
    if (t.owner == owner && t.name == name) return true;
  }
  return false;
}

bool TimerScheduler::IsInvoking(const SceneObject* owner) const {
  for (const auto& [key, t] : timers_) {
    if (t.owner == owner) return true;
  }
  return false;
}

void TimerScheduler::FireDue() {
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
    // Callbacks may add or cancel anything, so look again from the front each time.
    auto it = timers_.begin();
    while (it != timers_.end() && it->first.due <= now && it->second.first_frame > frame) ++it;
    if (it == timers_.end() || it->first.due > now) return;

    const Key key = it->first;
    Timer timer = std::move(it->second);
    timers_.erase(it);
    auto fn = timer.fn;
    // Re-arm before the call, so a callback that cancels its own name stops the repeat.
    if (timer.period > 0) {
      timer.first_frame = frame;
      const double next = key.due + timer.period;
      Schedule(next, std::move(timer));
    }
    ++fired_;
    (*fn)();
  }
}

double TimerScheduler::NextDue() const {
  return timers_.empty() ? std::numeric_limits<double>::infinity() : timers_.begin()->first.due;
}

}  // namespace engine
