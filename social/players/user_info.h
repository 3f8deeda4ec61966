/*
 * Declares the profile panel as a scene singleton that keeps its last loaded player in public
 * fields beside the widgets it draws to. GetUserData replaces that state and redraws, while the
 * Bt_ methods answer taps from what is already stored. The enums are indexes into the arrays, so
 * their order and the array sizes must change together.
 */
#pragma once
// Another player's profile by nickname: level and name, guild line, altar,
// passive, gear, skills, traits, looks, last login and the arena tier with
// its three loadouts; with the friend request and remove buttons. Every
// caller opens it through GetUserData.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class UserInfo : public engine::SceneSingleton<UserInfo> {
 public:
  // Indexes Stat, in the order in which DrawCharacter fills it.
  enum Statenum { 레벨번호, 종족, 성별, 머리, 수염 };
  // A worn item's position in the row's "장착아이템" list; the 13 names match kGears, and Pet is index
  // 5.
  enum ItemGearnum { none, MW, SW, H, C, Pet, G, B, W, N, R1, Rune, Gather };
  // Indexes UserinfoButton. CheckButtons switches only the first two.
  enum Buttonenum { 친구신청, 친구삭제, 길드초대, 길드추방 };
  static constexpr std::size_t kGears = 13;
  static constexpr std::size_t kSkills = 9;
  static constexpr std::size_t kPveSpecs = 8;
  static constexpr std::size_t kTraits = 8;
  static constexpr std::size_t kLoadouts = 3;
  static constexpr const char* kNoGuild = "길드 없음";

  // The account the friend buttons refer to: the first match of the last search that found one.
  std::string NowUserIndate;
  std::string UserNickname;
  std::vector<std::string> gamer_indates;
  backend::Reply LoadUserTableData;
  // The panel's own copy of the character row, with the nickname added where the service sent
  // none.
  backend::Json data;
  std::array<int, 5> Stat{};
  // Item ids by ItemGearnum, 0 for an empty slot; Bt_ShowPlayerGear reads them after drawing.
  std::array<int, kGears> Gears{};
  std::array<int, kSkills> Skill{};
  // Trait ids as text. The inner vectors are empty until DrawPvp first gives each kTraits entries.
  std::array<std::vector<std::string>, kLoadouts> SelectSpec;

  // Scene widgets.
  engine::Widget* Panel = nullptr;
  engine::Text* NameText = nullptr;
  engine::Text* TitleText = nullptr;
  engine::Text* AltarText = nullptr;
  engine::Text* PassiveText = nullptr;
  std::array<engine::Button*, kGears> GearButtons{};  // slot 0 has none
  std::array<engine::Text*, kGears> GearText{};
  engine::Image* WeaponImage = nullptr;
  engine::Image* SubWeaponImage = nullptr;
  engine::Image* PetImage = nullptr;
  engine::Widget* SkillGrid = nullptr;
  // Held as plain widgets; DrawSkills sets tapping only on those that are engine::Button.
  std::array<engine::Widget*, kSkills> skillobj{};
  std::array<engine::Image*, kSkills> SkillImage{};
  engine::Widget* PveBlock = nullptr;
  std::array<engine::Image*, kPveSpecs> PveSpecImage{};
  engine::Image* BodyImage = nullptr;
  engine::Image* HairImage = nullptr;
  engine::Image* BeardImage = nullptr;
  engine::Widget* InfoBlock = nullptr;
  engine::Text* LastLoginText = nullptr;
  engine::Widget* NoInfoBlock = nullptr;
  engine::Widget* PvpBlock = nullptr;
  engine::Image* TierImage = nullptr;
  engine::Text* TierText = nullptr;
  std::array<std::array<engine::Image*, kTraits>, kLoadouts> SpecImage{};
  std::array<engine::Button*, 4> UserinfoButton{};
  // The skill cells' size as last drawn (44 x 68 beyond six skills).
  float SkillCellWidth = 68;

  void GetUserData(std::string_view nickname);
  // Only stores the typed name; the search starts with Bt_ShowUserNickname.
  void WriteNickname(std::string_view name) { UserNickname = std::string(name); }
  void Bt_ShowUserNickname();
  void CheckButtons();
  void Bt_ShowPlayerGear(int gearnum);
  void Bt_ShowSkillInfo(int skill);

 private:
  // Sets Stat before it calls DrawBody, which depends on it.
  void DrawCharacter(const backend::Json& row);
  void DrawGear(const backend::Json& row);
  void DrawSkills(const backend::Json& row);
  void DrawPveSpecs(const backend::Json& row);
  void DrawBody();
  void DrawLastLogin(const backend::Json& row);
  void DrawPvp(const backend::Json& row);
};

}  // namespace game
