#pragma once
// A notice and an event on a data folder's service, as the operator tool
// publishes them.
#include <filesystem>

#include "platform/backend/database_path.h"
#include "platform/backend/embedded_service.h"
#include "shell/game_setup.h"

namespace app_test {

inline void SeedBoards(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  backend::ServiceOptions options;
  game::AddServerRules(options);
  auto service = backend::EmbeddedService::Open(backend::DatabasePathIn(dir).string(), std::move(options));
  service->PublishNotice({"", "정기 점검 안내", "목요일 오전 점검이 있습니다.\n점검 중에는 접속할 수 없습니다.", "운영자",
                          std::nullopt, 0, 0});
  service->PublishEvent({"", "주말 경험치 이벤트", "주말 동안 경험치가 두 배입니다.", "", std::nullopt, 0, 0}, 3);
}

}  // namespace app_test
