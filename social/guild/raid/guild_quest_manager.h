#pragma once
// The guild quest tracker: whether the player is in a guild, the quest the
// guild runs, its accept, and the field kills and dungeon clears counted
// toward it. The shared count changes on the service (AcceptGuildQuest,
// AddGuildQuest), which also completes the quest; each count that lands is
// announced in the guild channel.
#include <string>

#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class GuildQuestManager : public engine::SceneSingleton<GuildQuestManager> {
 public:
  static constexpr double kRefreshPeriod = 1800;
  static constexpr std::string_view kRefreshTimer = "refrshGuildQuest";

  bool haveguild = false;
  std::string guildquestID;
  int ID = 0;
  int MonCountTerm = 10;
  int CurMonCount = 0;

  void Start() override;
  bool CheckGuild();
  void refrshGuildQuest();
  void Bt_SetGuildQuest();
  // A quest id fitting the guild's member count, drawn on the game's
  // generator; 0 when none fits.
  int SetQuestID();
  void CountGuildQuest(const std::string& type);
  void IncreaseGuildQuestCount(int count);

 private:
  // An own-guild answer: "412" (no guild) ends what this tracker knows.
  void Heard(const backend::Reply& reply);
  bool checking_ = false;
};

}  // namespace game
