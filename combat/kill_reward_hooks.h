#pragma once
// Where a kill reports besides experience and the bag: quest progress, the
// guild quest and the guild raid. The quest calls are QuestManager's,
// installed by it (empty in a scene without quests); the others do nothing
// until built (no guild).
#include <functional>
#include <string>

namespace game {

struct KillRewardHooks {
  // QuestManager.Quest_KillCheck / Quest_KillCheck_Dungeon / Quest_GatherCheck.
  std::function<void(int monster, int count)> Quest_KillCheck;
  std::function<void(int monster, int count)> Quest_KillCheck_Dungeon;
  std::function<void(int item, int count)> Quest_GatherCheck;
  // GuildQuestManager.CountGuildQuest(kind): "사냥", "레이드", "던전".
  std::function<void(const std::string& kind)> CountGuildQuest = [](const std::string&) {};
  // GuildRaidManager.TotalDmgToRaid: the damage of one guild-raid fight.
  std::function<void(float damage)> TotalDmgToRaid = [](float) {};
  // The player fell in a guild-raid fight: nothing is booked, the fight is over.
  std::function<void()> GuildRaidLost = [] {};
  // GuildFunction.EarnGuildexp (the dungeon clear's guild experience).
  std::function<void(int amount)> EarnGuildexp = [](int) {};
};

}  // namespace game
