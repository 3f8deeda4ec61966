/*
 * Formats the stats held by the player record into the HUD's text widgets. Every widget is written
 * through Compose, which uses the player's one shared builder, so a text is started, filled and
 * ended before the next begins. The sheets read the values that the last recomputation stored and
 * change no stat themselves.
 */
#include "player/stat_sheets.h"

#include <cmath>
#include <cstdint>

#include "core/number_format.h"
#include "player/player.h"

namespace game {
namespace {

std::int64_t Truncated(float value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 9.0e18;
  const double cut = std::trunc(static_cast<double>(value));
  // The limit of 9.0e18 lies just inside the 64-bit range of about 9.22e18, because casting a
  // value outside that range is undefined. Infinity and NaN have already become 0.
  if (cut >= kLimit) return static_cast<std::int64_t>(kLimit);
  if (cut <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(cut);
}

void Compose(Player& player, engine::Text* text, std::string_view label, const std::string& value,
             std::string_view suffix = {}) {
  // A missing widget is skipped before the builder is touched, so a sheet may be only partly
  // filled with widgets.
  if (text == nullptr) return;
  player.StringRemove();
  player.StringWrite(label);
  player.StringWrite(value);
  player.StringWrite(suffix);
  player.StringEnd(*text);
}

}  // namespace

std::string TruncatedN0(float value) { return core::FormatN0(Truncated(value)); }

std::string ColouredBy(const std::string& number, float by) {
  if (by > 0) return "<color=#00ff00ff>" + number + "</color>";
  if (by < 0) return "<color=#ff0000ff>" + number + "</color>";
  return number;
}

void ShowStateText(Player& player, engine::Text* Strtext, engine::Text* Dextext, engine::Text* Inttext) {
  Compose(player, Strtext, "", std::to_string(Truncated(player.Str)));
  Compose(player, Dextext, "", std::to_string(Truncated(player.Dex)));
  Compose(player, Inttext, "", std::to_string(Truncated(player.Int)));
}

void ShowInvenStateText(Player& player, engine::Text* Strtext, engine::Text* Dextext, engine::Text* Inttext) {
  Compose(player, Strtext, "힘:", TruncatedN0(player.Str));
  Compose(player, Dextext, "민첩:", TruncatedN0(player.Dex));
  Compose(player, Inttext, "지능:", TruncatedN0(player.Int));
}

void ShowMainStatText(Player& player, const MainStatTexts& t) {
  const Player& p = player;
  Compose(player, t.AtkText, "공격력:", TruncatedN0(p.Atk));
  Compose(player, t.S_AtkText, "마법력:", TruncatedN0(p.S_Atk));
  Compose(player, t.HitText, "적중력:", core::FormatN0(p.Hit), "%");
  Compose(player, t.DodgeText, "회피력:", core::FormatN0(p.Dodge), "%");
  Compose(player, t.DefText, "방어력:", TruncatedN0(p.Def));
  Compose(player, t.CritText, "치명타:", core::FormatN0(p.CritPercent), "%");
  // Critical damage is stored as a fraction, so 1.5 shows as 150%, while the critical chance above
  // is already in percent points.
  Compose(player, t.CritPText, "치명타 피해:", core::FormatN0(100 * p.CritDmgUpPercent), "%");
  // The colour follows the battle-time item bonus, not the total. Since the total already contains
  // that bonus, a health of 5000 that includes 200 from an item shows as a green 5,000.
  Compose(player, t.HealthText, "생명력:", ColouredBy(TruncatedN0(p.MaxHealth), p.ItemHealthUp));
  Compose(player, t.ManaText, "정신력:", ColouredBy(TruncatedN0(p.MaxMana), p.ItemManaUp));
  Compose(player, t.AttackspeedText, "공격 속도:", ColouredBy(TruncatedN0(p.AttackSpeed), p.ItemAttackSpeed), "%");
  Compose(player, t.GatherText, "채집 속도:", TruncatedN0(p.GatherAtk));
  Compose(player, t.ReduceManaText, "정신력 사용:", core::FormatN0(100 * p.ReduceMana), "%");
  Compose(player, t.DotDmgText, "상태이상피해:", core::FormatN0(100 * p.AddDotDmg), "%");
  Compose(player, t.PVignoreText, "방어력 관통:", core::FormatN0(100 * p.AddDefIgnore), "%");
}

}  // namespace game
