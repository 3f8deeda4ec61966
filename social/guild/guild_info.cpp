/*
 * Reads the player's own guild from the service, draws it on the my-guild panel and sends the
 * officers' changes back. Bt_Openguildpanel is the main path: a successful read goes through
 * ShowGuildPanelV2 into the labels, a failed one leads to the browse list. The last answer stays
 * in myguilddata for the edit, welcome and skill views, and myposition decides what the player may
 * do. Joining or expulsion can also arrive as a push, which updates the same state and then the
 * passives and stats.
 */
#include "social/guild/guild_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/game_managers.h"
#include "shell/ui_manager.h"
#include "social/guild/raid/guild_quest_manager.h"
#include "social/guild/raid/guild_raid_manager.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_skill.h"
#include "social/guild/guild_system.h"
#include "social/guild/guild_ui_controllor.h"

namespace game {
namespace {

backend::BackendClient& Client(engine::Game& game) { return BackendLink::Client(game); }

// Widgets may be absent: a null label is skipped, so drawing code need not check each one.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void Show(engine::Widget* widget, bool shown) {
  if (widget != nullptr) widget->SetActive(shown);
}

// The form is told by one key alone: a record without "GuildMinBattlePoint" counts as older.
bool IsOlderRecord(const backend::Json& guild) { return backend::Field(guild, "GuildMinBattlePoint") == nullptr; }

// A join limit typed into the edit tab: a whole number, or none.
std::optional<std::int64_t> TypedNumber(const std::string& text) { return backend::ParseInt(text); }

}  // namespace

// The raid manager gets the reply even when the read failed, whereas myguilddata keeps its earlier
// content in that case.
bool GuildInfo::RefreshGuildinfov2() {
  const backend::Reply reply = GuildCall([&] { return Client(GetGame()).GetMyGuildInfo(); });
  GuildRaidManager::Instance().bro = reply;
  if (!reply.success) {
    UIManager::Toast("길드 정보를 찾을 수 없습니다.", false);
    return false;
  }
  myguilddata = reply.body;
  return true;
}

// Not a ranking but an exact match, with the master passing every test. "viceMaster" admits master
// and vice master; "master" admits the master alone. An unknown grade (empty) passes nothing.
bool GuildInfo::CheckPosition(const std::string& grade) const {
  if (myposition.empty()) return false;
  return myposition == "master" || myposition == grade;
}

// Hides all tabs first, so at most one is left visible; a number out of range leaves none.
void GuildInfo::ShowTab(int tab) {
  for (engine::Widget* panel : GuildBUttonPanels) Show(panel, false);
  if (tab >= 0 && tab < static_cast<int>(GuildBUttonPanels.size())) Show(GuildBUttonPanels[static_cast<std::size_t>(tab)], true);
}

void GuildInfo::Bt_Openguildpanel() {
  engine::Game& game = GetGame();
  backend::Reply reply = GuildCall([&] { return Client(game).GetMyGuildInfo(); });
  Show(Myguildpanel, false);
  Show(recomenGuildPanel, false);
  Show(GuildPanel, true);
  if (reply.success) {
    myguilddata = reply.body;
    // An older record is read again in its previous form, which carries its goods in the same
    // body. If that second read fails, the first answer is drawn instead.
    if (IsOlderRecord(GuildObjectOf(reply.body))) {
      backend::Reply older = GuildCall([&] { return Client(game).GetMyGuildInfoPrevious(); });
      if (older.success) reply = std::move(older);
    }
    ShowGuildPanelV2(reply);
    Show(Myguildpanel, true);
    ShowTab(0);
    return;
  }
  // Any failed read ends here, not only that of a player without a guild.
  BtShowGuildsV2();
  Show(recomenGuildPanel, true);
}

// Draws one answer in either record form. It replaces myguilddata with that answer, so after an
// older record the cached data has the older form too.
void GuildInfo::ShowGuildPanelV2(const backend::Reply& bro) {
  myguilddata = bro.body;
  const backend::Json& guild = GuildObjectOf(bro.body);
  ShowTab(0);
  if (MyGuildinfoV2Emblem != nullptr) {
    MyGuildinfoV2Emblem->SetSprite(GuildSystem::EmblemSprite(GuildInt(guild, "Emblem").value_or(0)));
  }
  // Set before the goods are fetched, because GetGuildGoods below asks by this id.
  myguildindate = GuildText(guild, "inDate");
  auto& label = MyGuildinfoV2text;
  SetLabel(label[0], GuildText(guild, "guildName"));
  SetLabel(label[2], GuildText(guild, "masterNickname"));
  SetLabel(label[3], fmt::format("인원 : {}명", GuildInt(guild, "memberCount").value_or(0)));
  SetLabel(label[4], GuildText(guild, "GuildInfo"));
  backend::Json goods = backend::Json::object();
  // The older form brings "goods" along and shows the Newguildmake widget; the newer one needs a
  // second call, whose body is also kept in goodsdata. A body without "goods" gives an empty
  // object.
  if (IsOlderRecord(guild)) {
    goods = bro.body.value("goods", backend::Json::object());
    Show(Newguildmake, true);
  } else {
    const backend::Reply read = GuildCall([&] { return Client(GetGame()).GetGuildGoods(myguildindate); });
    goodsdata = read.body;
    goods = read.body.value("goods", backend::Json::object());
    Show(Newguildmake, false);
  }
  SetLabel(label[5], std::to_string(GoodsAmount(goods, 6)) + "Pt");
  SetLabel(label[9], std::to_string(GoodsAmount(goods, 2)) + "G");
  SetLabel(label[11], std::to_string(GoodsAmount(goods, 4)));
  SetLabel(label[6], "Lv." + std::to_string(GuildInt(guild, "level").value_or(0)));
  SetLabel(label[7], GuildText(guild, "Guild_RaidFinish"));
  SetLabel(label[8], GuildText(guild, "Guild_QuestFinish"));
  const std::int64_t quest = GuildInt(guild, "Guild_QuestID").value_or(0);
  // Id 0 or a missing id means no quest and skips the table. An id without a row is shown as no
  // quest as well.
  const GuildQuestDB::Row* row = quest != 0 ? GuildQuestDB::Instance().Find_ID(std::to_string(quest)) : nullptr;
  if (row != nullptr) {
    SetLabel(label[10], row->NAME);
    SetLabel(label[11], fmt::format("{}\n({}/{})", row->INFO, GuildText(guild, "Guild_QuestCount"), row->Count));
    GuildQuestManager::Instance().guildquestID = std::to_string(quest);
  } else {
    SetLabel(label[10], "현재 퀘스트를 진행 중이지 않습니다.");
  }
  GuildRaidManager::Instance().RefreshRaidMonSter();
  // This call does more than format a number: it also sets the experience bar and the level-up
  // button.
  SetLabel(label[1], core::FormatN2(static_cast<double>(GetGuildPercentV2(bro.body))) + "%");
}

// Takes the level's required experience from GuildExpDB and divides the guild's by it. With 1000
// required, 250 gives a ratio of 0.25, a quarter bar and 25; 3500 gives 3.5, a full bar and 300,
// the cap.
float GuildInfo::GetGuildPercentV2(const backend::Json& data) {
  const backend::Json& guild = GuildObjectOf(data);
  const std::int64_t level = GuildInt(guild, "level").value_or(0);
  const GuildExpDB::Row* row = GuildExpDB::Instance().Find_Level(std::to_string(level));
  // A level without a row has no next level: no percent, no button.
  const int need = row != nullptr ? CellInt(*row, &GuildExpDB::Row::GuildLvExp) : 0;
  // The test on need also keeps a missing row or a zero cell from dividing by zero; the ratio is
  // then 0.
  const float ratio =
      need > 0 ? static_cast<float>(GuildInt(guild, "GuildEXP").value_or(0)) / static_cast<float>(need) : 0.0F;
  // Uses the uncapped ratio and the known grade. While myposition is still empty CheckPosition
  // fails, so the button stays hidden even at 100 percent.
  if (engine::Button* button = GuildSystem::Instance().lvbutton) {
    button->SetActive(ratio * 100 >= 100 && CheckPosition("viceMaster"));
  }
  if (MyGuildinfoV2Exp != nullptr) MyGuildinfoV2Exp->SetFillAmount(std::min(ratio, 1.0F));
  return std::min(ratio * 100, 300.0F);
}

// Moves an older record to the new form. The grade is checked locally first, and myposition may
// still be empty for a real master, which is why the message asks to open the member list and try
// again.
void GuildInfo::MakeNewguild() {
  if (!CheckPosition("master")) {
    UIManager::Toast("자신이 길드장이라면 길드원목록을 누르고 다시 시도해주세요.", false);
    return;
  }
  backend::BackendClient& client = Client(GetGame());
  const backend::Reply older = GuildCall([&] { return client.GetMyGuildInfoPrevious(); });
  if (!older.success) return;
  // The count comes from a fresh read, not the cached record. Exactly 1 is required, so a missing
  // count, taken as 0, is refused too.
  if (GuildInt(GuildObjectOf(older.body), "memberCount").value_or(0) != 1) {
    UIManager::Toast("자신을 제외한 모든 길드원을 추방해야합니다.", false);
    return;
  }
  // One step on the service: a refused move leaves the older record as it was.
  if (!GuildCall([&] { return client.MoveGuild(); }).success) return;
  UIManager::Toast("길드 버전업 성공", false);
  Bt_Openguildpanel();
}

// The notice is copied from label 4, where ShowGuildPanelV2 put it. The welcome text has no label
// here, so the next method takes it from myguilddata. Both share one input field.
void GuildInfo::OpenNoticeChangePanel() {
  if (NoticeChangeInput != nullptr && MyGuildinfoV2text[4] != nullptr) {
    NoticeChangeInput->SetText(MyGuildinfoV2text[4]->GetText());
  }
}

void GuildInfo::OpenWelcomeChangePanel() {
  if (NoticeChangeInput != nullptr) NoticeChangeInput->SetText(GuildText(GuildObjectOf(myguilddata), "GuildInfoInvite"));
}

namespace {

// Writes the shared Notice buffer under the given key, so WriteNotice has to have stored the
// wanted text beforehand. The panel is reopened whatever the outcome, so it shows what the service
// holds.
void WriteText(GuildInfo& info, const char* key) {
  const backend::Reply reply =
      GuildCall([&] { return BackendLink::Client(info.GetGame()).ModifyGuildKeys(backend::Param().Add(key, info.Notice)); });
  if (reply.status_code.empty()) UIManager::Toast("알려지지 않은 오류 입니다.", false);
  info.Bt_Openguildpanel();
}

}  // namespace

void GuildInfo::SetNotice() { WriteText(*this, "GuildInfo"); }

void GuildInfo::SetWelcome() { WriteText(*this, "GuildInfoInvite"); }

void GuildInfo::Bt_ShowGuildEditPanel() {
  if (!CheckPosition("viceMaster")) {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  // Reads again so the fields start from current limits; if that fails, the last known record is
  // used.
  const backend::Reply reply = GuildCall([&] { return Client(GetGame()).GetMyGuildInfo(); });
  if (reply.success) myguilddata = reply.body;
  ShowTab(3);
  const backend::Json& guild = GuildObjectOf(myguilddata);
  // Filled without notifying, so that showing the stored values does not count as an edit by the
  // player.
  if (levelchangeinput != nullptr) levelchangeinput->SetTextWithoutNotify(GuildText(guild, "GuildMinLV"));
  if (BPchangeinput != nullptr) BPchangeinput->SetTextWithoutNotify(GuildText(guild, "GuildMinBattlePoint"));
  if (joinimeditoggle != nullptr) {
    joinimeditoggle->SetIsOnWithoutNotify(backend::ReadBool(guild, "_immediateRegistration").value_or(false));
  }
  Show(Guildeditpanel, true);
}

namespace {

// Shared by both join limits. Only the service is written; myguilddata keeps the old limit until
// the next read, such as reopening the edit tab.
void WriteLimit(GuildInfo& info, const char* key, std::int64_t value, const char* done) {
  const backend::Reply reply =
      GuildCall([&] { return BackendLink::Client(info.GetGame()).ModifyGuildKeys(backend::Param().Add(key, value)); });
  UIManager::Toast(reply.success ? done : "잠시 후 시도해주세요.", reply.success);
}

}  // namespace

void GuildInfo::ChangeLevel(const std::string& text) {
  const auto level = TypedNumber(text);
  if (!level) {
    UIManager::Toast("잠시 후 시도해주세요.", false);
    return;
  }
  // The highest level accepted is 999; 1000 is already refused, before any call is made.
  if (*level >= 1000) {
    UIManager::Toast("1000이상 설정 불가능합니다.", false);
    return;
  }
  WriteLimit(*this, "GuildMinLV", *level, "가입 제한 레벨이 변경되었습니다.");
}

void GuildInfo::ChangeBP(const std::string& text) {
  const auto battle_point = TypedNumber(text);
  if (!battle_point) {
    UIManager::Toast("잠시 후 시도해주세요.", false);
    return;
  }
  WriteLimit(*this, "GuildMinBattlePoint", *battle_point, "가입 제한 전투력이 변경되었습니다.");
}

void GuildInfo::SetToggle() {
  // Reads the toggle's state as it stands at the call, so it must already have been flipped. A
  // missing toggle counts as off.
  const bool on = joinimeditoggle != nullptr && joinimeditoggle->IsOn();
  const backend::Reply reply =
      GuildCall([&] { return Client(GetGame()).SetGuildImmediateRegistration(on ? "true" : "false"); });
  if (!reply.success) {
    UIManager::Toast("잠시 후 시도해주세요.", false);
    return;
  }
  UIManager::Toast(on ? "즉시 가입으로 변경되었습니다." : "승인 가입으로 변경되었습니다.", true);
}

void GuildInfo::ShowguildSkill() {
  ShowTab(2);
  GuildSkill& skills = GuildSkill::Instance();
  // Stops at the shorter of the two lists, so neither is indexed past its end. The skill points
  // below come from the last read, without a new call.
  for (std::size_t i = 0; i < skills.guildskillv2.size() && i < skills.MyGuildpassive.size(); ++i) {
    skills.guildskillv2[i].Refresh(skills.MyGuildpassive[i]);
  }
  SetLabel(guildskillpoint, "스킬 포인트: " + GuildText(GuildObjectOf(myguilddata), "GuildPoint") + " ");
}

// Clears the record and grade first, so CheckPosition fails from here on, and refreshes the
// passives and stats last. The quest manager is updated only if it exists.
void GuildInfo::ForgetGuild() {
  myguilddata = backend::Json::object();
  myguildindate.clear();
  myposition.clear();
  if (GuildQuestManager* quest = GuildQuestManager::TryInstance()) quest->haveguild = false;
  DropMemberCache();
  RefreshPassivesAndStats();
}

// Call it once per object: push_listener_ holds a single id, so a second call would lose the first
// and the destructor could not remove it.
void GuildInfo::ListenForExpulsion() {
  pushes_ = &GetGame().Service<backend::PushInbox>();
  push_listener_ = pushes_->Listen([this](const backend::Json& push) {
    const std::string event = push.value("guildEvent", "");
    if (event == "join") {
      // Approved by an officer while playing: the guild menu and passives follow
      // now. The player's own create or join has done this already.
      if (!myguilddata.empty() || !RefreshGuildinfov2()) return;
      // Reached only when no guild was known and the read succeeded, so a repeated join push does
      // nothing.
      GuildUIControllor::Instance().ShowGuildBt();
      RefreshPassivesAndStats();
      return;
    }
    // A leave push without the reason "expelled" is ignored here.
    if (event != "leave" || push.value("reason", "") != "expelled") return;
    ForgetGuild();
    GuildUIControllor::Instance().ShowGuildBt();
    // Runs after ForgetGuild, so an open guild screen is redrawn from a new read; a closed one is
    // left closed.
    if (GuildPanel != nullptr && GuildPanel->ActiveSelf()) Bt_Openguildpanel();
  });
}

GuildInfo::~GuildInfo() {
  // The listener captures `this`, so it must be gone before the object is. pushes_ is null if
  // ListenForExpulsion was never called.
  if (pushes_ != nullptr) pushes_->Unlisten(push_listener_);
}

void GuildInfo::RefreshPassivesAndStats() {
  GuildSkill::Instance().GetGuildPassive();
  // Comes after the passives so the stats are recomputed from the new ones; skipped when there is
  // no GameManagers.
  if (GameManagers* managers = GameManagers::TryInstance()) managers->SetStat();
}

}  // namespace game
