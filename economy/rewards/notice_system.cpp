#include "economy/rewards/notice_system.h"

#include <exception>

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
  try {
    backend::Reply reply = (client.*call)();
    if (reply.success) return reply;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string Required(const backend::Json& row, std::string_view name) {
  auto text = backend::ReadText(row, name);
  if (!text) throw std::runtime_error("the entry has no " + std::string(name));
  return *text;
}

// A service time as the device shows it, in its own zone.
std::string LocalDateText(const std::string& iso) {
  const auto utc = core::DateTime::ParseIso8601(iso);
  if (!utc) throw std::runtime_error("not a date: " + iso);
  return engine::CurrentService<LocalClock>().ToLocal(*utc).ToString();
}

}  // namespace

void NoticeSystem::Start() {
  ShowNoticeList();
  ShowEventList();
}

void NoticeSystem::ShowNoticeList() {
  for (auto& slot : NoticeObj) slot->Hide();
  const auto reply = Ask(&backend::BackendClient::GetNoticeList);
  if (!reply) return;
  try {
    std::size_t i = 0;
    for (const backend::Json& row : reply->Rows()) {
      if (i >= NoticeObj.size()) break;
      Title = Required(row, "title");
      Date = Required(row, "postingDate");
      Author = Required(row, "author");
      info = Required(row, "content");
      url = backend::ReadText(row, "linkUrl").value_or("");
      NoticeObj[i++]->Refresh(Title, Author, info, url);
    }
  } catch (const std::exception&) {
    UIManager::Toast(kNoticeFailed, false);
  }
}

void NoticeSystem::ShowEventList() {
  for (auto& slot : EventObj) slot->Hide();
  const auto reply = Ask(&backend::BackendClient::GetEventList);
  if (!reply) return;
  try {
    std::size_t i = 0;
    for (const backend::Json& row : reply->Rows()) {
      if (i >= EventObj.size()) break;
      Title = Required(row, "title");
      Date = LocalDateText(Required(row, "postingDate")) + " ~ " + LocalDateText(Required(row, "endDate"));
      info = Required(row, "content");
      EventObj[i++]->Refresh(Title, Date, info, FanPageUrl());
    }
  } catch (const std::exception&) {
    // The event board says nothing: it stays as far as it was filled.
  }
}

}  // namespace game
