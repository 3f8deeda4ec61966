/*
 * Keeps the participant rows on screen for two channels, with each public method passing its
 * channel's list or widget to a shared helper. A whole list is shown by filling the vector and
 * calling its PopulateList method; single arrivals and departures go through Populate and
 * DePopulate. Rows are found again by their RowKey.
 */
#include "social/chat/chat_participants_scroll.h"

#include <algorithm>

#include "core/chat_text.h"
#include "platform/engine/text.h"
#include "social/chat/chat_panel.h"

namespace game {

void ChatParticipantsScroll::AddRow(engine::Widget& content, const ChatParticipant& participant) {
  auto& row = RowsOf(content).Add<engine::Panel>(participant.RowKey());
  // Literal text keeps a nickname's own tags from being taken as rich text.
  row.Add<engine::Text>("Nickname", core::LiteralRichText(participant.nickname));
}

// Adds the row only: the vector is not touched, so the caller has to enter the participant there
// itself, whereas DePopulate removes from both.
void ChatParticipantsScroll::Populate(engine::Widget* content, const ChatParticipant& participant) {
  if (content == nullptr) return;
  AddRow(*content, participant);
  LayOutChatRows(*content);
}

void ChatParticipantsScroll::PublicPopulate(const ChatParticipant& participant) {
  Populate(publicContent, participant);
}

void ChatParticipantsScroll::GuildPopulate(const ChatParticipant& participant) {
  Populate(guildContent, participant);
}

void ChatParticipantsScroll::DePopulate(std::vector<ChatParticipant>& list, engine::Widget* content,
                                        const ChatParticipant& participant) {
  const auto found = std::find(list.begin(), list.end(), participant);
  if (found == list.end()) return;
  list.erase(found);
  // The list is already corrected at this point, so it stays right even without a widget.
  if (content == nullptr) return;
  for (engine::Widget* row : RowsOf(*content).Children()) {
    if (row->Name() == participant.RowKey()) row->Destroy();
  }
}

void ChatParticipantsScroll::PublicDePopulate(const ChatParticipant& participant) {
  DePopulate(public_participants, publicContent, participant);
}

void ChatParticipantsScroll::GuildDePopulate(const ChatParticipant& participant) {
  DePopulate(guild_participants, guildContent, participant);
}

void ChatParticipantsScroll::Rebuild(const std::vector<ChatParticipant>& list, engine::Widget* content) {
  if (content == nullptr) return;
  // Old rows go first, otherwise a repeated call would show everyone twice.
  RowsOf(*content).DestroyChildren();
  // One layout for the whole list, not one per row.
  for (const ChatParticipant& participant : list) AddRow(*content, participant);
  LayOutChatRows(*content);
}

void ChatParticipantsScroll::PublicPopulateList() {
  Rebuild(public_participants, publicContent);
}

void ChatParticipantsScroll::GuildPopulateList() {
  Rebuild(guild_participants, guildContent);
}

}  // namespace game
