#pragma once
// The three stat sheets: the texts the HUD hub writes after every stat
// recomputation, composed through the record's shared text builder.
#include <string>

#include "platform/engine/text.h"

namespace game {

class Player;

// The labelled texts of the main stat sheet; any may be missing (null).
struct MainStatTexts {
  engine::Text* AtkText = nullptr;
  engine::Text* S_AtkText = nullptr;
  engine::Text* HitText = nullptr;
  engine::Text* DodgeText = nullptr;
  engine::Text* DefText = nullptr;
  engine::Text* CritText = nullptr;
  engine::Text* CritPText = nullptr;
  engine::Text* HealthText = nullptr;
  engine::Text* ManaText = nullptr;
  engine::Text* AttackspeedText = nullptr;
  engine::Text* GatherText = nullptr;
  engine::Text* ReduceManaText = nullptr;
  engine::Text* DotDmgText = nullptr;
  engine::Text* PVignoreText = nullptr;
};

// Strength, dexterity and intelligence cut to whole numbers, plain ("152").
void ShowStateText(Player& player, engine::Text* Strtext, engine::Text* Dextext, engine::Text* Inttext);
// "힘:1,520", "민첩:...", "지능:...".
void ShowInvenStateText(Player& player, engine::Text* Strtext, engine::Text* Dextext, engine::Text* Inttext);
void ShowMainStatText(Player& player, const MainStatTexts& texts);

// A stat cut toward zero to a whole number, in thousands format ("1,520").
std::string TruncatedN0(float value);
// The number wrapped green when `by` is above 0, red below, plain at 0.
std::string ColouredBy(const std::string& number, float by);

}  // namespace game
