#pragma once
// One chat line record (ChatItem) and the participant record the chat
// service delivers with every list and event.
#include <functional>
#include <string>
#include <utility>

#include "platform/backend/json.h"

namespace game {

struct ChatParticipant {
  std::string nickname;
  std::string id;       // the account; empty for the value that marks local lines
  bool remote = false;  // false for the local player's own record

  bool IsEmpty() const { return id.empty(); }
  // The row key: the decimal text of the record's hash, the same for the same participant.
  std::string RowKey() const { return std::to_string(std::hash<std::string>{}(id + '\n' + nickname)); }
  // From an event's {"nickname", "id"}; `own` is the local player's account.
  static ChatParticipant FromJson(const backend::Json& json, const std::string& own);
  friend bool operator==(const ChatParticipant&, const ChatParticipant&) = default;
};

struct ChatItem {
  ChatParticipant session;
  bool IsRemote = false;
  bool isWhisper = false;
  std::string Nickname;
  std::string Contents;
  bool isSystem = false;

  ChatItem() = default;
  ChatItem(ChatParticipant session_in, bool remote, bool whisper, std::string nickname, std::string contents,
           bool system)
      : session(std::move(session_in)),
        IsRemote(remote),
        isWhisper(whisper),
        Nickname(std::move(nickname)),
        Contents(std::move(contents)),
        isSystem(system) {}
  ChatItem(ChatParticipant session_in, bool remote, std::string nickname, std::string contents, bool system)
      : ChatItem(std::move(session_in), remote, false, std::move(nickname), std::move(contents), system) {}
};

}  // namespace game
