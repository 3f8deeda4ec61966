/*
 * Pairs a participant vector with a content widget for each of two channels and declares the calls
 * that fill, extend and shrink them.
 */
#pragma once
// The participant lists of the public and the guild channel, one row per
// participant named by its row key. ChatParticipantsScroll::Instance().
#include <vector>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"
#include "social/chat/chat_item.h"

namespace game {

class ChatParticipantsScroll : public engine::SceneSingleton<ChatParticipantsScroll> {
 public:
  std::vector<ChatParticipant> public_participants;
  std::vector<ChatParticipant> guild_participants;
  // While this is null, row work is skipped, but removals still change the vector.
  engine::Widget* publicContent = nullptr;
  engine::Widget* guildContent = nullptr;

  // Redraws the rows from the vector, so fill that first.
  void PublicPopulateList();
  void GuildPopulateList();
  // Shows one more row without entering the participant in the vector.
  void PublicPopulate(const ChatParticipant& participant);
  void GuildPopulate(const ChatParticipant& participant);
  // Takes the participant out of both vector and rows; an unknown one changes nothing.
  void PublicDePopulate(const ChatParticipant& participant);
  void GuildDePopulate(const ChatParticipant& participant);

 private:
  static void AddRow(engine::Widget& content, const ChatParticipant& participant);
  void Populate(engine::Widget* content, const ChatParticipant& participant);
  void DePopulate(std::vector<ChatParticipant>& list, engine::Widget* content, const ChatParticipant& participant);
  void Rebuild(const std::vector<ChatParticipant>& list, engine::Widget* content);
};

}  // namespace game
