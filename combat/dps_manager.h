#pragma once
// The damage meter: from each fight start it sums the damage monsters take,
// direct and over time, writes the damage per second of the fight so far
// every 0.3 seconds, and clears its text 5 seconds after the fight.
#include <string>
#include <string_view>

#include "core/text_builder.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class Dpsmanager : public engine::SceneSingleton<Dpsmanager> {
 public:
  static constexpr double kRedraw = 0.3;
  static constexpr double kLinger = 5.0;
  static constexpr std::string_view kUpcount = "Upcount";

  engine::Animator* dpsani = nullptr;
  bool dpsbool = false;  // the meter is switched off
  engine::Text* Dpstext = nullptr;
  engine::Panel* dpspanel = nullptr;
  float dmg = 0;
  float dmg_Dot = 0;
  float count = 0;
  float totalDPS = 0;
  float totalDOT = 0;
  float totalALL = 0;

  void StartDps();
  void adddps(float damage) { dmg += damage; }
  void adddot(float damage) { dmg_Dot += damage; }
  void ButtonOnDps();
  void Upcount();

  // The meter's text for these rates, composed in `sb`.
  static std::string MeterText(core::TextBuilder& sb, float dps, float dot, float all);

 protected:
  void Awake() override;

 private:
  engine::Sequence Meter();
};

}  // namespace game
