/*
 * Holds the text arguments of backend calls to their size bounds, first by walking the whole call
 * table and then through a logged-in client. The walk builds requests with a single filled text,
 * so a refusal points to that parameter. The client case shows what a refused login does to a
 * session that was already open.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/call_dispatch.h"
#include "platform/backend/call_spec.h"
#include "platform/backend/param.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// A request of the call whose text at `index` is `text`, its other texts empty.
CallRequest WithText(const CallSpec& spec, std::size_t index, const std::string& text, const Param& fields) {
  std::array<CallArg, kMaxCallParams> args{};
  for (std::size_t i = 0; i < spec.param_count; ++i) {
    if (spec.params[i].kind == ParamKind::kText) {
      // The view and the pointer below borrow the caller's objects, so both must outlive the
      // request.
      args[i] = i == index ? std::string_view(text) : std::string_view();
    } else {
      args[i] = &fields;
    }
  }
  return CallRequest(spec, args);
}

TEST(CallListTest, EveryTextIsHeldToItsBoundAndALoginRefusalTellsNothing) {
  const Param fields;
  for (const CallSpec& spec : kCallSpecs) {
    // Comparing addresses also proves names unique: a second entry with the same name could not be
    // found as itself.
    EXPECT_EQ(FindCall(spec.name), &spec);
    for (std::size_t i = 0; i < spec.param_count; ++i) {
      if (spec.params[i].kind != ParamKind::kText) continue;
      ASSERT_GT(spec.params[i].max_bytes, 0u) << spec.name;
      const std::string at_bound(spec.params[i].max_bytes, 'a');
      const std::string over(spec.params[i].max_bytes + 1, 'a');
      EXPECT_FALSE(CheckBounds(WithText(spec, i, at_bound, fields))) << spec.name << " " << spec.params[i].name;
      auto refused = CheckBounds(WithText(spec, i, over, fields));
      ASSERT_TRUE(refused) << spec.name << " " << spec.params[i].name;
      // An overlong text in a call that opens a session gets the 401 of a failed login, not a 400
      // that would reveal the bound.
      EXPECT_EQ(refused->status_code, spec.session == SessionUse::kOpens ? "401" : "400") << spec.name;
    }
  }
  EXPECT_EQ(FindCall("DropDatabase"), nullptr);
}

class CallDispatchTest : public OverBothClients<BackendTest> {};
BACKEND_ON_BOTH_CLIENTS(CallDispatchTest);

TEST_P(CallDispatchTest, ALoginRefusedByItsBoundsLogsTheDeviceOut) {
  auto client = Player("hero");
  // One byte over the bound, and the session opened by Player is still lost.
  Reply refused = client->CustomLogin("hero", std::string(kMaxPasswordBytes + 1, 'p'), "");
  EXPECT_EQ(refused.status_code, "401");
  EXPECT_FALSE(LoggedIn(*client));
  EXPECT_EQ(client->GetUserInfo().status_code, "401");
}

}  // namespace
}  // namespace backend::testing
