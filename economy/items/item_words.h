#pragma once
// The words and short texts the item panel and the item detail popup both
// show for an item: its kind, its rarity, its values and its price.
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/item_db.h"

namespace game {

// The kind word of an item ("주무기", "물약", "재료" ...); none for a kind
// no word names.
std::optional<std::string> ItemKindWord(const ITEMDB::Row& item);
// The rarity word of 0 to 7; `previous` for any other rarity.
std::string RareName(int rare, std::string_view previous);
// "공격력: ", "방어력: " and "채집 속도: " lines of the values the item has.
std::string ItemValuesText(const ITEMDB::Row& item);
// "판매 가격: <price>G" for an item that sells, else "".
std::string SellPriceText(const ITEMDB::Row& item);

const ITEMDB::Row* FindItem(int id);
int ItemInt(const ITEMDB::Row& item, TextCell ITEMDB::Row::*column);

}  // namespace game
