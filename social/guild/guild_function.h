#pragma once
// The older guild panel: the guild's older form (under "row": funds, points
// and experience in goods totals 1, 2 and 3, "MaxMember", "masterInDate",
// "viceMasterList", "GuildDungeonDate"), the grade test the option mode
// asks, the older level-up and the guild dungeon rental (both judged by the
// service), the passive slots with their upgrade offer, the member list
// with its grade buttons and the applicants; and the dungeon clear's call,
// which changes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "social/guild/guild_slots.h"

namespace game {

// A member row of the older panel.
struct GuildMemberSlot {
  engine::Widget* root = nullptr;
  engine::Text* Grade = nullptr;
  engine::Text* Nickname = nullptr;
  engine::Text* Gpt = nullptr;
  std::string PlayerNickname;
  std::string Playerindate;
  // "master" 길드장, "viceMaster" 부 길드장, anything else 길드원.
  static std::string GuildMemberName(const std::string& grade);
  // The player's own row is yellow and shows the points of the player's
  // "Guild" row; the others show gpt.
  void Refresh(const std::string& grade, const std::string& nickname, const std::string& inDate,
               const std::string& gpt);
  // Another guild's member: white, no points.
  void RefreshOther(const std::string& grade, const std::string& nickname, const std::string& inDate);
  void ShowInfo();
  void PickMember();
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
  engine::Image* Icon = nullptr;
  engine::Text* PassiveID = nullptr;
  void Refresh(int Id);
  void BtShowGuildPassiveInfo();
};

class GuildFunction : public engine::SceneSingleton<GuildFunction> {
 public:
  static constexpr int kMaxLevel = 10;
  // The guild dungeon's rental price in guild funds (the service charges it).
  static constexpr std::int64_t DungeonBorrowCost = 1'000'000;
  static constexpr int kTabs = 3;  // information and passives, members, applicants
  static constexpr int kStatusLabels = 4;

  backend::Reply guildinfo;
  int nowSkillID = 0;
  int nowNextSkillID = 0;
  int nowSkillindex = -1;
  std::string NowPickMemberIndate;

  engine::Widget* Panel = nullptr;  // the older panel itself
  std::array<engine::Widget*, kTabs> GuildbuttonMain{};
  std::array<engine::Text*, kStatusLabels> GuildStatusText{};
  std::vector<GuildInfoPassiveSlot> GuildPassive;
  std::vector<GuildMemberSlot> GuildMember;
  std::vector<GuildWaitingSlot> GuildWaitingMember;
  engine::Widget* MasterPanel = nullptr;
  engine::Text* NowPickMemberText = nullptr;
  engine::Widget* GuildLVupPanel = nullptr;
  engine::Text* GuildLVupText = nullptr;
  engine::Widget* GuildSkillShowPanel = nullptr;
  engine::Text* GuildSkillShowText = nullptr;
  engine::Widget* GuildDungeonpanel = nullptr;
  engine::Text* GuildDungeonText = nullptr;

  // Called at every dungeon clear: one own-guild read, its result dropped.
  void EarnGuildexp(int ammount);
  bool isHaveGuild();
  backend::Reply RefreshGuildInfo();
  // 3 master, 2 vice master, 1 member, 0 when the read fails or has no "row".
  int GetMyGuildStatus(const std::string& inDate);
  int GetGuildLv();

  // The panel's entry: the guild as the service has it now, tab 0.
  void OpenPanel();
  void ShowGuildPanel(int num);
  void ShowMasterPanel(bool open);
  // The summary lines and the passive slots, from the last read.
  void DrawStatus();

  void ShowGuildLevelUpinfo();
  // The service judges it; the loading cover goes once it answers, and the
  // level-up message shows only for a level gained.
  void GuildLevelUp();

  // The upgrade offer of a passive (the option mode's slot press).
  void GuildSkillLvUpInfo(int Skillid);
  // The offer's button: the skill level-up of the skill tab, for that slot.
  void Bt_UpgradeOfferedSkill();

  void ShowGuildDungeonPanel();
  void Bt_BuyGuildDungeon();
  // True while the rental runs (its end at or after the server time).
  bool checkguilddungeon();
  // Guild funds ("totalGoods1Amount"), 0 on a failed read.
  std::int64_t GetGuildMoney();

  void Bt_GetGuildMemberList();
  void SetPickMemberIndate(const std::string& Nickname, const std::string& Indate);
  bool CheckMyIndate() const;
  void BtUpLevel();
  void BtDownLevel();
  void Bt_outMember();
  void ShowWaitingMember();

 private:
  const backend::Json* Row() const;
  std::optional<core::DateTime> DungeonEnd() const;
  template <class F>
  void OnPickedMember(F call);
};

}  // namespace game
