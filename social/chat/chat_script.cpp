/*
 * Sends what the player types and runs the slash commands. The three input methods go through Chat
 * to Send, which checks the text, turns an item name into an id, clears the inputs and then routes
 * to Command, a whisper, the guild channel or the public channel. Send drops everything until
 * Start has set BackendStartState. Commands report back through Feedback, which writes a local
 * line only. The remaining methods switch between the channel list and the chat, and show or hide
 * the guild input by the guild status stored in Prefs.
 */
#include "social/chat/chat_script.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/chat_text.h"
#include "core/text.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "social/chat/chat_call.h"
#include "shell/modal_panel.h"
#include "shell/overlay_stack.h"
#include "shell/ui_manager.h"
#include "social/chat/channel_list_script.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_scroll.h"
#include "social/chat/participants_modal.h"

namespace game {
namespace {

constexpr std::string_view kWhisperCmds[] = {"/ㄱ", "/w", "/귓"};
constexpr std::string_view kUnblockCmds[] = {"/ub", "/차단해제"};
constexpr std::string_view kBlockCmds[] = {"/b", "/차단"};
constexpr std::string_view kReportCmds[] = {"/신고"};

template <std::size_t N>
bool OneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// `what` must not be empty, or the search would find it at the same place for ever; both calls
// pass fixed markers.
void RemoveAll(std::string& text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

// Typed text never carries the announcement markers.
std::string Typed(const engine::InputField* input) {
  std::string text = input == nullptr ? std::string() : input->GetText();
  RemoveAll(text, kSystemMarker);
  RemoveAll(text, kGuildQuestMarker);
  return text;
}

void Empty(engine::InputField* input) {
  if (input != nullptr) input->SetText("");
}

}  // namespace

void ChatScript::Start() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply me = AskChat([&] { return client.GetUserInfo(); });
  // Stays as it was when the call fails. Command compares against it to refuse whispers to
  // oneself, and the ticker shows it as the sender.
  if (me.success) mNickname = me.body["row"].value("nickname", "");
  // Gates Send as a whole: without this success neither messages nor typed commands go through,
  // and no notice is shown.
  BackendStartState = AskChat([&] { return client.SetChatFilterChar("*"); }).success;
  if (publicFilteringOn != nullptr) {
    publicFilteringOn->AddOnValueChanged([this](bool /*on*/) { ApplyFilterToggle(); });
  }
  RefreshGuildPanel();
}

// Counts two bytes per UTF-16 unit, so "가나" is 4, and maxLength has to be given in the same
// measure.
std::size_t ChatScript::GetStringByte(std::string_view message) {
  return core::Utf16Bytes(message);
}

bool ChatScript::IsWhisperCmd(std::string_view word) {
  return OneOf(word, kWhisperCmds);
}
bool ChatScript::IsBlockCmd(std::string_view word) {
  return OneOf(word, kBlockCmds);
}
bool ChatScript::IsUnblockCmd(std::string_view word) {
  return OneOf(word, kUnblockCmds);
}
bool ChatScript::IsReportCmd(std::string_view word) {
  return OneOf(word, kReportCmds);
}

void ChatScript::PublicChat() {
  // 0 is the public channel and 1 the guild's; with another value nothing is sent.
  if (chatdropdown == 0 || chatdropdown == 1) Chat(chatdropdown, Typed(publicMessage));
}

void ChatScript::GuildChat() {
  Chat(1, Typed(guildMessage));
}

void ChatScript::WhisperChat() {
  const std::string nickname = whisperNickname == nullptr ? std::string() : whisperNickname->GetText();
  const std::string message = Typed(whisperMessage);
  if (nickname.empty() && !IsBlockCmd(message) && !IsUnblockCmd(message)) {
    ShowModal(WhisperNicknameNullMsg);
    return;
  }
  Chat(0, message, nickname, true);
}

// Skips Typed, so markers such as the guild-quest one survive, and passes typed as false so that a
// half-written message stays in the input.
void ChatScript::GuildSystemChat(const std::string& text) {
  Send(1, text, "", false, false);
}

void ChatScript::Chat(int type, const std::string& message) {
  Chat(type, message, "", false);
}

void ChatScript::Chat_Alert(int type, const std::string& message) {
  Send(type, message, "", false, false);
}

void ChatScript::Chat(int type, const std::string& message, const std::string& toNickname, bool IsWhisper) {
  Send(type, message, toNickname, IsWhisper, true);
}

void ChatScript::Send(int type, const std::string& message_in, const std::string& toNickname, bool IsWhisper,
                      bool typed) {
  if (!BackendStartState) return;
  if (GetStringByte(message_in) > maxLength) {
    ShowModal(MessageLengthExceedMsg);
    return;
  }
  if (message_in.empty()) {
    ShowModal(MessageNullMsg);
    return;
  }
  std::string message = message_in;
  // The item must be in the bag before anything typed is taken away.
  if (auto name = GetMiddleString(message, kItemTag, ">")) {
    // The typed tag holds a display name but the sent one an id: with a row whose Id is 5,
    // "<item=Sword>" goes out as "<item=5>", the form RenderChatMarkup reads. Only the first tag's
    // name is looked up.
    const ITEMDB::Row* row = ITEMDB::Instance().Find_DisplayName_KOR(*name);
    const Inventory* bag = Inventory::TryInstance();
    if (row == nullptr || bag == nullptr || bag->isCheckHaveItem_find(CellInt(*row, &ITEMDB::Row::Id)) == 0) {
      UIManager::Toast(Player::Localization("SystemMassage/가방에없음"), false);
      return;
    }
    // Only the tag's own name becomes the id.
    const std::string tag = std::string(kItemTag) + *name + ">";
    for (auto at = message.find(tag); at != std::string::npos; at = message.find(tag, at)) {
      message.replace(at, tag.size(), std::string(kItemTag) + row->Id + ">");
    }
  }
  // Emptied only after the checks, so a refused message stays in its input to be corrected.
  if (typed) {
    if (IsWhisper) {
      Empty(whisperMessage);
    } else {
      // Cleared for guild messages too, since PublicChat can send type 1 from this input.
      Empty(publicMessage);
      if (type == 1) Empty(guildMessage);
    }
  }
  // Comes before the routing, so a text starting with a slash is not posted to a channel, nor
  // whispered to the nickname that was passed in.
  if (message.starts_with("/")) {
    Command(message);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  if (!toNickname.empty()) {
    AskChat([&] { return client.SendWhisper(toNickname, message); });
    return;
  }
  if (type == 1) {
    AskChat([&] { return client.SendChatMessage("1", message); });
    return;
  }
  if (type != 0) return;
  AskChat([&] { return client.SendChatMessage("0", message); });
  // Only public messages get here, the others having returned. The ticker is fed without looking
  // at the reply.
  ChatManager::Instance().AlertChat(mNickname, message,
                                    message.find(kSystemMarker) != std::string::npos ? engine::Color::White()
                                                                                    : Rgb(252, 167, 0));
}

void ChatScript::Command(const std::string& message) {
  const std::vector<std::string> parts = core::SplitList(message, ' ');
  const std::string& word = parts[0];
  const bool has_target = parts.size() >= 2 && !parts[1].empty();
  if (IsWhisperCmd(word)) {
    // Skips the command, the nickname and two spaces, so the text keeps its own spaces: for "/w
    // Bob hi there" it is 2 + 3 + 2 = 7, leaving "hi there".
    const std::size_t skip = word.size() + (parts.size() >= 2 ? parts[1].size() : 0) + 2;
    const std::string text = parts.size() >= 3 && message.size() > skip ? message.substr(skip) : std::string();
    if (parts.size() < 3 || text.empty() || !has_target) {
      Feedback(std::string(NullMsg));
    } else if (parts[1] == mNickname) {
      Feedback(std::string(WhisperNicknameErrorMsg));
    } else {
      AskChat([&] { return BackendLink::Client(GetGame()).SendWhisper(parts[1], text); });
    }
  } else if (IsUnblockCmd(word) || IsBlockCmd(word) || IsReportCmd(word)) {
    if (!has_target) {
      Feedback(std::string(NullMsg));
    } else if (IsUnblockCmd(word)) {
      UnBlockUser(parts[1]);
    } else if (IsBlockCmd(word)) {
      BlockUser(parts[1]);
    } else {
      ReportUser(parts[1]);
    }
  } else {
    CmdError(std::string(CmdErrMsg));
  }
}

void ChatScript::BlockUser(const std::string& nickname) {
  const backend::Reply reply = AskChat([&] { return BackendLink::Client(GetGame()).BlockChatUser(nickname); });
  // The nickname is made literal so that tags inside it do not style the feedback line.
  Feedback(reply.success ? fmt::format(fmt::runtime(BlockSuccessMsg), core::LiteralRichText(nickname))
                         : std::string(BlockFailMsg));
}

void ChatScript::UnBlockUser(const std::string& nickname) {
  const backend::Reply reply = AskChat([&] { return BackendLink::Client(GetGame()).UnblockChatUser(nickname); });
  Feedback(reply.success ? fmt::format(fmt::runtime(UnBlockSuccessMsg), core::LiteralRichText(nickname))
                         : std::string(UnBlockFailMsg));
}

void ChatScript::ReportUser(const std::string& nickname) {
  const backend::Reply reply =
      AskChat([&] { return BackendLink::Client(GetGame()).GetUserInDateByNickname(nickname); });
  // Three outcomes: a found user opens the report panel, a successful search without rows gives
  // BlockFailMsg, and a failed call shows the service's own message.
  if (reply.success && !reply.Rows().empty()) {
    if (auto* modal = ParticipantsModal::TryInstance()) {
      // OnReport takes no argument, so the nickname has to be set first.
      modal->SelectedNickname = nickname;
      modal->OnReport();
    }
  } else if (reply.success) {
    Feedback(std::string(BlockFailMsg));
  } else {
    Feedback(core::LiteralRichText(reply.message));
  }
}

void ChatScript::CmdError(const std::string& message) {
  Feedback(message);
}

void ChatScript::Feedback(const std::string& text) {
  ChatItem line({}, false, std::string(ChatScroll::infoText), text, true);
  if (auto* scroll = ChatScroll::TryInstance()) scroll->PopulateAll(line);
}

void ChatScript::ShowModal(std::string_view message) {
  if (auto* modal = ModalPanel::Instance()) modal->AlertShow(message);
}

// Fills in a whisper command, for example "/귓 Bob ", so the player only adds the text and
// PublicChat passes it on until it reaches Command.
void ChatScript::SetWhisperTabOn(const std::string& nickname) {
  chatdropdown = 0;
  if (publicMessage != nullptr) publicMessage->SetText("/귓 " + nickname + " ");
}

void ChatScript::LeaveChannel() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  // The guild channel is left only when the stored status is not 0. Replies are not read, so the
  // view returns to the channel list even if a call fails.
  if (GetGame().Service<engine::Prefs>().GetInt(ChannelListScript::kGuildStatusKey) != 0) {
    AskChat([&] { return client.LeaveChatChannel("1"); });
  }
  AskChat([&] { return client.LeaveChatChannel("0"); });
  ShowChatList(false);
  for (engine::InputField* input : {whisperMessage, whisperNickname, guildMessage, publicMessage}) Empty(input);
}

void ChatScript::ShowChatList(bool chat_list) {
  if (ChannelListpanel != nullptr) ChannelListpanel->SetActive(!chat_list);
  if (ChatListPanel != nullptr) ChatListPanel->SetActive(chat_list);
}

void ChatScript::ShowGuildChat(bool shown) {
  if (guild_chat_alert != nullptr) guild_chat_alert->SetActive(!shown);
  if (guild_chat_panel != nullptr) guild_chat_panel->SetActive(shown);
}

void ChatScript::RefreshGuildPanel() {
  if (guild_chat_alert_panel == nullptr || !guild_chat_alert_panel->ActiveInHierarchy()) return;
  ShowGuildChat(GetGame().Service<engine::Prefs>().GetInt(ChannelListScript::kGuildStatusKey) != 0);
}

// True when the inner guild panel and the stored guild status disagree, the very state
// RefreshGuildPanel puts right. While the guild row is hidden the answer is false.
bool ChatScript::NeedsUpdate() const {
  if (guild_chat_alert_panel == nullptr || guild_chat_panel == nullptr || !guild_chat_alert_panel->ActiveInHierarchy()) {
    return false;
  }
  const bool guild = GetGame().Service<engine::Prefs>().GetInt(ChannelListScript::kGuildStatusKey) != 0;
  return guild_chat_panel->ActiveSelf() != guild;
}

// The result says whether the back key was used up: false when the chat list is not visible.
bool ChatScript::LeaveOnBack() {
  if (ChatListPanel == nullptr || !ChatListPanel->ActiveInHierarchy()) return false;
  LeaveChannel();
  return true;
}

// Acts only in a scene without an OverlayStack.
void ChatScript::OnBackKey() {
  if (OverlayStack::TryInstance() == nullptr) LeaveOnBack();
}

void ChatScript::ApplyFilterToggle() {
  const bool on = publicFilteringOn != nullptr && publicFilteringOn->IsOn();
  AskChat([&] { return BackendLink::Client(GetGame()).SetChatFilter(on ? "true" : "false"); });
}

void ChatScript::SwitchToPublicTab() {
  // Uses the notifying SetIsOn, unlike the setup in BindTabs, so that the tab's handler runs and
  // switches the lists.
  if (PublicTab != nullptr) PublicTab->SetIsOn(true);
}

}  // namespace game
