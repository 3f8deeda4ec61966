/*
 * Finds an account by nickname, fetches its public character row and paints the profile panel from
 * it. GetUserData drives the whole path: it keeps the row in data, then DrawCharacter fills the
 * general part and DrawPvp the arena block. The ids that DrawGear and DrawSkills leave in Gears
 * and Skill are what the two tap handlers index later. DrawBody takes no row and reads Stat and
 * data, so both must be set before it runs.
 */
#include "social/players/user_info.h"

#include <fmt/format.h>

#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/passive_db.h"
#include "data/tables/pve_spec_db.h"
#include "data/tables/skill_db.h"
#include "data/tables/totem_db.h"
#include "economy/items/shop_manager.h"
#include "modes/arena/arena_tier.h"
#include "modes/pvp_content.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "shell/backend_link.h"
#include "shell/local_clock.h"
#include "shell/ui_manager.h"
#include "social/players/ask_service.h"
#include "social/players/friend_system.h"
#include "social/players/player_rows.h"
#include "social/players/rich_literal.h"

namespace game {
namespace {

// Needs a current game, since the result of TryCurrent is dereferenced here.
backend::BackendClient& Client() { return BackendLink::Client(*engine::Game::TryCurrent()); }

// A column that gives no number counts as 0, which the drawing code takes as "nothing there" for
// ids.
int WholeOf(const backend::Json& row, std::string_view column) {
  return static_cast<int>(backend::ReadInt(row, column).value_or(0));
}

// The parts of a comma-separated text; a short text leaves the rest empty.
std::vector<std::string> Parts(std::string_view text, std::size_t count) {
  // Sized up front, so callers may index up to count - 1 whatever the text holds. With count 4,
  // "1000,,1003" gives "1000", "", "1003", ""; parts beyond count are dropped.
  std::vector<std::string> out(count);
  std::size_t at = 0;
  // After a trailing comma, at equals the text's size; substr still accepts that start and yields
  // an empty last part.
  for (std::size_t i = 0; i < count && at <= text.size(); ++i) {
    const std::size_t comma = text.find(',', at);
    out[i] = std::string(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return out;
}

// A template, so that images, buttons and plain widgets share one null check.
template <class Widget>
void Show(Widget* w, bool shown) {
  if (w != nullptr) w->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

// An id the item table lacks gives an empty name, which leaves the slot's label blank.
std::string ItemName(int id) {
  const ITEMDBRow* item = ITEMDB::Instance().Find_Id(std::to_string(id));
  if (item == nullptr) return "";
  return Inventory::ChangeItemNameColor(item->DisplayName_KOR, CellInt(*item, &ITEMDBRow::Rare));
}

// A worn item's picture, shown only for a known non-zero id.
void ShowItemPicture(engine::Image* image, int id, TextCell ITEMDBRow::*sprite) {
  // The sprite column is passed as a member pointer, so worn pictures (EquipSprite) and the pet's
  // (ItemSprite) go through the same code.
  const ITEMDBRow* item = id != 0 ? ITEMDB::Instance().Find_Id(std::to_string(id)) : nullptr;
  if (image == nullptr) return;
  image->SetActive(item != nullptr);
  if (item != nullptr) image->SetSprite((*item).*sprite);
}

}  // namespace

// Searches for what WriteNickname stored last; an empty name is answered here and sends no
// request.
void UserInfo::Bt_ShowUserNickname() {
  if (UserNickname.empty()) {
    UIManager::Toast("닉네임을 입력해주세요", false);
    return;
  }
  GetUserData(UserNickname);
}

void UserInfo::GetUserData(std::string_view nickname) {
  const backend::Reply found = AskService([&] { return Client().GetUserInDateByNickname(nickname); });
  if (!found.success) {
    UIManager::Toast("잘못된 닉네임 입니다.", false);
    return;
  }
  // Cleared only after a successful search, so front() below belongs to this search and a failed
  // one leaves the earlier ids in place.
  gamer_indates.clear();
  for (const backend::Json& row : found.Rows()) {
    if (auto inDate = backend::ReadText(row, "inDate")) gamer_indates.push_back(*inDate);
  }
  if (gamer_indates.empty()) {
    UIManager::Toast("랭킹에 포함 되어 있지 않습니다.", false);
    return;
  }
  LoadUserTableData = AskService([&] { return Client().GetPublicRows("character", gamer_indates.front()); });
  // CheckButtons asks the friend list about this id, so it has to be set before DrawCharacter,
  // which ends by calling it.
  NowUserIndate = gamer_indates.front();
  if (!LoadUserTableData.success) return;
  const backend::Json* row = FirstRow(LoadUserTableData.body);
  if (row == nullptr) {
    // An account that never saved a character has nothing to show.
    UIManager::Toast("랭킹에 포함 되어 있지 않습니다.", false);
    return;
  }
  // A copy, not a reference into the reply, because the nickname may be added to it below.
  data = *row;
  // One's own row comes whole, without the nickname the service adds for others.
  if (backend::Field(data, "nickname") == nullptr) data["nickname"] = backend::WrapText(nickname);
  DrawCharacter(data);
  DrawPvp(data);
}

void UserInfo::DrawCharacter(const backend::Json& row) {
  // Filled by position: the order here must match Statenum, or every Stat[...] lookup reads the
  // wrong column.
  Stat = {WholeOf(row, "레벨번호"), WholeOf(row, "종족"), WholeOf(row, "성별"), WholeOf(row, "머리"),
          WholeOf(row, "수염")};
  SetText(NameText, LevelAndName(Stat[레벨번호], backend::ReadText(row, "nickname").value_or("")));
  // The service's guild name where it sends one, else the row's own.
  auto guild = backend::ReadText(row, "guildName");
  if (!guild) guild = backend::ReadText(row, "GuildName");
  // The name was written by players, so it goes through RichLiteral to keep its tags from being
  // applied. An empty name counts as no guild.
  SetText(TitleText, guild && !guild->empty() ? RichLiteral(*guild) : kNoGuild);
  // The row holds the altar's id, not its level; the table turns one into the other, and an
  // unknown id shows as "Lv.?".
  const TotemDB::Row* altar = TotemDB::Instance().Find_ID(std::to_string(WholeOf(row, "제단")));
  SetText(AltarText, fmt::format("제단 레벨: <color=orange>Lv.{}</color>",
                                 altar != nullptr ? std::to_string(CellInt(*altar, &TotemDB::Row::Lv)) : "?"));
  const int passive = WholeOf(row, "패시브");
  const PassiveDB::Row* p = passive != 0 ? PassiveDB::Instance().Find_ID(std::to_string(passive)) : nullptr;
  // Id 0 and an id missing from the table both read as no passive.
  SetText(PassiveText, p != nullptr ? "패시브: " + Inventory::ChangeItemNameColor(p->Name, CellInt(*p, &PassiveDB::Row::Rare))
                                    : "패시브: 없음");
  DrawGear(row);
  DrawSkills(row);
  DrawPveSpecs(row);
  DrawBody();
  DrawLastLogin(row);
  Show(Panel, true);
  CheckButtons();
}

void UserInfo::DrawGear(const backend::Json& row) {
  // Zeroed first, so a list shorter than kGears leaves no gear of the player shown before; entries
  // past kGears are ignored.
  Gears.fill(0);
  const std::vector<std::int64_t> worn = WholeList(row, "장착아이템");
  for (std::size_t j = 0; j < worn.size() && j < kGears; ++j) Gears[j] = static_cast<int>(worn[j]);
  // Starts at 1 because slot 0 is the enum's none and has no button.
  for (std::size_t j = 1; j < kGears; ++j) {
    const std::string name = Gears[j] != 0 ? ItemName(Gears[j]) : "";
    SetText(GearText[j], name);
    if (GearButtons[j] != nullptr) GearButtons[j]->SetInteractable(Gears[j] != 0);
  }
  ShowItemPicture(WeaponImage, Gears[MW], &ITEMDBRow::EquipSprite);
  ShowItemPicture(SubWeaponImage, Gears[SW], &ITEMDBRow::EquipSprite);
  ShowItemPicture(PetImage, Gears[Pet], &ITEMDBRow::ItemSprite);
}

void UserInfo::DrawSkills(const backend::Json& row) {
  Skill.fill(0);
  // Every cell is hidden first, since the loop below only turns on those the equipped list
  // reaches.
  for (std::size_t j = 0; j < kSkills; ++j) {
    Show(skillobj[j], false);
    Show(SkillImage[j], false);
  }
  const std::vector<std::int64_t> equipped = WholeList(row, "장착스킬");
  // Both widths fill the same row: six cells of 68 with gaps of 4 take 6 * 72 - 4 = 428, and nine
  // of 44 take 9 * 48 - 4 = 428.
  SkillCellWidth = equipped.size() > 6 ? 44 : 68;
  for (std::size_t j = 0; j < equipped.size() && j < kSkills; ++j) {
    if (skillobj[j] != nullptr) {
      skillobj[j]->SetRect(engine::Rect{static_cast<float>(j) * (SkillCellWidth + 4), 0, SkillCellWidth, 68});
      // The cell is shown even for skill id 0, as an empty slot; only its picture and its tap need
      // a skill the table knows.
      skillobj[j]->SetActive(true);
    }
    Skill[j] = static_cast<int>(equipped[j]);
    const SkillDB::Row* skill = Skill[j] != 0 ? SkillDB::Instance().Find_Id(std::to_string(Skill[j])) : nullptr;
    // dynamic_cast gives null both for a missing cell and for a widget that is not a button, so
    // one test covers the two.
    if (auto* cell = dynamic_cast<engine::Button*>(skillobj[j])) cell->SetInteractable(skill != nullptr);
    if (SkillImage[j] != nullptr && skill != nullptr) {
      // The picture is offset by 12: in a wide cell its height of 56 reaches the cell's 68, in a
      // narrow one it stays a 44 by 44 square.
      SkillImage[j]->SetRect(engine::Rect{0, 12, SkillCellWidth, SkillCellWidth > 44 ? 56.0F : 44.0F});
      SkillImage[j]->SetSprite(skill->SkillSprite);
      SkillImage[j]->SetActive(true);
    }
  }
}

void UserInfo::DrawPveSpecs(const backend::Json& row) {
  const auto specs = backend::ReadText(row, "PVESpec0");
  // A missing column hides the block; a column that is present but empty shows it with all
  // pictures off.
  Show(PveBlock, specs.has_value());
  if (!specs) return;
  const std::vector<std::string> parts = Parts(*specs, kPveSpecs);
  for (std::size_t j = 0; j < kPveSpecs; ++j) {
    // An empty part and "0" both mean an unset position and skip the table.
    const PveSpecDB::Row* spec =
        parts[j].empty() || parts[j] == "0" ? nullptr : PveSpecDB::Instance().Find_id(parts[j]);
    if (PveSpecImage[j] == nullptr) continue;
    PveSpecImage[j]->SetActive(spec != nullptr);
    if (spec != nullptr) PveSpecImage[j]->SetSprite(spec->sprite);
  }
}

void UserInfo::DrawBody() {
  const int avatar = WholeOf(data, "장착아바타");
  const AvartaDB::Row* look = avatar != 0 ? AvartaDB::Instance().Find_id(std::to_string(avatar)) : nullptr;
  // An avatar replaces the whole figure, so hair and beard are hidden and the rest is skipped. An
  // avatar id the table lacks falls through to the plain body.
  if (look != nullptr) {
    if (BodyImage != nullptr) BodyImage->SetSprite(look->spriteimage);
    Show(HairImage, false);
    Show(BeardImage, false);
    return;
  }
  // The path is built from race and sex: race 1 with sex 0 loads "Race/1/0".
  if (BodyImage != nullptr) BodyImage->SetSprite(fmt::format("Race/{}/{}", Stat[종족], Stat[성별]));
  // Id 0 means no beard, and likewise no hair below: the image is hidden and no sprite path is
  // built.
  Show(BeardImage, Stat[수염] != 0);
  if (BeardImage != nullptr && Stat[수염] != 0) BeardImage->SetSprite(fmt::format("EquipItem/Beard/{}", Stat[수염]));
  Show(HairImage, Stat[머리] != 0);
  if (HairImage != nullptr && Stat[머리] != 0) HairImage->SetSprite(fmt::format("EquipItem/Hair/Hair{}", Stat[머리]));
}

void UserInfo::DrawLastLogin(const backend::Json& row) {
  const bool saved = backend::Field(row, "CloudDate") != nullptr;
  const auto updated = core::DateTime::ParseIso8601(backend::ReadText(row, "updatedAt").value_or(""));
  // Exactly one of the two blocks shows: the date needs both a CloudDate column and an updatedAt
  // that parses.
  Show(InfoBlock, saved && updated.has_value());
  Show(NoInfoBlock, !saved || !updated.has_value());
  if (!saved || !updated) return;
  const LocalClock& clock = engine::Game::TryCurrent()->Service<LocalClock>();
  // The saved time is moved to the local clock before subtracting, so the zone's offset does not
  // count as elapsed time. A result of 0 reads "오늘", 3 reads "3일 전".
  const std::int64_t days = clock.Now().WholeDaysSince(clock.ToLocal(*updated));
  SetText(LastLoginText, "최근 접속일: " + (days == 0 ? std::string("오늘") : std::to_string(days) + "일 전"));
}

void UserInfo::DrawPvp(const backend::Json& row) {
  // The first loadout alone decides whether the arena block shows; the second and third may be
  // missing and are then drawn empty.
  const auto first = backend::ReadText(row, "PVPSpec0");
  Show(PvpBlock, first.has_value());
  if (!first) return;
  GetTier(WholeOf(row, "PVPRATING2"), TierImage, TierText);
  for (std::size_t k = 0; k < kLoadouts; ++k) {
    // A short loadout shows its missing positions empty.
    const std::string text = backend::ReadText(row, fmt::format("PVPSpec{}", k)).value_or("");
    // Parts returns exactly kTraits entries, which keeps the [k][j] access below in range for a
    // short or missing text.
    SelectSpec[k] = Parts(text, kTraits);
    for (std::size_t j = 0; j < kTraits; ++j) {
      const std::string& trait = SelectSpec[k][j];
      if (SpecImage[k][j] != nullptr) {
        SpecImage[k][j]->SetSprite(PVPContent::SlotSprite(static_cast<int>(j), trait.empty() ? "0" : trait));
      }
    }
  }
}

void UserInfo::CheckButtons() {
  const FriendSystem* friends = FriendSystem::TryInstance();
  // Without a friend system nobody counts as a friend, so the request button is the one shown.
  const bool isFriend = friends != nullptr && friends->isHaveFriend(NowUserIndate);
  Show(UserinfoButton[친구신청], !isFriend);
  Show(UserinfoButton[친구삭제], isFriend);
}

void UserInfo::Bt_ShowPlayerGear(int gearnum) {
  // The range test comes first because a negative number cast to size_t would become a huge index.
  // An empty slot does nothing.
  if (gearnum < 0 || gearnum >= static_cast<int>(kGears) || Gears[static_cast<std::size_t>(gearnum)] == 0) return;
  if (ShopManager* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Detail(Gears[static_cast<std::size_t>(gearnum)], 1);
}

void UserInfo::Bt_ShowSkillInfo(int skill) {
  // Same order as for gear: range first, then the empty slot, and only then the table.
  if (skill < 0 || skill >= static_cast<int>(kSkills) || Skill[static_cast<std::size_t>(skill)] == 0) return;
  const SkillDB::Row* row = SkillDB::Instance().Find_Id(std::to_string(Skill[static_cast<std::size_t>(skill)]));
  if (row == nullptr) return;
  UIManager::Toast(fmt::format("<color=orange>{}</color>\n<color=cyan>{}</color>", row->SkilldisplayName, row->Description),
                   true);
}

}  // namespace game
