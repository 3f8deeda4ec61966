#pragma once
// The guild screen: the last read of the player's own guild and grade, the
// my-guild panel with its tabs (information, members, skills, edit), the
// notice and welcome texts, the join limits and join mode, the move of an
// older record; and the browse list, search, information card, joining,
// members and applicants (guild_info_browse.cpp, guild_info_members.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/json.h"
#include "platform/backend/push_inbox.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"
#include "social/guild/guild_skill_slot.h"
#include "social/guild/guild_slots.h"

namespace game {

class GuildInfo : public engine::SceneSingleton<GuildInfo> {
 public:
  static constexpr int kLabels = 14;
  static constexpr int kMaxMembers = 100;
  static constexpr double kMemberCache = 10;
  static constexpr double kWaitingLock = 5;
  static constexpr std::string_view kMemberTimer = "falsememberbool";
  static constexpr std::string_view kWaitingTimer = "falsewaitingbool";

  // ---- Record and grade -----------------------------------------------------------
  backend::Json myguilddata = backend::Json::object();
  std::string myguildindate;
  std::string myposition;
  backend::Json goodsdata = backend::Json::object();
  std::string Notice;

  std::array<engine::Text*, kLabels> MyGuildinfoV2text{};
  engine::Image* MyGuildinfoV2Emblem = nullptr;
  engine::Image* MyGuildinfoV2Exp = nullptr;
  std::array<engine::Widget*, 4> GuildBUttonPanels{};  // information, members, skills, edit
  engine::Widget* Myguildpanel = nullptr;
  engine::Widget* recomenGuildPanel = nullptr;
  engine::Widget* Newguildmake = nullptr;
  engine::InputField* NoticeChangeInput = nullptr;
  engine::Widget* Guildeditpanel = nullptr;
  engine::InputField* levelchangeinput = nullptr;
  engine::InputField* BPchangeinput = nullptr;
  engine::Toggle* joinimeditoggle = nullptr;
  engine::Text* guildskillpoint = nullptr;
  engine::Widget* GuildPanel = nullptr;  // the guild screen itself

  bool RefreshGuildinfov2();
  bool CheckPosition(const std::string& grade) const;
  void Bt_Openguildpanel();
  void ShowGuildPanelV2(const backend::Reply& bro);
  void MakeNewguild();
  void OpenNoticeChangePanel();
  void OpenWelcomeChangePanel();
  void WriteNotice(const std::string& text) { Notice = text; }
  void SetNotice();
  void SetWelcome();
  void Bt_ShowGuildEditPanel();
  void ChangeLevel(const std::string& text);
  void ChangeBP(const std::string& text);
  void SetToggle();
  // The experience percent of an own-guild answer (at most 300); sets the
  // exp bar and shows the level-up button at 100 to a master or vice master.
  float GetGuildPercentV2(const backend::Json& data);
  void ShowguildSkill();
  // After leaving or being expelled: the record and grade are no longer
  // this player's; the passives are read again and the stats recomputed.
  void ForgetGuild();
  // After joining, leaving or an expulsion: passives read again, then the stats.
  static void RefreshPassivesAndStats();
  // The service's push of an expulsion ends this player's membership here too.
  void ListenForExpulsion();
  ~GuildInfo() override;

  // ---- Browse, search, card and joining (guild_info_browse.cpp) ----------------------
  std::vector<guildlistslotv2> guildlistv2;
  backend::Json guildv2guilds = backend::Json::array();
  std::string GuildNameSearch;
  backend::Json nowguilddata = backend::Json::object();
  std::string nowguildIndate;
  backend::Json nowguildgoods = backend::Json::object();
  engine::Widget* GuildinfoV2panel = nullptr;
  engine::Image* GuildinfoV2Emblem = nullptr;
  std::array<engine::Text*, 8> GuildinfoV2text{};
  std::vector<guildskillslot> guildskill_info;

  void BtShowGuildsV2();
  void WriteNickname(const std::string& name) { GuildNameSearch = name; }
  void WriteNicknameV2(const std::string& name) { GuildNameSearch = name; }
  void Bt_ShowGuidV2();
  void GetGuildDataV2(const std::string& Guildname);
  void ShowGuildInfoV3(const backend::Json& data);
  void Bt_JoinGuildV2();

  // ---- Members and applicants (guild_info_members.cpp) -------------------------------
  std::vector<GuildMemberSlotV2> guildmemeberv2;
  backend::Reply guildmemberbro;
  bool guildmemberbool = false;
  guildmemberinfo memberinfopanel;
  std::vector<GuildWaitingSlot> guildwaitingmemeberv2;
  backend::Reply waitingbro;
  bool waitingmemberbool = false;
  engine::Text* Waitingtext = nullptr;
  engine::Widget* WaitingPanel = nullptr;

  void ShowGuildMember();
  void CheckWaiting();
  void Bt_ShowWaitingMember();
  // A change of the member list drops the cached answer.
  void DropMemberCache();

 private:
  void ShowTab(int tab);
  backend::PushInbox* pushes_ = nullptr;
  std::uint64_t push_listener_ = 0;
};

}  // namespace game
