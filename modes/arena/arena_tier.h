#pragma once
// The arena's tier scale: a rating falls into one of 16 tiers, each with its
// label and one of six pictures.
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct ArenaTier {
  std::string label;  // "Gold 2 (5200)"
  int picture = 0;    // index into the tier pictures
};

// None below the scale's floor of -100000.
std::optional<ArenaTier> TierOf(int rating);
// The picture path of a tier picture index.
std::string TierSprite(int picture);
// ArenaManager.GetTier: sets the picture and the label; a rating below the
// scale leaves both as they are. Either widget may be missing.
void GetTier(int Rating, engine::Image* Tier, engine::Text* TierText);

}  // namespace game
