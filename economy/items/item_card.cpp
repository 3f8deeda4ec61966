/*
 * Writes one item's row into the widgets of a card. FillItemCard skips each widget the card lacks,
 * so views with different parts share it, and the caller then sets the count label with one of the
 * two helpers.
 */
#include "economy/items/item_card.h"

#include "economy/items/item_tooltip.h"
#include "economy/items/item_words.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "shell/ui_manager.h"

namespace game {

void FillItemCard(ItemCard& card, int id, const ITEMDB::Row& item) {
  const int rare = ItemInt(item, &ITEMDB::Row::Rare);
  // The text "Null" in the table stands for no title and is shown as blank.
  if (card.title != nullptr) card.title->SetText(item.Title_KOR == "Null" ? std::string() : item.Title_KOR);
  // A kind without a word shows none, never the previous item's.
  if (card.kind != nullptr) card.kind->SetText(ItemKindWord(item).value_or(""));
  if (card.icon != nullptr) card.icon->SetSprite(ItemSprite(item.ItemSprite));
  if (card.name != nullptr) card.name->SetText(Inventory::ChangeItemNameColor(item.DisplayName_KOR, rare));
  // The stored word is both input and output, so it has to stay in the card between fills.
  card.namestring = RareName(rare, card.namestring);
  if (card.rare != nullptr) card.rare->SetText(Inventory::ChangeItemNameColor(card.namestring, rare));
  if (card.tooltip != nullptr) CheckItemSkills(id, *card.tooltip);
  if (card.values != nullptr) card.values->SetText(ItemValuesText(item));
  if (card.price != nullptr) card.price->SetText(SellPriceText(item));
  if (card.outline != nullptr) {
    if (const Inventory* bag = Inventory::TryInstance()) card.outline->SetColor(bag->Itemrarecolor(rare));
  }
}

void ShowCount(engine::Text& text, int count) {
  text.SetText(std::to_string(count));
  text.SetColor(engine::Color::White());
}

void ShowEnchantLevel(engine::Text& text, int level) {
  if (level <= 0) {
    text.SetText("");
    return;
  }
  UIManager::ShowEnchantNum(text, level);
  // ShowCount may have left the same label white, so the colour is set again with each level.
  text.SetColor(engine::Color{1, 0.9215686F, 0.01568628F, 1});
}

}  // namespace game
