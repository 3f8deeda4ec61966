#pragma once
// The guild raid's development switch (GuildRaidManager.isDevelop): fixed at
// build time, off unless a developer build defines GAME_GUILD_RAID_DEVELOP=1.
// While on, the single-device guard passes and the cloud save skips its
// save-number comparison, so no shipped or CI build may have it.
namespace game {

#ifndef GAME_GUILD_RAID_DEVELOP
#define GAME_GUILD_RAID_DEVELOP 0
#endif

struct GuildRaidSwitch {
  static constexpr bool isDevelop = GAME_GUILD_RAID_DEVELOP != 0;
};

}  // namespace game
