#pragma once
// The chat service's rules, one call at a time, inside the caller's
// transaction: who may join, what a sender's text becomes, who receives it
// (blocks by account, each receiver's word filter), flood bans and idle
// leaves. Events are stored for the poll and published, like the flood
// guards' changes, through the call's effects: once, after the commit.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/call_effects.h"
#include "platform/backend/chat_store.h"
#include "platform/backend/json.h"
#include "platform/backend/reply.h"

namespace backend {

class Database;
class GuildService;

struct ChatSettings {
  std::vector<ChatChannel> channels;  // the public channels, in the order they are listed
  std::int64_t idle_ms = std::int64_t{10} * 60'000;  // a member silent this long is made to leave
  std::int64_t keep_events_ms = std::int64_t{10} * 60'000;
  int reports_per_hour = 5;
};

// What the chat keeps in memory beside the store; guarded by the service.
struct ChatState {
  ChatSettings settings;
  std::string host = "127.0.0.1";  // the push channel's address the channel records name
  std::uint16_t port = 0;
  std::map<std::string, FloodGuard, std::less<>> floods;  // by account
};

// A guild's channel holds as many as a guild may.
inline constexpr int kGuildChannelCapacity = 100;

// The push that carries a chat event.
Json ChatPush(const Json& event);

inline constexpr const char* kChatStatusKey = "chat_status";
inline constexpr std::size_t kMaxChatSettingBytes = 200;
inline constexpr std::size_t kMaxReportDetails = 500;  // code points

class ChatService {
 public:
  // Who may enter a guild channel is the guilds' membership.
  ChatService(Database& db, ChatState& state, std::int64_t now_ms, CallEffects& effects, GuildService& guilds)
      : db_(db), state_(state), now_ms_(now_ms), effects_(effects), guilds_(guilds) {}

  Json Status();
  Json Channels(std::string_view account);
  // The account's guild's channel; "404" when guildless.
  Json GuildChannel(std::string_view account);
  // The account is out of its guild: out of the guild channel too.
  void LeaveGuildChannel(std::string_view account, std::string_view reason);
  // A full channel: "403" and a failed event, which is kept.
  Reply Join(std::string_view account, std::string_view kind, std::string_view channel);
  void Leave(std::string_view account, std::string_view kind);
  // A banned sender gets a failed event and "429"; both are kept.
  Reply Send(std::string_view account, std::string_view kind, std::string_view text);
  Reply Whisper(std::string_view account, std::string_view nickname, std::string_view text);
  void SetTexts(std::string_view account, std::string_view repeat_text, std::string_view idle_text);
  void SetFilterOn(std::string_view account, std::string_view on);
  void SetFilterChar(std::string_view account, std::string_view replacement);
  void Block(std::string_view account, std::string_view nickname);
  void Unblock(std::string_view account, std::string_view nickname);
  Json IsBlocked(std::string_view account, std::string_view nickname);
  void Report(std::string_view account, std::string_view report_id, std::string_view nickname,
              std::string_view reason, std::string_view details);
  Json Poll(std::string_view account, std::string_view after);

 private:
  void RequireEnabled();
  // Idle members leave first, so every call sees the channels as they stand.
  void SweepIdle();
  std::string NicknameOf(std::string_view account);
  std::string RequireAccountOf(std::string_view nickname);
  void LeaveWith(ChatKind kind, std::string_view account, const Json& reason);
  void Emit(std::string account, Json event);
  // False for a banned sender, who is told by a failed event of that kind.
  bool PassesFlood(std::string_view account, std::string_view text, Json failed);
  void Deliver(std::string_view receiver, Json event, std::string_view text);
  void Flush();
  // The guild channel the account may enter; "404" when none.
  std::string RequireGuildChannel(std::string_view account);
  const ChatChannel& RequirePublicChannel(std::string_view uuid) const;

  Database& db_;
  ChatState& state_;
  std::int64_t now_ms_;
  CallEffects& effects_;
  GuildService& guilds_;
  std::vector<std::pair<std::string, Json>> batch_;
  std::optional<std::vector<std::string>> words_;
};

}  // namespace backend
