#pragma once
// Every call of the game-server service, declared once: its name, what it
// does to the session, the rate class it counts against on a server, and its
// parameters, typed and bounded. The client interface's methods, the
// embedded client, the remote client and the server's dispatch all come from
// this list; the operation each call runs is the function of the same name
// in call_ops.cpp.
//
// Adding a call: one CALL line here (the parameters in the order the method
// takes them) and its operation in call_ops.cpp.
//
//   CALL(Name, session use, rate class, parameters...)
//     session use: kOpen (no login needed), kNeeded, kOpens (a login), kCloses (a logout)
//     rate class:  kRead, kWrite, kLog
//     parameters:  Text("name", max bytes) or Fields("name"), a Param of typed values
#include <cstddef>

#include "platform/backend/chat_rules.h"
#include "platform/backend/guild_raid_service.h"
#include "platform/backend/guild_service.h"
#include "platform/backend/log_store.h"
#include "platform/backend/member_store.h"
#include "platform/backend/row_store.h"

namespace backend {

// Bounds of parameters the service has no rule of its own for: row and
// account ids the service made, and texts it ignores.
inline constexpr std::size_t kMaxRowIdBytes = 64;
inline constexpr std::size_t kMaxChartIdBytes = 64;
inline constexpr std::size_t kMaxRankingIdBytes = 64;
inline constexpr std::size_t kMaxIgnoredTextBytes = 1024;
inline constexpr std::size_t kMaxCouponCodeBytes = 64;
// Nicknames are counted in code points; a code point is at most 4 bytes.
inline constexpr std::size_t kMaxNicknameBytes = kMaxNicknameLength * 4;
// A chat text in UTF-8; the service counts its UTF-16 bytes against kMaxChatBytes.
inline constexpr std::size_t kMaxChatTextBytes = kMaxChatBytes * 2;
inline constexpr std::size_t kMaxChatSettingTextBytes = 200;
inline constexpr std::size_t kMaxReportTextBytes = std::size_t{4} * 501;
// A whole number as text (amounts, levels, ids, slots).
inline constexpr std::size_t kMaxNumberTextBytes = 20;
// Longer names reach the service, which answers "403" for them.
inline constexpr std::size_t kMaxGuildNameParamBytes = kMaxGuildNameBytes * 2;

}  // namespace backend

// clang-format off
#define BACKEND_CALLS(CALL)                                                                                 \
  /* Client start-up. Its completion form is AsyncCaller::RunWithCompletion. */                              \
  CALL(Initialize, kOpen, kRead)                                                                            \
  /* body "serverStatus": text; "2" is maintenance. */                                                      \
  CALL(GetServerStatus, kOpen, kRead)                                                                       \
  /* body "version": the latest app version text. */                                                        \
  CALL(GetLatestVersion, kOpen, kRead)                                                                      \
  /* body "utcTime": "yyyy-MM-ddTHH:mm:ss.fffZ". */                                                         \
  CALL(GetServerTime, kOpen, kRead)                                                                         \
  /* "409" DuplicatedParameterException for a taken id. Does not log in. */                                 \
  CALL(CustomSignUp, kOpen, kWrite, Text("id", kMaxCustomIdBytes), Text("password", kMaxPasswordBytes),     \
       Text("extra", kMaxIgnoredTextBytes))                                                                 \
  /* "401" for a wrong id or password (also a malformed one); "403" with the block reason as the */         \
  /* error code for a blocked account. The session belongs to the client object (one device). */           \
  CALL(CustomLogin, kOpens, kWrite, Text("id", kMaxCustomIdBytes), Text("password", kMaxPasswordBytes),     \
       Text("extra", kMaxIgnoredTextBytes))                                                                 \
  CALL(Logout, kCloses, kRead)                                                                              \
  /* body "row": {"inDate": account id, "nickname": text (absent before the first one)}. */                 \
  CALL(GetUserInfo, kNeeded, kRead)                                                                         \
  /* "400" for an invalid nickname, "409" DuplicatedParameterException for a taken one. */                  \
  CALL(CreateNickname, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes))                                \
  CALL(UpdateNickname, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes))                                \
  /* Push-message device registration: accepted, no effect. */                                              \
  CALL(RegisterPushDevice, kOpen, kRead)                                                                    \
  /* Rows stand under "rows", each with "inDate" (row id) and "owner_inDate" (owner's account id). */       \
  /* body "inDate": the new row's id. */                                                                    \
  CALL(Insert, kNeeded, kWrite, Text("table", kMaxTableNameBytes), Fields("columns"))                       \
  /* "403" when the row is another account's, "404" when there is no such row. */                           \
  CALL(Update, kNeeded, kWrite, Text("table", kMaxTableNameBytes), Text("inDate", kMaxRowIdBytes),          \
       Fields("columns"))                                                                                   \
  /* Adds each number to its column on the server (a missing column counts as 0). */                       \
  CALL(UpdateWithAddition, kNeeded, kWrite, Text("table", kMaxTableNameBytes),                              \
       Text("inDate", kMaxRowIdBytes), Fields("amounts"))                                                   \
  /* The caller's own rows (of a private or a public table). */                                             \
  CALL(GetMyPrivateRows, kNeeded, kRead, Text("table", kMaxTableNameBytes))                                 \
  /* A player's rows of a public table; "403" for another player's private rows. */                         \
  CALL(GetPublicRows, kNeeded, kRead, Text("table", kMaxTableNameBytes), Text("owner_inDate", kMaxRowIdBytes)) \
  /* One event: a log type and its fields, kept in order. */                                                \
  CALL(InsertLog, kNeeded, kLog, Text("logType", kMaxLogTypeBytes), Fields("fields"))                       \
  /* "rows": {"chartName": S, "selectedChartFileId": N, "selectedChartFile": M{"uuid": S}}. */              \
  CALL(GetChartList, kNeeded, kRead)                                                                        \
  /* "rows" of the chart with that file id (or uuid); every cell "S". */                                    \
  CALL(GetChartContents, kNeeded, kRead, Text("fileId", kMaxChartIdBytes))                                \
  /* Real-time ranking: the caller's own row of the ranking's table; the score is the row's. */             \
  /* "403" for another's row, "404" for no such row, "429" past the account's rate. */                      \
  CALL(UpdateRTRankTable, kNeeded, kWrite, Text("uuid", kMaxRankingIdBytes), Text("inDate", kMaxRowIdBytes)) \
  /* The caller's standing with gap neighbours each side: "rows" of "gamerInDate", "score", "rank", */      \
  /* "nickname"; "previousRank": the caller at the last settlement. "404" when not ranked. */               \
  CALL(GetMyRTRank, kNeeded, kRead, Text("uuid", kMaxRankingIdBytes), Text("gap", 2))                       \
  /* The caller's rank rewards waiting: "rows" of "inDate", "title", "expirationDate", "item" M{"itemid"}, */ \
  /* "itemCount", "rank". */                                                                               \
  CALL(GetRankRewardList, kNeeded, kRead)                                                                   \
  /* Hands one reward over, once, to its owner: "item" M{"itemid"}, "itemCount"; else "404". */             \
  CALL(ReceiveRankReward, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                 \
  /* Spends a code of the server's own "Coupon" chart, matched as typed, once per account; body the */     \
  /* reward, "Itemid" and "howmany" ("S"). "404" unknown code, "409" used by this account, "410" expired. */ \
  CALL(RedeemCoupon, kNeeded, kWrite, Text("code", kMaxCouponCodeBytes))                                    \
  /* Removes one of the caller's rank rewards, claimed or not; "404" when there is none. */                 \
  CALL(DeleteRankReward, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                   \
  /* The caller's mail: "fromAdmin" of "inDate", "title", "content" (when any), "expirationDate", */         \
  /* "item" M{"Id": S}, "itemCount"; "fromUser" of the same with "item" N (one unit). */                     \
  CALL(GetPostList, kNeeded, kRead)                                                                         \
  /* Hands a post over, once, to its addressee before it expires: "item" M{"itemid"}, "itemCount"; */      \
  /* else "404". A received user post stays listed until it is deleted. */                                  \
  CALL(ReceiveAdminPost, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                   \
  CALL(ReceiveUserPost, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                    \
  /* "404" when the caller has no such user post. */                                                       \
  CALL(DeleteUserPost, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                    \
  /* The operator's boards, newest first, at most 10 each; every field "S". */                               \
  /* Notices: "rows" of "title", "postingDate", "author", "content" and "linkUrl" when it has one. */         \
  CALL(GetNoticeList, kNeeded, kRead)                                                                       \
  /* Events: "rows" of "title", "postingDate", "endDate", "content". */                                     \
  CALL(GetEventList, kNeeded, kRead)                                                                        \
  /* ---- Chat. Every event reaches the account as the push {"chat": event} and stays for PollChat. */    \
  /* Events: "type" (participants, join, leave, message, whisper), "seq" (rising per service), "kind" */    \
  /* (0 public, 1 guild), "success"; a failed one has "error" {"category", "detail", "reason"}. */          \
  /* Participants are {"nickname", "id"}. "412" for every call but the status while chat is off. */        \
  /* body "chatServerStatus": {"chatServer": "y" when chat is on}. */                                      \
  CALL(GetChatStatus, kNeeded, kRead)                                                                       \
  /* "rows" of {"uuid", "joinedUserCount", "maxUserCount", "serverHostName", "serverPort", "alias"}. */    \
  CALL(GetChatChannels, kNeeded, kRead)                                                                     \
  /* The caller's guild channel record; "404" without one. */                                              \
  CALL(GetGuildChatChannel, kNeeded, kRead)                                                                 \
  /* Joins (leaving another channel of the kind): "participants" to the caller, "join" to the channel; */  \
  /* a full channel: a failed "join" (category "ChannelFull") to the caller. */                            \
  CALL(JoinChatChannel, kNeeded, kWrite, Text("kind", 1), Text("uuid", kMaxRowIdBytes))                     \
  /* "leave" to the channel and the caller, with "reason" {"category", "detail", "reason"}; an idle */     \
  /* member leaves by itself with "ServerDisconnect" / "ChannelIdleTimeout". */                            \
  CALL(LeaveChatChannel, kNeeded, kWrite, Text("kind", 1))                                                  \
  /* "message" with "from" and "text" to every member not blocking the sender; "429" and a failed */       \
  /* "message" (category "ChatBan") to a sender banned for flooding. */                                     \
  CALL(SendChatMessage, kNeeded, kWrite, Text("kind", 1), Text("message", kMaxChatTextBytes))               \
  /* "whisper" with "from", "to" and "text" to the recipient (unless blocking) and back to the sender. */  \
  CALL(SendWhisper, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes), Text("message", kMaxChatTextBytes)) \
  /* The reason texts of the caller's ban and idle leave. */                                               \
  CALL(SetChatTexts, kNeeded, kWrite, Text("repeatText", kMaxChatSettingTextBytes),                         \
       Text("idleText", kMaxChatSettingTextBytes))                                                          \
  /* The caller's word filter: "true" or "false", and its one replacement character. */                    \
  CALL(SetChatFilter, kNeeded, kWrite, Text("on", 5))                                                       \
  CALL(SetChatFilterChar, kNeeded, kWrite, Text("replacement", 4))                                          \
  /* "404" for a nickname no player has (unblock: one not blocked). */                                     \
  CALL(BlockChatUser, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes))                                 \
  CALL(UnblockChatUser, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes))                               \
  /* body "blocked": bool. */                                                                               \
  CALL(IsChatUserBlocked, kNeeded, kRead, Text("nickname", kMaxNicknameBytes))                              \
  /* "404" unknown nickname; "400" "bad details of report" (empty) or "bad details" (over 500); "429". */  \
  CALL(ReportChatUser, kNeeded, kWrite, Text("nickname", kMaxNicknameBytes),                                \
       Text("reason", kMaxChatSettingTextBytes), Text("details", kMaxReportTextBytes))                     \
  /* body "events": the caller's events after "after" (a "seq"), oldest first. */                          \
  CALL(PollChat, kNeeded, kRead, Text("after", 20))                                                         \
  /* ---- Players, friends and rankings ---- */                                                            \
  /* "rows": [{"inDate": S account id}] of the nickname, empty when no one has it; "400" for one */         \
  /* that could not be a nickname. */                                                                      \
  CALL(GetUserInDateByNickname, kNeeded, kRead, Text("nickname", kMaxNicknameBytes))                        \
  /* The first `limit` (1 to 100) of a ranking: "rows" of "gamerInDate", "nickname", "score", "rank". */    \
  /* GetMyRTRank answers the caller's standing in any ranking. */                                          \
  CALL(GetRankList, kNeeded, kRead, Text("uuid", kMaxRankingIdBytes), Text("limit", 3))                     \
  /* "rows" of "inDate" (the other's account id), "nickname", "createdAt": the caller's friends, and */    \
  /* the requests sent to the caller. */                                                                   \
  CALL(GetFriendList, kNeeded, kRead)                                                                       \
  CALL(GetReceivedRequestList, kNeeded, kRead)                                                              \
  /* "400" to oneself, "404" no such account, "409" already requested or friends, "412" a full list. */    \
  CALL(RequestFriend, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                      \
  /* Only a request sent to the caller, by its sender's id: "404" when there is none; accept "412". */      \
  CALL(AcceptFriend, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                       \
  CALL(RejectFriend, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                       \
  /* "404" when they are not friends. */                                                                   \
  CALL(BreakFriend, kNeeded, kWrite, Text("inDate", kMaxRowIdBytes))                                        \
  /* ---- Guilds (guild_service.h). Every right is the session account's; "403" to anyone else. ---- */      \
  /* Own-guild reads: "412" without a guild. "guild": the record's service fields and custom keys; */       \
  /* "row": its older form ("masterInDate", "viceMasterList", "totalGoodsNAmount", "MaxMember"). */          \
  CALL(GetMyGuildInfo, kNeeded, kRead)                                                                      \
  /* The previous generation's read: "guild", and "goods" beside it for an older record. */                \
  CALL(GetMyGuildInfoPrevious, kNeeded, kRead)                                                              \
  /* The first generation's read: "row" alone. */                                                          \
  CALL(GetMyGuildInfoFirst, kNeeded, kRead)                                                                 \
  CALL(GetGuildInfo, kNeeded, kRead, Text("guildInDate", kMaxRowIdBytes))                                   \
  /* body "guildInDate" of the guild of exactly that name; "404" when none. */                              \
  CALL(GetGuildIndateByName, kNeeded, kRead, Text("guildName", kMaxGuildNameParamBytes))                    \
  /* body "goods": "totalGoods1Amount" to "totalGoods10Amount". */                                          \
  CALL(GetGuildGoods, kNeeded, kRead, Text("guildInDate", kMaxRowIdBytes))                                  \
  /* "rows": guild objects, newest first (one page). */                                                     \
  CALL(GetGuildList, kNeeded, kRead)                                                                        \
  /* "204". The creator chooses "Emblem", the join limits and the texts; the service sets the rest. */      \
  /* "403" a name it refuses, "409" a taken name, "412" already in a guild. */                              \
  CALL(CreateGuild, kNeeded, kWrite, Text("guildName", kMaxGuildNameParamBytes), Fields("keys"))           \
  /* Master or vice master: "true" immediate join, "false" by application. */                              \
  CALL(SetGuildImmediateRegistration, kNeeded, kWrite, Text("immediate", 5))                                \
  /* Master or vice master: "GuildInfo", "GuildInfoInvite", "GuildMinLV" (0-999), "GuildMinBattlePoint". */ \
  CALL(ModifyGuildKeys, kNeeded, kWrite, Fields("keys"))                                                    \
  /* "412" for a master while others remain; the last member's leave disbands the guild. */                \
  CALL(WithdrawGuild, kNeeded, kWrite)                                                                      \
  /* "204" joined (immediate guild) or applied; "412" in a guild, "409" applied before, "403" the join */   \
  /* limits of the applicant's "character" row, "429" full or too many open applications. */               \
  CALL(ApplyGuild, kNeeded, kWrite, Text("guildInDate", kMaxRowIdBytes))                                    \
  /* The first generation's apply, by the same rules. */                                                   \
  CALL(ApplyGuildFirst, kNeeded, kWrite, Text("guildInDate", kMaxRowIdBytes))                               \
  /* "rows": "nickname", "position", "gamerInDate", "inDate" (joined). */                                    \
  CALL(GetGuildMemberList, kNeeded, kRead, Text("guildInDate", kMaxRowIdBytes))                             \
  /* The caller's guild's applicants: "rows" of "inDate" (the account), "nickname". */                     \
  CALL(GetApplicants, kNeeded, kRead)                                                                       \
  /* Master or vice master; "412" not pending or in a guild, "429" at 100 members. */                      \
  CALL(ApproveApplicant, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                              \
  CALL(RejectApplicant, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                               \
  /* The master expels anyone else, a vice master members only. */                                         \
  CALL(ExpelMember, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                                   \
  /* The master only; naming a master hands the guild over. */                                             \
  CALL(NominateMaster, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                                \
  CALL(NominateViceMaster, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                            \
  CALL(ReleaseViceMaster, kNeeded, kWrite, Text("gamerInDate", kMaxRowIdBytes))                             \
  /* Goods come only from the service's own rules: always "403". */                                        \
  CALL(ContributeGoods, kNeeded, kWrite, Text("goodsType", 2), Text("amount", kMaxNumberTextBytes))         \
  /* Master or vice master spends a counter; "412" when it holds less. */                                  \
  CALL(UseGoods, kNeeded, kWrite, Text("goodsType", 2), Text("amount", kMaxNumberTextBytes))                \
  /* Any member adds 1 to 1,000,000 experience, in one statement. */                                        \
  CALL(AddGuildExp, kNeeded, kWrite, Text("amount", kMaxNumberTextBytes))                                   \
  /* Master or vice master, from the level read: experience - need, level + 1, points + 10; else "412". */ \
  CALL(GuildLevelUp, kNeeded, kWrite, Text("level", kMaxNumberTextBytes))                                   \
  /* The master raises the slot's skill from the id read to id + 1 for its points; else "412". */           \
  CALL(GuildSkillUp, kNeeded, kWrite, Text("slot", 2), Text("skillId", kMaxNumberTextBytes))                \
  /* The master alone in an older record makes it current under its name, in one step. */                  \
  CALL(MoveGuild, kNeeded, kWrite)                                                                          \
  /* ---- The older guild panel (guild_service.h). ---- */                                                  \
  /* Master or vice master rents the guild dungeon: funds (counter 1) pay the rental price once and */    \
  /* "GuildDungeonDate" runs its days on from the later of now and its end; "412" funds short. */          \
  CALL(RentGuildDungeon, kNeeded, kWrite)                                                                   \
  /* The older panel's level-up: body "outcome" "levelUp" or "fundsCut"; "412" not enough or level 10. */  \
  CALL(OlderGuildLevelUp, kNeeded, kWrite)                                                                 \
  /* ---- Guild raid and guild quest (guild_raid_service.h); the service judges every number. ---- */       \
  /* Master or vice master ("403") of a level-3 guild sets today's boss once a day; else "412". */          \
  CALL(SetGuildRaid, kNeeded, kWrite, Text("bossId", kMaxNumberTextBytes))                                  \
  /* One fight's damage on the raid it was fought on ("GuildRaidStartTime"): "412" not today's raid or */   \
  /* claimed, "400" not 1 to the boss's HP; body "GuildRaidMonCurHP" and the own "damage". */              \
  CALL(BookGuildRaid, kNeeded, kWrite, Text("bossId", kMaxNumberTextBytes),                                 \
       Text("startDate", kMaxGuildRaidDateBytes), Text("damage", kMaxGuildRaidDamageBytes))               \
  /* A defeated boss's reward, once ("409" after): body "GUildRaidMonID", "GUildRaidDrop"; else "412". */  \
  CALL(ClaimGuildRaid, kNeeded, kWrite)                                                                     \
  /* A quest fitting the member count while none runs; else "412". */                                      \
  CALL(AcceptGuildQuest, kNeeded, kWrite, Text("questId", kMaxNumberTextBytes))                             \
  /* 1 to 100 onto the running quest below its target ("412" else); reaching it completes the quest. */   \
  /* Body "Guild_QuestCount" (the total) and "completed". */                                               \
  CALL(AddGuildQuest, kNeeded, kWrite, Text("questId", kMaxNumberTextBytes), Text("amount", kMaxNumberTextBytes))
// clang-format on
