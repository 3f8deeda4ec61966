/*
 * Carries the player's own requests about a guild: creating, leaving, levelling and feeding it
 * experience. The creation panel gathers an emblem and a name, and CreGuild sends both with the
 * full set of starting keys. Requests go through GuildCall and the code branches on the reply's
 * success flag or its status code as text; experience is sent through the async runner instead of
 * waiting in place. After a guild is made or dissolved, the entry buttons and the guild panel are
 * refreshed so that they follow the service. GuildInfo holds the last guild record read, which
 * other guild code shares.
 */
#include "social/guild/guild_system.h"

#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_function.h"
#include "social/guild/guild_info.h"
#include "social/guild/raid/guild_quest_manager.h"
#include "social/guild/raid/guild_raid_manager.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_skill.h"
#include "social/guild/guild_ui_controllor.h"

namespace game {

std::optional<std::string> GuildSystem::EmblemSprite(std::int64_t index) {
  // With six emblems the valid indexes are 0 to 5; 6 or -1 gives no sprite name at all, not a name
  // without a picture.
  if (index < 0 || index >= kEmblemCount) return std::nullopt;
  return "UI/GuildEmblem" + std::to_string(index);
}

std::vector<int> GuildSystem::SetStandardPassive() {
  std::vector<int> ids(GuildSkill::kSlots);
  for (std::size_t slot = 0; slot < ids.size(); ++slot) ids[slot] = 1000 + 10 * static_cast<int>(slot);
  return ids;
}

backend::Param GuildSystem::CreationKeys(int emblem) {
  backend::Param keys;
  keys.Add("level", 1).Add("Emblem", emblem).Add("GuildMinLV", 50).Add("GuildMinBattlePoint", 0);
  keys.Add("GuildSkill", SetStandardPassive()).Add("GuildPoint", 0).Add("GuildEXP", 0);
  keys.Add("GuildInfo", "안녕하세요.").Add("GuildInfoInvite", "안녕하세요.");
  // An id of 0 in Guild_QuestID stands for no running quest, and the quest tracker and quest panel
  // both test for it.
  keys.Add("Guild_RaidFinish", 0).Add("Guild_QuestFinish", 0).Add("Guild_QuestID", 0).Add("Guild_RaidID", 0);
  keys.Add("GuildRaidStartTime", "0").Add("GuildRaidExpireTime", "0");
  // Keys are matched by their exact text, so the capital U in the first two names has to stay the
  // same wherever they are read.
  keys.Add("GUildRaidMonID", 0).Add("GUildRaidDrop", 0).Add("GuildRaidMonCurHP", 0);
  keys.Add("GuildRaidDmgMeterName", std::vector<std::string>{}).Add("GuildRaidDmgMeterDmg", std::vector<std::string>{});
  return keys;
}

void GuildSystem::Bt_CreOpenPanel() {
  if (Cre_Panel != nullptr) Cre_Panel->SetActive(true);
  // Relies on Range leaving out its upper bound: a drawn 6 would have no sprite.
  Cre_NowSelectEmblem = GetGame().Service<engine::Random>().Range(0, kEmblemCount);
  if (Cre_GuildImage != nullptr) Cre_GuildImage->SetSprite(EmblemSprite(Cre_NowSelectEmblem));
}

void GuildSystem::ChangeEmblem(int index) {
  // A refused index leaves both selection and picture as they were. At emblem 5 a step of +1 asks
  // for 6 and is dropped, so the choice does not wrap round.
  if (index < 1 || index > kEmblemCount - 1) return;
  Cre_NowSelectEmblem = index;
  if (Cre_GuildImage != nullptr) Cre_GuildImage->SetSprite(EmblemSprite(index));
}

void GuildSystem::CreGuild() {
  Player& player = Player::Instance();
  // The fee is held before the service is asked and paid only for a guild made.
  if (!player.HaveFire(core::Decimal(kCreationFee))) {
    UIManager::Toast("불꽃이 부족합니다", false);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply reply = GuildCall([&] { return client.CreateGuild(cre_guildname, CreationKeys(Cre_NowSelectEmblem)); });
  if (reply.success) {
    // Can only be sent once the guild exists. Its reply is not looked at, so the outcome of the
    // creation does not depend on it.
    GuildCall([&] { return client.SetGuildImmediateRegistration("true"); });
    UIManager::Toast("길드 생성 성공", false);
  }
  const std::string& status = reply.status_code;
  if (status == "403" || status == "412") {
    UIManager::Toast("생성 조건에 맞지 않습니다.", false);
  } else if (status == "409") {
    UIManager::Toast("중복된 길드명 입니다.", false);
  } else if (status == "401") {
    UIManager::Toast("길드 생성 실패", false);
  } else if (reply.success && status == "204") {
    // The fee is taken in this branch alone, so a refused name or an unmet condition costs the
    // player nothing.
    player.UsingFire(kCreationFee);
    UIManager::Toast("길드 생성 완료!", true);
    if (Cre_Panel != nullptr) Cre_Panel->SetActive(false);
    GuildSkill::Instance().GetGuildPassive();
    // ShowGuildBt asks the service again, so it must come after the creation for the buttons to
    // change to the in-guild face.
    GuildUIControllor::Instance().ShowGuildBt();
    GuildInfo::Instance().Bt_Openguildpanel();
  }
}

void GuildSystem::RemoveGuild() {
  if (GuildRaidManager::Instance().ischeckhavename()) {
    UIManager::Toast("레이드를 진행한 상태에서 탈퇴가 불가능합니다.", false);
    return;
  }
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).WithdrawGuild(); });
  // What 412 means depends on the request: here members remain in the guild, while for the
  // own-guild read in ShowGuildBt it means the player has none.
  if (reply.status_code == "412") {
    UIManager::Toast("남은 길드원이 있습니다.", false);
    return;
  }
  if (!reply.success) return;
  UIManager::Toast("길드가 해체 되었습니다.", true);
  GuildInfo& info = GuildInfo::Instance();
  info.ForgetGuild();
  GuildUIControllor::Instance().ShowGuildBt();
  info.Bt_Openguildpanel();
}

// A failed answer leaves the row alone. Otherwise the two columns are set to empty strings in the
// character row found by GameIndate.
void GuildSystem::RemoveGuild(const backend::Reply& bro) {
  if (!bro.success) return;
  const Player& player = Player::Instance();
  GuildCall([&] {
    return BackendLink::Client(GetGame())
        .Update("character", player.GameIndate, backend::Param().Add("GuildinDate", "").Add("GuildName", ""));
  });
}

void GuildSystem::EarnGuildExp(int amount) {
  if (amount <= 0) return;
  if (!GuildInfo::Instance().RefreshGuildinfov2()) return;
  // The service adds it in one step, so members earning at once all count.
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  const std::string text = std::to_string(amount);
  // The task may run after this function has returned, so it holds copies of the pointer and the
  // text; a reference to either local would dangle.
  BackendLink::Async(game).Run([client, text] { return GuildCall([&] { return client->AddGuildExp(text); }); },
                               [](const backend::Reply&) {});
}

void GuildSystem::Bt_levelup() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply read = GuildCall([&] { return client.GetMyGuildInfo(); });
  if (!read.success) return;
  GuildInfo& info = GuildInfo::Instance();
  info.myguilddata = read.body;
  const backend::Json& guild = GuildObjectOf(read.body);
  const std::int64_t level = GuildInt(guild, "level").value_or(0);
  const GuildExpDB::Row* row = GuildExpDB::Instance().Find_Level(std::to_string(level));
  // A level without a table row has no known cost, so the press ends here without a request.
  if (row == nullptr) return;
  // The row of the current level gives the cost, and reaching it exactly is enough: with a cost of
  // 500, 499 is refused and 500 goes on.
  if (GuildInt(guild, "GuildEXP").value_or(0) < CellInt(*row, &GuildExpDB::Row::GuildLvExp)) {
    UIManager::Toast("경험치가 부족합니다.", true);
    return;
  }
  // The service judges from the level read here: a second press on the same read adds nothing.
  GuildCall([&] { return client.GuildLevelUp(std::to_string(level)); });
  // The level-up reply is not examined. This second read shows what the service now holds, whether
  // or not the level rose.
  const backend::Reply again = GuildCall([&] { return client.GetMyGuildInfo(); });
  if (again.success) info.ShowGuildPanelV2(again);
}

void GuildSystem::OpenGuildOptionPanel() {
  const Player& player = Player::Instance();
  // The field is a JSON value that need not hold a string; any other type becomes an empty account
  // instead of a failed conversion.
  const std::string account = player.LoginuserIndate.is_string() ? player.LoginuserIndate.get<std::string>() : "";
  if (GuildFunction::Instance().GetMyGuildStatus(account) < 2) {
    UIManager::Toast("권한 : 길드장", false);
    return;
  }
  if (GuildOptionPanel != nullptr) GuildOptionPanel->SetActive(true);
  isStartOption = true;
}

// Counterpart of OpenGuildOptionPanel: it drops the flag set there, then runs the same passive
// read that follows a guild's creation.
void GuildSystem::FinishGuildOption() {
  if (GuildOptionPanel != nullptr) GuildOptionPanel->SetActive(false);
  isStartOption = false;
  GuildSkill::Instance().GetGuildPassive();
}

#ifndef NDEBUG
void GuildSystem::BT_guildon() {
  GuildCall([&] {
    return BackendLink::Client(GetGame()).ModifyGuildKeys(backend::Param().Add("level", 30).Add("GuildPoint", 130));
  });
}

void GuildSystem::SetPa() {
  GuildCall([&] {
    // Sends eight ids, as many as SetStandardPassive gives a new guild.
    return BackendLink::Client(GetGame())
        .ModifyGuildKeys(backend::Param().Add("GuildSkill", std::vector<int>{1000, 1010, 1029, 1036, 1040, 1050, 1060, 1070}));
  });
}

void GuildSystem::Ptup(int amount) {
  GuildCall([&] { return BackendLink::Client(GetGame()).ContributeGoods("1", std::to_string(amount)); });
}
#endif

}  // namespace game
