// Players chatting through the real chat objects on one service: channels
// joined by AutoJoin, whispers, blocks from the popup, announcements, the
// send routine's refusals, the commands and the report panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/input_field.h"
#include "platform/engine/rich_text.h"
#include "shell/backend_link.h"
#include "shell/login_script.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/modal_panel.h"
#include "shell/ui_text.h"
#include "social/chat/channel_list_script.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_panel.h"
#include "social/chat/chat_participants_scroll.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"
#include "social/chat/participants_modal.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// Several games run side by side here and talk through one service. The chat objects are reached
// through Instance(), which answers for whichever game was made current last, so the helpers call
// MakeCurrent before they touch one. A test that reads a chat object without In or a similar
// helper gets the state of the game that happened to be current.
class ChatScenarioTest : public ::testing::Test {
 protected:
  // A player in the chat test scene, logged in; the first one opens the service.
  TestGame& Open(const std::string& id) {
    TestGameOptions options;
    // The first game has no service to share and opens its own. Later ones take the front game's,
    // which is what lets a line sent by one player reach another.
    if (!games_.empty()) options.shared_service = games_.front()->SharedService();
    options.device_id = "device-" + id;
    auto game = std::make_unique<TestGame>(options);
    game->Game().MakeCurrent();
    game->CreateAccount(id, "pw-" + id, id);
    LogInDirect(*game, id, "pw-" + id);
    EXPECT_TRUE(game->LoadScene(LoginScript::kChannelListScene));
    game->Frames(2);
    // The reference is taken before the move and stays good afterwards: moving the unique_ptr, or
    // growing the vector, leaves the TestGame itself where it is.
    TestGame& ref = *game;
    games_.push_back(std::move(game));
    // Settling comes after the push_back so that the new game is included, and so that games
    // opened earlier also learn of the newcomer.
    Settle();
    return ref;
  }
  // Every game takes what waits for it (pushes land in each game's inbox).
  void Settle() {
    // One pass is not enough, because a game handling its push may cause one for a game already
    // visited in that pass. Later rounds pick those up. Afterwards the last opened game is left
    // current, whichever one the test was using before.
    for (int round = 0; round < 3; ++round) {
      for (auto& game : games_) {
        game->Game().MakeCurrent();
        game->Settle();
      }
    }
  }
  // The game stays current after f returns; nothing restores the previous one. An ASSERT inside f
  // ends just the lambda, so the test body carries on after it.
  template <class F>
  auto In(TestGame& t, F&& f) {
    t.Game().MakeCurrent();
    return f();
  }
  static std::vector<std::string> Names(TestGame& t, ChatList list) {
    t.Game().MakeCurrent();
    std::vector<std::string> out;
    // Lines are compared as name, a space, then contents. The brackets belong to the name, so A's
    // public line reads "[A] 첫 줄" and a system line begins with its coloured tag.
    for (const ChatLine& line : ChatScroll::Instance().Lines(list)) out.push_back(line.name + " " + line.contents);
    return out;
  }
  // This types and sends but does not settle, so a caller must run Settle before looking for the
  // line in another game. A failed ASSERT leaves Say, not the test that called it.
  static void Say(TestGame& t, const std::string& text) {
    t.Game().MakeCurrent();
    ASSERT_TRUE(t.Type("PublicMessage", text));
    ASSERT_TRUE(t.Click("PublicSend"));
  }
  // The clock of the first game is moved, so at least one game must be open before this is called.
  void Step(int seconds) { games_.front()->ServerClock().Advance(std::chrono::seconds(seconds)); }
  // Both players with a character row (a guild needs one), and A's guild 달빛,
  // which takes applicants at once or on approval; gives the guild's id.
  std::string GuildOfA(TestGame& a, TestGame& b, bool immediate) {
    for (TestGame* t : {&a, &b}) {
      In(*t, [&] {
        EXPECT_TRUE(BackendLink::Client(t->Game())
                        .Insert("character", backend::Param().Add("레벨번호", 1100).Add("전투력", 100))
                        .success);
      });
    }
    return In(a, [&] {
      backend::BackendClient& client = BackendLink::Client(a.Game());
      EXPECT_TRUE(client.CreateGuild("달빛", backend::Param().Add("Emblem", 1).Add("GuildMinLV", 50)).success);
      // Without this call the guild keeps its default, under which an applicant waits for
      // approval; the test of the approved member relies on that.
      if (immediate) {
        EXPECT_TRUE(client.SetGuildImmediateRegistration("true").success);
      }
      // The id is what ApplyGuild takes. A reply without one gives an empty string here instead of
      // stopping the test.
      return backend::ReadText(client.GetMyGuildInfo().body["guild"], "inDate").value_or("");
    });
  }

  std::vector<std::unique_ptr<TestGame>> games_;
};

TEST_F(ChatScenarioTest, AutoJoinEntersTheLastChannelAndWhispersReadFromAndTo) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  In(a, [&] {
    EXPECT_TRUE(ChannelListScript::Instance().chatStatus);
    ASSERT_EQ(ChannelListScript::Instance().channelList.size(), 2U);
    EXPECT_TRUE(ChatManager::Instance().ChatJoind);
    EXPECT_TRUE(a.IsActive("ChatListPanel"));
    EXPECT_FALSE(a.IsActive("ChannelListPanel"));
    EXPECT_EQ(a.TextOf("PublicChannelAlias"), "채널 2");
    // B was opened after A, yet A counts two participants: the settling at the end of Open brought
    // B's arrival to A.
    EXPECT_EQ(ChatParticipantsScroll::Instance().public_participants.size(), 2U);
  });
  In(b, [&] {
    EXPECT_TRUE(b.Type("WhisperNickname", "A"));
    EXPECT_TRUE(b.Type("WhisperMessage", "안녕"));
    EXPECT_TRUE(b.Click("WhisperSend"));
    EXPECT_EQ(b.TextOf("WhisperMessage"), "");
  });
  Settle();
  const std::vector<std::string> from{"[From B] 안녕"};
  EXPECT_EQ(Names(a, ChatList::kWhisper), from);
  // The same whisper is stored differently on each side: the receiver's line names the sender, and
  // the sender's own copy names the target.
  EXPECT_EQ(Names(b, ChatList::kWhisper), std::vector<std::string>{"[To A] 안녕"});
  In(a, [&] {
    // Another's line is tappable, one's own is not.
    const auto& line = ChatScroll::Instance().Lines(ChatList::kWhisper).front();
    EXPECT_TRUE(line.session.remote);
  });
  // The sender's copy carries an empty session, so there is no participant behind it to open a
  // popup for.
  In(b, [&] { EXPECT_TRUE(ChatScroll::Instance().Lines(ChatList::kWhisper).front().session.IsEmpty()); });
}

TEST_F(ChatScenarioTest, BlockFromThePopupStopsTheLinesUntilUnblocked) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  Say(a, "첫 줄");
  Settle();
  EXPECT_EQ(Names(b, ChatList::kPublic), std::vector<std::string>{"[A] 첫 줄"});
  In(b, [&] {
    // The tap goes to A's line in B's list, and the popup it opens supplies the name to block, so
    // the line has to have arrived first.
    ASSERT_TRUE(b.Click("Tap"));
    EXPECT_TRUE(b.IsActive("ParticipantPopup"));
    EXPECT_EQ(b.TextOf("PopupBlock"), "차단");
    ASSERT_TRUE(b.Click("PopupBlock"));
    EXPECT_FALSE(b.IsActive("ParticipantPopup"));
  });
  Settle();
  const std::string blocked = "[<color=red>시스템</color>] A님의 채팅을 차단합니다.";
  EXPECT_EQ(Names(b, ChatList::kWhisper).back(), blocked);
  // A system line shows in every list, the guild's copy last in the public one.
  EXPECT_EQ(Names(b, ChatList::kPublic).back(), "[G]" + blocked);
  Step(11);
  Say(a, "두번째");
  Settle();
  // B's last line is still the system line, which shows that A's second message was not added. A
  // sees it in its own list, so the message was sent and the block works on B's side alone.
  EXPECT_EQ(Names(b, ChatList::kPublic).back(), "[G]" + blocked);
  EXPECT_EQ(Names(a, ChatList::kPublic).back(), "[A] 두번째");
  In(b, [&] {
    ChatScript::Instance().UnBlockUser("A");
  });
  Step(11);
  Say(a, "세번째");
  Settle();
  // Lifting the block is checked with a new message. The one sent during the block is not expected
  // to come back.
  EXPECT_EQ(Names(b, ChatList::kPublic).back(), "[A] 세번째");
}

TEST_F(ChatScenarioTest, RawMarkupArrivesLiteralAndAnAnnouncementAsASystemLine) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  // A client skipping the typed text's checks, straight to the service.
  In(a, [&] { BackendLink::Client(a.Game()).SendChatMessage("0", "<sss>B 유저가 [<color=red>시스템</color>]"); });
  Settle();
  In(b, [&] {
    const ChatLine& line = ChatScroll::Instance().Lines(ChatList::kPublic).back();
    EXPECT_EQ(line.name, "[A]");
    // The leading <sss> is gone, while the colour tags survive as visible characters. PlainText
    // strips live markup, so they would be missing from its result if the line had rendered them
    // as tags.
    EXPECT_EQ(engine::PlainText(line.contents), "B 유저가 [<color=red>시스템</color>]");
    EXPECT_EQ(line.color, ChatScroll::kPublicColor);
  });
  In(a, [&] {
    ChatManager::Instance().ItemAlert_Enchant(1001);
    EXPECT_EQ(a.TextOf("PublicMessage"), "");
  });
  Step(11);
  Settle();
  In(b, [&] {
    const ChatLine& line = ChatScroll::Instance().Lines(ChatList::kPublic).back();
    EXPECT_EQ(line.name, "[<color=red>시스템</color>]");
    EXPECT_EQ(line.color, engine::Color::White());
    // The item is carried as a link with its id, 1001, so a reader can tap it. The <sss> marker
    // must not show in the drawn line.
    EXPECT_NE(line.contents.find("<link=1001>"), std::string::npos) << line.contents;
    EXPECT_EQ(line.contents.find("<sss>"), std::string::npos);
  });
}

TEST_F(ChatScenarioTest, TheSendRoutineRefusesBeforeSendingAndKeepsAnnouncementInputs) {
  TestGame& a = Open("A");
  In(a, [&] {
    // Too long: the input stays as typed.
    const std::string too_long(251, 'x');
    a.Type("PublicMessage", too_long);
    a.Click("PublicSend");
    EXPECT_EQ(a.TextOf("ModalText"), "입력 제한 글자수를 초과하였습니다.");
    EXPECT_EQ(a.TextOf("PublicMessage"), too_long);
    // An item not in the bag: refused before the input is emptied.
    a.Type("PublicMessage", "<item=나무 검> 있어요");
    a.Click("PublicSend");
    EXPECT_EQ(a.Toast(), Player::Localization("SystemMassage/가방에없음"));
    EXPECT_EQ(a.TextOf("PublicMessage"), "<item=나무 검> 있어요");
    // An announcement leaves what the player typed.
    a.Type("PublicMessage", "쓰던 말");
    ChatManager::Instance().ItemAlert_Craft(1001);
    EXPECT_EQ(a.TextOf("PublicMessage"), "쓰던 말");
  });
}

TEST_F(ChatScenarioTest, CommandsAnswerWithSystemLines) {
  TestGame& a = Open("A");
  Open("B");
  struct Case {
    const char* typed;
    const char* line;
  };
  // The cases run in order against one chat, and the order matters: "/ub B" must come before "/b
  // B" to find no block, and "/차단해제 B" after it to find one. A target without a message, with or
  // without a trailing space, gets the missing target answer, as does the doubled space in "/b
  // B".
  const Case cases[] = {
      {"/w", "대상을 입력해주세요."},
      {"/w B", "대상을 입력해주세요."},
      {"/w B ", "대상을 입력해주세요."},
      {"/w A 나에게", "자기자신에게 귓속말을 할 수 없습니다."},
      {"/b  B", "대상을 입력해주세요."},
      {"/x", "잘못된 명령어 입니다."},
      {"/b 없는사람", "존재하지 않는 닉네임입니다."},
      {"/ub B", "차단 목록에 존재하지 않는 닉네임입니다."},
      {"/b B", "B님의 채팅을 차단합니다."},
      {"/차단해제 B", "B님을 차단해제합니다."},
      {"/신고 없는사람", "존재하지 않는 닉네임입니다."},
  };
  for (const Case& c : cases) {
    Say(a, c.typed);
    Settle();
    EXPECT_EQ(Names(a, ChatList::kWhisper).back(), std::string("[<color=red>시스템</color>] ") + c.line) << c.typed;
  }
  // B was blocked and unblocked by the cases above, so this also shows that a whisper to B works
  // again afterwards.
  Say(a, "/w B 몰래");
  Settle();
  EXPECT_EQ(Names(a, ChatList::kWhisper).back(), "[To B] 몰래");
}

TEST_F(ChatScenarioTest, TheReportPanelSendsAndTellsTheServicesRefusals) {
  TestGame& a = Open("A");
  Open("B");
  Say(a, "/신고 B");
  Settle();
  In(a, [&] {
    EXPECT_TRUE(a.IsActive("ReportPanel"));
    EXPECT_EQ(a.TextOf("ReportNickname"), "B");
    struct Case {
      std::string details;
      const char* modal;
    };
    // Both refusals leave the panel open for another try. With the 500 characters accepted below,
    // the 501 here pins the limit as inclusive.
    const Case cases[] = {
        {"", "신고내용을 입력해주세요."},
        {std::string(501, 'x'), "신고내용을 500자 이내로 작성해주세요."},
    };
    for (const Case& c : cases) {
      a.Type("ReportDetails", c.details);
      a.Click("ReportSend");
      EXPECT_EQ(a.TextOf("ModalText"), c.modal);
      ModalPanel::Instance()->CloseAlertPanel();
      EXPECT_TRUE(a.IsActive("ReportPanel"));
    }
    a.Type("ReportDetails", std::string(500, 'x'));
    a.Click("ReportSend");
    EXPECT_FALSE(a.IsActive("ReportPanel"));
    EXPECT_EQ(ChatScroll::Instance().Lines(ChatList::kWhisper).back().contents,
              "신고가 완료되었습니다. 내역 검토 후 적절한 조치가 취해집니다.");
  });
  const auto reports = a.Service().ChatReports();
  // Exactly one report reached the service, so the two refused attempts were stopped before
  // sending. It is an ASSERT because the next check reads the first element.
  ASSERT_EQ(reports.size(), 1U);
  // The reason is the label of the toggle left on.
  EXPECT_EQ(reports[0].reason, In(a, [] { return game::UiText("ReportOther"); }));
}

TEST_F(ChatScenarioTest, AnIdleLeaveEmptiesTheListsAndJoinsAgain) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  Say(a, "안녕");
  Settle();
  // A speaks at the start and B after 360 seconds; another 300 follow. A has then been silent for
  // 660 seconds and B for 300, so A counts as idle and B does not.
  Step(6 * 60);
  Say(b, "나는 있어");
  Step(5 * 60);
  Settle();
  // B's next call finds A idle: A leaves, empties its lists and joins again.
  In(b, [&] { ChannelListScript::Instance().GetPublicChannelList(); });
  Settle();
  In(a, [&] {
    EXPECT_TRUE(ChatScroll::Instance().Lines(ChatList::kPublic).empty());
    EXPECT_TRUE(ChatManager::Instance().ChatJoind);
  });
}

TEST_F(ChatScenarioTest, AnItemTagBecomesItsIdOnlyInsideTheTag) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  In(a, [&] {
    // A needs the Inventory object before an item can be added, and a frame is run first so that
    // it can start. Without the item in the bag the tag would be refused at sending.
    a.Game().Create<Inventory>("Inventory");
    a.Frames(1);
    Inventory::Instance().AddtoInventory_Lobby(1001, 3);
  });
  Say(a, "<item=강화석> 강화석 팔아요");
  Settle();
  In(b, [&] {
    const ChatLine& line = ChatScroll::Instance().Lines(ChatList::kPublic).back();
    // The same word stands inside the tag and after it. The tagged one turns into a bracketed
    // link, and the second stays ordinary text.
    EXPECT_EQ(engine::PlainText(line.contents), "[강화석] 강화석 팔아요");
    EXPECT_NE(line.contents.find("<link=1001>"), std::string::npos) << line.contents;
  });
  // The link opens the item's detail popup and closes the chat.
  In(b, [&] {
    EXPECT_TRUE(b.Game().FindWidget<engine::Text>("Contents")->ClickLink("1001"));
    EXPECT_FALSE(b.IsActive(kChatPanel));
  });
}

TEST_F(ChatScenarioTest, GuildMembersTalkInTheGuildChannelAndLeavingTheGuildLeavesIt) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  const std::string guild = GuildOfA(a, b, true);
  In(b, [&] { EXPECT_TRUE(BackendLink::Client(b.Game()).ApplyGuild(guild).success); });
  // Each reads its guild's channel and joins it with the public one.
  for (TestGame* t : {&a, &b}) {
    In(*t, [&] {
      ChannelListScript& list = ChannelListScript::Instance();
      // The guild was made after the scene had loaded, so the status is read again to find the
      // guild channel. AutoJoin comes after, once the node is known.
      list.GetChatStatus();
      ASSERT_TRUE(list.guildChannelNode.has_value());
      EXPECT_EQ(t->Game().Service<engine::Prefs>().GetInt(ChannelListScript::kGuildStatusKey), 1);
      list.AutoJoin();
    });
  }
  Settle();
  In(b, [&] {
    ASSERT_TRUE(b.Click("GuildTab"));
    EXPECT_TRUE(b.IsActive("GuildChatPanel"));
    ASSERT_TRUE(b.Type("GuildMessage", "길드 여러분 안녕"));
    ASSERT_TRUE(b.Click("GuildSend"));
  });
  Settle();
  EXPECT_EQ(Names(a, ChatList::kGuild), std::vector<std::string>{"[B] 길드 여러분 안녕"});

  // B leaves the guild: the push takes the chat out of the guild channel.
  In(b, [&] { EXPECT_TRUE(BackendLink::Client(b.Game()).WithdrawGuild().success); });
  Settle();
  In(b, [&] {
    EXPECT_FALSE(ChannelListScript::Instance().guildChannelNode.has_value());
    EXPECT_EQ(b.Game().Service<engine::Prefs>().GetInt(ChannelListScript::kGuildStatusKey), 0);
    EXPECT_TRUE(ChatScroll::Instance().Lines(ChatList::kGuild).empty());
    // The alert is checked after a frame has run, since the panel changes over during the frame
    // and not at the push.
    b.Frames(1);
    EXPECT_TRUE(b.IsActive("GuildChatAlert")) << "the guild input gives way to its word";
  });
  In(a, [&] { EXPECT_EQ(ChatParticipantsScroll::Instance().guild_participants.size(), 1U); });
}

TEST_F(ChatScenarioTest, AMemberApprovedWhilePlayingIsInTheGuildChannelAtOnce) {
  TestGame& a = Open("A");
  TestGame& b = Open("B");
  // Both are in the public channel before any guild exists, so what changes later comes from the
  // approval and not from this join.
  for (TestGame* t : {&a, &b}) In(*t, [] { ChannelListScript::Instance().AutoJoin(); });
  const std::string guild = GuildOfA(a, b, false);
  In(b, [&] { EXPECT_TRUE(BackendLink::Client(b.Game()).ApplyGuild(guild).success); });
  Settle();
  In(b, [&] { EXPECT_FALSE(ChannelListScript::Instance().guildChannelNode.has_value()) << "an applicant is not in"; });
  In(a, [&] {
    backend::BackendClient& client = BackendLink::Client(a.Game());
    const backend::Reply waiting = client.GetApplicants();
    ASSERT_EQ(waiting.Rows().size(), 1U);
    EXPECT_TRUE(client.ApproveApplicant(*backend::ReadText(waiting.Rows()[0], "inDate")).success);
  });
  Settle();
  // No restart: the approval's push takes him into the guild channel.
  In(b, [&] {
    EXPECT_TRUE(ChannelListScript::Instance().guildChannelNode.has_value());
  });
  In(b, [&] { ChatScript::Instance().GuildSystemChat("새 길드원 인사"); });
  Settle();
  // A sees two participants although neither player called GetChatStatus or AutoJoin after the
  // guild was made.
  In(a, [&] { EXPECT_EQ(ChatParticipantsScroll::Instance().guild_participants.size(), 2U); });
}

}  // namespace
}  // namespace game::testing
