// Mail on the service: who may receive and delete, once, before expiry.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Adds a shorthand for sending operator mail and one for reading what a receive call granted.
class MailTest : public OverBothClients<BackendTest> {
 protected:
  // Returns the new post's id, which the receive calls take. Without an addressee the post goes to
  // all accounts. The content is left unset, which the list case relies on.
  std::string AdminPost(const std::optional<std::string>& to, std::int64_t item = 1002, std::int64_t count = 3,
                        int days = 7) {
    NewPost post;
    post.title = "점검 보상";
    post.item = item;
    post.count = count;
    return Service().SendPost(to, post, days);
  }
  // Folds item and count into one number, so a single comparison checks both: item 1002 with count
  // 3 gives 1002003. A value that can't be read counts as -1, so it can't pass for a real grant.
  // The reply must hold an "item" map, since the pointer is dereferenced directly.
  static std::int64_t Granted(const Reply& reply) {
    return ReadInt(Field(*ReadMap(reply.body, "item"), "itemid")).value_or(-1) * 1000 +
           ReadInt(reply.body, "itemCount").value_or(-1);
  }
};
BACKEND_ON_BOTH_CLIENTS(MailTest);

TEST_P(MailTest, OnlyTheAddresseeReceivesOrDeletesAndOnlyOnce) {
  auto alice = Player("alice");
  auto bob = Player("bob");
  const std::string admin = AdminPost("alice");
  // Bob is the sender here, yet the calls below refuse him like any stranger: sending a post gives
  // no right to receive or delete it.
  const std::string user = Service().SendUserPost("bob", "alice", 1001, 7);

  EXPECT_EQ(bob->ReceiveAdminPost(admin).status_code, "404");
  EXPECT_EQ(bob->ReceiveUserPost(user).status_code, "404");
  EXPECT_EQ(bob->DeleteUserPost(user).status_code, "404");
  // A post is received only by the call of its own kind.
  EXPECT_EQ(alice->ReceiveUserPost(admin).status_code, "404");

  // The refused attempts above must not have used up the post, so the addressee still gets it in
  // full.
  const Reply got = alice->ReceiveAdminPost(admin);
  ASSERT_TRUE(got.success) << got.message;
  EXPECT_EQ(Granted(got), 1002 * 1000 + 3);
  EXPECT_EQ(alice->ReceiveAdminPost(admin).status_code, "404");
  const Reply one = alice->ReceiveUserPost(user);
  ASSERT_TRUE(one.success);
  // SendUserPost takes no count; a user post grants one piece of its item.
  EXPECT_EQ(Granted(one), 1001 * 1000 + 1);
  EXPECT_EQ(alice->ReceiveUserPost(user).status_code, "404");
  // A received user post stays listed until its addressee deletes it.
  EXPECT_EQ(alice->GetPostList().body["fromUser"].size(), 1U);
  EXPECT_TRUE(alice->DeleteUserPost(user).success);
  EXPECT_EQ(alice->DeleteUserPost(user).status_code, "404");
  const Reply list = alice->GetPostList();
  // The admin post left the list by being received, whereas the user post needed the delete call.
  EXPECT_TRUE(list.body["fromAdmin"].empty());
  EXPECT_TRUE(list.body["fromUser"].empty());
  EXPECT_FALSE(NewClient()->GetPostList().success);  // no session
}

// Receipt is kept per account: alice takes the post first, and carol still finds it listed and
// gets the full amount.
TEST_P(MailTest, APostToAllIsReceivedOncePerAccountEvenByALaterOne) {
  auto alice = Player("alice");
  const std::string all = AdminPost(std::nullopt, 10002, 2000);
  // Carol's account is made after the post was sent, so the post can't be bound to the accounts
  // that existed at that moment.
  auto carol = Player("carol");
  for (BackendClient* c : {alice.get(), carol.get()}) {
    ASSERT_EQ(c->GetPostList().body["fromAdmin"].size(), 1U);
    EXPECT_EQ(Granted(c->ReceiveAdminPost(all)), 10002 * 1000 + 2000);
    EXPECT_EQ(c->ReceiveAdminPost(all).status_code, "404");
    EXPECT_TRUE(c->GetPostList().body["fromAdmin"].empty());
  }
}

TEST_P(MailTest, TwoDevicesOfOneAccountGetOneReward) {
  auto first = Player("alice");
  auto second = NewClient();
  // The second login leaves the first session valid, so both devices can try for the same post.
  ASSERT_TRUE(second->CustomLogin("alice", "pw-alice", "").success);
  const std::string post = AdminPost("alice");
  EXPECT_TRUE(first->ReceiveAdminPost(post).success);
  EXPECT_EQ(second->ReceiveAdminPost(post).status_code, "404");
}

TEST_P(MailTest, AnExpiredPostIsNeitherListedNorReceived) {
  auto alice = Player("alice");
  const std::string post = AdminPost("alice", 1002, 1, 1);
  // The post lasts one day and the clock moves exactly 24 hours, so this checks the boundary: at
  // the very instant of its end a post is already expired.
  clock_->Advance(std::chrono::hours(24));
  EXPECT_TRUE(alice->GetPostList().body["fromAdmin"].empty());
  EXPECT_EQ(alice->ReceiveAdminPost(post).status_code, "404");
}

// Pins the shape of both lists. Admin posts come in the order sent, with the item as a map, while
// a user post holds its item as a plain number.
TEST_P(MailTest, TheListIsTypedAsTheMailboxReadsIt) {
  auto alice = Player("alice");
  NewPost post;
  post.title = "환영";
  post.content = "어서 오세요";
  post.item = 1013;
  post.count = 20;
  Service().SendPost("alice", post, 2);
  AdminPost("alice");
  Service().SendUserPost("alice", "alice", 1001, 7);
  const Json list = alice->GetPostList().body;
  ASSERT_EQ(list["fromAdmin"].size(), 2U);
  const Json& first = list["fromAdmin"][0];
  EXPECT_EQ(ReadText(first, "title"), "환영");
  EXPECT_EQ(ReadText(first, "content"), "어서 오세요");
  // The list names the item by "Id" and as text; the reply to a receive call uses "itemid", which
  // Granted reads.
  EXPECT_EQ(ReadText(Field(*ReadMap(first, "item"), "Id")), "1013");
  EXPECT_EQ(ReadInt(first, "itemCount"), 20);
  // Two days after the clock's start at 10:00 on 1 May 2024.
  EXPECT_EQ(ReadText(first, "expirationDate"), "2024-05-03T10:00:00.000Z");
  // The helper's post set no content, so the field is absent altogether, not an empty text.
  EXPECT_EQ(Field(list["fromAdmin"][1], "content"), nullptr);
  const Json& user = list["fromUser"][0];
  EXPECT_EQ(ReadInt(user, "item"), 1001);
  EXPECT_EQ(ReadText(user, "title"), "alice");
  EXPECT_TRUE(ReadText(user, "inDate").has_value());
}

// A rank reward the operator sends: listed with its title and end, received
// once by its owner, deleted only by its owner, refused after its end.
TEST_P(MailTest, ARankRewardIsTheOwnersOnceAndUntilItsEnd) {
  auto alice = Player("alice");
  auto bob = Player("bob");
  const std::string first = Service().SendRankReward("alice", "주간 1위", 1013, 20);
  // Never received, so that its refusal at the end of the case can only come from its expiry.
  const std::string second = Service().SendRankReward("alice", "주간 보상", 1002, 2);
  const Reply list = alice->GetRankRewardList();
  ASSERT_EQ(list.Rows().size(), 2U);
  EXPECT_EQ(ReadText(list.Rows()[0], "title"), "주간 1위");
  // Thirty days after sending, on the fixture's clock.
  EXPECT_EQ(ReadText(list.Rows()[0], "expirationDate"), "2024-05-31T10:00:00.000Z");
  EXPECT_TRUE(bob->GetRankRewardList().Rows().empty());
  // Bob tries before alice does, while the reward is still open, so the 404 is due to ownership
  // and not to an earlier receipt.
  EXPECT_EQ(bob->ReceiveRankReward(first).status_code, "404");
  EXPECT_EQ(bob->DeleteRankReward(first).status_code, "404");
  EXPECT_EQ(Granted(alice->ReceiveRankReward(first)), 1013 * 1000 + 20);
  EXPECT_EQ(alice->ReceiveRankReward(first).status_code, "404");
  // Receiving does not remove the reward; it can still be deleted, once.
  EXPECT_TRUE(alice->DeleteRankReward(first).success);
  EXPECT_EQ(alice->DeleteRankReward(first).status_code, "404");
  // Moves the clock by the full keeping time, to the exact end, where the reward is neither listed
  // nor receivable.
  clock_->Advance(std::chrono::milliseconds(kRankRewardKeptMs));
  EXPECT_TRUE(alice->GetRankRewardList().Rows().empty());
  EXPECT_EQ(alice->ReceiveRankReward(second).status_code, "404");
}

}  // namespace
}  // namespace backend::testing
