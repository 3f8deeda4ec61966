#pragma once
// Making a guild (the creation panel and its emblem choice), leaving it, the
// guild's experience and level-up, and the older panel's option mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class GuildSystem : public engine::SceneSingleton<GuildSystem> {
 public:
  static constexpr int kCreationFee = 2000;
  static constexpr int kEmblemCount = 6;

  engine::Widget* Cre_Panel = nullptr;
  engine::Image* Cre_GuildImage = nullptr;
  std::string cre_guildname;
  int Cre_NowSelectEmblem = 0;
  engine::Button* lvbutton = nullptr;
  engine::Widget* GuildOptionPanel = nullptr;
  bool isStartOption = false;

  // The picture of emblem `index` (GuildSystem.Emblems); none out of range.
  static std::optional<std::string> EmblemSprite(std::int64_t index);
  // 1000 + 10 x slot for the 8 slots.
  static std::vector<int> SetStandardPassive();
  // The twenty creation keys in the record's order ("Guild_QuestCount" is not written).
  static backend::Param CreationKeys(int emblem);

  void Bt_CreOpenPanel();
  void Bt_CreChangeNextEmblem(int step) { ChangeEmblem(Cre_NowSelectEmblem + step); }
  void ChangeEmblem(int index);
  void WriteString(const std::string& name) { cre_guildname = name; }
  void CreGuild();
  void RemoveGuild();
  // Clears the player's row's guild columns after an expulsion answer.
  void RemoveGuild(const backend::Reply& bro);
  void EarnGuildExp(int amount);
  void Bt_levelup();
  void OpenGuildOptionPanel();
  void FinishGuildOption();
#ifndef NDEBUG
  // Developer operations (debug builds only); the service refuses them.
  void BT_guildon();
  void SetPa();
  void Ptup(int amount);
#endif
};

}  // namespace game
