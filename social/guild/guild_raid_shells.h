#pragma once
// What the guild screen asks of the guild raid and the guild quest before
// they are built: no raid (nobody is in a damage meter, nothing to draw) and
// the quest id the quest tracker believes is running.
#include <string>

#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class GuildRaidManager : public engine::SceneSingleton<GuildRaidManager> {
 public:
  backend::Reply bro;  // the last own-guild answer
  bool ischeckhavename() const { return false; }
  bool ischeckhavename(const std::string& /*nickname*/) const { return false; }
  void RefreshRaidMonSter() {}
};

class GuildQuestManager : public engine::SceneSingleton<GuildQuestManager> {
 public:
  std::string guildquestID;
};

}  // namespace game
