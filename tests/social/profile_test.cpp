// Another player's profile through the real main scene: what it draws of the
// public row, its fallbacks for missing or short columns, and the lookups it
// refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cell.h"
#include "data/tables/passive_db.h"
#include "modes/pvp_content.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "social/players/rich_literal.h"
#include "tests/social/players_scene.h"

namespace game::testing {
namespace {

using ProfileTest = PlayersSceneTest;

backend::Param FullRow() {
  return backend::Param()
      .Add("레벨번호", 1999)
      .Add("종족", 1)
      .Add("성별", 0)
      .Add("머리", 0)
      .Add("수염", 3)
      .Add("제단", 1000)
      .Add("패시브", 1)
      .Add("장착아이템", std::vector<int>{0, 30000, 30300, 0, 0, 0})
      .Add("장착스킬", std::vector<int>{101, 102, 103, 104, 105, 106, 107})
      .Add("장착아바타", 0)
      .Add("PVESpec0", "1,0")
      .Add("CloudDate", "05/01/2024 10:00:00")
      .Add("PVPSpec0", "1000,0")
      .Add("PVPSpec1", "0,0,0,0,0,0,0,0")
      .Add("PVPSpec2", "")
      .Add("PVPRATING2", 5200)
      .Add("GuildName", "<color=red>늑대</color>")
      .Add("골드", "999999")
      .Add("LoadDevice", "device-x");
}

TEST_F(ProfileTest, TheProfileDrawsThePublicRow) {
  const std::string account = Other("pf-a", "구경꾼", FullRow());
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_OpenFriend"));
  ASSERT_TRUE(T().Type("UserNicknameInput", "구경꾼"));
  ASSERT_TRUE(T().Click("Bt_ShowUserNickname"));
  UserInfo& u = Profile();
  ASSERT_TRUE(u.Panel->ActiveSelf());
  EXPECT_EQ(u.NowUserIndate, account);
  EXPECT_EQ(u.NameText->GetText(), "<color=orange>Lv.1000</color> 구경꾼");
  // The guild name carries markup of its own, so the title must hold its literal form and not turn
  // red.
  EXPECT_EQ(u.TitleText->GetText(), RichLiteral("<color=red>늑대</color>"));
  EXPECT_EQ(u.AltarText->GetText(), "제단 레벨: <color=orange>Lv.1</color>");
  // The expected text is built from the passive table's row 1, so a renamed passive does not break
  // the test; the row itself has to exist.
  const PassiveDB::Row& passive = *PassiveDB::Instance().Find_ID("1");
  EXPECT_EQ(u.PassiveText->GetText(), "패시브: " + Inventory::ChangeItemNameColor(passive.Name, CellInt(passive, &PassiveDB::Row::Rare)));
  EXPECT_EQ(u.Gears[UserInfo::MW], 30000);
  EXPECT_NE(u.GearText[UserInfo::MW]->GetText().find("낡은 검"), std::string::npos);
  EXPECT_EQ(u.GearText[UserInfo::H]->GetText(), "");
  EXPECT_EQ(u.WeaponImage->Sprite(), "Equip/30000");
  EXPECT_TRUE(u.SubWeaponImage->ActiveSelf());
  EXPECT_FALSE(u.PetImage->ActiveSelf());
  // Seven skills switch the grid to narrow cells.
  EXPECT_FLOAT_EQ(u.SkillCellWidth, 44);
  // Seven skills fill places 0 to 6, which makes 7 the first hidden one.
  EXPECT_TRUE(u.skillobj[6]->ActiveSelf());
  EXPECT_FALSE(u.skillobj[7]->ActiveSelf());
  EXPECT_EQ(u.SkillImage[0]->Sprite(), "Skills/101");
  // Traits: the second part "0" and the missing ones hidden.
  EXPECT_TRUE(u.PveBlock->ActiveSelf());
  EXPECT_TRUE(u.PveSpecImage[0]->ActiveSelf());
  EXPECT_FALSE(u.PveSpecImage[1]->ActiveSelf());
  EXPECT_FALSE(u.PveSpecImage[7]->ActiveSelf());
  // No avatar, hair 0, beard 3.
  EXPECT_EQ(u.BodyImage->Sprite(), "Race/1/0");
  EXPECT_FALSE(u.HairImage->ActiveSelf());
  EXPECT_EQ(u.BeardImage->Sprite(), "EquipItem/Beard/3");
  EXPECT_EQ(u.LastLoginText->GetText(), "최근 접속일: 오늘");
  EXPECT_TRUE(u.InfoBlock->ActiveSelf());
  EXPECT_FALSE(u.NoInfoBlock->ActiveSelf());
  // The arena block; short loadouts show their missing places empty.
  EXPECT_TRUE(u.PvpBlock->ActiveSelf());
  EXPECT_EQ(u.TierText->GetText(), "Gold 2 (5200)");
  // "1000,0" has two parts: place 0 gets the picture of 1000, the "0" in place 1 counts as no
  // choice, and place 7, past the end of the text, is drawn the same way.
  EXPECT_EQ(u.SpecImage[0][0]->Sprite(), "PVPSpec/1000");
  EXPECT_EQ(u.SpecImage[0][1]->Sprite(), PVPContent::SpecImage_noChoice(1));
  EXPECT_EQ(u.SpecImage[0][7]->Sprite(), PVPContent::SpecImage_noChoice(7));
  EXPECT_EQ(u.SpecImage[2][3]->Sprite(), PVPContent::SpecImage_noChoice(3));
  // What the viewer got of the row: never the device or the gold.
  EXPECT_EQ(backend::Field(u.data, "골드"), nullptr);
  EXPECT_EQ(backend::Field(u.data, "LoadDevice"), nullptr);
  EXPECT_TRUE(u.UserinfoButton[UserInfo::친구신청]->ActiveSelf());
  // A worn item's tap opens the item detail; a skill's tells the skill.
  ASSERT_TRUE(T().Click("ProfileGear1"));
  EXPECT_TRUE(T().IsActive("PackageDetailInfo"));
  // Called directly with place 0, which holds skill 101.
  u.Bt_ShowSkillInfo(0);
  EXPECT_NE(T().Toast()->find("<color=orange>강타</color>"), std::string::npos);
}

// The row has only a level, a hair and one skill. A missing column must hide its block or give its
// fallback text, and the rest of the profile must still open.
TEST_F(ProfileTest, MissingColumnsHideTheirBlocks) {
  Other("pf-b", "신참", backend::Param().Add("레벨번호", 1000).Add("머리", 2).Add("장착스킬", std::vector<int>{101}));
  // Goes straight to the lookup by nickname, past the input field and its button.
  Profile().GetUserData("신참");
  UserInfo& u = Profile();
  ASSERT_TRUE(u.Panel->ActiveSelf());
  EXPECT_EQ(u.TitleText->GetText(), UserInfo::kNoGuild);
  EXPECT_EQ(u.PassiveText->GetText(), "패시브: 없음");
  // One skill keeps the wide cells, 68 against the 44 that seven skills get.
  EXPECT_FLOAT_EQ(u.SkillCellWidth, 68);
  EXPECT_FALSE(u.PveBlock->ActiveSelf());
  EXPECT_FALSE(u.PvpBlock->ActiveSelf()) << "never set up the arena";
  EXPECT_FALSE(u.InfoBlock->ActiveSelf());
  EXPECT_TRUE(u.NoInfoBlock->ActiveSelf());
  EXPECT_EQ(u.HairImage->Sprite(), "EquipItem/Hair/Hair2");
  EXPECT_FALSE(u.BeardImage->ActiveSelf());
  EXPECT_FALSE(u.WeaponImage->ActiveSelf());
}

// The cases run in one scene, so a panel opened by an earlier case would also fail the later ones.
TEST_F(ProfileTest, LookupsThatFindNoRowOpenNothing) {
  // With nullopt the account and its nickname exist but no "character" row does, so the refusal
  // comes from the missing row and not from an unknown name.
  Other("pf-none", "무행", std::nullopt);
  struct Case {
    const char* nickname;
    const char* toast;
  };
  const Case cases[] = {
      {"", "닉네임을 입력해주세요"},
      {"없는사람", "랭킹에 포함 되어 있지 않습니다."},
      {"<b>x</b>", "잘못된 닉네임 입니다."},
      {"무행", "랭킹에 포함 되어 있지 않습니다."},  // an account without a character row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    // The nickname has to be written first, because the lookup takes no argument.
    Profile().WriteNickname(c.nickname);
    Profile().Bt_ShowUserNickname();
    EXPECT_EQ(T().Toast(), c.toast);
    EXPECT_FALSE(Profile().Panel->ActiveSelf());
  }
}

}  // namespace
}  // namespace game::testing
