/*
 * Turns a rating into a tier label and picture by walking a rising scale and taking the first step
 * that holds it; GetTier then writes both to whichever widgets exist.
 */
#include "modes/arena/arena_tier.h"

#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {
namespace {

struct Step {
  int upTo;  // the tier's highest rating
  std::string_view label;
  int picture;
};

constexpr int kFloor = -100000;
// Must stay in rising order, as the first match wins. Each limit belongs to its tier: 300 is Stone
// 3, 301 is Stone 2.
constexpr Step kScale[] = {
    {300, "Stone 3 (", 0},   {800, "Stone 2 (", 0},   {1500, "Stone 1 (", 0}, {2000, "Bronze 3 (", 1},
    {2500, "Bronze 2 (", 1}, {3000, "Bronze 1 (", 1}, {3500, "Iron 3 (", 2},  {4000, "Iron 2 (", 2},
    {4500, "Iron 1 (", 2},   {5000, "Gold 3 (", 3},   {5500, "Gold 2 (", 3},  {7000, "Gold 1 (", 3},
    {15000, "Ruby 3 (", 4},  {35000, "Ruby 2 (", 4},  {55000, "Ruby 1 (", 4},
};
constexpr Step kTop = {0, "Diamond (", 5};

}  // namespace

// For 5200 the first limit not below it is 5500, giving "Gold 2 (5200)" and picture 3. Above 55000
// no step matches and kTop stays.
std::optional<ArenaTier> TierOf(int rating) {
  if (rating < kFloor) return std::nullopt;
  const Step* step = &kTop;
  for (const Step& s : kScale) {
    if (rating <= s.upTo) {
      step = &s;
      break;
    }
  }
  return ArenaTier{std::string(step->label) + std::to_string(rating) + ")", step->picture};
}

std::string TierSprite(int picture) { return "UI/ArenaTier" + std::to_string(picture); }

void GetTier(int Rating, engine::Image* Tier, engine::Text* TierText) {
  const auto tier = TierOf(Rating);
  if (!tier) return;
  if (Tier != nullptr) Tier->SetSprite(TierSprite(tier->picture));
  if (TierText != nullptr) TierText->SetText(tier->label);
}

}  // namespace game
