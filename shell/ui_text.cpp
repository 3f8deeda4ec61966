/*
 * Looks a caption up under its prefixed key in the running game's term service, and falls back to
 * the bare key without a game or service.
 */
#include "shell/ui_text.h"

#include "platform/engine/game.h"
#include "shell/localization_manage.h"
#include "shell/localization_terms.h"

namespace game {

std::string UiText(std::string_view key) {
  const std::string full = "UI/" + std::string(key);
  const engine::Game* game = engine::Game::TryCurrent();
  const auto* terms = game != nullptr ? game->FindService<LocalizationTerms>() : nullptr;
  if (terms == nullptr) return std::string(key);
  return terms->Find(full, LocalizationManage::LanguageNumber()).value_or(std::string(key));
}

}  // namespace game
