/*
 * Steps asynchronous backend calls through their two stages: the call waits on a worker, and its
 * reply then waits in a main-thread queue until a drain. With a worker that moves only when told
 * to, a test can look between the stages at what the server has stored and what the game has
 * heard. One case uses a real thread to show that callbacks stay on the draining thread, and
 * others exercise the queue and the thread worker without a backend.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/async_caller.h"
#include "platform/backend/manual_executor.h"
#include "platform/backend/param.h"
#include "platform/backend/thread_executor.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

class AsyncTest : public BackendTest {
 protected:
  ManualExecutor worker_;
  MainThreadQueue main_;
  // Declared after the worker and the queue it is built from, because members are initialised in
  // declaration order.
  AsyncCaller async_{worker_, main_};
};

TEST_F(AsyncTest, ACallbackRunsOnlyWhenTheMainThreadDrains) {
  auto hero = Player("hero");
  const std::string row =
      hero->Insert("character", Param().Add("RaidCount", std::vector<int>{3})).body["inDate"];
  std::vector<std::string> seen;
  async_.Run([&] { return hero->Update("character", row, Param().Add("RaidCount", std::vector<int>{2})); },
             [&](const Reply& reply) { seen.push_back(reply.success ? "ok" : "failed"); });

  EXPECT_EQ(worker_.Pending(), 1u);
  EXPECT_EQ(main_.Drain(), 0u);  // nothing done yet
  EXPECT_TRUE(seen.empty());

  // Runs the call alone; its reply becomes the one task now pending on main_, and the callback has
  // still not run.
  ASSERT_TRUE(worker_.RunNext());
  // Applied on the server, but the game hears of it only at the next drain.
  EXPECT_EQ(ReadInt(&(*ReadList(hero->GetMyPrivateRows("character").Rows()[0], "RaidCount"))[0]), 2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(main_.Pending(), 1u);
  // Drains the same queue as main_, so it returns 1 for the reply counted just above.
  EXPECT_EQ(async_.Drain(), 1u);
  EXPECT_EQ(seen, std::vector<std::string>{"ok"});
}

TEST_F(AsyncTest, TwoUpdatesCompletedInReverseOrderAreBothAppliedInCompletionOrder) {
  auto hero = Player("hero");
  const std::string row =
      hero->Insert("character", Param().Add("RaidCount", std::vector<int>{5, 5})).body["inDate"];
  std::vector<int> handled;
  for (int first : {4, 3}) {  // two uses of a counter in quick succession
    async_.Run(
        [&hero, row, first] {
          return hero->Update("character", row, Param().Add("RaidCount", std::vector<int>{first, 5}));
        },
        [&handled, first](const Reply& reply) {
          EXPECT_TRUE(reply.success);
          handled.push_back(first);
        });
  }
  ASSERT_EQ(worker_.Pending(), 2u);
  ASSERT_TRUE(worker_.RunLast());  // the second call completes first
  ASSERT_TRUE(worker_.RunNext());
  main_.Drain();
  // RunLast took the job with 3 and RunNext the one left, with 4, so replies are handed over in
  // completion order, not in the order of the Run calls.
  EXPECT_EQ(handled, (std::vector<int>{3, 4}));
  // The call completed last is the one the row keeps.
  EXPECT_EQ(ReadInt(&(*ReadList(hero->GetMyPrivateRows("character").Rows()[0], "RaidCount"))[0]), 4);
}

TEST_F(AsyncTest, ADroppedCallNeverRunsNorAnswers) {
  auto hero = Player("hero");
  bool answered = false;
  async_.Run([&] { return hero->InsertLog("T", Param().Add("로그타입", "x")); },
             [&](const Reply&) { answered = true; });
  // Index 0 is the only pending call. Its callback goes with it, so the drain finds nothing to
  // answer and no log was written.
  ASSERT_TRUE(worker_.Drop(0));
  main_.Drain();
  EXPECT_FALSE(answered);
  EXPECT_TRUE(Service().LogsOfAccount("hero").empty());
}

TEST_F(AsyncTest, ACompletionRunsOnTheWorkerBeforeAnyDrain) {
  auto client = NewClient();
  bool completed = false;
  // The second function runs on the worker straight after the call, so `completed` is set without
  // a drain. The one task pending afterwards is the empty one it posts itself.
  async_.RunWithCompletion([&] { return client->Initialize(); },
                           [&](const Reply& reply) {
                             completed = reply.success;
                             // The game's own posting primitive carries the rest to the main thread.
                             async_.MainThread().Post([] {});
                           });
  worker_.RunNext();
  EXPECT_TRUE(completed);
  EXPECT_EQ(main_.Pending(), 1u);
}

TEST_F(AsyncTest, ACallThatThrowsCompletesWithAFailedReply) {
  Reply got;
  // The return type is spelled out because a body that only throws would be deduced as void. The
  // exception's text comes back as the reply's message.
  async_.Run([]() -> Reply { throw std::runtime_error("network gone"); },
             [&](const Reply& reply) { got = reply; });
  worker_.RunAll();
  main_.Drain();
  EXPECT_FALSE(got.success);
  EXPECT_EQ(got.error_code, errors::kClient);
  EXPECT_EQ(got.message, "network gone");
}

TEST(MainThreadQueueTest, ADrainRunsWhatWasQueuedBeforeItInOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(3); });  // waits for the next drain
  });
  queue.Post([&] { ran.push_back(2); });
  // Counts 2, not 3: the task posted while draining stays for the next drain, so a task that posts
  // again cannot keep one drain going.
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueueTest, ATaskThatThrowsLeavesTheRestQueued) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([] { throw std::runtime_error("bug"); });
  queue.Post([&] { ran.push_back(2); });
  // The exception reaches whoever drains, and the task that threw is gone from the queue. Task 2
  // keeps its place ahead of the later 3.
  EXPECT_THROW(queue.Drain(), std::runtime_error);
  queue.Post([&] { ran.push_back(3); });
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST_F(AsyncTest, OnARealWorkerCallbacksStillRunOnlyOnTheMainThread) {
  auto hero = Player("hero");
  const std::thread::id main_thread = std::this_thread::get_id();
  std::promise<std::thread::id> completion_thread;
  std::promise<void> call_done;
  std::thread::id callback_thread;
  {
    ThreadExecutor real_worker;
    AsyncCaller async(real_worker, main_);
    async.RunWithCompletion([&] { return hero->GetServerTime(); },
                            [&](const Reply&) { completion_thread.set_value(std::this_thread::get_id()); });
    async.Run([&] { return hero->InsertLog("T", Param().Add("로그타입", "x")); },
              [&](const Reply&) { callback_thread = std::this_thread::get_id(); });
    // A marker posted last: jobs run in posting order, so once it signals, both calls before it
    // are over.
    real_worker.Post([&] { call_done.set_value(); });
    call_done.get_future().wait();  // the worker ran both calls; no sleeping
  }
  EXPECT_NE(completion_thread.get_future().get(), main_thread);
  // A default id belongs to no thread, so the callback has not run although its call has.
  EXPECT_EQ(callback_thread, std::thread::id{});
  // One task, not two: only Run queues its reply here, while RunWithCompletion has already
  // answered on the worker.
  EXPECT_EQ(main_.Drain(), 1u);
  EXPECT_EQ(callback_thread, main_thread);
  EXPECT_EQ(Service().LogsOfAccount("hero").size(), 1u);
}

TEST(ThreadExecutorTest, AJobThatThrowsDoesNotStopTheWorker) {
  // Declared before the worker so that it is destroyed after it; the worker's job may still be
  // inside set_value when the wait returns.
  std::promise<void> later;
  ThreadExecutor worker;
  worker.Post([] { throw std::runtime_error("bug"); });
  worker.Post([&] { later.set_value(); });
  later.get_future().wait();
  EXPECT_EQ(worker.FailedJobs(), 1u);
}

}  // namespace
}  // namespace backend::testing
