/*
 * Builds a participant from an event's record; anything but an object gives an empty, local one.
 */
#include "social/chat/chat_item.h"

namespace game {

ChatParticipant ChatParticipant::FromJson(const backend::Json& json, const std::string& own) {
  ChatParticipant p;
  if (!json.is_object()) return p;
  p.nickname = json.value("nickname", std::string());
  p.id = json.value("id", std::string());
  p.remote = p.id != own;
  return p;
}

}  // namespace game
