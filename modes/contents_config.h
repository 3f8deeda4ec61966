#pragma once
// The contents' scene data in one place: the picture check's pictures and
// buttons, the raid's parts, the weekday bosses and the tile counts of the
// panels that list items, monsters or skills.
#include <array>
#include <string_view>

namespace game::contents_config {

// ---- Dungeon picture check -----------------------------------------------------
// The check needs at least as many pictures as buttons.
inline constexpr std::array<std::string_view, 4> kCheckPictures = {"Item/1001", "Item/1004", "Item/1014",
                                                                   "Item/10002"};
inline constexpr int kCheckButtons = 3;

// ---- Daily raid ------------------------------------------------------------------
// The main monster of each level band, 0 to 3.
inline constexpr std::array<int, 4> kRaidMainMonNumber = {140001, 140002, 140003, 140004};
inline constexpr std::array<int, 2> kRaidHeadMonNumber = {140101, 140102};
inline constexpr std::array<int, 2> kRaidBodyMonNumber = {140201, 140202};
inline constexpr std::array<int, 2> kRaidWingMonNumber = {140301, 140302};
// The pictures of the parts, index for index with the ids above.
inline constexpr std::array<std::string_view, 2> kRaidHead = {"Monster/140101", "Monster/140102"};
inline constexpr std::array<std::string_view, 2> kRaidBodyChest = {"Monster/140201", "Monster/140202"};
inline constexpr std::array<std::string_view, 2> kRaidBodyPants = {"Monster/140201", "Monster/140202"};
inline constexpr std::array<std::string_view, 2> kRaidWing = {"Monster/140301", "Monster/140302"};
inline constexpr int kRaidSkillIcons = 5;

// ---- Weekday god boss: Sunday to Saturday ------------------------------------------
inline constexpr std::array<int, 7> kGodMonId = {150000, 150001, 150002, 150003, 150004, 150005, 150006};
inline constexpr int kGodSkillIcons = 5;
inline constexpr int kGodDropTiles = 6;

// ---- Dungeon guide and tower reward view -----------------------------------------------
inline constexpr int kGuideDropTiles = 6;
inline constexpr int kGuideMonsterTiles = 4;
inline constexpr int kTowerRewardTiles = 6;

}  // namespace game::contents_config
