#pragma once
// The guild screen's row views: a guild in the recommended or search list,
// a member, an applicant, and the member popup with its grade choice.
#include <array>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "platform/backend/json.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

struct guildlistslotv2 {
  engine::Widget* root = nullptr;
  backend::Json Data = backend::Json::object();
  std::string inDate;
  engine::Text* Name = nullptr;
  engine::Text* GuildMasterName = nullptr;
  engine::Text* LvText = nullptr;
  engine::Text* GuildInfotext = nullptr;
  engine::Text* GuildMemberCount = nullptr;
  engine::Image* GuildEmblem = nullptr;

  void Refresh(const backend::Json& data);
  void ShowGuildInfo();
};

struct GuildMemberSlotV2 {
  engine::Widget* root = nullptr;
  engine::Text* Name = nullptr;
  engine::Text* GuildGradeMark = nullptr;
  engine::Text* LastDate = nullptr;
  backend::Json infodata = backend::Json::object();

  // now: the present in the game's zone, for the last-seen line ("N일 전"
  // since the member's last save); none leaves the line empty.
  void Refresh(const backend::Json& data, std::optional<core::DateTime> now = std::nullopt);
  // 0 master, 1 vice master, 2 anything else.
  static int GetGrade(const std::string& grade);
  void bt_showguildmemeberinfo();
  void ShowInfo();
};

struct GuildWaitingSlot {
  engine::Widget* root = nullptr;
  std::string inDate;
  std::string PlayerNickname;
  engine::Text* Nickname = nullptr;

  void Refresh(const std::string& in_date, const std::string& nickname);
  void ApplyMember();
  void RejectMember();
  void ShowInfo();
};

struct guildmemberinfo {
  engine::Widget* root = nullptr;
  std::string indate;
  engine::Text* Name = nullptr;
  int GradeDropdown = 2;  // 0 master, 1 vice master, 2 member
  std::array<engine::Button*, 3> GradeButtons{};
  std::array<engine::Widget*, 3> GradeMarks{};  // shown on the chosen grade
  engine::Text* position = nullptr;
  engine::Text* point = nullptr;
  engine::Text* JoinDate = nullptr;
  engine::Text* RaidFinish = nullptr;
  std::string nickname;

  void Refresh(const backend::Json& data);
  static int GetPositionint(const std::string& positionname);
  // The grade choice: the mark moves to it.
  void SelectGrade(int grade);
  void Bt_ChangeGrade();
  void Bt_getoutfromguild();
};

}  // namespace game
