/*
 * Turns chat items into rows of the public, guild and whisper lists and keeps a record of each
 * line beside them. The Populate methods pick the label and colour, AddLine builds the row and
 * stores the line, and Clear empties rows and records together. PopulateChat rewrites the item's
 * contents in place, so whatever runs after it, the alert and the later steps of PopulateAll, gets
 * the rendered text. Public and guild lines also go to AlertChat; whisper lines do not.
 */
#include "social/chat/chat_scroll.h"

#include <fmt/format.h>

#include "core/chat_text.h"
#include "platform/engine/button.h"
#include "platform/engine/text.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_panel.h"
#include "social/chat/participants_modal.h"

namespace game {
namespace {

// Names enter rich text in their literal form; the system name is markup of our own.
std::string NameLabel(std::string_view format, const std::string& nickname) {
  const std::string shown =
      nickname == ChatScroll::infoText ? nickname : core::LiteralRichText(nickname);
  return fmt::format(fmt::runtime(format), shown);
}

}  // namespace

engine::Widget* ChatScroll::ContainerOf(ChatList list) const {
  switch (list) {
    case ChatList::kPublic: return publicContent;
    case ChatList::kGuild: return guildContent;
    case ChatList::kWhisper: return whisperContent;
  }
  return nullptr;
}

// The line is recorded even when its list has no container. The counter made_ runs over all three
// lists and Clear does not reset it, so row names stay distinct: after ChatLine1 in the public
// list, a guild row becomes ChatLine2.
void ChatScroll::AddLine(ChatList list, ChatLine line) {
  if (engine::Widget* container = ContainerOf(list)) {
    auto& row = RowsOf(*container).Add<engine::Panel>(fmt::format("ChatLine{}", ++made_));
    auto& name = row.Add<engine::Text>("Name", line.name);
    name.SetColor(line.color);
    auto& contents = row.Add<engine::Text>("Contents", line.contents);
    contents.SetColor(line.color);
    contents.SetLinkHandler([](const std::string& link) { ChatManager::Instance().ClickLink(link); });
    if (!line.session.IsEmpty() && line.session.remote) {
      // Another player's name is the button that opens the popup.
      auto& tap = row.Add<engine::Button>("Tap", line.name);
      tap.Caption().SetColor(line.color);
      name.SetActive(false);
      // The handler holds its own copy of the nickname, because the line is moved into lines_
      // below.
      tap.AddOnClick([nickname = line.session.nickname] {
        if (auto* modal = ParticipantsModal::TryInstance()) modal->participantPanelShow(nickname);
      });
    }
    LayOutChatRows(*container);
  }
  lines_[static_cast<std::size_t>(list)].push_back(std::move(line));
}

void ChatScroll::PopulateChat(int type, ChatItem& item) {
  if (type != 0 && type != 1) return;
  item.Contents = RenderChatMarkup(item.Contents, ChatManager::ItemName);
  ChatLine line;
  line.name = item.isSystem ? NameLabel(CHAT_NICK, std::string(infoText)) : NameLabel(CHAT_NICK, item.Nickname);
  line.contents = item.Contents;
  line.session = item.session;
  if (item.Nickname == infoText || item.isSystem) {
    line.color = engine::Color::White();
  } else if (item.isWhisper) {
    // A player's whisper stays in the one list of its type; the early return keeps a guild whisper
    // from being copied to the public list.
    line.color = whisperColor;
    AddLine(type == 0 ? ChatList::kPublic : ChatList::kGuild, std::move(line));
    return;
  } else {
    line.color = type == 1 ? kGuildColor : kPublicColor;
  }
  AddLine(type == 0 ? ChatList::kPublic : ChatList::kGuild, line);
  // The whisper test still matters here: a system line takes the first colour branch even when it
  // is a whisper, and so gets past the return above.
  if (type == 1 && !item.isWhisper) {
    // A guild line is also shown in the public list.
    ChatLine copy{NameLabel(CHAT_NICK_guild, item.Nickname), item.Contents, kGuildColor, item.session};
    AddLine(ChatList::kPublic, std::move(copy));
  }
}

void ChatScroll::PopulatePublicChat(ChatItem& item) {
  PopulateChat(0, item);
  ChatManager::Instance().AlertChat(item.Nickname, item.Contents,
                                    item.isSystem ? engine::Color::White() : engine::Color::Cyan());
}

void ChatScroll::PopulateGuildChat(ChatItem& item) {
  PopulateChat(1, item);
  ChatManager::Instance().AlertChat(item.Nickname, item.Contents, Rgb(0, 255, 0));
}

void ChatScroll::PopulateWhisperChat(ChatItem& item) {
  ChatLine line{NameLabel(CHAT_NICK, item.Nickname), item.Contents, engine::Color::Cyan(), item.session};
  if (item.Nickname == infoText) {
    // System lines are red in this list and white in the other two.
    line.color = infoTextColor;
  } else if (item.isWhisper) {
    line.color = whisperColor;
  }
  AddLine(ChatList::kWhisper, std::move(line));
}

void ChatScroll::PopulateAll(ChatItem& item) {
  PopulatePublicChat(item);
  PopulateGuildChat(item);
  PopulateWhisperChat(item);
}

void ChatScroll::Clear(ChatList list) {
  lines_[static_cast<std::size_t>(list)].clear();
  if (engine::Widget* container = ContainerOf(list)) RowsOf(*container).DestroyChildren();
}

void ChatScroll::PopulatePublicList() {
  RemoveAllPublicListViewItem();
  // Each item is copied, since PopulateChat would overwrite the stored contents with rendered
  // text.
  for (ChatItem item : publicChats) PopulatePublicChat(item);
}

// Empties the whisper list too, and PopulatePublicList refills only the public one.
void ChatScroll::RemoveAllPublicListViewItem() {
  Clear(ChatList::kPublic);
  Clear(ChatList::kWhisper);
}

void ChatScroll::RemoveAllGuildListViewItem() {
  Clear(ChatList::kGuild);
}

}  // namespace game
