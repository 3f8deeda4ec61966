/*
 * Loads the notice and event boards from the backend when the system starts and fills the prepared
 * rows. Each loader hides its rows, makes its call through Ask, and refreshes one row per entry in
 * reply order; entries beyond the number of rows are dropped. The rows have to be in NoticeObj and
 * EventObj beforehand, since with none the loops stop at once. Title, Date, Author, info and url
 * hold the last entry taken, not a list.
 */
#include "economy/rewards/notice_system.h"

#include <exception>
#include <optional>

#include "core/date_time.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/local_clock.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr std::string_view kNoticeFailed = "공지사항 불러오기 실패";

// The board's entries; none for a failed call.
std::optional<backend::Reply> Ask(backend::Reply (backend::BackendClient::*call)()) {
  backend::BackendClient& client = BackendLink::Client(engine::Game::Current());
  // An exception and an unsuccessful reply end the same way, as no value, so callers have one
  // failure to check.
  try {
    backend::Reply reply = (client.*call)();
    if (reply.success) return reply;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// A service time as the device shows it, in its own zone; none for a text that is no time.
std::optional<std::string> LocalDateText(const std::optional<std::string>& iso) {
  const auto utc = iso ? core::DateTime::ParseIso8601(*iso) : std::nullopt;
  if (!utc) return std::nullopt;
  return engine::CurrentService<LocalClock>().ToLocal(*utc).ToString();
}

}  // namespace

void NoticeSystem::Start() {
  ShowNoticeList();
  ShowEventList();
}

void NoticeSystem::ShowNoticeList() {
  // Hidden before the call, so a failed one leaves an empty board instead of old entries.
  for (auto& slot : NoticeObj) slot->Hide();
  const auto reply = Ask(&backend::BackendClient::GetNoticeList);
  if (!reply) return;
  std::size_t i = 0;
  for (const backend::Json& row : reply->Rows()) {
    if (i >= NoticeObj.size()) break;
    const auto title = backend::ReadText(row, "title");
    const auto date = backend::ReadText(row, "postingDate");
    const auto author = backend::ReadText(row, "author");
    const auto content = backend::ReadText(row, "content");
    // The date is required though the row does not show it. Rows filled before a bad entry stay
    // visible, and later entries are not read.
    if (!title || !date || !author || !content) {
      UIManager::Toast(kNoticeFailed, false);
      return;
    }
    Title = *title;
    Date = *date;
    Author = *author;
    info = *content;
    // The link is optional: an empty one becomes the fan page in BoardSlot::Show.
    url = backend::ReadText(row, "linkUrl").value_or("");
    NoticeObj[i++]->Refresh(Title, Author, info, url);
  }
}

// The event board says nothing of an entry it cannot read: it stays as far as it was filled.
void NoticeSystem::ShowEventList() {
  for (auto& slot : EventObj) slot->Hide();
  const auto reply = Ask(&backend::BackendClient::GetEventList);
  if (!reply) return;
  std::size_t i = 0;
  for (const backend::Json& row : reply->Rows()) {
    if (i >= EventObj.size()) break;
    const auto title = backend::ReadText(row, "title");
    const auto from = LocalDateText(backend::ReadText(row, "postingDate"));
    const auto until = LocalDateText(backend::ReadText(row, "endDate"));
    const auto content = backend::ReadText(row, "content");
    // A date that does not parse counts as missing here, unlike on the notice board, where the raw
    // text is enough.
    if (!title || !from || !until || !content) return;
    Title = *title;
    Date = *from + " ~ " + *until;
    info = *content;
    EventObj[i++]->Refresh(Title, Date, info, FanPageUrl());
  }
}

}  // namespace game
