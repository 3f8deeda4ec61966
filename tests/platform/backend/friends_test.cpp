// Friends and the player search between accounts on one service: a request
// belongs to its sender and receiver, only the receiver answers it, and
// every refusal has its own status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Friend lists are limited to two here, so that a few accounts are enough to fill one. Friend
// calls name the other side by account id, not by nickname or login id.
class FriendsTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    OverBothClients::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked before a
    // service is opened.
    if (IsSkipped()) return;
    ServiceOptions options = Options();
    options.max_friends = 2;
    service_ = OpenService(std::move(options));
  }
  // A player with a nickname.
  std::unique_ptr<BackendClient> Named(const std::string& id, const std::string& nickname) {
    auto client = Player(id);
    EXPECT_TRUE(client->CreateNickname(nickname).success);
    return client;
  }
  // Turns a list reply into the account ids of its rows, in the order given. A failed reply is
  // reported here, so an empty result is not mistaken for an empty list.
  static std::vector<std::string> Ids(const Reply& r) {
    EXPECT_TRUE(r.success) << r.status_code;
    std::vector<std::string> out;
    for (const Json& row : r.Rows()) out.push_back(*ReadText(row, "inDate"));
    return out;
  }
  using Ids_ = std::vector<std::string>;
};
BACKEND_ON_BOTH_CLIENTS(FriendsTest);

TEST_P(FriendsTest, ARequestIsListedToItsReceiverAcceptedThereAndRemovedByEitherSide) {
  auto a = Named("fr-a", "에이");
  auto b = Named("fr-b", "비이");
  const std::string ida = AccountOf(*a), idb = AccountOf(*b);
  // The request waits with b alone. After the accept it is gone from the waiting list and each
  // side lists the other.
  ASSERT_TRUE(a->RequestFriend(idb).success);
  const Reply received = b->GetReceivedRequestList();
  EXPECT_EQ(Ids(received), Ids_{ida});
  EXPECT_EQ(ReadText(received.Rows()[0], "nickname"), "에이");
  EXPECT_TRUE(Ids(a->GetReceivedRequestList()).empty()) << "the sender has nothing to answer";
  ASSERT_TRUE(b->AcceptFriend(ida).success);
  EXPECT_EQ(Ids(a->GetFriendList()), Ids_{idb});
  EXPECT_EQ(Ids(b->GetFriendList()), Ids_{ida});
  EXPECT_TRUE(Ids(b->GetReceivedRequestList()).empty());
  // One side's call removes the friendship from both lists, which is why a's own attempt
  // afterwards finds nothing.
  ASSERT_TRUE(b->BreakFriend(ida).success);
  EXPECT_TRUE(Ids(a->GetFriendList()).empty());
  EXPECT_EQ(a->BreakFriend(idb).status_code, "404") << "gone both ways";
}

TEST_P(FriendsTest, RefusalsTellOneselfTheUnknownDuplicatesAndAnothersRequest) {
  auto a = Named("fr-a", "에이");
  auto b = Named("fr-b", "비이");
  auto c = Named("fr-c", "씨이");
  const std::string ida = AccountOf(*a), idb = AccountOf(*b), idc = AccountOf(*c);
  ASSERT_TRUE(a->RequestFriend(idb).success);
  struct Case {
    const char* what;
    Reply reply;
    const char* status;
  };
  // The calls run while the array is filled, from top to bottom, and the statuses are compared
  // afterwards. All of them happen while a's request to b is waiting. Accepting or rejecting names
  // the sender, so a, who sent it, and c, who has nothing to do with it, both get 404.
  const Case cases[] = {
      {"to oneself", a->RequestFriend(ida), "400"},
      {"to no account", a->RequestFriend("no-such-account"), "404"},
      {"the same again", a->RequestFriend(idb), "409"},
      {"back while one waits", b->RequestFriend(ida), "409"},
      {"the sender accepts its own", a->AcceptFriend(idb), "404"},
      {"another accepts a's request to b", c->AcceptFriend(ida), "404"},
      {"another rejects it", c->RejectFriend(ida), "404"},
      {"another removes a non-friend", c->BreakFriend(ida), "404"},
  };
  for (const Case& k : cases) EXPECT_EQ(k.reply.status_code, k.status) << k.what;
  EXPECT_EQ(Ids(b->GetReceivedRequestList()), Ids_{ida}) << "the refusals left the request";
  ASSERT_TRUE(b->RejectFriend(ida).success);
  EXPECT_TRUE(Ids(b->GetReceivedRequestList()).empty());
  EXPECT_TRUE(Ids(b->GetFriendList()).empty());
  // Rejecting uses the request up, so there is nothing left to reject.
  EXPECT_EQ(b->RejectFriend(ida).status_code, "404") << "once";
  // The rejection by b does not bar a from asking someone else.
  ASSERT_TRUE(a->RequestFriend(idc).success) << "a rejected request leaves others";
  ASSERT_TRUE(c->AcceptFriend(ida).success);
  EXPECT_EQ(a->RequestFriend(idc).status_code, "409") << "already friends";
}

TEST_P(FriendsTest, AFullListRefusesRequestsAndAcceptsOnBothSides) {
  auto a = Named("fr-a", "에이");
  const std::string ida = AccountOf(*a);
  std::vector<std::unique_ptr<BackendClient>> others;
  for (const char* id : {"fr-1", "fr-2", "fr-3"}) others.push_back(Named(id, std::string("친구") + id));
  // a's two friends fill its list.
  for (int i = 0; i < 2; ++i) {
    // Each of the two asks and a accepts, which brings a to the limit of two.
    ASSERT_TRUE(others[static_cast<std::size_t>(i)]->RequestFriend(ida).success);
    ASSERT_TRUE(a->AcceptFriend(AccountOf(*others[static_cast<std::size_t>(i)])).success);
  }
  const std::string id3 = AccountOf(*others[2]);
  // The full list is a's in both directions: it stops a request that a sends and one that a would
  // receive.
  EXPECT_EQ(a->RequestFriend(id3).status_code, "412") << "the sender's list is full";
  EXPECT_EQ(others[2]->RequestFriend(ida).status_code, "412") << "the receiver's list is full";
  // A request made before the list filled up cannot be accepted, and stays.
  ASSERT_TRUE(a->BreakFriend(AccountOf(*others[0])).success);
  ASSERT_TRUE(others[2]->RequestFriend(ida).success);
  ASSERT_TRUE(others[0]->RequestFriend(ida).success);
  ASSERT_TRUE(a->AcceptFriend(id3).success);
  EXPECT_EQ(a->AcceptFriend(AccountOf(*others[0])).status_code, "412");
  EXPECT_EQ(Ids(a->GetReceivedRequestList()).size(), 1U);
}

TEST_P(FriendsTest, TheSearchAnswersTheAccountOfANicknameNoneOrARefusal) {
  auto a = Named("fr-a", "에이");
  auto b = Player("fr-b");
  const Reply found = b->GetUserInDateByNickname("에이");
  ASSERT_TRUE(found.success);
  EXPECT_EQ(Ids(found), Ids_{AccountOf(*a)});
  // A well-formed nickname that nobody has is a success without rows, not an error.
  EXPECT_TRUE(Ids(b->GetUserInDateByNickname("없는사람")).empty());
  // Refused before any search: an empty name, names with angle brackets and one of 21 characters.
  for (const char* bad : {"", "<b>x</b>", "a>b", "123456789012345678901"}) {
    EXPECT_EQ(b->GetUserInDateByNickname(bad).status_code, "400") << bad;
  }
}

}  // namespace
}  // namespace backend::testing
