/*
 * Connects the preference store to the toasts. A flush listener reports each failed write at once,
 * while damage found at load waits in a frame hook until a UIManager exists.
 */
#include "shell/local_save_notices.h"

#include <memory>
#include <string>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr std::string_view kNoticeHook = "shell.local_store_notice";

std::string_view LoadNotice(engine::PrefsLoadOutcome outcome) {
  switch (outcome) {
    case engine::PrefsLoadOutcome::kPrevious:
      return kLocalStoreFromBackup;
    case engine::PrefsLoadOutcome::kLost:
      return kLocalStoreLost;
    case engine::PrefsLoadOutcome::kRead:
      break;
  }
  // Empty stands for a normal read; the installer then returns before adding a hook.
  return {};
}

}  // namespace

void InstallLocalSaveNotices(engine::Game& game) {
  engine::Prefs& prefs = game.Service<engine::Prefs>();
  prefs.SetFlushListener([](bool ok) {
    if (!ok) UIManager::Toast(kLocalSaveFailed, false);
  });
  engine::InstallPrefsAutoFlush(game);
  const std::string_view notice = LoadNotice(prefs.Storage().LastLoad());
  if (notice.empty()) return;
  // Shared, not captured by value: the frame may run a copy of the hook.
  auto shown = std::make_shared<bool>(false);
  game.AddFrameHook(
      std::string(kNoticeHook),
      [notice, shown] {
        if (*shown || UIManager::TryInstance() == nullptr) return;
        *shown = true;
        UIManager::Toast(notice, false);
      },
      [shown] {
        // Answers kNow just while the notice is unshown and a UIManager exists, so a waiting or
        // finished hook asks for no frame.
        return !*shown && UIManager::TryInstance() != nullptr ? engine::Game::kNow : engine::Game::kNever;
      });
}

}  // namespace game
