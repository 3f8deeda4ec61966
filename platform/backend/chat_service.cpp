/*
 * Runs the chat calls: channels, messages, whispers, preferences, blocks, reports and polling.
 * What players see of an action travels as events: Emit queues one for an account, and Flush
 * stores the batch and publishes the stamped events that come back. A call that queues events must
 * therefore reach Flush before it returns normally. Calls such as Join, Send and Poll first run
 * SweepIdle, so silent members are gone before the channel is used. The batch and the loaded
 * filter words belong to the service object, while the flood guards live in the shared state_.
 */
#include "platform/backend/chat_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/backend/guild_service.h"
#include "platform/backend/member_store.h"
#include "platform/backend/service_error.h"
#include "platform/backend/setting_store.h"
#include "platform/backend/text_rules.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

constexpr int kPollLimit = 200;
constexpr std::size_t kMaxReasonBytes = 200;

// Takes just the exact texts "0" and "1"; "00" or an empty text is a bad parameter. KindNumber
// writes the same numbers back into events.
ChatKind ParseKind(std::string_view kind) {
  if (kind == "0") return ChatKind::kPublic;
  if (kind == "1") return ChatKind::kGuild;
  ThrowBadParameter("the channel kind is 0 (public) or 1 (guild)");
}

std::int64_t KindNumber(ChatKind kind) {
  return static_cast<std::int64_t>(kind);
}

Json Participant(std::string_view account, std::string_view nickname) {
  return Json{{"nickname", nickname}, {"id", account}};
}

Json Event(std::string_view type, ChatKind kind) {
  return Json{{"type", type}, {"kind", KindNumber(kind)}, {"success", true}};
}

// Works on its own copy of the event and keeps the type and kind, so the receiver can tell which
// action failed.
Json Failed(Json event, std::string_view category, std::string_view detail, std::string_view reason) {
  event["success"] = false;
  event["error"] = Json{{"category", category}, {"detail", detail}, {"reason", reason}};
  return event;
}

[[noreturn]] void ThrowNoGuildChannel() {
  throw ServiceError("404", errors::kNotFound, "no guild channel");
}

// Guild "12" gets the channel "guild-12". Guild channels are not in the settings; Join and Send
// rebuild this id from the player's guild and compare it, so both depend on the one format here.
std::string GuildChannelId(std::string_view guild_id) {
  return fmt::format("guild-{}", guild_id);
}

}  // namespace

Json ChatPush(const Json& event) {
  return Json{{"chat", event}};
}

void ChatService::RequireEnabled() {
  // A missing setting counts as "y", so chat is on until the setting says otherwise. Status must
  // use the same default, or it would report something else than the calls do.
  if (SettingStore(db_).Get(kChatStatusKey).value_or("y") != "y") {
    throw ServiceError("412", "PreconditionFailed", "the chat service is disabled");
  }
}

// Does not call RequireEnabled, so a client can still ask while chat is disabled.
Json ChatService::Status() {
  Json body = Json::object();
  body["chatServerStatus"] = Json{{"chatServer", SettingStore(db_).Get(kChatStatusKey).value_or("y")}};
  return body;
}

// Just queues the leave events; the caller has to Flush. The idle text is the leaver's own
// preference, yet it goes out in the reason to the others in the channel as well.
void ChatService::SweepIdle() {
  ChatStore store(db_);
  for (const ChatMember& member : store.SilentSince(now_ms_ - state_.settings.idle_ms)) {
    const ChatPrefs prefs = store.PrefsOf(member.account);
    LeaveWith(member.kind, member.account,
              Json{{"category", "ServerDisconnect"}, {"detail", "ChannelIdleTimeout"}, {"reason", prefs.idle_text}});
  }
}

std::string ChatService::NicknameOf(std::string_view account) {
  auto found = MemberStore(db_).FindById(account);
  // Participants are shown by nickname, so an account that has none yet is refused with "403".
  if (!found || !found->nickname) throw ServiceError("403", errors::kForbidden, "chat needs a nickname");
  return *found->nickname;
}

std::string ChatService::RequireAccountOf(std::string_view nickname) {
  if (auto account = ChatStore(db_).AccountOfNickname(nickname)) return *account;
  throw ServiceError("404", errors::kNotFound, "no player has that nickname");
}

void ChatService::Emit(std::string account, Json event) {
  batch_.emplace_back(std::move(account), std::move(event));
}

void ChatService::Flush() {
  // Publishing uses the events Append returns, not the ones handed in, so the pushed form carries
  // the stamps. The clear puts the moved-from batch back into a known empty state, so a later
  // Flush in the same call does not send anything twice.
  auto stamped = ChatStore(db_).Append(std::move(batch_), now_ms_);
  batch_.clear();
  for (auto& [account, event] : stamped) effects_.Publish(std::move(account), ChatPush(event));
}

Json ChatService::Channels(std::string_view /*account*/) {
  RequireEnabled();
  SweepIdle();
  ChatStore store(db_);
  Json rows = Json::array();
  for (const ChatChannel& channel : state_.settings.channels) {
    rows.push_back(Json{{"uuid", channel.uuid},
                        {"joinedUserCount", store.CountIn(channel.uuid)},
                        {"maxUserCount", channel.capacity},
                        {"serverHostName", state_.host},
                        {"serverPort", std::to_string(state_.port)},
                        {"alias", channel.alias}});
  }
  // Sends out what SweepIdle queued; the listing itself emits nothing.
  Flush();
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return body;
}

std::string ChatService::RequireGuildChannel(std::string_view account) {
  const auto guild = guilds_.GuildOf(account);
  if (!guild) ThrowNoGuildChannel();
  return GuildChannelId(*guild);
}

const ChatChannel& ChatService::RequirePublicChannel(std::string_view uuid) const {
  const auto channel = std::find_if(state_.settings.channels.begin(), state_.settings.channels.end(),
                                    [&](const ChatChannel& c) { return c.uuid == uuid; });
  if (channel == state_.settings.channels.end()) throw ServiceError("404", errors::kNotFound, "no such channel");
  return *channel;
}

Json ChatService::GuildChannel(std::string_view account) {
  RequireEnabled();
  const std::string uuid = RequireGuildChannel(account);
  // Comes before CountIn below, so members who have gone silent are not in the joined count.
  SweepIdle();
  Json record{{"uuid", uuid},
              {"joinedUserCount", ChatStore(db_).CountIn(uuid)},
              {"maxUserCount", kGuildChannelCapacity},
              {"serverHostName", state_.host},
              {"serverPort", std::to_string(state_.port)},
              {"alias", guilds_.GuildNameOf(account).value_or("")}};
  Flush();
  return record;
}

// Skips RequireEnabled, so this works while chat is disabled too. For a player in no guild channel
// LeaveWith queues nothing and the call has no effect.
void ChatService::LeaveGuildChannel(std::string_view account, std::string_view reason) {
  LeaveWith(ChatKind::kGuild, account, Json{{"category", "GuildLeave"}, {"detail", "None"}, {"reason", reason}});
  Flush();
}

void ChatService::LeaveWith(ChatKind kind, std::string_view account, const Json& reason) {
  ChatStore store(db_);
  // The store drops the member first and hands back the row, which still tells the channel and
  // nickname the event needs. The leaver gets the event through a separate Emit after the loop
  // over the channel's members.
  const auto left = store.Leave(kind, account);
  if (!left) return;
  Json event = Event("leave", kind);
  event["participant"] = Participant(left->account, left->nickname);
  event["reason"] = reason;
  for (const ChatMember& member : store.MembersOf(left->channel)) Emit(member.account, event);
  Emit(left->account, std::move(event));
}

Reply ChatService::Join(std::string_view account, std::string_view kind_text, std::string_view channel_id) {
  const ChatKind kind = ParseKind(kind_text);
  RequireEnabled();
  SweepIdle();
  ChatChannel channel;
  if (kind == ChatKind::kGuild) {
    // Only the guild's members, and only into their own guild's channel.
    channel = ChatChannel{RequireGuildChannel(account), "", kGuildChannelCapacity};
    if (channel.uuid != channel_id) throw ServiceError("403", errors::kForbidden, "not that guild's member");
  } else {
    channel = RequirePublicChannel(channel_id);
  }
  const std::string nickname = NicknameOf(account);
  ChatStore store(db_);
  // Read before anything changes and used again at the end: no value means a first join, another
  // channel means a switch, and the same channel means a repeat that skips the store.
  const auto current = store.MemberOf(kind, account);
  if (!current || current->channel != channel.uuid) {
    // A player is in at most one channel of a kind, so a switch leaves the old one before joining
    // the new. The public and guild kinds do not affect each other.
    if (current) LeaveWith(kind, account, Json{{"category", "ClientRequest"}, {"detail", "None"}, {"reason", ""}});
    const ChatMember joining{kind, channel.uuid, std::string(account), nickname};
    // A full channel is answered by a returned failure, not a throw, so that Flush still runs and
    // the failed join event goes out with whatever was queued before it.
    if (!store.Join(joining, channel.capacity, now_ms_)) {
      Emit(std::string(account), Failed(Event("join", kind), "ChannelFull", "ChannelFull", "the channel is full"));
      Flush();
      return Reply::Fail("403", "ChannelFull", "the channel is full");
    }
  }
  Json listed = Event("participants", kind);
  listed["participants"] = Json::array();
  // Read after the store's Join, so the list includes the joiner, who then shows up among the
  // participants and gets the join event from the loop below.
  const std::vector<ChatMember> members = store.MembersOf(channel.uuid);
  for (const ChatMember& member : members) listed["participants"].push_back(Participant(member.account, member.nickname));
  // Queued ahead of the join event, so the joiner has the member list before hearing of the join.
  Emit(std::string(account), std::move(listed));
  Json joined = Event("join", kind);
  joined["participant"] = Participant(account, nickname);
  // A second join of one's own channel tells only oneself again.
  if (current && current->channel == channel.uuid) {
    Emit(std::string(account), std::move(joined));
  } else {
    for (const ChatMember& member : members) Emit(member.account, joined);
  }
  Flush();
  return Reply::Ok(Json::object(), "204");
}

void ChatService::Leave(std::string_view account, std::string_view kind_text) {
  const ChatKind kind = ParseKind(kind_text);
  RequireEnabled();
  SweepIdle();
  if (!ChatStore(db_).MemberOf(kind, account)) throw ServiceError("404", errors::kNotFound, "not in a channel");
  LeaveWith(kind, account, Json{{"category", "ClientRequest"}, {"detail", "None"}, {"reason", ""}});
  Flush();
}

bool ChatService::PassesFlood(std::string_view account, std::string_view text, Json failed) {
  // The guard counts this text only once the call is committed.
  const auto kept = state_.floods.find(account);
  // Works on a copy; an account without a stored guard starts with a fresh one. The copy replaces
  // the stored guard for a refused text as well, which is what makes a ban last beyond this call.
  FloodGuard guard = kept == state_.floods.end() ? FloodGuard{} : kept->second;
  const bool allowed = guard.Allow(text, now_ms_);
  effects_.After([&floods = state_.floods, who = std::string(account), guard = std::move(guard)]() mutable {
    floods.insert_or_assign(std::move(who), std::move(guard));
  });
  if (allowed) return true;
  const ChatPrefs prefs = ChatStore(db_).PrefsOf(account);
  // The sender alone hears of the refusal, with the repeat text from their own preferences. This
  // flushes here because both callers return at once on false.
  Emit(std::string(account), Failed(std::move(failed), "ChatBan", "ChatBan", prefs.repeat_text));
  Flush();
  return false;
}

// Takes the event by value: each receiver's text may differ by filter and replacement, so the
// caller's event stays without a text and can serve the next receiver.
void ChatService::Deliver(std::string_view receiver, Json event, std::string_view text) {
  ChatStore store(db_);
  const ChatPrefs prefs = store.PrefsOf(receiver);
  if (prefs.filter_on) {
    // Loaded for the first receiver who has the filter on and then kept, so a message to a full
    // channel reads the list once, or not at all when no one filters.
    if (!words_) words_ = store.FilterWords();
    event["text"] = FilterWords(text, *words_, prefs.filter_char);
  } else {
    event["text"] = text;
  }
  Emit(std::string(receiver), std::move(event));
}

Reply ChatService::Send(std::string_view account, std::string_view kind_text, std::string_view text) {
  const ChatKind kind = ParseKind(kind_text);
  RequireEnabled();
  SweepIdle();
  ChatStore store(db_);
  const auto sender = store.MemberOf(kind, account);
  if (!sender) throw ServiceError("403", errors::kForbidden, "not in a channel of that kind");
  if (kind == ChatKind::kGuild) {
    // Guild membership is checked again for each message, not just at the join: a player now in
    // guild "15" with a channel row for "guild-12" is refused.
    const auto guild = guilds_.GuildOf(account);
    if (!guild || GuildChannelId(*guild) != sender->channel) {
      throw ServiceError("403", errors::kForbidden, "not in that guild");
    }
  }
  // Cleaned before the flood check, so the guard compares what receivers would see: in a public
  // channel "<sss>hi" and "hi" count as the same text.
  const std::string sent = ChatTextFromSender(text, sender->nickname, true, kind);
  if (!PassesFlood(account, sent, Event("message", kind))) {
    return Reply::Fail("429", "ChatBan", "banned for repeating messages");
  }
  // Comes after the flood check, so a refused text does not count as activity and does not hold
  // off the idle timeout.
  store.Touch(kind, account, now_ms_);
  store.ExpireEvents(now_ms_ - state_.settings.keep_events_ms);
  // These are the accounts that have blocked the sender. The binary search below needs them sorted
  // the way std::string compares; in another order, blocked messages would get through.
  std::vector<std::string> blockers = store.BlockersOf(account);
  Json event = Event("message", kind);
  event["from"] = Participant(account, sender->nickname);
  for (const ChatMember& member : store.MembersOf(sender->channel)) {
    if (std::binary_search(blockers.begin(), blockers.end(), member.account)) continue;
    Deliver(member.account, event, sent);
  }
  Flush();
  return Reply::Ok(Json::object(), "204");
}

Reply ChatService::Whisper(std::string_view account, std::string_view nickname, std::string_view text) {
  RequireEnabled();
  SweepIdle();
  const std::string from = NicknameOf(account);
  const std::string to = RequireAccountOf(nickname);
  if (to == account) ThrowBadParameter("a whisper to oneself");
  // With channel false neither heading is kept, so a whisper cannot pose as an announcement or
  // guild quest; the kind passed makes no difference then.
  const std::string sent = ChatTextFromSender(text, from, false, ChatKind::kPublic);
  Json event = Json{{"type", "whisper"}, {"success", true}};
  if (!PassesFlood(account, sent, event)) return Reply::Fail("429", "ChatBan", "banned for repeating messages");
  ChatStore store(db_);
  // A whisper counts as activity in the public channel, so someone who just whispers is not swept
  // from it as idle.
  store.Touch(ChatKind::kPublic, account, now_ms_);
  store.ExpireEvents(now_ms_ - state_.settings.keep_events_ms);
  event["from"] = Participant(account, from);
  event["to"] = nickname;
  // A block is silent: the sender still gets their own copy and the same "204", and nothing in the
  // answer tells that the receiver was skipped.
  if (!store.Blocks(to, account)) Deliver(to, event, sent);
  Deliver(account, std::move(event), sent);
  Flush();
  return Reply::Ok(Json::object(), "204");
}

void ChatService::SetTexts(std::string_view account, std::string_view repeat_text, std::string_view idle_text) {
  RequireEnabled();
  CheckName("repeated-message text", repeat_text, kMaxChatSettingBytes);
  CheckName("idle text", idle_text, kMaxChatSettingBytes);
  ChatStore store(db_);
  // The preferences are stored as a whole, so they are read first and written back changed; a
  // fresh ChatPrefs here would reset the filter settings.
  ChatPrefs prefs = store.PrefsOf(account);
  prefs.repeat_text = repeat_text;
  prefs.idle_text = idle_text;
  store.SetPrefs(account, prefs);
}

void ChatService::SetFilterOn(std::string_view account, std::string_view on) {
  RequireEnabled();
  // Just these two spellings pass, so "True" or "1" is refused and not quietly taken as off.
  if (on != "true" && on != "false") ThrowBadParameter("the filter is \"true\" or \"false\"");
  ChatStore store(db_);
  ChatPrefs prefs = store.PrefsOf(account);
  prefs.filter_on = on == "true";
  store.SetPrefs(account, prefs);
}

void ChatService::SetFilterChar(std::string_view account, std::string_view replacement) {
  RequireEnabled();
  // One code point, which may be several bytes; text that is not UTF-8 counts as 0 and fails.
  // Markup must stay out because Deliver inserts the replacement after the message has been
  // cleaned, and nothing checks it again.
  if (Utf8Length(replacement).value_or(0) != 1 || HasMarkup(replacement) || HasControlCharacter(replacement)) {
    ThrowBadParameter("the replacement is one character");
  }
  ChatStore store(db_);
  ChatPrefs prefs = store.PrefsOf(account);
  prefs.filter_char = replacement;
  store.SetPrefs(account, prefs);
}

void ChatService::Block(std::string_view account, std::string_view nickname) {
  RequireEnabled();
  const std::string target = RequireAccountOf(nickname);
  // Compares accounts, not nicknames, after the lookup has turned the nickname into its owner.
  if (target == account) ThrowBadParameter("one does not block oneself");
  ChatStore(db_).Block(account, target, now_ms_);
}

void ChatService::Unblock(std::string_view account, std::string_view nickname) {
  RequireEnabled();
  const auto target = ChatStore(db_).AccountOfNickname(nickname);
  // An unknown nickname and a known one that is not blocked give the same "404", unlike Block and
  // IsBlocked, which report an unknown player.
  if (!target || !ChatStore(db_).Unblock(account, *target)) {
    throw ServiceError("404", errors::kNotFound, "the nickname is not blocked");
  }
}

Json ChatService::IsBlocked(std::string_view account, std::string_view nickname) {
  RequireEnabled();
  const std::string target = RequireAccountOf(nickname);
  return Json{{"blocked", ChatStore(db_).Blocks(account, target)}};
}

void ChatService::Report(std::string_view account, std::string_view report_id, std::string_view nickname,
                         std::string_view reason, std::string_view details) {
  RequireEnabled();
  RequireAccountOf(nickname);
  if (details.empty()) ThrowBadParameter("bad details of report");
  // Counts code points, not bytes. Text that is not UTF-8 has no length and is given one above the
  // limit, so this one test refuses it too.
  if (Utf8Length(details).value_or(kMaxReportDetails + 1) > kMaxReportDetails) ThrowBadParameter("bad details");
  if (!reason.empty()) CheckName("report reason", reason, kMaxReasonBytes);
  ChatStore store(db_);
  constexpr std::int64_t kHourMs = 3'600'000;
  // The window slides with the current time. With a limit of 5, the fifth report passes because 4
  // are stored, and the sixth is refused until one of them is over an hour old.
  if (store.ReportsSince(account, now_ms_ - kHourMs) >= state_.settings.reports_per_hour) {
    throw ServiceError("429", "TooManyRequestsException", "too many reports; try again later");
  }
  const auto reporter = MemberStore(db_).FindById(account);
  // A reporter without a nickname is recorded under the account id, since reporting, unlike
  // joining or whispering, does not require a nickname.
  store.AddReport({std::string(report_id), std::string(account), reporter && reporter->nickname ? *reporter->nickname : std::string(account),
                   std::string(nickname), std::string(reason), std::string(details), now_ms_});
}

Json ChatService::Poll(std::string_view account, std::string_view after) {
  // This is the position up to which the client has already seen events; 0 is accepted as a start,
  // and negative or non-numeric text is refused.
  const auto seen = ParseInt(after);
  if (!seen || *seen < 0) ThrowBadParameter("after is a whole number");
  RequireEnabled();
  SweepIdle();
  Flush();
  // The sweep's own events are stored by now, so they are in this answer too.
  Json events = Json::array();
  // One answer holds at most kPollLimit events, so a client further behind has to poll again from
  // the last one it received.
  for (Json& event : ChatStore(db_).Since(account, *seen, kPollLimit)) events.push_back(std::move(event));
  Json body = Json::object();
  body["events"] = std::move(events);
  return body;
}

}  // namespace backend
