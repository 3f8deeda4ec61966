// The chat service between several players on one service: channels and
// their capacity, who sends, who receives (blocks, filters), what a text may
// carry, flood bans, idle leaves and reports; events read by the poll and
// by push, on embedded and network clients alike.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/chat_rules.h"
#include "tests/platform/backend/backend_fixture.h"
#include "tests/platform/backend/chat_poll.h"

namespace backend::testing {
namespace {

// Stands in the expected texts for a left angle bracket that must be shown as a character. The
// bracket alone is wrapped, so the rest of the tag follows unwrapped, its closing bracket
// included.
constexpr const char* kLiteral = "<noparse><</noparse>";

// Fixture with two small channels, one client for each player id and one read position for each
// id. Reading consumes: what Events or Texts has returned, or Texts has filtered out, does not
// come back in a later read, so the order of reads within a test matters.
class ChatTest : public OverBothClients<BackendTest> {
 protected:
  // The base SetUp may skip the test, and a skip only returns from that function. Without the
  // check here this one would go on and open a service for a parameter that cannot run.
  void SetUp() override {
    OverBothClients::SetUp();
    if (IsSkipped()) return;
    ServiceOptions options = Options();
    // The capacities are chosen for the tests: c1 holds the three players of the block and filter
    // tests, and c2 is full with two.
    options.chat.channels = {{"c1", "채널 1", 3}, {"c2", "채널 2", 2}};
    // Ten minutes, 600,000 ms. The idle test goes past it with steps of six and five minutes.
    options.chat.idle_ms = std::int64_t{10} * 60'000;
    service_ = OpenService(std::move(options));
  }

  // A logged-in player whose nickname is the id.
  BackendClient& Chatter(const std::string& id) {
    // A second call with the same id replaces the stored client, and a reference returned earlier
    // then dangles.
    auto client = Player(id);
    EXPECT_TRUE(client->CreateNickname(id).success);
    // Taken before the move: the map takes over the pointer, the client itself stays where it is,
    // so the reference remains valid.
    BackendClient& ref = *client;
    clients_[id] = std::move(client);
    return ref;
  }
  // Throws for an id that Chatter has not added, where operator[] would insert a null pointer and
  // dereference it.
  BackendClient& C(const std::string& id) { return *clients_.at(id); }

  // The events the player's poll gives since the last read.
  std::vector<Json> Events(const std::string& id) { return polls_.Since(C(id), id); }
  // The texts of the message (or whisper) events the player received since the last read.
  std::vector<std::string> Texts(const std::string& id, const char* type = "message") {
    // Every unread event is consumed here, also those of another type and the refused ones, which
    // are dropped. A test that needs those as well has to call Events and pick for itself.
    std::vector<std::string> out;
    for (const Json& event : Events(id)) {
      if (event["type"] == type && event["success"] == true) out.push_back(event["text"].get<std::string>());
    }
    return out;
  }
  // Returns void because ASSERT_TRUE needs it. A failed join ends this helper but not the calling
  // test.
  void JoinAll(const std::vector<std::string>& ids, const std::string& channel = "c1") {
    for (const auto& id : ids) ASSERT_TRUE(C(id).JoinChatChannel("0", channel).success) << id;
    // Drained in a second loop, after the last join. Draining within the first would leave the
    // joins of later players unread: with alice and bob, alice would still hold bob's join.
    for (const auto& id : ids) Events(id);
  }
  // The member count that one player's channel list shows. The -1 for a channel missing from the
  // list keeps that case apart from an empty channel, which gives 0.
  int Joined(const std::string& by, const std::string& channel) {
    const Reply list = C(by).GetChatChannels();
    for (const Json& row : list.body["rows"]) {
      if (row["uuid"] == channel) return row["joinedUserCount"].get<int>();
    }
    return -1;
  }

  // Owns the clients that Chatter makes, so the references it returns are good until the test ends
  // or the id is added again.
  std::map<std::string, std::unique_ptr<BackendClient>> clients_;
  ChatPolls polls_;
};
BACKEND_ON_BOTH_CLIENTS(ChatTest);

TEST_P(ChatTest, ChannelRecordsNameThePushEndpointAndTheirCounts) {
  Chatter("alice");
  const Reply status = C("alice").GetChatStatus();
  EXPECT_EQ(status.body["chatServerStatus"]["chatServer"], "y");
  ASSERT_TRUE(C("alice").JoinChatChannel("0", "c1").success);
  const Json rows = C("alice").GetChatChannels().body["rows"];
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0]["uuid"], "c1");
  EXPECT_EQ(rows[0]["alias"], "채널 1");
  EXPECT_EQ(rows[0]["joinedUserCount"], 1);
  EXPECT_EQ(rows[0]["maxUserCount"], 3);
  EXPECT_EQ(rows[1]["joinedUserCount"], 0);
  EXPECT_EQ(rows[0]["serverHostName"], "127.0.0.1");
  // A network client is given the port of the running server. An embedded one has no endpoint to
  // connect to and reads "0". Both come as text, not as a number.
  const std::string port = kind_ == ClientKind::kRemote ? std::to_string(Server().Port()) : "0";
  EXPECT_EQ(rows[0]["serverPort"], port);
  // Off: every call but the status is refused, and the status says so.
  Service().SetChatStatus(false);
  EXPECT_EQ(C("alice").GetChatStatus().body["chatServerStatus"]["chatServer"], "n");
  EXPECT_EQ(C("alice").GetChatChannels().status_code, "412");
  EXPECT_EQ(C("alice").SendChatMessage("0", "hi").status_code, "412");
  EXPECT_EQ(C("alice").GetGuildChatChannel().status_code, "412");
  Service().SetChatStatus(true);
  EXPECT_EQ(C("alice").GetGuildChatChannel().status_code, "404");  // no guilds yet
  // Chat is on again at this point, so the refusal is due to the client, which has not logged in.
  EXPECT_FALSE(NewClient()->GetChatChannels().success);
}

TEST_P(ChatTest, JoinAndLeaveEventsListAnAccountOnce) {
  Chatter("alice");
  Chatter("bob");
  ASSERT_TRUE(C("alice").JoinChatChannel("0", "c1").success);
  std::vector<Json> a = Events("alice");
  // The joiner gets two events in this order: the list of participants, which already includes
  // itself, then its own join.
  ASSERT_EQ(a.size(), 2U);
  EXPECT_EQ(a[0]["type"], "participants");
  EXPECT_EQ(a[0]["participants"].size(), 1U);
  EXPECT_EQ(a[1]["type"], "join");
  EXPECT_EQ(a[1]["participant"]["nickname"], "alice");
  EXPECT_EQ(a[1]["participant"]["id"], AccountOf(C("alice")));

  ASSERT_TRUE(C("bob").JoinChatChannel("0", "c1").success);
  std::vector<Json> b = Events("bob");
  ASSERT_EQ(b.size(), 2U);
  // Bob's list holds alice and himself.
  EXPECT_EQ(b[0]["participants"].size(), 2U);
  a = Events("alice");
  // A member who was there before gets the join alone, without a new list.
  ASSERT_EQ(a.size(), 1U);
  EXPECT_EQ(a[0]["participant"]["nickname"], "bob");

  // Joining one's own channel again lists the account once.
  ASSERT_TRUE(C("alice").JoinChatChannel("0", "c1").success);
  // Still alice and bob. A second entry for alice would make it 3, and bob would have been sent a
  // join.
  EXPECT_EQ(Joined("alice", "c1"), 2);
  EXPECT_TRUE(Events("bob").empty());
  // Another channel of the kind: the first one is left.
  ASSERT_TRUE(C("alice").JoinChatChannel("0", "c2").success);
  // The first argument is the kind of channel. A player holds one channel of a kind, so joining c2
  // takes alice out of c1 without a leave call, and bob sees it as a leave at the client's
  // request.
  EXPECT_EQ(Joined("alice", "c1"), 1);
  b = Events("bob");
  ASSERT_EQ(b.size(), 1U);
  EXPECT_EQ(b[0]["type"], "leave");
  EXPECT_EQ(b[0]["reason"]["category"], "ClientRequest");

  ASSERT_TRUE(C("bob").LeaveChatChannel("0").success);
  // The one who leaves gets the leave event too.
  EXPECT_EQ(Events("bob").back()["type"], "leave");
  // The refusals differ: 404 when there is no channel to leave or none of that name, 400 when the
  // kind itself is not accepted.
  EXPECT_EQ(C("bob").LeaveChatChannel("0").status_code, "404");
  EXPECT_EQ(C("bob").JoinChatChannel("0", "nowhere").status_code, "404");
  EXPECT_EQ(C("bob").JoinChatChannel("7", "c1").status_code, "400");
}

TEST_P(ChatTest, AFullChannelRefusesAJoinOnAStaleCount) {
  for (const char* id : {"alice", "bob", "carol"}) Chatter(id);
  // Carol read the list while one place was free.
  EXPECT_EQ(Joined("carol", "c2"), 0);
  JoinAll({"alice", "bob"}, "c2");
  // Carol read a count of 0 out of 2, and both places have been taken since. The service has to
  // decide by the count at the moment of the join, not by what the client last saw.
  const Reply refused = C("carol").JoinChatChannel("0", "c2");
  EXPECT_FALSE(refused.success);
  // The refusal reaches carol twice, as the failed reply and as a join event with success false,
  // which names the category.
  const std::vector<Json> c = Events("carol");
  ASSERT_EQ(c.size(), 1U);
  EXPECT_EQ(c[0]["type"], "join");
  EXPECT_EQ(c[0]["success"], false);
  EXPECT_EQ(c[0]["error"]["category"], "ChannelFull");
  EXPECT_EQ(Joined("carol", "c2"), 2);
  // The members inside are not told of an attempt that failed.
  EXPECT_TRUE(Events("alice").empty());
}

TEST_P(ChatTest, BlocksByAccountStopLinesAndWhispersAtDelivery) {
  for (const char* id : {"alice", "bob", "carol"}) Chatter(id);
  JoinAll({"alice", "bob", "carol"});

  ASSERT_TRUE(C("alice").SendWhisper("bob", "안녕").success);
  // One whisper makes two events, one for the receiver and one for the sender, with the same from
  // and to. Carol sits in the same channel and gets neither.
  std::vector<Json> b = Events("bob");
  ASSERT_EQ(b.size(), 1U);
  EXPECT_EQ(b[0]["type"], "whisper");
  EXPECT_EQ(b[0]["from"]["nickname"], "alice");
  EXPECT_EQ(b[0]["to"], "bob");
  EXPECT_EQ(b[0]["text"], "안녕");
  const std::vector<Json> back = Events("alice");
  ASSERT_EQ(back.size(), 1U);
  EXPECT_EQ(back[0]["from"]["nickname"], "alice");
  EXPECT_EQ(back[0]["to"], "bob");
  EXPECT_TRUE(Events("carol").empty());
  EXPECT_EQ(C("alice").SendWhisper("nobody", "x").status_code, "404");
  EXPECT_EQ(C("alice").SendWhisper("alice", "x").status_code, "400");

  ASSERT_TRUE(C("bob").BlockChatUser("alice").success);
  EXPECT_EQ(C("bob").IsChatUserBlocked("alice").body["blocked"], true);
  EXPECT_EQ(C("carol").IsChatUserBlocked("alice").body["blocked"], false);
  // Both sends succeed although bob has blocked alice. The block works at delivery, so the reply
  // does not reveal it to her, and carol still gets the line.
  ASSERT_TRUE(C("alice").SendChatMessage("0", "하나").success);
  ASSERT_TRUE(C("alice").SendWhisper("bob", "둘").success);
  EXPECT_TRUE(Events("bob").empty());
  EXPECT_EQ(Texts("carol"), std::vector<std::string>{"하나"});
  EXPECT_EQ(Texts("alice", "whisper"), std::vector<std::string>{"둘"});  // the sender's copy still comes back

  ASSERT_TRUE(C("bob").UnblockChatUser("alice").success);
  EXPECT_EQ(C("bob").UnblockChatUser("alice").status_code, "404");
  ASSERT_TRUE(C("alice").SendChatMessage("0", "셋").success);
  // Just the new line: what was held back during the block is not delivered after it is lifted.
  EXPECT_EQ(Texts("bob"), std::vector<std::string>{"셋"});
  EXPECT_EQ(C("bob").BlockChatUser("nobody").status_code, "404");
  EXPECT_EQ(C("bob").BlockChatUser("bob").status_code, "400");
}

TEST_P(ChatTest, TheSenderIsStampedAndItsMarkupGoesOutLiteral) {
  for (const char* id : {"alice", "bob"}) Chatter(id);
  JoinAll({"alice", "bob"});
  struct Case {
    std::string sent;
    std::string received;
  };
  // A std::string, so that the expected texts below can be joined with +, which two character
  // pointers do not allow.
  const std::string lt = kLiteral;
  // Alice sends each line. An announcement heading survives if the line names alice and is dropped
  // if it names bob. An item tag passes with the number 1001 and turns literal with a word in its
  // place, while the guild tag passes with a word. Link and colour tags are literal in an ordinary
  // line and live in her own announcement, where a bold tag still turns literal.
  const Case cases[] = {
      // Another's announcement heading, or a marker out of place, is dropped.
      {"<sss>bob 유저가 강화 성공!", "bob 유저가 강화 성공!"},
      {"<guildquest>사냥 길드 퀘스트\n1 / 3\n<alice>", "사냥 길드 퀘스트\n1 / 3\n" + lt + "alice>"},
      {"<link=1>x</link>", lt + "link=1>x" + lt + "/link>"},
      {"[<color=red>시스템</color>]", "[" + lt + "color=red>시스템" + lt + "/color>]"},
      {"<item=1001> 사요", "<item=1001> 사요"},
      {"<item=검> <guild=용사들>", lt + "item=검> <guild=용사들>"},
      // The sender's own announcement keeps its link and colour elements, nothing else.
      {"<sss>alice 유저가 [<link=1001><color=#ff00ff>검</color></link>] 강화 성공!",
       "<sss>alice 유저가 [<link=1001><color=#ff00ff>검</color></link>] 강화 성공!"},
      {"<sss>alice 유저가 <b>굵게</b>", "<sss>alice 유저가 " + lt + "b>굵게" + lt + "/b>"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(C("alice").SendChatMessage("0", c.sent).success) << c.sent;
    const std::vector<Json> got = Events("bob");
    // Exactly one event, so each text is compared with the line just sent and not with a leftover
    // of the case before.
    ASSERT_EQ(got.size(), 1U) << c.sent;
    EXPECT_EQ(got[0]["text"], c.received) << c.sent;
    EXPECT_EQ(got[0]["from"]["nickname"], "alice");
    clock_->Advance(std::chrono::seconds(11));  // no flood
  }
  // 250 UTF-16 units pass, 251 do not; a character beyond the basic plane is two.
  std::string most;
  // This character is three bytes in UTF-8 but one UTF-16 unit, so the 250 make 750 bytes. A limit
  // counted in bytes would refuse them.
  for (int i = 0; i < 250; ++i) most += "가";
  EXPECT_TRUE(C("alice").SendChatMessage("0", most).success);
  EXPECT_EQ(C("alice").SendChatMessage("0", most + "a").status_code, "400");
  std::string wide;
  // Each of these is a surrogate pair: 125 characters make 250 units and just fit. One more letter
  // makes 251, which the whisper below is refused for, so whispers share the limit.
  for (int i = 0; i < 125; ++i) wide += "😀";
  clock_->Advance(std::chrono::seconds(11));
  EXPECT_TRUE(C("alice").SendChatMessage("0", wide).success);
  EXPECT_EQ(C("alice").SendWhisper("bob", wide + "a").status_code, "400");
  EXPECT_EQ(C("alice").SendChatMessage("0", "").status_code, "400");
  EXPECT_EQ(C("alice").SendChatMessage("1", "길드").status_code, "403");  // in no guild channel
}

TEST_P(ChatTest, FloodingBansWithTheSendersTextUntilItIsLifted) {
  for (const char* id : {"alice", "bob"}) Chatter(id);
  JoinAll({"alice", "bob"});
  // The texts belong to the player who sets them: the first comes back as the reason of her own
  // ban, the second is for an idle leave.
  ASSERT_TRUE(C("alice").SetChatTexts("도배하면 안돼요.", "챗 안해서 쫒아냅니다.").success);
  EXPECT_TRUE(C("alice").SendChatMessage("0", "사요").success);
  EXPECT_TRUE(C("alice").SendChatMessage("0", "사요").success);
  // Two equal lines pass and the third brings the ban. From then on a different line and a whisper
  // are refused as well, so the ban is on the sender and not on the text.
  EXPECT_EQ(C("alice").SendChatMessage("0", "사요").status_code, "429");
  EXPECT_EQ(C("alice").SendChatMessage("0", "다른 말").status_code, "429");
  EXPECT_EQ(C("alice").SendWhisper("bob", "귓말").status_code, "429");
  EXPECT_EQ(Texts("bob"), (std::vector<std::string>{"사요", "사요"}));
  int failed = 0;
  for (const Json& event : Events("alice")) {
    if (event["success"] == false) {
      ++failed;
      EXPECT_EQ(event["error"]["category"], "ChatBan");
      EXPECT_EQ(event["error"]["reason"], "도배하면 안돼요.");
    }
  }
  // The third repeat, the other line and the whisper: each refused send leaves its own event with
  // the sender.
  EXPECT_EQ(failed, 3);
  // Advances by the exact length of the ban, so the ban must be over at that moment and not one
  // millisecond later. The repeats from before it no longer count, since the same line passes.
  clock_->Advance(std::chrono::milliseconds(FloodGuard::kBanMs));
  EXPECT_TRUE(C("alice").SendChatMessage("0", "사요").success);
  EXPECT_EQ(Texts("bob"), std::vector<std::string>{"사요"});
  // A burst of different lines bans too.
  clock_->Advance(std::chrono::seconds(11));
  // Bob has sent nothing so far and his lines all differ, so the repeat rule plays no part. The
  // first kBurst - 1 pass and the one that makes kBurst is refused.
  for (int i = 0; i < FloodGuard::kBurst - 1; ++i) {
    EXPECT_TRUE(C("bob").SendChatMessage("0", "줄 " + std::to_string(i)).success);
  }
  EXPECT_EQ(C("bob").SendChatMessage("0", "하나 더").status_code, "429");
}

TEST_P(ChatTest, AnIdleMemberIsMadeToLeaveWithTheIdleReason) {
  for (const char* id : {"alice", "bob"}) Chatter(id);
  ASSERT_TRUE(C("alice").SetChatTexts("도배하면 안돼요.", "챗 안해서 쫒아냅니다.").success);
  JoinAll({"alice", "bob"});
  clock_->Advance(std::chrono::minutes(6));
  // Sending restarts bob's idle time. After the next step alice has been idle for 11 minutes, past
  // the limit of 10, and bob for 5.
  ASSERT_TRUE(C("bob").SendChatMessage("0", "아직").success);
  clock_->Advance(std::chrono::minutes(5));
  // Nothing else is called after the clock moves, so this poll must already show the removal.
  // Bob's line comes first, as alice was still a member when it was sent.
  const std::vector<Json> a = Events("alice");
  ASSERT_EQ(a.size(), 2U);
  EXPECT_EQ(a[0]["text"], "아직");
  EXPECT_EQ(a[1]["type"], "leave");
  EXPECT_EQ(a[1]["participant"]["nickname"], "alice");
  EXPECT_EQ(a[1]["reason"]["category"], "ServerDisconnect");
  EXPECT_EQ(a[1]["reason"]["detail"], "ChannelIdleTimeout");
  EXPECT_EQ(a[1]["reason"]["reason"], "챗 안해서 쫒아냅니다.");
  EXPECT_EQ(Joined("bob", "c1"), 1);
  // The members who stay are told of the leave too.
  EXPECT_EQ(Events("bob").back()["type"], "leave");
  // Joining again works at once.
  EXPECT_TRUE(C("alice").JoinChatChannel("0", "c1").success);
}

TEST_P(ChatTest, TheWordFilterIsEachReceiversOwn) {
  for (const char* id : {"alice", "bob", "carol"}) Chatter(id);
  // The word list is the service's, while masking and the mask character are settings of each
  // player. Carol changes neither and reads the line as it was sent.
  Service().AddChatFilterWord("나쁜말");
  JoinAll({"alice", "bob", "carol"});
  ASSERT_TRUE(C("bob").SetChatFilterChar("*").success);
  ASSERT_TRUE(C("bob").SetChatFilter("true").success);
  // A refused value leaves the setting as it was. The text below shows it: the word has three
  // characters and gets three stars, where a mask of two stars would give six.
  EXPECT_EQ(C("bob").SetChatFilter("yes").status_code, "400");
  EXPECT_EQ(C("bob").SetChatFilterChar("**").status_code, "400");
  ASSERT_TRUE(C("alice").SendChatMessage("0", "이건 나쁜말, 나쁜말").success);
  EXPECT_EQ(Texts("bob"), std::vector<std::string>{"이건 ***, ***"});
  EXPECT_EQ(Texts("carol"), std::vector<std::string>{"이건 나쁜말, 나쁜말"});
  ASSERT_TRUE(C("bob").SetChatFilter("false").success);
  ASSERT_TRUE(C("alice").SendWhisper("bob", "나쁜말").success);
  EXPECT_EQ(Texts("bob", "whisper"), std::vector<std::string>{"나쁜말"});
}

TEST_P(ChatTest, ReportsAreKeptWithTheReporterAndAnsweredByCode) {
  for (const char* id : {"alice", "bob"}) Chatter(id);
  struct Case {
    const char* nickname;
    std::string details;
    const char* status;
    const char* message;
  };
  // Refused for the unknown name, for empty details and for 501 characters. The last case, with
  // 500, is the longest accepted and the one report that is kept.
  const Case cases[] = {
      {"nobody", "욕설", "404", ""},
      {"bob", "", "400", "bad details of report"},
      {"bob", std::string(501, 'x'), "400", "bad details"},
      {"bob", std::string(500, 'x'), "204", ""},
  };
  for (const Case& c : cases) {
    const Reply reply = C("alice").ReportChatUser(c.nickname, "욕설", c.details);
    EXPECT_EQ(reply.status_code, c.status) << c.nickname << " " << c.details.size();
    // An empty expected message is found in any text, so those rows check the status alone.
    EXPECT_NE(reply.message.find(c.message), std::string::npos) << reply.message;
  }
  const std::vector<ChatReport> kept = Service().ChatReports();
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept[0].reporter, "alice");
  EXPECT_EQ(kept[0].target, "bob");
  EXPECT_EQ(kept[0].reason, "욕설");
  // Four more reports make five with the one kept above, and the sixth is refused. The three
  // refused earlier did not use up the allowance. An empty reason is accepted, unlike empty
  // details.
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(C("alice").ReportChatUser("bob", "", "또").success);
  EXPECT_EQ(C("alice").ReportChatUser("bob", "", "또").status_code, "429");
  clock_->Advance(std::chrono::hours(1));
  EXPECT_TRUE(C("alice").ReportChatUser("bob", "", "또").success);
}

// Pushes carry the same events as the poll, in order.
TEST_P(ChatTest, PushesCarryTheEventsInOrder) {
  for (const char* id : {"alice", "bob"}) Chatter(id);
  // Guards the list, since the handler may run on another thread than the test.
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Json> pushed;
  C("bob").SetPushHandler([&](const Json& push) {
    // Pushes of other kinds may arrive on the same handler and would upset the count below.
    if (!push.contains("chat")) return;
    std::lock_guard lock(mutex);
    pushed.push_back(push["chat"]);
    arrived.notify_all();
  });
  if (kind_ == ClientKind::kRemote) {
    // The push channel opens by itself after the login; wait until it serves.
    while (Server().OpenPushChannels() < 2) std::this_thread::yield();
  }
  JoinAll({"alice", "bob"});
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(C("alice").SendChatMessage("0", "줄" + std::to_string(i)).success);
  {
    std::unique_lock lock(mutex);
    // Seven events: bob's participants list, his own join and the five lines. Alice joins before
    // him, so her join is not among them. JoinAll has also polled bob, which must not take the
    // events away from the push.
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(10), [&] { return pushed.size() >= 7; }));
  }
  std::vector<std::string> texts;
  std::int64_t last = 0;
  for (const Json& event : pushed) {
    // Starting from 0, every seq must be greater than the one before, which rules out duplicates
    // as well as a wrong order.
    EXPECT_GT(event["seq"].get<std::int64_t>(), last);
    last = event["seq"].get<std::int64_t>();
    if (event["type"] == "message") texts.push_back(event["text"]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"줄0", "줄1", "줄2", "줄3", "줄4"}));
}

TEST(ChatRulesTest, FilterMasksEachCodePointAndFloodForgetsOldLines) {
  // One mask for each character of the word, so two stars here. The word is also masked at the
  // start of a longer one, whose last character stays.
  EXPECT_EQ(FilterWords("바보 바보야", {"바보"}, "*"), "** **야");
  // An empty word in the list must match nothing, or it would match at every position.
  EXPECT_EQ(FilterWords("abc", {"", "b"}, "#"), "a#c");
  FloodGuard guard;
  EXPECT_TRUE(guard.Allow("a", 0));
  EXPECT_TRUE(guard.Allow("a", 1000));
  // With the first line out of the window, this is the second of its kind and not the third, so it
  // passes.
  EXPECT_TRUE(guard.Allow("a", 1000 + FloodGuard::kRepeatWindowMs));  // the first one is out of the window
  EXPECT_TRUE(guard.Allow("b", 30'000));
}

}  // namespace
}  // namespace backend::testing
