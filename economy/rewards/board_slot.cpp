/*
 * Fills and hides the rows of the notice and event boards and hands a row's entry to the shared
 * detail view. NoticeSlot and EventSlot differ in which text widget takes the second line; both go
 * through BoardSlot::Show, which keeps Info and Url for BtOpenInfo. A widget pointer that is null
 * is skipped.
 */
#include "economy/rewards/board_slot.h"

#include "platform/engine/game.h"
#include "shell/game_settings.h"

namespace game {

// Without a current game or a registered GameSettings, the address comes from a
// default-constructed GameSettings.
std::string FanPageUrl() {
  const engine::Game* game = engine::Game::TryCurrent();
  const GameSettings* settings = game == nullptr ? nullptr : game->FindService<GameSettings>();
  return settings != nullptr ? settings->fan_page_url : GameSettings{}.fan_page_url;
}

void BoardSlot::Hide() {
  if (root != nullptr) root->SetActive(false);
}

bool BoardSlot::Shown() const { return root != nullptr && root->ActiveSelf(); }

void BoardSlot::Show(std::string_view title, engine::Text* second, std::string_view line, std::string_view info,
                     std::string_view url) {
  if (Title != nullptr) Title->SetText(std::string(title));
  if (second != nullptr) second->SetText(std::string(line));
  Info = std::string(info);
  Url = url.empty() ? FanPageUrl() : std::string(url);
  if (root != nullptr) root->SetActive(true);
}

void BoardSlot::BtOpenInfo() const {
  if (InfoPanel == nullptr) return;
  // Title is read back from its widget, as the row keeps no copy of it.
  InfoPanel->Refresh(Title != nullptr ? Title->GetText() : std::string(), Info, Url);
}

void NoticeSlot::Refresh(std::string_view title, std::string_view author, std::string_view info,
                         std::string_view url) {
  Show(title, Author, author, info, url);
}

void EventSlot::Refresh(std::string_view title, std::string_view date, std::string_view info, std::string_view url) {
  Show(title, Date, date, info, url);
}

}  // namespace game
