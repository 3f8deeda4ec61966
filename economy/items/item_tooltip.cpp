/*
 * Turns an item id into a rich-text description, written into the text builder that the Player
 * object shares. Both public functions run Compose, which clears the builder, looks up the item's
 * row and branches on its type: non-gear types get their description or a skill list, the others
 * walk the stat table and end with a set block. Table cells are text, so those used as numbers are
 * parsed on the way, and one that does not parse counts as zero or absent. Because the builder is
 * shared, neither function may run while other text is half composed in it.
 */
#include "economy/items/item_tooltip.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/decimal.h"
#include "core/number_format.h"
#include "core/text_builder.h"
#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/skill_db.h"
#include "economy/items/item_words.h"
#include "player/player.h"
#include "player/player_gears.h"

namespace game {
namespace {

using Item = ITEMDB::Row;

// How a stat cell is read and shown.
enum class Form {
  Whole,            // a whole number, either sign
  WholeAboveZero,   // a whole number, shown only above 0
  Percent,          // a fraction x 100, either sign, shortest form
  // Takes the same branch as Percent. The single decimal comes from the row's digits field, so a
  // row with this form must also name Digits::One.
  PercentOneDecimal,
  // A fraction above 0 (x 100, in `above`'s form), else a whole number below
  // 0 written without its sign after the negative label.
  FractionElseWhole,
  // A negative or unreadable cell writes nothing, which is why rows of this form can leave the
  // negative label empty.
  FractionAboveZero,  // a fraction above 0 only, x 100
};

// Applies only to values shown through the x 100 path; whole numbers ignore it. General prints the
// decimal's own digits.
enum class Digits { General, One, None };

// One row of the stat table. A positive label carries its own plus sign where one is wanted,
// because the number is printed without it. A negative label normally has no minus, since the
// number brings it; FractionElseWhole is the exception, with the minus in the label and the number
// negated.
struct StatLine {
  // Pointer to the column to read, so one function can serve every row of the table.
  TextCell Item::*column;
  Form form;
  std::string_view positive;
  std::string_view negative;
  std::string_view unit;
  // Rows that leave this out get the shortest form.
  Digits digits = Digits::General;
};

// The stat lines in the order they are written.
constexpr std::array<StatLine, 23> kStatLines = {{
    {&Item::BattlePoint, Form::WholeAboveZero, "전투력: ", "", ""},
    {&Item::Str, Form::Whole, "힘 +", "힘 ", ""},
    {&Item::Dex, Form::Whole, "민첩 +", "민첩 ", ""},
    {&Item::Int, Form::Whole, "지능 +", "지능 ", ""},
    {&Item::HIT, Form::Whole, "적중력: +", "적중력: ", "%"},
    {&Item::DV, Form::Whole, "회피율: +", "회피율: ", "%"},
    {&Item::MonDD, Form::Whole, "몬스터 추가데미지: +", "몬스터 추가데미지: ", "%"},
    {&Item::PhyDmg, Form::Percent, "물리 피해: +", "물리 피해: ", "%"},
    {&Item::MagDmg, Form::Percent, "마법 피해: +", "마법 피해: ", "%"},
    {&Item::ExtraExp, Form::Percent, "추가 경험치: +", "추가 경험치: ", "%"},
    {&Item::MaxCritdmg, Form::PercentOneDecimal, "최대 치명타 피해: +", "최대 치명타 피해: ", "%", Digits::One},
    {&Item::Crit, Form::Whole, "치명타 확률: +", "치명타: ", "%"},
    {&Item::MaxAttackSpeed, Form::PercentOneDecimal, "최대 공격 속도: +", "최대 공격 속도: ", "%", Digits::One},
    {&Item::AttackSpeed, Form::Whole, "공격 속도: +", "공격 속도: ", "%"},
    {&Item::HealthUp, Form::Whole, "생명력: +", "생명력: ", ""},
    {&Item::ManaUp, Form::Whole, "정신력: +", "정신력: ", ""},
    {&Item::Add_Bloody, Form::FractionElseWhole, "상태 이상 피해: +", "출혈 피해: -", "%", Digits::None},
    {&Item::CraftDown, Form::FractionAboveZero, "제작 시간 감소: -", "", "%", Digits::None},
    {&Item::Atkpercent, Form::FractionElseWhole, "물리 공격력: +", "물리 공격력: -", "%", Digits::One},
    {&Item::Matkpercent, Form::FractionElseWhole, "마법력: +", "마법력: -", "%", Digits::One},
    {&Item::PotionPercent, Form::FractionElseWhole, "포션 효율 증가: +", "포션 효율 증가: -", "%", Digits::One},
    {&Item::Def_Ignore, Form::FractionAboveZero, "방어력 관통: ", "", "%", Digits::One},
    {&Item::CritP, Form::FractionAboveZero, "치명타 피해: +", "", "%", Digits::One},
}};

// Scales a fraction to a percentage in decimal arithmetic, so 0.15 becomes exactly 15 with no
// binary rounding tail; with Digits::One, 0.125 gives 12.5.
std::string Shown(const core::Decimal& fraction, Digits digits) {
  const core::Decimal percent = fraction * core::Decimal(100);
  switch (digits) {
    case Digits::One: return core::FormatN1(percent);
    case Digits::None: return core::FormatN0(percent);
    case Digits::General: break;
  }
  return percent.ToString();
}

void WriteLine(core::TextBuilder& sb, std::string_view label, std::string_view value, std::string_view unit) {
  sb.Write(label).Write(value).Write(unit).Write("\n");
}

// Parses the cell both as a whole number and as a fraction, then lets the form decide which
// reading counts. Zero and unreadable cells write no line in any form, so an item lists just the
// stats it has.
void WriteStatLine(core::TextBuilder& sb, const Item& item, const StatLine& line) {
  const std::string& cell = item.*(line.column);
  const std::optional<int> whole = TryCellInt(cell);
  const core::Decimal fraction = TryCellDecimal(cell).value_or(core::Decimal(0));
  const core::Decimal zero(0);
  switch (line.form) {
    case Form::Whole:
      if (whole && *whole >= 1) WriteLine(sb, line.positive, std::to_string(*whole), line.unit);
      if (whole && *whole < 0) WriteLine(sb, line.negative, std::to_string(*whole), line.unit);
      return;
    case Form::WholeAboveZero:
      if (whole && *whole > 0) WriteLine(sb, line.positive, std::to_string(*whole), line.unit);
      return;
    case Form::Percent:
    case Form::PercentOneDecimal:
      if (fraction > zero) WriteLine(sb, line.positive, Shown(fraction, line.digits), line.unit);
      if (fraction < zero) WriteLine(sb, line.negative, Shown(fraction, line.digits), line.unit);
      return;
    case Form::FractionElseWhole:
      if (fraction > zero) {
        // A cell of 0.05 is a fraction and shows as 5 percent, while a cell of -5 is already in
        // percent and is not multiplied.
        WriteLine(sb, line.positive, Shown(fraction, line.digits), line.unit);
      } else if (whole && *whole < 0) {
        // Widened before the negation because the lowest int has no positive counterpart in int.
        WriteLine(sb, line.negative, std::to_string(-static_cast<long long>(*whole)), line.unit);
      }
      return;
    case Form::FractionAboveZero:
      if (fraction > zero) WriteLine(sb, line.positive, Shown(fraction, line.digits), line.unit);
      return;
  }
}

// Writes the set's name, how many of its pieces the player has on, and up to three bonuses. Pieces
// are counted by comparing the set id of every gear slot, so the item being described adds nothing
// by itself unless it is in one of them. Without a PlayerGears instance the count stays 0.
void WriteSetBlock(core::TextBuilder& sb, const Item& item) {
  const int setID = ItemInt(item, &Item::SetID);
  if (setID == 0) return;
  int worn = 0;
  if (const PlayerGears* gears = PlayerGears::TryInstance()) {
    for (int i = 0; i < gears->GearCount(); ++i) worn += gears->GetGearSetID(i) == setID ? 1 : 0;
  }
  const MonItemSkillDB& effects = MonItemSkillDB::Instance();
  // The set's name and its bonuses come from the same table: the set id finds the name, the skill
  // columns find the bonuses.
  const MonItemSkillDB::Row* set = effects.Find_Id(Key(setID));
  sb.Write("\n\n<color=#48FF00FF>").Write(set != nullptr ? set->Setname : std::string());
  sb.Write("</color>  ").Write(worn).Write(" / ").Write(ItemInt(item, &Item::MaxSetGearnum)).Write("\n");
  const std::array<std::pair<TextCell Item::*, TextCell Item::*>, 3> bonuses = {
      {{&Item::Set1Count, &Item::Set1Skill}, {&Item::Set2Count, &Item::Set2Skill}, {&Item::Set3Count, &Item::Set3Skill}}};
  for (const auto& [countColumn, skillColumn] : bonuses) {
    const int needed = ItemInt(item, countColumn);
    // A needed count of 0, or one that does not parse, marks an unused bonus slot.
    if (needed == 0) continue;
    const MonItemSkillDB::Row* bonus = effects.Find_Id(item.*skillColumn);
    std::string name;
    std::string text;
    if (bonus != nullptr) {
      name = bonus->SkilldisplayName;
      text = bonus->Description;
      // For this type the Description column holds a skill id instead of text, so the words are
      // fetched from the skill table; an unknown id leaves them empty.
      if (bonus->SkillType == "스킬") {
        const SkillDB::Row* skill = SkillDB::Instance().Find_Id(bonus->Description);
        text = skill != nullptr ? skill->Description : std::string();
      }
    }
    sb.Write("\n<color=#ff9900>").Write(name).Write("</color>\n");
    // Grey until enough pieces are worn, then green: with 3 worn, a bonus needing 2 is green and
    // one needing 4 is grey.
    sb.Write(worn < needed ? "<color=#DCDCDC>" : "<color=#48FF00FF>").Write(text).Write("</color>\n");
  }
}

// An id missing from the skill table writes nothing, not even the heading.
void WriteSkill(core::TextBuilder& sb, std::string_view id) {
  const SkillDB::Row* skill = SkillDB::Instance().Find_Id(id);
  if (skill == nullptr) return;
  sb.Write("<color=#ff9900>").Write(skill->SkilldisplayName).Write("</color>\n").Write(skill->Description);
  sb.Write("(쿨타임: ").Write(skill->Cooltime).Write("s)").Write("\n");
}

void WriteSkillBook(core::TextBuilder& sb, const Item& item) {
  sb.Write("\n").Write("사용 가능 레벨: ").Write(item.UsingLevel).Write("이상\n\n").Write(item.Description_KOR);
  // The heading depends on the first skill alone; the other four are tested one by one below. A
  // column is read as a number just to see whether it is filled, and its text is the lookup key.
  if (ItemInt(item, &Item::Skill1) != 0) {
    sb.Write("\n\n").Write("스킬구성:\n");
    WriteSkill(sb, item.Skill1);
  }
  for (TextCell Item::*column : {&Item::Skill2, &Item::Skill3, &Item::Skill4, &Item::Skill5}) {
    if (ItemInt(item, column) == 0) continue;
    sb.Write("\n");
    WriteSkill(sb, item.*column);
  }
  sb.Write("\n\n<color=red>").Write("주의! 이미 배운 스킬이 있을 경우 해당 스킬은 안배우고 나머지만 배워집니다.");
  sb.Write("</color>\n");
}

// Types outside this list, including 6 and an unreadable type read as 0, are described by their
// stat lines.
bool IsNonGear(int type) { return type == 3 || type == 4 || type == 5 || type == 8; }

// Second-type values, compared only once the item is known to be non-gear, because the same
// numbers mean something else for gear, where 2 is an off-hand weapon.
constexpr int kSkillBook = 2;
constexpr int kCostumeTicket = 7;

void Compose(core::TextBuilder& sb, int ID) {
  // Must come before the lookup: an unknown id then yields empty text instead of whatever was
  // composed last.
  sb.Remove();
  const Item* item = FindItem(ID);
  if (item == nullptr) return;
  const int sub = ItemInt(*item, &Item::ItemSecondType);
  if (!IsNonGear(ItemInt(*item, &Item::ItemType))) {
    for (const StatLine& line : kStatLines) WriteStatLine(sb, *item, line);
    WriteSetBlock(sb, *item);
    return;
  }
  if (sub == kSkillBook) {
    WriteSkillBook(sb, *item);
    return;
  }
  sb.Write(item->Description_KOR);
  if (sub == kCostumeTicket) {
    const AvartaDB::Row* avatar = AvartaDB::Instance().Find_id(item->Skill1);
    sb.Write("\n\n<color=cyan>").Write(avatar != nullptr ? avatar->description : std::string()).Write("</color>\n");
  }
}

}  // namespace

// Expects the Player instance to exist, as its builder does the composing.
void CheckItemSkills(int ID, engine::Text& text) {
  Player& player = Player::Instance();
  text.SetText("");
  Compose(player.sb, ID);
  player.StringEnd(text);
}

std::string ItemTooltipText(int ID) {
  Player& player = Player::Instance();
  Compose(player.sb, ID);
  return player.StringEnd_NoText();
}

}  // namespace game
