// The service code of each call of the call list, in the list's order.
#include <functional>
#include <string_view>
#include <utility>

#include "platform/backend/call_spec.h"
#include "platform/backend/embedded_service.h"

namespace backend::ops {

// Unused parameters keep their place with the name commented out, so this function has the same
// signature as its neighbours and compiles without unused-parameter warnings. Its outcome is
// exactly what Ping replies, since neither the session nor the request plays a part.
Reply Initialize(EmbeddedService& service, Session& /*session*/, const CallRequest& /*request*/) {
  return service.Ping();
}

Reply GetServerStatus(EmbeddedService& service, Session& /*session*/, const CallRequest& /*request*/) {
  return service.ServerStatus();
}

Reply GetLatestVersion(EmbeddedService& service, Session& /*session*/, const CallRequest& /*request*/) {
  return service.LatestVersion();
}

Reply GetServerTime(EmbeddedService& service, Session& /*session*/, const CallRequest& /*request*/) {
  return service.ServerTime();
}

// The two texts go on in request order, 0 then 1, without being checked here. The session
// parameter is unused, so signing up leaves the caller's session as it was; CustomLogin is the
// call that replaces it.
Reply CustomSignUp(EmbeddedService& service, Session& /*session*/, const CallRequest& request) {
  return service.SignUp(request.TextAt(0), request.TextAt(1));
}

Reply CustomLogin(EmbeddedService& service, Session& session, const CallRequest& request) {
  // Login hands back a session and a reply together. Because session is a reference, the
  // assignment below reaches the caller's own object, and a later handler given that object works
  // with the new login.
  LoginResult result = service.Login(request.TextAt(0), request.TextAt(1));
  // A failed login leaves the device logged out, as a real service does.
  session = std::move(result.session);
  // The explicit move matters because reply is a member of a local, not a local itself, so a plain
  // return would copy it. Moving the session out first does no harm, as the two are separate
  // members.
  return std::move(result.reply);
}

// Logging out happens entirely in the caller's session: the service is not told, and the same 204
// with an empty object comes back whether or not anyone was logged in.
Reply Logout(EmbeddedService& /*service*/, Session& session, const CallRequest& /*request*/) {
  session.reset();
  return Reply::Ok(Json::object(), "204");
}

// The session is passed on without a check that somebody is logged in. That holds for the handlers
// below too, so the answer to a logged-out caller is decided by the service method and not here.
Reply GetUserInfo(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.UserInfo(session);
}

// Shares SetNickname with UpdateNickname, so a first nickname and a later change follow the same
// rules. A rule meant for only one of them cannot be put in SetNickname without telling the two
// calls apart.
Reply CreateNickname(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SetNickname(session, request.TextAt(0));
}

Reply UpdateNickname(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SetNickname(session, request.TextAt(0));
}

// Acknowledges the call and records nothing. It reads neither session nor request, so it succeeds
// before login and with whatever arguments were sent.
Reply RegisterPushDevice(EmbeddedService& /*service*/, Session& /*session*/, const CallRequest& /*request*/) {
  return Reply::Ok(Json::object(), "204");
}

// Texts and field sets share one numbering, by position in the argument list. Here the text is 0
// and the fields are 1; Update has texts at 0 and 1, which pushes its fields to 2. Adding an
// argument in front shifts every index after it.
Reply Insert(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.Insert(session, request.TextAt(0), request.FieldsAt(1));
}

Reply Update(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.Update(session, request.TextAt(0), request.TextAt(1), request.FieldsAt(2));
}

// Reads the same argument layout as Update, so a caller can switch between the two without
// rearranging anything; the difference lies wholly in the service method.
Reply UpdateWithAddition(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.UpdateWithAddition(session, request.TextAt(0), request.TextAt(1), request.FieldsAt(2));
}

// No owner is read from the request, so the session is what tells the service whose rows are
// wanted. GetPublicRows differs in passing a second text along.
Reply GetMyPrivateRows(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.OwnRows(session, request.TextAt(0));
}

Reply GetPublicRows(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RowsOf(session, request.TextAt(0), request.TextAt(1));
}

Reply InsertLog(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.InsertLog(session, request.TextAt(0), request.FieldsAt(1));
}

Reply GetChartList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.ChartList(session);
}

Reply GetChartContents(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.ChartContents(session, request.TextAt(0));
}

// Both arguments stay text. Nothing is parsed or range-checked at this level, so any conversion to
// a number, and the reply to a malformed one, belongs to PutRankingScore.
Reply UpdateRTRankTable(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.PutRankingScore(session, request.TextAt(0), request.TextAt(1));
}

Reply GetMyRTRank(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RankingNeighbours(session, request.TextAt(0), request.TextAt(1));
}

Reply GetRankRewardList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.RankRewardList(session);
}

Reply ReceiveRankReward(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.ClaimRankReward(session, request.TextAt(0));
}

Reply RedeemCoupon(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RedeemCoupon(session, request.TextAt(0));
}

Reply DeleteRankReward(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.DeleteRankReward(session, request.TextAt(0));
}

Reply GetPostList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.PostList(session);
}

// The post kind is fixed by which handler runs and is not read from the request. This one and
// ReceiveUserPost therefore share ReceivePost, and text 0 is the only thing the caller chooses.
Reply ReceiveAdminPost(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.ReceivePost(session, PostKind::kAdmin, request.TextAt(0));
}

Reply ReceiveUserPost(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.ReceivePost(session, PostKind::kUser, request.TextAt(0));
}

Reply DeleteUserPost(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.DeleteUserPost(session, request.TextAt(0));
}

// Notices and events come from the same BoardList and differ only in the kind constant, so a
// change to BoardList affects both calls.
Reply GetNoticeList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.BoardList(session, BoardKind::kNotice);
}

Reply GetEventList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.BoardList(session, BoardKind::kEvent);
}

// ---- Chat

Reply GetChatStatus(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.ChatStatus(session);
}

Reply GetChatChannels(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.ChatChannels(session);
}

Reply GetGuildChatChannel(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.GuildChatChannel(session);
}

Reply JoinChatChannel(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.JoinChat(session, request.TextAt(0), request.TextAt(1));
}

Reply LeaveChatChannel(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.LeaveChat(session, request.TextAt(0));
}

Reply SendChatMessage(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SendChat(session, request.TextAt(0), request.TextAt(1));
}

Reply SendWhisper(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.Whisper(session, request.TextAt(0), request.TextAt(1));
}

Reply SetChatTexts(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SetChatTexts(session, request.TextAt(0), request.TextAt(1));
}

// The setting arrives as text and is passed on unread; which texts mean on or off is for
// SetChatFilterOn to decide.
Reply SetChatFilter(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SetChatFilterOn(session, request.TextAt(0));
}

Reply SetChatFilterChar(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.SetChatFilterChar(session, request.TextAt(0));
}

Reply BlockChatUser(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.BlockChat(session, request.TextAt(0));
}

Reply UnblockChatUser(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.UnblockChat(session, request.TextAt(0));
}

Reply IsChatUserBlocked(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.IsChatBlocked(session, request.TextAt(0));
}

// The three texts are told apart only by position, and all have the same type, so swapping two of
// them would still compile.
Reply ReportChatUser(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.ReportChat(session, request.TextAt(0), request.TextAt(1), request.TextAt(2));
}

Reply PollChat(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.PollChat(session, request.TextAt(0));
}

// ---- Players, friends and rankings ----

Reply GetUserInDateByNickname(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.FindPlayer(session, request.TextAt(0));
}

Reply GetRankList(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RankingTop(session, request.TextAt(0), request.TextAt(1));
}

Reply GetFriendList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.FriendList(session);
}

Reply GetReceivedRequestList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.ReceivedFriendRequests(session);
}

// The request carries one text only; the acting player comes from the session. Accepting,
// rejecting and breaking a friendship below follow the same pattern.
Reply RequestFriend(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RequestFriend(session, request.TextAt(0));
}

Reply AcceptFriend(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.AcceptFriend(session, request.TextAt(0));
}

Reply RejectFriend(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RejectFriend(session, request.TextAt(0));
}

Reply BreakFriend(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.RemoveFriend(session, request.TextAt(0));
}

// ---- Guilds ----

namespace {

using GuildCall = Reply (GuildService::*)(std::string_view account);

// Common path for the guild handlers: Guilds supplies the guild service and the account, and body
// does the one operation. Callers pass write as true when the operation changes guild data and
// false when it only reads, so a new handler has to choose the flag to match its body.
Reply RunGuild(EmbeddedService& service, Session& session, bool write,
               const std::function<Reply(GuildService&, std::string_view)>& body) {
  // Body is captured by reference, as are the request and arguments inside the callers' lambdas.
  // The callback must therefore run before Guilds returns and must not be kept for later.
  return service.Guilds(session, write, [&](GuildService& guilds, const std::string& account) {
    // The account string converts to a string_view here without a copy. The view is good only
    // while that string lives, so a body that needs the account afterwards has to copy it.
    return body(guilds, account);
  });
}

// For operations that need nothing but the account. WithdrawGuild, for example, passes
// &GuildService::Leave, and the body becomes g.Leave(a).
Reply OnOwnGuild(EmbeddedService& service, Session& session, bool write, GuildCall call) {
  // The parentheses around g.*call are required, because a function call binds tighter than the .*
  // operator.
  return RunGuild(service, session, write, [&](GuildService& g, std::string_view a) { return (g.*call)(a); });
}

using GuildTextCall = Reply (GuildService::*)(std::string_view account, std::string_view text);

// For changes that take the account and text 0: ApplyGuild ends up as g.Apply(a, text 0). Write is
// fixed to true, so lookups with a single text, such as GetGuildInfo, call RunGuild themselves
// with false.
Reply WithText(EmbeddedService& service, Session& session, const CallRequest& request, GuildTextCall call) {
  return RunGuild(service, session, true,
                  [&](GuildService& g, std::string_view a) { return (g.*call)(a, request.TextAt(0)); });
}

// The acting account comes first, the member named by text 0 second, and the grade last. The grade
// is chosen by the handler, so a caller picks the member but cannot send a grade of its own.
Reply WithGrade(EmbeddedService& service, Session& session, const CallRequest& request, std::string_view grade) {
  return RunGuild(service, session, true,
                  [&](GuildService& g, std::string_view a) { return g.SetGrade(a, request.TextAt(0), grade); });
}

}  // namespace

// MyGuild takes a generation besides the account, so it does not fit the GuildCall pointer type
// and needs a lambda. GetMyGuildInfoFirst uses a method that takes the account alone and can go
// through OnOwnGuild.
Reply GetMyGuildInfo(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return RunGuild(service, session, false,
                  [](GuildService& g, std::string_view a) { return g.MyGuild(a, GuildGeneration::kCurrent); });
}

Reply GetMyGuildInfoPrevious(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return RunGuild(service, session, false,
                  [](GuildService& g, std::string_view a) { return g.MyGuild(a, GuildGeneration::kPrevious); });
}

Reply GetMyGuildInfoFirst(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, false, &GuildService::MyGuildFirstGeneration);
}

// The account is left unnamed because text 0 selects the guild, not the caller's membership. The
// call still goes through Guilds with the session, like the other guild calls.
Reply GetGuildInfo(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, false, [&](GuildService& g, std::string_view) { return g.Guild(request.TextAt(0)); });
}

Reply GetGuildIndateByName(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, false,
                  [&](GuildService& g, std::string_view) { return g.FindByName(request.TextAt(0)); });
}

Reply GetGuildGoods(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, false, [&](GuildService& g, std::string_view) { return g.Goods(request.TextAt(0)); });
}

Reply GetGuildList(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return RunGuild(service, session, false, [](GuildService& g, std::string_view) { return g.List(); });
}

// Argument 1 is a field set and not a text, so WithText cannot carry this call.
Reply CreateGuild(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, true, [&](GuildService& g, std::string_view a) {
    return g.Create(a, request.TextAt(0), request.FieldsAt(1));
  });
}

Reply SetGuildImmediateRegistration(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::SetImmediate);
}

Reply ModifyGuildKeys(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, true,
                  [&](GuildService& g, std::string_view a) { return g.ModifyKeys(a, request.FieldsAt(0)); });
}

Reply WithdrawGuild(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, true, &GuildService::Leave);
}

Reply ApplyGuild(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::Apply);
}

// Does exactly what ApplyGuild does, with the same argument and the same Apply method, so a change
// to Apply reaches both calls.
Reply ApplyGuildFirst(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::Apply);
}

Reply GetGuildMemberList(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, false,
                  [&](GuildService& g, std::string_view) { return g.Members(request.TextAt(0)); });
}

Reply GetApplicants(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, false, &GuildService::Applicants);
}

Reply ApproveApplicant(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::Approve);
}

Reply RejectApplicant(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::Refuse);
}

// Takes the acting account and a text, whereas WithdrawGuild passes only the account. Whether the
// account may do this is not examined here but left to Expel.
Reply ExpelMember(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::Expel);
}

Reply NominateMaster(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithGrade(service, session, request, "master");
}

Reply NominateViceMaster(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithGrade(service, session, request, "viceMaster");
}

// There is no separate release operation: stepping down is setting the plain grade, so the body
// runs g.SetGrade(a, text 0, "member").
Reply ReleaseViceMaster(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithGrade(service, session, request, "member");
}

// The refusal is returned from inside the body, which keeps this call on the same path through
// Guilds as the other guild calls. The body ignores guild and account and always answers 403;
// write is false because nothing is changed.
Reply ContributeGoods(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return RunGuild(service, session, false, [](GuildService&, std::string_view) {
    return Reply::Fail("403", errors::kForbidden, "guild goods come only from the service's rules");
  });
}

// Two texts follow the account, one more than GuildTextCall allows, so the lambda is written out
// here and in GuildSkillUp.
Reply UseGoods(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, true, [&](GuildService& g, std::string_view a) {
    return g.UseGoods(a, request.TextAt(0), request.TextAt(1));
  });
}

Reply AddGuildExp(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::AddExp);
}

Reply GuildLevelUp(EmbeddedService& service, Session& session, const CallRequest& request) {
  return WithText(service, session, request, &GuildService::LevelUp);
}

Reply GuildSkillUp(EmbeddedService& service, Session& session, const CallRequest& request) {
  return RunGuild(service, session, true, [&](GuildService& g, std::string_view a) {
    return g.SkillUp(a, request.TextAt(0), request.TextAt(1));
  });
}

Reply MoveGuild(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, true, &GuildService::Move);
}

// Passes the account alone, while GuildLevelUp also sends text 0. The two use different service
// methods and are not interchangeable.
Reply OlderGuildLevelUp(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, true, &GuildService::OlderLevelUp);
}

Reply RentGuildDungeon(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return OnOwnGuild(service, session, true, &GuildService::RentDungeon);
}

// ---- Guild raid and guild quest ----

Reply SetGuildRaid(EmbeddedService& service, Session& session, const CallRequest& request) {
  // Raid and quest calls go to GuildRaids directly and not through RunGuild: they work on a
  // GuildRaidService, and there is no write flag to choose. The lambda holds request by reference,
  // so it too must run before this function returns.
  return service.GuildRaids(session, [&](GuildRaidService& r, const std::string& a) { return r.SetRaid(a, request.TextAt(0)); });
}

Reply BookGuildRaid(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.GuildRaids(session, [&](GuildRaidService& r, const std::string& a) {
    return r.BookRaid(a, request.TextAt(0), request.TextAt(1), request.TextAt(2));
  });
}

// Nothing is read from the request, so the account alone determines what ClaimRaid works on, and
// the lambda needs no captures.
Reply ClaimGuildRaid(EmbeddedService& service, Session& session, const CallRequest& /*request*/) {
  return service.GuildRaids(session, [](GuildRaidService& r, const std::string& a) { return r.ClaimRaid(a); });
}

Reply AcceptGuildQuest(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.GuildRaids(session,
                            [&](GuildRaidService& r, const std::string& a) { return r.AcceptQuest(a, request.TextAt(0)); });
}

// Sends two texts where AcceptGuildQuest sends one; both are passed on as text, so any number
// among them is interpreted by AddQuest.
Reply AddGuildQuest(EmbeddedService& service, Session& session, const CallRequest& request) {
  return service.GuildRaids(session, [&](GuildRaidService& r, const std::string& a) {
    return r.AddQuest(a, request.TextAt(0), request.TextAt(1));
  });
}

}  // namespace backend::ops
