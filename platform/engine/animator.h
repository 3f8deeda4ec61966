#pragma once
// An animation controller as the game sees it: it records the triggers fired
// (in order) and the whole-number and yes/no values set by name; front ends
// play them. Clips give it timing: a clip is cued by a value (an integer or
// boolean parameter holding a value) or by a trigger, lasts a set length of
// animation time, runs at the animator's speed in scaled game time and calls
// its end event when it runs out. The timing runs on the timers of the scene
// object that drives the animator, so a clip dies with it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

class SceneObject;

// What starts a clip: an integer parameter equal to a value, a boolean one
// holding a value, or a trigger fired.
struct ClipCue {
  enum class Kind { kInteger, kBool, kTrigger };
  Kind kind = Kind::kTrigger;
  std::string parameter;
  int value = 0;

  static ClipCue OnInteger(std::string parameter, int value) { return {Kind::kInteger, std::move(parameter), value}; }
  static ClipCue OnBool(std::string parameter, bool value) {
    return {Kind::kBool, std::move(parameter), value ? 1 : 0};
  }
  static ClipCue OnTrigger(std::string trigger) { return {Kind::kTrigger, std::move(trigger), 0}; }
};

class Animator : public Widget {
 public:
  explicit Animator(std::string name);
  ~Animator() override;
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  std::string_view Kind() const override { return "Animator"; }
  std::string DescribeState() const override;

  void SetTrigger(std::string name);
  const std::vector<std::string>& Triggers() const { return triggers_; }
  void ClearTriggers() { triggers_.clear(); }

  void SetInteger(const std::string& name, int value);
  // 0 for a value never set.
  int GetInteger(std::string_view name) const;
  void SetBool(const std::string& name, bool value);
  // False for a value never set.
  bool GetBool(std::string_view name) const;

  // ---- Timing ------------------------------------------------------------------
  // The object whose timers run the clips (the panel's manager). Without one
  // clips start and stop with their cues but never end.
  void DriveBy(SceneObject& owner) { owner_ = &owner; }
  // A clip of `length` animation seconds; several value cues may hold at once,
  // the first added wins. The end event may set parameters itself.
  void AddClip(std::string name, double length, ClipCue cue, std::function<void()> on_end = {});
  // Animation seconds per game second; 0 holds the clip where it is. A clip
  // already running keeps what it has played and runs on at the new speed.
  void SetSpeed(double speed);
  double Speed() const { return speed_; }
  // The clip running now ("" when none, or when it has ended).
  std::string_view PlayingClip() const;
  // How far the running clip is, 0 to 1 of its length.
  double NormalizedTime() const;

 private:
  struct Clip {
    std::string name;
    double length;
    ClipCue cue;
    std::function<void()> on_end;
  };

  bool Holds(const ClipCue& cue) const;
  int WantedValueClip() const;
  void OnValueChanged();
  void Play(int clip);
  void Stop();
  double Now() const;
  void ScheduleEnd();
  void End();

  std::vector<std::string> triggers_;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::vector<Clip> clips_;
  SceneObject* owner_ = nullptr;
  double speed_ = 1.0;
  int current_ = -1;     // clip cued now, -1 none
  bool running_ = false;  // it has not ended yet
  double played_ = 0;     // animation seconds played up to mark_
  double mark_ = 0;       // game time of the last speed change or start
  std::string timer_name_;
  // Lets a pending end find out that the animator went away first.
  std::shared_ptr<Animator*> self_;
};

}  // namespace engine
