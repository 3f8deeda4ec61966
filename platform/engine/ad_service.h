#pragma once
// Rewarded videos, our own seam: initialize with a game id, ask whether a
// placement is ready, show it with a handler that gets finished, skipped or
// failed. The local service shows a placeholder for a set game time instead of
// a video: watched through it answers finished, closed early skipped. Nothing
// reaches a network.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Game;
class TimerScheduler;

enum class AdResult { kFinished, kSkipped, kFailed };

// How the local service behaves (a setting, and a command-line option for the modes).
struct AdSettings {
  enum class Mode { kWorks, kFails, kNotReady };
  std::string game_id = "local";
  Mode mode = Mode::kWorks;
  double placeholder_seconds = 5;
};

// "works", "fails" or "not-ready" (the setting "ad_mode" and the option --ads).
std::optional<AdSettings::Mode> ParseAdMode(std::string_view text);

class AdService {
 public:
  static constexpr std::string_view kTimer = "AdPlaceholder";

  explicit AdService(TimerScheduler& timers, AdSettings settings = {}) : timers_(timers), settings_(std::move(settings)) {}
  // The game's service: the game's timers and the default settings.
  explicit AdService(Game& game);

  void Initialize(std::string game_id);
  // Ready once initialized, unless the settings say it is never ready.
  bool IsReady(std::string_view placement) const;
  // Failing: the handler hears failed at once. Otherwise the placeholder shows
  // for the set game time and the handler hears finished; one video at a time.
  void Show(std::string_view placement, std::function<void(AdResult)> handler);
  bool Showing() const { return static_cast<bool>(handler_); }
  // The placeholder closed before its time: skipped.
  void CloseEarly();

  const AdSettings& Settings() const { return settings_; }
  void SetSettings(AdSettings settings) { settings_ = std::move(settings); }

 private:
  void Answer(AdResult result);

  TimerScheduler& timers_;
  AdSettings settings_;
  bool initialized_ = false;
  std::function<void(AdResult)> handler_;
};

}  // namespace engine
