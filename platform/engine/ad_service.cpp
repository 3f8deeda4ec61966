/*
 * Stands in for a video with a single named timer. Show stores the handler, and a stored handler
 * is itself the showing state. The timer or CloseEarly then leads to Answer, which clears that
 * state and passes on the result.
 */
#include "platform/engine/ad_service.h"

#include <utility>

#include "platform/engine/game.h"
#include "platform/engine/timer_scheduler.h"

namespace engine {

std::optional<AdSettings::Mode> ParseAdMode(std::string_view text) {
  if (text == "works") return AdSettings::Mode::kWorks;
  if (text == "fails") return AdSettings::Mode::kFails;
  if (text == "not-ready") return AdSettings::Mode::kNotReady;
  return std::nullopt;
}

AdService::AdService(Game& game) : timers_(game.Timers()) {}

void AdService::Initialize(std::string game_id) {
  settings_.game_id = std::move(game_id);
  initialized_ = true;
}

bool AdService::IsReady(std::string_view /*placement*/) const {
  return initialized_ && settings_.mode != AdSettings::Mode::kNotReady && !Showing();
}

// An empty handler, or a call while a video shows, is dropped without an answer.
void AdService::Show(std::string_view placement, std::function<void(AdResult)> handler) {
  if (!handler || Showing()) return;
  if (!IsReady(placement) || settings_.mode == AdSettings::Mode::kFails) {
    handler(AdResult::kFailed);
    return;
  }
  handler_ = std::move(handler);
  timers_.Invoke(nullptr, std::string(kTimer), settings_.placeholder_seconds, [this] { Answer(AdResult::kFinished); });
}

void AdService::CloseEarly() {
  if (!Showing()) return;
  // Cancelled before answering, because the handler may call Show, which starts a timer of the
  // same name.
  timers_.CancelInvoke(nullptr, kTimer);
  Answer(AdResult::kSkipped);
}

void AdService::Answer(AdResult result) {
  // The handler may show the next video.
  std::function<void(AdResult)> handler = std::move(handler_);
  // A moved-from function has no specified content; clearing it makes Showing() false, so a Show
  // from inside the handler is accepted.
  handler_ = nullptr;
  if (handler) handler(result);
}

}  // namespace engine
