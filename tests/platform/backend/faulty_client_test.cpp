/*
 * Checks a client wrapper that passes calls on to a real client and spoils chosen ones on the way.
 * A fault is injected under the name of a call and can refuse it, throw, or let it through and
 * lose the reply. The tests tell these apart by reading the stored row through the wrapped client,
 * which no fault touches. Faults for the same call queue up and are used in the order they were
 * injected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/async_caller.h"
#include "platform/backend/faulty_client.h"
#include "platform/backend/manual_executor.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// The row starts with n at 1, so a stored 1 means the update was not applied and a new number
// means it was.
class FaultyClientTest : public BackendTest {
 protected:
  void SetUp() override {
    inner_ = Player("hero");
    faulty_ = std::make_unique<FaultyClient>(*inner_);
    row_ = inner_->Insert("character", Param().Add("n", 1)).body["inDate"];
  }
  // Reads past the wrapper, so the check neither uses up a fault nor adds to the call counts.
  std::optional<std::int64_t> StoredN() {
    return ReadInt(inner_->GetMyPrivateRows("character").Rows()[0], "n");
  }

  std::unique_ptr<BackendClient> inner_;
  // Declared after inner_ so that it is destroyed first, as it is built on a reference to that
  // client.
  std::unique_ptr<FaultyClient> faulty_;
  std::string row_;
};

TEST_F(FaultyClientTest, AFailedCallAnswersTheChosenStatusAndIsNotApplied) {
  faulty_->Inject("Update", Fault::Fail("429", "TooManyRequestException"));
  Reply reply = faulty_->Update("character", row_, Param().Add("n", 2));
  EXPECT_FALSE(reply.success);
  EXPECT_EQ(reply.status_code, "429");
  EXPECT_EQ(reply.error_code, "TooManyRequestException");
  EXPECT_EQ(StoredN(), 1);
  // One hit only: the next call goes through.
  EXPECT_TRUE(faulty_->Update("character", row_, Param().Add("n", 3)).success);
  EXPECT_EQ(StoredN(), 3);
}

TEST_F(FaultyClientTest, AThrowingCallIsNotApplied) {
  faulty_->Inject("Update", Fault::Throw("socket closed"));
  EXPECT_THROW(faulty_->Update("character", row_, Param().Add("n", 2)), ClientError);
  EXPECT_EQ(StoredN(), 1);
}

TEST_F(FaultyClientTest, ALostReplyIsAppliedButReportedAsFailed) {
  faulty_->Inject("Update", Fault::LoseReply());
  // The one fault where reply and storage disagree: the caller sees 408 while the row already
  // holds 2. Code that simply repeats a failed call would apply it twice.
  Reply reply = faulty_->Update("character", row_, Param().Add("n", 2));
  EXPECT_FALSE(reply.success);
  EXPECT_EQ(reply.status_code, "408");
  EXPECT_EQ(StoredN(), 2);
}

TEST_F(FaultyClientTest, FaultsHitOnlyTheirCallInOrderForTheirCount) {
  faulty_->Inject("GetServerTime", Fault::Fail("500").Times(2));
  faulty_->Inject("GetServerTime", Fault::Fail("404"));
  EXPECT_TRUE(faulty_->GetServerStatus().success);  // another call is untouched
  std::vector<std::string> statuses;
  statuses.reserve(4);
  for (int i = 0; i < 4; ++i) statuses.push_back(faulty_->GetServerTime().status_code);
  // The first fault covers two calls, the second covers the third call, and the fourth reaches the
  // service. All four are counted, failed or not.
  EXPECT_EQ(statuses, (std::vector<std::string>{"500", "500", "404", "200"}));
  EXPECT_EQ(faulty_->Calls("GetServerTime"), 4u);
  EXPECT_EQ(faulty_->Calls("GetServerStatus"), 1u);

  // This fault does not run out by itself, so Clear is needed before a log can be inserted.
  faulty_->Inject("InsertLog", Fault::Fail("503").Always());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(faulty_->InsertLog("T", Param().Add("a", 1)).success);
  faulty_->Clear();
  EXPECT_TRUE(faulty_->InsertLog("T", Param().Add("a", 1)).success);
}

TEST_F(FaultyClientTest, AnAsyncCallWithALostReplyHandsTheFailureToTheMainThread) {
  ManualExecutor worker;
  MainThreadQueue main_thread;
  AsyncCaller async(worker, main_thread);
  faulty_->Inject("Update", Fault::LoseReply());
  std::optional<Reply> got;
  async.Run([&] { return faulty_->Update("character", row_, Param().Add("n", 7)); },
            [&](const Reply& reply) { got = reply; });
  // The order matters: the worker makes the call and queues its reply, then the drain runs the
  // callback on this thread. Until then got is empty.
  worker.RunAll();
  main_thread.Drain();
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->success);
  EXPECT_EQ(StoredN(), 7);  // the game must live with the row already holding it
}

}  // namespace
}  // namespace backend::testing
