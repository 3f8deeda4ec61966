/*
 * Runs coroutines as sequences that belong to scene objects. Start takes over the handle and runs
 * it to its first wait; an awaiter parks it with a condition, and ResumeDue later continues those
 * whose condition holds. From Start on the entry map owns the frames, and the sequencer frees them
 * through Drop.
 */
#include "platform/engine/sequence.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/clock.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// A condition that already holds lets the coroutine run straight on, without being parked or
// losing a frame.
bool SequenceAwaiter::await_ready() const {
  return condition_.kind == WaitCondition::Kind::kUntil && condition_.until && condition_.until();
}

void SequenceAwaiter::await_suspend(Sequence::Handle handle) {
  auto& promise = handle.promise();
  promise.sequencer->Park(promise.id, std::move(condition_));
}

SequenceAwaiter Wait(double game_seconds) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::kGameTime;
  c.seconds = game_seconds;
  return SequenceAwaiter(std::move(c));
}

SequenceAwaiter WaitUntil(std::function<bool()> condition) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::kUntil;
  c.until = std::move(condition);
  return SequenceAwaiter(std::move(c));
}

SequenceAwaiter NextFrame() {
  return SequenceAwaiter(WaitCondition{});
}

Sequencer::~Sequencer() {
  while (!entries_.empty()) Drop(entries_.begin());
}

void Sequencer::Drop(std::map<SequenceId, Entry>::iterator it) {
  Sequence::Handle handle = it->second.handle;
  entries_.erase(it);
  // Erased first: destructors of the frame's locals may call back in here.
  handle.destroy();
}

SequenceId Sequencer::Start(const SceneObject* owner, Sequence sequence) {
  if (owner == nullptr) return 0;
  Sequence::Handle handle = sequence.Release();
  if (!handle) return 0;
  const SequenceId id = next_id_++;
  // Set before Resume, as the first co_await already reads both to park the sequence.
  handle.promise().sequencer = this;
  handle.promise().id = id;
  entries_.emplace(id, Entry{owner, handle, {}, 0, clock_.FrameCount(), false, false});
  Resume(id);
  return id;
}

void Sequencer::Park(SequenceId id, WaitCondition condition) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Entry& e = it->second;
  if (condition.kind == WaitCondition::Kind::kGameTime) {
    // Counted from the moment of parking: at game time 10, Wait(2.5) falls due at 12.5.
    e.due = clock_.GameTime() + condition.seconds;
  }
  e.condition = std::move(condition);
  e.parked_frame = clock_.FrameCount();
}

void Sequencer::Resume(SequenceId id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  Sequence::Handle handle = it->second.handle;
  // While this is set, StopAll only marks the entry, since destroying a coroutine that is
  // executing is undefined; the mark is acted on after resume returns.
  it->second.running = true;
  try {
    handle.resume();
  } catch (...) {
    auto again = entries_.find(id);
    if (again != entries_.end()) Drop(again);
    throw;
  }
  // Code run by the coroutine may have changed the map, so the entry is looked up afresh.
  auto again = entries_.find(id);
  if (again == entries_.end()) return;
  again->second.running = false;
  if (handle.done() || again->second.stop) Drop(again);
}

bool Sequencer::Ready(const Entry& e) const {
  // A sequence parked in this frame waits for a later one, so even Wait(0) gives up a frame and a
  // loop over NextFrame cannot spin within one pass.
  if (e.running || e.parked_frame >= clock_.FrameCount()) return false;
  switch (e.condition.kind) {
    case WaitCondition::Kind::kGameTime:
      return clock_.GameTime() + Clock::kEpsilon >= e.due;
    case WaitCondition::Kind::kNextFrame:
      return true;
    case WaitCondition::Kind::kUntil:
      return !e.condition.until || e.condition.until();
  }
  return true;
}

void Sequencer::ResumeDue() {
  // Ids only grow: the ones below `end` are the sequences of this pass, and a
  // resumed one may add or drop others, so the walk finds its place again.
  const SequenceId end = next_id_;
  for (auto it = entries_.begin(); it != entries_.end() && it->first < end;) {
    const SequenceId id = it->first;
    if (Ready(it->second)) Resume(id);
    // With ids 3, 5 and 7, if resuming 3 drops 5, upper_bound(3) lands on 7.
    it = entries_.upper_bound(id);
  }
}

// Infinity means there are no sequences; minus infinity means one is running or waits on a frame
// or condition, so no due time can be named. Otherwise the earliest due time wins: 12.5 and 14
// give 12.5.
double Sequencer::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& [id, e] : entries_) {
    if (e.running || e.condition.kind != WaitCondition::Kind::kGameTime) {
      return -std::numeric_limits<double>::infinity();
    }
    due = std::min(due, e.due);
  }
  return due;
}

std::size_t Sequencer::CountFor(const SceneObject* owner) const {
  std::size_t n = 0;
  for (const auto& [id, e] : entries_) n += e.owner == owner ? 1 : 0;
  return n;
}

void Sequencer::StopAll(const SceneObject* owner) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->second.owner == owner) {
      if (it->second.running) {
        it->second.stop = true;
      } else {
        Drop(it);
        // A frame's destructors may have changed the map: start over.
        next = entries_.begin();
      }
    }
    it = next;
  }
}

}  // namespace engine
