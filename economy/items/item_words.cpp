/*
 * Maps an item row's text cells to the short words and lines shown for it. ItemKindWord picks one
 * of three word lists by item type and then by second type, while the value and price texts parse
 * their cells with a fallback of zero. ItemInt and FindItem are the shared accessors on which the
 * tooltip code also relies.
 */
#include "economy/items/item_words.h"

#include <array>

#include "core/number_format.h"
#include "core/text_builder.h"
#include "data/cell.h"

namespace game {
namespace {

constexpr int kGearTypes = 2;  // item types 0 to 2 are gear
constexpr int kConsumable = 4;

// The second type indexes the list directly, so the order of the words matters. Entry 0 is a
// filler that the range check never lets through; 12 is the last valid value and 13 gives none.
std::optional<std::string> GearWord(const ITEMDB::Row& item, int sub) {
  static constexpr std::array<std::string_view, 13> kWords = {
      "", "주무기", "보조무기", "투구", "갑옷", "펫", "장갑", "신발", "등", "목걸이", "반지", "룬", "채집도구"};
  // A main weapon flagged as two-handed gets its own word; an unreadable flag counts as
  // one-handed.
  if (sub == 1 && TryCellBool(item.ISTwoHand).value_or(false)) return "양손무기";
  if (sub < 1 || sub >= static_cast<int>(kWords.size())) return std::nullopt;
  return std::string(kWords[static_cast<std::size_t>(sub)]);
}

// Unlike the other two lists this one has a generic fallback, so a consumable is never left
// without a word.
std::string ConsumableWord(int sub) {
  switch (sub) {
    case 2: return "스킬북";
    case 3: return "레시피";
    case 4:
    case 8: return "상자";
    case 5: return "책";
    case 6: return "소환서";
    case 7: return "교환권";
    case 9: return "물약";
    case 10:
    case 15: return "주문서";
    case 11: return "변겅서";
    default: return "아이템";
  }
}

std::optional<std::string> OtherWord(int type) {
  switch (type) {
    case 3: return "재료";
    case 5: return "기타";
    case 6: return "주문서";
    // An empty word is a result of its own, different from the nullopt of an unknown type.
    case 7: return "";
    case 8: return "무역품";
    default: return std::nullopt;
  }
}

float ItemFloat(const ITEMDB::Row& item, TextCell ITEMDB::Row::*column) {
  return TryCellFloat(item.*column).value_or(0);
}

}  // namespace

// Returns null for an id with no row, which callers must check.
const ITEMDB::Row* FindItem(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }

// An empty or unreadable cell and a real 0 look the same to the caller.
int ItemInt(const ITEMDB::Row& item, TextCell ITEMDB::Row::*column) {
  return TryCellInt(item.*column).value_or(0);
}

std::optional<std::string> ItemKindWord(const ITEMDB::Row& item) {
  const int type = ItemInt(item, &ITEMDB::Row::ItemType);
  const int sub = ItemInt(item, &ITEMDB::Row::ItemSecondType);
  if (type >= 0 && type <= kGearTypes) return GearWord(item, sub);
  if (type == kConsumable) return ConsumableWord(sub);
  return OtherWord(type);
}

// Rarity 5 gives "전설", while -1 or 8 hands back the word the caller already had.
std::string RareName(int rare, std::string_view previous) {
  static constexpr std::array<std::string_view, 8> kWords = {"일반", "레어", "희귀", "유니크",
                                                              "고대", "전설", "신화", "신"};
  if (rare < 0 || rare >= static_cast<int>(kWords.size())) return std::string(previous);
  return std::string(kWords[static_cast<std::size_t>(rare)]);
}

std::string ItemValuesText(const ITEMDB::Row& item) {
  struct Value {
    TextCell ITEMDB::Row::*column;
    std::string_view label;
  };
  static constexpr std::array<Value, 3> kValues = {
      Value{&ITEMDB::Row::DD, "공격력: "}, Value{&ITEMDB::Row::PV, "방어력: "},
      Value{&ITEMDB::Row::GatherAtk, "채집 속도: "}};
  core::TextBuilder text;
  bool any = false;
  for (const Value& v : kValues) {
    const float value = ItemFloat(item, v.column);
    if (value <= 0) continue;
    // The break goes before every value but the first shown, so skipped values leave no blank line
    // and the text has no trailing one: attack 10, defence 0 and gathering 2 make two lines.
    if (any) text.Write("\n");
    text.Write(v.label).Write(core::FormatGeneral(value));
    any = true;
  }
  return text.End();
}

// An unreadable sell flag counts as not sellable; a sellable item with an unreadable price shows
// 0.
std::string SellPriceText(const ITEMDB::Row& item) {
  if (!TryCellBool(item.CanSell).value_or(false)) return "";
  const core::Decimal price = TryCellDecimal(item.SellPrice).value_or(core::Decimal(0));
  return "판매 가격: " + price.ToString() + "G";
}

}  // namespace game
