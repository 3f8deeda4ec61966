#pragma once
// The two clocks of a game: real time (frames) and scaled game time (every
// delay, repeat and wait). Nothing here reads the wall clock: the app or a test
// says how much real time each frame took.

#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr int kDefaultFrameRate = 60;
  // Times within this much of each other count as equal, so a delay of 1.0
  // is due after sixty frames of 1/60 s despite rounding.
  static constexpr double kEpsilon = 1e-7;

  double RealTime() const { return static_cast<double>(real_time_); }
  double GameTime() const { return static_cast<double>(game_time_); }
  // Real and game seconds of the frame now running (or the last one).
  double UnscaledDeltaTime() const { return real_dt_; }
  double DeltaTime() const { return game_dt_; }
  std::uint64_t FrameCount() const { return frames_; }

  double TimeScale() const { return time_scale_; }
  // A negative or non-finite scale is refused (false): game time never runs backwards.
  bool SetTimeScale(double scale);

  int TargetFrameRate() const { return frame_rate_; }
  // A rate of 0 or less means the default (60).
  void SetTargetFrameRate(int frames_per_second) {
    frame_rate_ = frames_per_second > 0 ? frames_per_second : kDefaultFrameRate;
  }
  double FrameSeconds() const { return 1.0 / frame_rate_; }

  // Moves both clocks by one frame of `real_seconds` (negative counts as 0).
  // Inline: the stepping loops move the clocks alone over idle frames.
  void Advance(double real_seconds) {
    if (!(real_seconds > 0)) real_seconds = 0;
    real_dt_ = real_seconds;
    game_dt_ = real_seconds * time_scale_;
    real_time_ += real_dt_;
    game_time_ += game_dt_;
    ++frames_;
  }
  // As Advance, but the frame's game time is given; real time follows the scale.
  void AdvanceGameFrame(double game_seconds);

  // Where a run of idle frames must stop: before a frame would come within a
  // frame (and kEpsilon) of a target, and before one ends within kEpsilon of
  // a due time.
  struct IdleLimits {
    double game_target;
    double real_target;
    double game_due;
    double real_due;
    std::uint64_t max_frames;
  };
  // Frames of `real_seconds` inside the limits, the same sums as that many
  // Advance calls but only the sums: how a stepping loop passes over a quiet
  // stretch. Returns the frames advanced.
  std::uint64_t AdvanceIdle(double real_seconds, const IdleLimits& limits) {
    if (!(real_seconds > 0)) return 0;
    const double game_seconds = real_seconds * time_scale_;
    long double real = real_time_;
    long double game = game_time_;
    std::uint64_t n = 0;
    while (n < limits.max_frames && game_seconds + kEpsilon < limits.game_target - static_cast<double>(game) &&
           real_seconds + kEpsilon < limits.real_target - static_cast<double>(real)) {
      const long double next_real = real + real_seconds;
      const long double next_game = game + game_seconds;
      if (!(static_cast<double>(next_game) + kEpsilon < limits.game_due &&
            static_cast<double>(next_real) + kEpsilon < limits.real_due)) {
        break;
      }
      real = next_real;
      game = next_game;
      ++n;
    }
    if (n == 0) return 0;
    real_time_ = real;
    game_time_ = game;
    real_dt_ = real_seconds;
    game_dt_ = game_seconds;
    frames_ += n;
    return n;
  }

 private:
  // Long double keeps the sum of 100 000 small frames well inside kEpsilon.
  long double real_time_ = 0;
  long double game_time_ = 0;
  double real_dt_ = 0;
  double game_dt_ = 0;
  double time_scale_ = 1.0;
  int frame_rate_ = kDefaultFrameRate;
  std::uint64_t frames_ = 0;
};

}  // namespace engine
