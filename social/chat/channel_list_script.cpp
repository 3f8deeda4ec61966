/*
 * Fetches whether chat is on, then the channel lists, and turns a chosen channel into a join
 * request. Start makes the status call before the automatic join, because the join walks the list
 * which that call fills. Requests go out through AskChat, which turns a thrown standard exception
 * into a failed reply, so the code here only reads replies. Whether a join worked arrives later
 * through OnChannelEvent, which ChatManager feeds and which updates the participant lists and the
 * chat's joined flag. Panels, labels and views may be absent and are checked before use.
 */
#include "social/chat/channel_list_script.h"

#include <fmt/format.h>

#include "core/chat_text.h"
#include "core/text.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "shell/backend_link.h"
#include "social/chat/chat_call.h"
#include "shell/modal_panel.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_panel.h"
#include "social/chat/chat_participants_scroll.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"
#include "social/chat/participants_modal.h"

namespace game {
namespace {

constexpr engine::Color kFullCount = Rgb(218, 75, 75);

// The status code is text; one that does not parse counts as 0 and so is no server error. The
// "503" that AskChat makes from an exception does count as one.
bool IsServerError(const backend::Reply& reply) {
  return core::TryParseInt(reply.status_code).value_or(0) >= 500;
}

}  // namespace

// A missing field takes its default, so a record without counts reads "0 / 0", which JoinChannel
// treats as full. The port arrives as text and becomes 0 when it does not parse.
ChannelNodeObject ChannelNodeObject::FromRecord(const backend::Json& record, std::uint8_t type) {
  ChannelNodeObject node;
  node.type = type;
  node.channel_uuid = record.value("uuid", "");
  node.joinedUserCount = record.value("joinedUserCount", 0);
  node.maxUserCount = record.value("maxUserCount", 0);
  node.participants = fmt::format("{} / {}", node.joinedUserCount, node.maxUserCount);
  node.host = record.value("serverHostName", "");
  node.port = static_cast<std::uint16_t>(core::TryParseInt(record.value("serverPort", "0")).value_or(0));
  node.alias = record.value("alias", "");
  return node;
}

void ChannelGridScroll::RemoveAllListViewItem() {
  if (content != nullptr) RowsOf(*content).DestroyChildren();
}

void ChannelGridScroll::PopulatePublic(const std::vector<ChannelNodeObject>& channelList) {
  RemoveAllListViewItem();
  if (content == nullptr) return;
  int index = 0;
  for (const ChannelNodeObject& channel : channelList) {
    const int at = index++;
    auto& row = RowsOf(*content).Add<engine::Button>(fmt::format("Channel{}", at), core::LiteralRichText(channel.alias));
    auto& count = row.Add<engine::Text>(fmt::format("ChannelCount{}", at),
                                        fmt::format("{}/{}", channel.joinedUserCount, channel.maxUserCount));
    if (channel.joinedUserCount == channel.maxUserCount) count.SetColor(kFullCount);
    // The handler keeps its own copy of the channel: channelList is cleared at the next refresh,
    // while a tap can come at any time after this loop.
    row.AddOnClick([channel] { ChannelListScript::Instance().JoinChannel(channel); });
  }
  LayOutChatRows(*content);
}

// The list is filled by the time GetChatStatus returns. With chat off it stays empty and AutoJoin
// does nothing.
void ChannelListScript::Start() {
  GetChatStatus();
  AutoJoin();
}

void ChannelListScript::ShowAlert(std::string_view text) {
  if (alert == nullptr) return;
  alert->SetActive(true);
  alert->SetText(std::string(text));
}

void ChannelListScript::EmptyList() {
  if (auto* grid = ChannelGridScroll::TryInstance()) grid->RemoveAllListViewItem();
}

void ChannelListScript::GetChatStatus() {
  const backend::Reply reply = AskChat([&] { return BackendLink::Client(GetGame()).GetChatStatus(); });
  if (!reply.success) {
    ShowAlert(reply.message);
    EmptyList();
    return;
  }
  if (alert != nullptr) alert->SetActive(false);
  if (channelScrollView != nullptr) channelScrollView->SetActive(true);
  const auto& status = reply.body.value("chatServerStatus", backend::Json::object());
  // Once seen as on, chat stays on for this object's life: a later reply without "y" does not
  // switch it back.
  chatStatus = chatStatus || status.value("chatServer", "") == "y";
  if (!chatStatus) {
    ShowAlert(CHAT_INACTIVE);
    return;
  }
  if (alert != nullptr) alert->SetActive(false);
  if (refresh != nullptr) refresh->SetActive(true);
  // Both lists are read before anyone can join from here, so that a public join finds the guild
  // channel ready to follow it.
  GetChannelList(0);
  GetChannelList(1);
}

void ChannelListScript::GetChannelList(int type) {
  if (!chatStatus) return;
  backend::BackendClient& client = BackendLink::Client(GetGame());
  backend::Reply reply;
  if (type == 1) {
    reply = AskChat([&] { return client.GetGuildChatChannel(); });
    // A failed guild request clears the flag but leaves an earlier guildChannelNode in place;
    // OnGuildLeft is what drops that. The flag is also written to the preferences as 1 or 0, on
    // success and failure alike.
    guildStatus = reply.success;
    if (reply.success) {
      if (alert != nullptr) alert->SetActive(false);
      guildChannelNode = ChannelNodeObject::FromRecord(reply.body, 1);
    } else if (reply.status_code == "412") {
      ShowAlert(CHAT_INACTIVE);
    }
    GetGame().Service<engine::Prefs>().SetInt(kGuildStatusKey, guildStatus ? 1 : 0);
  } else {
    channelList.clear();
    reply = AskChat([&] { return client.GetChatChannels(); });
    if (reply.success) {
      for (const backend::Json& row : reply.Rows()) channelList.push_back(ChannelNodeObject::FromRecord(row, 0));
      if (alert != nullptr) alert->SetActive(false);
      if (auto* grid = ChannelGridScroll::TryInstance()) grid->PopulatePublic(channelList);
    } else if (reply.status_code == "412") {
      ShowAlert(CHAT_INACTIVE);
    }
  }
  // A server error empties the list for either type. Any other guild failure leaves the public
  // rows alone, since a player without a guild channel can still use public chat.
  if (IsServerError(reply)) {
    ShowAlert("server error");
    EmptyList();
  } else if (!reply.success && type == 0) {
    ShowAlert(reply.message);
    if (refresh != nullptr) refresh->SetActive(false);
    EmptyList();
  }
}

void ChannelListScript::GetPublicChannelList() {
  if (chatStatus) {
    GetChannelList(0);
  } else {
    GetChatStatus();
  }
}

// True means that the request was made, not that the player is in. The fullness test uses the
// counts of the last listing, so the service can still refuse, and that refusal comes as a join
// event.
bool ChannelListScript::JoinChannel(const ChannelNodeObject& channelNode) {
  if (channelNode.joinedUserCount >= channelNode.maxUserCount) {
    AlreadyFull();
    return false;
  }
  // The answer is not consulted: the outcome comes as a join event.
  AskChat([&] {
    return BackendLink::Client(GetGame()).JoinChatChannel(std::to_string(channelNode.type), channelNode.channel_uuid);
  });
  if (channelNode.type == 1) {
    if (guild_channel_alias != nullptr) guild_channel_alias->SetText(core::LiteralRichText(channelNode.alias));
  } else if (channelNode.type == 0) {
    if (public_channel_alias != nullptr) public_channel_alias->SetText(core::LiteralRichText(channelNode.alias));
    // A public join takes the guild channel along. The nested call goes no deeper, because a guild
    // node has type 1, and its result does not change the public one.
    if (guildChannelNode) JoinChannel(*guildChannelNode);
  }
  return true;
}

void ChannelListScript::AutoJoin() {
  // Goes from the last channel to the first and stops at the first one not full: with three
  // channels it tries 2, 1, 0. The index is unsigned, so the loop counts down to 1 and subtracts
  // inside; an empty list never enters it.
  for (std::size_t i = channelList.size(); i >= 1; --i) {
    if (JoinChannel(channelList[i - 1])) return;
  }
}

void ChannelListScript::OnGuildLeft() {
  // The node goes first, so that a later public join no longer takes the old guild channel along.
  guildChannelNode.reset();
  guildStatus = false;
  GetGame().Service<engine::Prefs>().SetInt(kGuildStatusKey, 0);
  // The service has taken the player out already; its "404" changes nothing.
  AskChat([&] { return BackendLink::Client(GetGame()).LeaveChatChannel("1"); });
}

void ChannelListScript::AlreadyFull() {
  showmodal("인원이 꽉찬 방입니다.");
}

void ChannelListScript::showmodal(const std::string& message) {
  if (auto* modal = ModalPanel::Instance()) modal->AlertShow(message);
}

// A "participants" event replaces a whole list, while "join" and "leave" change one entry. Kind 1
// picks the guild side, and other types are ignored.
void ChannelListScript::OnChannelEvent(const backend::Json& event) {
  const std::string type = event.value("type", "");
  const bool guild = event.value("kind", 0) == 1;
  ChatManager& manager = ChatManager::Instance();
  auto* participants = ChatParticipantsScroll::TryInstance();
  if (type == "participants") {
    std::vector<ChatParticipant> listed;
    for (const backend::Json& p : event.value("participants", backend::Json::array())) {
      listed.push_back(ChatParticipant::FromJson(p, manager.ownId));
    }
    if (participants == nullptr) return;
    if (guild) {
      participants->guild_participants = std::move(listed);
      participants->GuildPopulateList();
    } else {
      participants->public_participants = std::move(listed);
      participants->PublicPopulateList();
      if (auto* script = ChatScript::TryInstance()) script->ShowChatList(true);
    }
    return;
  }
  if (type == "join") {
    const bool ok = event.value("success", false);
    const ChatParticipant who = ChatParticipant::FromJson(event.value("participant", backend::Json::object()), manager.ownId);
    if (guild) {
      if (!ok) {
        if (auto* script = ChatScript::TryInstance()) script->ShowGuildChat(false);
        return;
      }
    } else {
      if (!ok) return;
      // Only the player's own public join opens the chat object and sets the joined flag; someone
      // else's join just adds a row.
      if (!who.remote) {
        if (manager.chatObject != nullptr) manager.chatObject->SetActive(true);
        manager.ChatJoind = true;
        if (auto* script = ChatScript::TryInstance()) script->ApplyFilterToggle();
      }
    }
    if (participants == nullptr) return;
    auto& list = guild ? participants->guild_participants : participants->public_participants;
    // The full list may already hold this participant, so a repeated join adds no second row.
    // Equality compares nickname, id and the remote flag together.
    if (std::find(list.begin(), list.end(), who) == list.end()) {
      list.push_back(who);
      if (guild) {
        participants->GuildPopulate(who);
      } else {
        participants->PublicPopulate(who);
      }
    }
    return;
  }
  if (type == "leave") OnLeave(guild, event);
}

void ChannelListScript::OnLeave(bool guild, const backend::Json& event) {
  ChatManager& manager = ChatManager::Instance();
  const ChatParticipant who = ChatParticipant::FromJson(event.value("participant", backend::Json::object()), manager.ownId);
  auto* participants = ChatParticipantsScroll::TryInstance();
  auto* scroll = ChatScroll::TryInstance();
  if (guild) {
    if (participants != nullptr) participants->GuildDePopulate(who);
    if (!who.remote && scroll != nullptr) scroll->RemoveAllGuildListViewItem();
    return;
  }
  if (participants != nullptr) participants->PublicDePopulate(who);
  // Someone else's leaving ends here, with only their row removed. What follows closes the public
  // chat for the local player.
  if (who.remote) return;
  if (auto* modal = ParticipantsModal::TryInstance()) modal->CloseAll();
  if (auto* script = ChatScript::TryInstance()) script->SwitchToPublicTab();
  if (manager.chatObject != nullptr) manager.chatObject->SetActive(false);
  manager.ChatJoind = false;
  if (scroll != nullptr) scroll->RemoveAllPublicListViewItem();
  const auto& reason = event.value("reason", backend::Json::object());
  // Only an idle timeout rejoins by itself; after other reasons the player stays out. AutoJoin
  // uses the channels already listed, without asking for them again.
  if (reason.value("category", "") == "ServerDisconnect" && reason.value("detail", "") == "ChannelIdleTimeout") {
    AutoJoin();
  }
}

}  // namespace game
