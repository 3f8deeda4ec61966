#pragma once
// The older guild panel: the guild's older form (under "row": funds, points
// and experience in goods totals 1, 2 and 3, "MaxMember", "masterInDate",
// "viceMasterList"), the grade test the option mode asks, the older
// level-up judged by the service, and the dungeon clear's call, which
// changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// A member row of the older panel.
struct GuildMemberSlot {
  engine::Text* Grade = nullptr;
  engine::Text* Nickname = nullptr;
  std::string PlayerNickname;
  std::string Playerindate;
  // "master" 길드장, "viceMaster" 부 길드장, anything else 길드원.
  static std::string GuildMemberName(const std::string& grade);
  void ShowInfo();
};

// A guild row of the older panel: its 8 passive ids and their levels.
struct GuildLIstSlot {
  std::array<int, 8> PassiveId{};
  std::array<engine::Widget*, 8> GuildPassive{};
  std::array<engine::Text*, 8> GuildPassiveLv{};
  void ShowPassive();
};

// A skill widget of the older panel.
struct GuildInfoPassiveSlot {
  int SkillID = 0;
  engine::Widget* root = nullptr;
  engine::Text* PassiveID = nullptr;
  void Refresh(int Id);
  void BtShowGuildPassiveInfo();
};

class GuildFunction : public engine::SceneSingleton<GuildFunction> {
 public:
  static constexpr int kMaxLevel = 10;

  backend::Reply guildinfo;
  engine::Widget* GuildLVupPanel = nullptr;
  engine::Text* GuildLVupText = nullptr;

  // Called at every dungeon clear: one own-guild read, its result dropped.
  void EarnGuildexp(int ammount);
  bool isHaveGuild();
  backend::Reply RefreshGuildInfo();
  // 3 master, 2 vice master, 1 member, 0 when the read fails or has no "row".
  int GetMyGuildStatus(const std::string& inDate);
  int GetGuildLv();
  void ShowGuildLevelUpinfo();
  // The service judges it; the loading cover goes once it answers, and the
  // level-up message shows only for a level gained.
  void GuildLevelUp();
};

}  // namespace game
