/*
 * Turns parameter changes and triggers into timed clips. A changed value has the cues checked
 * again in OnValueChanged, while a trigger goes straight to Play; both rely on one named timer of
 * the owner, which calls End. current_ is the clip chosen and running_ tells whether it has yet to
 * end. played_ and mark_ hold its progress, so that a speed change can bank the time so far and
 * schedule the rest.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game.h"
#include "platform/engine/scene_object.h"

namespace engine {

Animator::Animator(std::string name)
    : Widget(std::move(name)), timer_name_("Animator/" + Name()), self_(std::make_shared<Animator*>(this)) {}

Animator::~Animator() { *self_ = nullptr; }

int Animator::GetInteger(std::string_view name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// The trigger is recorded even if no clip waits for it. The first clip cued by it starts from 0,
// replacing whatever runs, itself included.
void Animator::SetTrigger(std::string name) {
  triggers_.push_back(std::move(name));
  const std::string& fired = triggers_.back();
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    const ClipCue& cue = clips_[i].cue;
    if (cue.kind == ClipCue::Kind::kTrigger && cue.parameter == fired) {
      Play(static_cast<int>(i));
      return;
    }
  }
}

void Animator::SetInteger(const std::string& name, int value) {
  integers_[name] = value;
  OnValueChanged();
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  OnValueChanged();
}

void Animator::AddClip(std::string name, double length, ClipCue cue, std::function<void()> on_end) {
  clips_.push_back({std::move(name), std::max(length, 0.0), std::move(cue), std::move(on_end)});
  // A cue may hold already: an integer never set reads 0, so a clip cued by 0 can start as soon as
  // it is added.
  OnValueChanged();
}

bool Animator::Holds(const ClipCue& cue) const {
  switch (cue.kind) {
    case ClipCue::Kind::kInteger:
      return GetInteger(cue.parameter) == cue.value;
    case ClipCue::Kind::kBool:
      return GetBool(cue.parameter) == (cue.value != 0);
    case ClipCue::Kind::kTrigger:
      // A trigger leaves no lasting value, so WantedValueClip never picks a trigger clip.
      return false;
  }
  return false;
}

int Animator::WantedValueClip() const {
  for (std::size_t i = 0; i < clips_.size(); ++i) {
    if (Holds(clips_[i].cue)) return static_cast<int>(i);
  }
  return -1;
}

// A value clip plays while its cue holds and is left when it stops holding;
// a trigger clip plays out unless a value cue takes over.
void Animator::OnValueChanged() {
  const int wanted = WantedValueClip();
  // A value clip that has ended stays current, so it does not replay while its cue holds. The cue
  // must drop, or another clip take over, before it can start again.
  if (wanted == current_) return;
  const bool trigger_running =
      current_ >= 0 && running_ && clips_[static_cast<std::size_t>(current_)].cue.kind == ClipCue::Kind::kTrigger;
  if (wanted < 0 && trigger_running) return;
  if (wanted < 0) {
    Stop();
  } else {
    Play(wanted);
  }
}

double Animator::Now() const { return owner_ == nullptr ? 0 : owner_->GetGame().GameTime(); }

void Animator::Play(int clip) {
  // Stopping first cancels the old clip's timer, which would otherwise end the new clip early.
  Stop();
  current_ = clip;
  running_ = true;
  played_ = 0;
  mark_ = Now();
  ScheduleEnd();
}

void Animator::Stop() {
  if (owner_ != nullptr) owner_->CancelInvoke(timer_name_);
  current_ = -1;
  running_ = false;
  played_ = 0;
}

void Animator::ScheduleEnd() {
  // At speed 0 there is no end to schedule, and the division below would fail; SetSpeed schedules
  // again once the speed rises.
  if (owner_ == nullptr || !running_ || speed_ <= 0) return;
  owner_->CancelInvoke(timer_name_);
  const double left = clips_[static_cast<std::size_t>(current_)].length - played_;
  std::weak_ptr<Animator*> self = self_;
  // Animation time left is turned into game time: length 10 with 4 played at speed 2 ends in 3
  // seconds. The callback holds only a weak pointer, so it does nothing once the animator is gone.
  owner_->Invoke(timer_name_, std::max(left, 0.0) / speed_, [self] {
    if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->End();
  });
}

void Animator::End() {
  if (!running_) return;
  // Cleared before the end event, so that a clip started by the handler is not marked as ended
  // afterwards.
  running_ = false;
  // The handler may call AddClip, which can reallocate clips_ and leave this reference dangling;
  // the function is therefore copied before it is called.
  const Clip& clip = clips_[static_cast<std::size_t>(current_)];
  played_ = clip.length;
  // The end event may change parameters and start the next clip.
  const std::function<void()> on_end = clip.on_end;
  if (on_end) Dispatch(on_end);
}

void Animator::SetSpeed(double speed) {
  if (!std::isfinite(speed)) return;
  speed = std::max(speed, 0.0);
  if (running_) {
    const double now = Now();
    // The time since mark_ is counted at the old speed, before speed_ changes: 3 seconds at speed
    // 2 add 6.
    played_ += (now - mark_) * speed_;
    mark_ = now;
  }
  speed_ = speed;
  ScheduleEnd();
  // ScheduleEnd returns early at speed 0 and leaves the earlier timer pending, so it is cancelled
  // here.
  if (speed_ <= 0 && owner_ != nullptr) owner_->CancelInvoke(timer_name_);
}

std::string_view Animator::PlayingClip() const {
  return running_ ? std::string_view(clips_[static_cast<std::size_t>(current_)].name) : std::string_view();
}

double Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  const Clip& clip = clips_[static_cast<std::size_t>(current_)];
  // An ended clip reports 1. A running clip of length 0 reports 0, which avoids dividing by zero.
  if (!running_ || clip.length <= 0) return running_ ? 0 : 1;
  const double played = played_ + (Now() - mark_) * speed_;
  return std::clamp(played / clip.length, 0.0, 1.0);
}

std::string Animator::DescribeState() const {
  std::string out;
  auto add = [&out](const std::string& part) {
    if (!out.empty()) out += ' ';
    out += part;
  };
  if (!triggers_.empty()) add("last=" + triggers_.back());
  for (const auto& [name, value] : integers_) add(name + "=" + std::to_string(value));
  for (const auto& [name, value] : bools_) add(name + (value ? "=true" : "=false"));
  if (running_) add("playing=" + std::string(PlayingClip()));
  return out;
}

}  // namespace engine
