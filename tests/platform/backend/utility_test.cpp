/*
 * Changes the status, version and clock on the service side and checks that the client's next call
 * reports the new value.
 */
#include <gtest/gtest.h>

#include "platform/backend/service_error.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

class UtilityTest : public OverBothClients<BackendTest> {};
BACKEND_ON_BOTH_CLIENTS(UtilityTest);

TEST_P(UtilityTest, StatusAndVersionAreTheOperatorsAndNeedNoLogin) {
  auto client = NewClient();
  ASSERT_TRUE(client->Initialize().success);
  // Nothing has been set yet, so these are the service's defaults.
  EXPECT_EQ(client->GetServerStatus().body["serverStatus"], "0");
  EXPECT_EQ(client->GetLatestVersion().body["version"], "1.0");
  Service().SetServerStatus("2");
  Service().SetLatestVersion("1.0.7");
  EXPECT_EQ(client->GetServerStatus().body["serverStatus"], "2");
  EXPECT_EQ(client->GetLatestVersion().body["version"], "1.0.7");
  // An empty version is refused with an exception.
  EXPECT_THROW(Service().SetLatestVersion(""), ServiceError);
}

TEST_P(UtilityTest, ServerTimeFollowsTheServerClock) {
  auto client = NewClient();
  struct Case {
    TimePoint time;
    const char* text;
  };
  // Milliseconds are written with three digits even when zero; the other cases sit on the last
  // second of a year and on a leap day.
  const Case cases[] = {
      {UtcTime(2024, 5, 1, 10, 0, 0) + std::chrono::milliseconds(123), "2024-05-01T10:00:00.123Z"},
      {UtcTime(2024, 12, 31, 23, 59, 59), "2024-12-31T23:59:59.000Z"},
      {UtcTime(2028, 2, 29, 0, 0, 0), "2028-02-29T00:00:00.000Z"},
  };
  for (const auto& c : cases) {
    clock_->Set(c.time);
    EXPECT_EQ(client->GetServerTime().body["utcTime"], c.text);
  }
}

}  // namespace
}  // namespace backend::testing
