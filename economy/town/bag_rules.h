#pragma once
// The two bag rules the village and the market need: whether a grant fits
// the bag, and a typed count read as a whole number in 1..max.
#include <optional>
#include <string_view>

namespace game {

class Inventory;

// True when `howmany` of the item would all go into the bag: a stacking item
// onto its entry or one free entry, any other item one free entry a piece.
// Experience, gold and fire always fit. No toast.
bool GrantFits(const Inventory& bag, int id, int howmany);

// The red full-bag toast.
void ShowBagFull();

// The whole number a count field holds, when it lies in 1..max.
std::optional<int> ReadCount(std::string_view text, int max);

}  // namespace game
