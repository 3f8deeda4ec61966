#pragma once
// The guild raid: the raid map's and guild screen's display of the day's
// boss, the boss choice, one 20-second fight at a time and its booking, the
// shared damage meter and the reward claim. Every number that members share
// changes on the service (SetGuildRaid, BookGuildRaid, ClaimGuildRaid); this
// object reads the record and draws it.
#include <string>
#include <vector>

#include "core/date_time.h"
#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "social/guild/raid/guild_raid_meter.h"

namespace game {

class GuildRaidManager : public engine::SceneSingleton<GuildRaidManager> {
 public:
  static constexpr double kCoolStep = 5;
  static constexpr float kCooldown = 10;
  static constexpr double kFalseRaidDelay = 5;
  static constexpr std::string_view kCoolTimer = "CoolTimeDown";
  static constexpr std::string_view kFalseRaidTimer = "FalseRaid";

  std::string MonID = "0";
  int DropID = 0;
  backend::Json data = backend::Json::object();
  backend::Reply bro;
  std::vector<std::string> DmgMeterListName;
  std::vector<std::string> DmgMeterListDMg;
  bool iscanraid = false;
  bool isdoingraid = false;
  core::DateTime StartAttackTime;
  float Cooldown = 0;
  float monminhp = 0;

  engine::Image* NowRaid_Mon_Image = nullptr;
  engine::Text* NowRaid_Name_Text = nullptr;
  engine::Text* NowRaid_Hp_Text = nullptr;
  engine::Text* NowRaid_Hp_Guildpanel_Text = nullptr;
  engine::Image* NowRaid_Hp_Guildpanel_Image = nullptr;
  std::vector<GuildRaidMeter> DmgMeterObj;
  GuildRaidMeter MyDmgMeterObj;
  engine::Widget* guildraidmeterpanel = nullptr;
  engine::Text* RaidCount = nullptr;

  // The raid panel opened and drawn.
  void OpenPanel();
  void RefreshRaidMonSter();
  void RefreshRaidMonSter(const backend::Reply& answer);
  bool CheckBoss(const core::DateTime& now) const;
  void bt_RefreshRaid();
  void CoolTimeDown();
  void SetRaidMonster(int monster);
  void Bt_StartBattle();
  void TotalDmgToRaid(float dmg);
  void DmgToRaid(float dmg);
  void FalseRaid() { isdoingraid = false; }
  void FinishRaid();
  void ShowGuildBossReward();
  void ShowGuildBossReward(int dropid) const;
  void ShowGuildMeter();
  void RefreshDmgMeter();
  void ShowDmgMeter();
  std::vector<std::string> GetNameList() const { return DmgMeterListName; }
  std::vector<std::string> GetDmgList() const { return DmgMeterListDMg; }
  bool ischeckhavename() const;
  bool ischeckhavename(const std::string& nickname) const;
  // A guild-raid fight ended (booked, refused or lost): the next may start
  // once "FalseRaid" has run.
  void ReleaseFight();

 protected:
  void Awake() override;

 private:
  void Draw(bool with_counter);
  void DrawNoRaid();
  std::string OwnNickname() const;
  // The raid the running fight was started on, which its booking names.
  std::string fight_mon_id_;
  std::string fight_start_;
};

}  // namespace game
