// The guild channel is the guild's membership: who may enter it, who hears
// it, and who is put out when the guild lets them go. And a call that loses
// its commit to another connection and runs again takes effect once: its
// pushes go out once, its counters count once.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"
#include "tests/platform/backend/chat_poll.h"
#include "tests/platform/backend/race_losing_database.h"

namespace backend::testing {
namespace {

constexpr const char* kArena = "arena";

class GuildChatTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    OverBothClients::SetUp();
    if (IsSkipped()) return;
    ServiceOptions options = Options();
    options.chat.channels = {{"c1", "채널 1", 10}};
    options.guild_rules.levels[1] = {1000, 1'000'000, 12};
    options.guild_rules.job_levels = {{1050, 51}};
    options.rankings = {{kArena, "PVPRANK", "PVPRATING2"}};
    auto db = std::make_unique<RaceLosingDatabase>(Connect());
    db_ = db.get();
    service_ = std::make_shared<EmbeddedService>(std::move(db), std::move(options));
  }

  BackendClient& Hero(const std::string& id) {
    auto client = Player(id);
    EXPECT_TRUE(client->CreateNickname(id).success);
    EXPECT_TRUE(client->Insert("character", Param().Add("레벨번호", 1050).Add("전투력", 100)).success);
    BackendClient& ref = *client;
    clients_[id] = std::move(client);
    return ref;
  }
  BackendClient& C(const std::string& id) { return *clients_.at(id); }

  // The chat events the player's poll gives since the last read.
  std::vector<Json> Events(const std::string& id) { return polls_.Since(C(id), id); }
  std::vector<std::string> GuildLines(const std::string& id) {
    std::vector<std::string> out;
    for (const Json& e : Events(id)) {
      if (e["type"] == "message" && e["kind"] == 1 && e["success"] == true) out.push_back(e["text"].get<std::string>());
    }
    return out;
  }
  // Enters the guild channel the service names for the player.
  Reply EnterGuildChannel(const std::string& id) {
    Reply channel = C(id).GetGuildChatChannel();
    if (!channel.success) return channel;
    return C(id).JoinChatChannel("1", channel.body["uuid"].get<std::string>());
  }
  std::string GuildId(const std::string& id) {
    return ReadText(C(id).GetMyGuildInfo().body["guild"], "inDate").value_or("");
  }

  RaceLosingDatabase* db_ = nullptr;
  std::map<std::string, std::unique_ptr<BackendClient>> clients_;
  ChatPolls polls_;
};
BACKEND_ON_BOTH_CLIENTS(GuildChatTest);

TEST_P(GuildChatTest, AnApprovedMemberEntersTheGuildChannelAndIsHeardThere) {
  Hero("a");
  Hero("b");
  Hero("c");
  ASSERT_TRUE(C("a").CreateGuild("달빛", Param().Add("Emblem", 3).Add("GuildMinLV", 50)).success);
  const Reply record = C("a").GetGuildChatChannel();
  ASSERT_TRUE(record.success) << record.Describe();
  const std::string uuid = record.body["uuid"].get<std::string>();
  EXPECT_EQ(record.body["alias"], "달빛");
  EXPECT_EQ(record.body["maxUserCount"], kGuildChannelCapacity);
  ASSERT_TRUE(EnterGuildChannel("a").success);

  // Before approval: no channel, and the guild's is closed to him.
  EXPECT_EQ(C("b").GetGuildChatChannel().status_code, "404");
  EXPECT_EQ(C("b").JoinChatChannel("1", uuid).status_code, "404");
  ASSERT_TRUE(C("b").ApplyGuild(GuildId("a")).success);
  EXPECT_EQ(C("b").JoinChatChannel("1", uuid).status_code, "404") << "an applicant is not a member";
  const Reply waiting = C("a").GetApplicants();
  ASSERT_EQ(waiting.Rows().size(), 1U);
  ASSERT_TRUE(C("a").ApproveApplicant(*ReadText(waiting.Rows()[0], "inDate")).success);

  const Reply entered = EnterGuildChannel("b");
  ASSERT_TRUE(entered.success) << entered.Describe();
  EXPECT_EQ(C("b").GetGuildChatChannel().body["joinedUserCount"], 2);
  Events("a");
  ASSERT_TRUE(C("b").SendChatMessage("1", "반가워요").success);
  // The quest's progress line keeps its marker in guild chat, ending with its sender.
  const std::string quest = "<guildquest>사냥 길드 퀘스트\n1 / 3\n<b>";
  ASSERT_TRUE(C("b").SendChatMessage("1", quest).success);
  EXPECT_EQ(GuildLines("a"), (std::vector<std::string>{"반가워요", quest}));

  // Another guild's channel stays closed to a member of none.
  EXPECT_EQ(C("c").JoinChatChannel("1", uuid).status_code, "404");
  EXPECT_EQ(C("c").SendChatMessage("1", "엿듣기").status_code, "403");
}

TEST_P(GuildChatTest, AnExpelledMemberIsPutOutOfTheChannelAndCannotSpeakThere) {
  Hero("a");
  Hero("b");
  ASSERT_TRUE(C("a").CreateGuild("달빛", Param().Add("Emblem", 3).Add("GuildMinLV", 50)).success);
  ASSERT_TRUE(C("a").SetGuildImmediateRegistration("true").success);
  ASSERT_TRUE(C("b").ApplyGuild(GuildId("a")).success);
  ASSERT_TRUE(EnterGuildChannel("a").success);
  ASSERT_TRUE(EnterGuildChannel("b").success);
  Events("a");
  Events("b");

  ASSERT_TRUE(C("a").ExpelMember(AccountOf(C("b"))).success);
  bool told = false;
  for (const Json& e : Events("b")) {
    told = told || (e["type"] == "leave" && e["kind"] == 1 && e["participant"]["nickname"] == "b");
  }
  EXPECT_TRUE(told) << "the one put out hears his own leave";
  bool seen = false;
  for (const Json& e : Events("a")) seen = seen || (e["type"] == "leave" && e["participant"]["nickname"] == "b");
  EXPECT_TRUE(seen);
  EXPECT_EQ(C("b").SendChatMessage("1", "아직 있어요").status_code, "403");
  EXPECT_EQ(C("b").GetGuildChatChannel().status_code, "404");
  EXPECT_TRUE(GuildLines("a").empty());

  // The master leaving last disbands the guild and closes its channel.
  ASSERT_TRUE(C("a").WithdrawGuild().success);
  EXPECT_EQ(C("a").SendChatMessage("1", "혼자").status_code, "403");
}

TEST_P(GuildChatTest, ACallRunAgainAfterLosingItsCommitPublishesAndCountsOnce) {
  Hero("a");
  Hero("b");
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> heard;
  C("b").SetPushHandler([&](const Json& push) {
    const Json& chat = push.value("chat", Json::object());
    if (chat.value("type", "") != "message") return;
    std::lock_guard lock(mutex);
    heard.push_back(chat.value("text", ""));
    changed.notify_all();
  });
  if (kind_ == ClientKind::kRemote) {
    // The push channels open by themselves after the logins; a line sent
    // before they serve would reach the poll only.
    while (Server().OpenPushChannels() < 2) std::this_thread::yield();
  }
  ASSERT_TRUE(C("a").JoinChatChannel("0", "c1").success);
  ASSERT_TRUE(C("b").JoinChatChannel("0", "c1").success);

  db_->LoseNextCommits(1);
  ASSERT_TRUE(C("a").SendChatMessage("0", "같은 말").success);
  EXPECT_EQ(db_->Lost(), 1);
  // Two of three repeats: the lost try did not count toward the flood ban.
  ASSERT_TRUE(C("a").SendChatMessage("0", "같은 말").success);
  ASSERT_TRUE(C("a").SendChatMessage("0", "끝").success);
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return heard.size() >= 3 && heard.back() == "끝"; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"같은 말", "같은 말", "끝"}));
  }

  // The ranking's rate counts the put once: four a minute still pass.
  const Reply row = C("a").Insert("PVPRANK", Param().Add("PVPRATING2", 300));
  ASSERT_TRUE(row.success);
  const std::string id = row.body["inDate"].get<std::string>();
  db_->LoseNextCommits(1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(C("a").UpdateRTRankTable(kArena, id).success) << i;
  EXPECT_EQ(C("a").UpdateRTRankTable(kArena, id).status_code, "429");
}

}  // namespace
}  // namespace backend::testing
