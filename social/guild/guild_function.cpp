#include "social/guild/guild_function.h"

#include <fmt/format.h>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "player/player.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_system.h"
#include "social/player_profile_seam.h"

namespace game {
namespace {

const backend::Json* OlderRow(const backend::Reply& reply) {
  if (!reply.success || !reply.body.is_object()) return nullptr;
  auto row = reply.body.find("row");
  return row != reply.body.end() && row->is_object() ? &*row : nullptr;
}

std::string Grouped(std::int64_t value) { return fmt::format("{}", core::FormatN0(value)); }

}  // namespace

std::string GuildMemberSlot::GuildMemberName(const std::string& grade) {
  if (grade == "viceMaster") return "부 길드장";
  if (grade == "master") return "길드장";
  return "길드원";
}

void GuildMemberSlot::ShowInfo() {
  if (engine::Game* game = engine::Game::TryCurrent()) game->Service<PlayerProfileSeam>().GetUserData(PlayerNickname);
}

void GuildLIstSlot::ShowPassive() {
  for (std::size_t i = 0; i < PassiveId.size(); ++i) {
    if (GuildPassive[i] != nullptr) GuildPassive[i]->SetActive(false);
    if (PassiveId[i] == 0) continue;
    const GuildSkillDB::Row* row = GuildSkillDB::Instance().Find_Id(std::to_string(PassiveId[i]));
    if (row == nullptr) continue;
    if (GuildPassive[i] != nullptr) GuildPassive[i]->SetActive(true);
    if (GuildPassiveLv[i] != nullptr) GuildPassiveLv[i]->SetText("Lv." + row->lv);
  }
}

void GuildInfoPassiveSlot::Refresh(int Id) {
  SkillID = Id;
  const GuildSkillDB::Row* row = Id != 0 ? GuildSkillDB::Instance().Find_Id(std::to_string(Id)) : nullptr;
  if (PassiveID != nullptr) PassiveID->SetText(row != nullptr ? "Lv." + row->lv : "");
  if (root != nullptr) root->SetActive(row != nullptr);
}

void GuildInfoPassiveSlot::BtShowGuildPassiveInfo() {
  if (SkillID == 0) return;
  const GuildSkillDB::Row* row = GuildSkillDB::Instance().Find_Id(std::to_string(SkillID));
  if (row == nullptr) return;
  if (!GuildSystem::Instance().isStartOption) {
    UIManager::Toast(row->name + "\n" + row->decription, true);
    return;
  }
  const int lv = CellInt(*row, &GuildSkillDB::Row::lv);
  if (lv >= GuildFunction::Instance().GetGuildLv()) {
    UIManager::Toast(Player::Localization("SystemMassage/길드레벨부족"), false);
  } else if (lv > 9) {
    UIManager::Toast(Player::Localization("SystemMassage/길드스킬완료"), false);
  }
}

void GuildFunction::EarnGuildexp(int /*ammount*/) { isHaveGuild(); }

bool GuildFunction::isHaveGuild() {
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).GetMyGuildInfo(); });
  return reply.status_code == "200";
}

backend::Reply GuildFunction::RefreshGuildInfo() {
  guildinfo = GuildCall([&] { return BackendLink::Client(GetGame()).GetMyGuildInfo(); });
  return guildinfo;
}

int GuildFunction::GetMyGuildStatus(const std::string& inDate) {
  RefreshGuildInfo();
  const backend::Json* row = OlderRow(guildinfo);
  if (row == nullptr) return 0;
  if (GuildText(*row, "masterInDate") == inDate) return 3;
  if (const backend::Json* vices = backend::ReadList(*row, "viceMasterList")) {
    for (const backend::Json& vice : *vices) {
      const backend::Json* map = backend::ReadMap(&vice);
      if (map != nullptr && GuildText(*map, "inDate") == inDate) return 2;
    }
  }
  return 1;
}

int GuildFunction::GetGuildLv() {
  RefreshGuildInfo();
  const backend::Json* row = OlderRow(guildinfo);
  return row != nullptr ? static_cast<int>(GuildInt(*row, "level").value_or(0)) : 0;
}

void GuildFunction::ShowGuildLevelUpinfo() {
  RefreshGuildInfo();
  const backend::Json* row = OlderRow(guildinfo);
  if (row == nullptr) return;
  const std::int64_t lv = GuildInt(*row, "level").value_or(0);
  const GuildExpDB::Row* now = GuildExpDB::Instance().Find_Level(std::to_string(lv));
  const GuildExpDB::Row* next = GuildExpDB::Instance().Find_Level(std::to_string(lv + 1));
  if (now == nullptr || next == nullptr) return;
  if (GuildInt(*row, "totalGoods3Amount").value_or(0) < CellInt(*now, &GuildExpDB::Row::GuildLvExp)) {
    UIManager::Toast("경험치가 부족합니다.", false);
    return;
  }
  if (GuildLVupPanel != nullptr) GuildLVupPanel->SetActive(true);
  if (GuildLVupText == nullptr) return;
  GuildLVupText->SetText(fmt::format(
      "길드의 레벨을 올리시겠습니까?\n\n\n\n현재 길드레벨 : {}\n길드 인원 : {}명\n\n▼\n\n다음 길드레벨 : {}\n길드 인원 : "
      "{}명\n\n\n필요한 길드 자금\n<color=yellow><size=20>{} G</size></color>",
      lv, now->MemberCount, lv + 1, next->MemberCount, Grouped(CellInt(*now, &GuildExpDB::Row::Cost))));
}

void GuildFunction::GuildLevelUp() {
  RefreshGuildInfo();
  const backend::Json* row = OlderRow(guildinfo);
  if (row == nullptr) return;
  const std::int64_t lv = GuildInt(*row, "level").value_or(0);
  UIManager* hub = UIManager::TryInstance();
  if (hub != nullptr) hub->LoadingStart();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).OlderGuildLevelUp(); });
  if (hub != nullptr && hub->LoadingPanel != nullptr) hub->LoadingPanel->SetActive(false);
  // Funds past 100,000,000 are cut to a thousandth by the service, with no message (the older rule).
  if (reply.success && backend::ReadText(reply.body, "outcome") == "levelUp") {
    UIManager::Toast("길드 레벨업!!!", true);
  } else if (reply.status_code == "412") {
    UIManager::Toast(lv >= kMaxLevel ? "최고 레벨입니다.ㅡ" : "조건에 충족되지 않았습니다!", false);
  }
}

}  // namespace game
