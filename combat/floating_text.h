#pragma once
// The floating damage texts: one DamageManagerEvent is one pooled text (a
// number or a word over the player or a monster), coloured by the kind of
// hit and popped as a normal or a critical hit; it is busy for 1.5 seconds.
// A DamageTextPool is the pool of one place (the player, or one monster
// slot): each new text takes the first one that is not showing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace engine {
class Game;
}

namespace game {

// Colours by the type of a hit; a type without one keeps the text's last colour.
struct FloatingTextColor {
  std::string_view type;
  engine::Color color;
};

namespace text_colors {
inline constexpr engine::Color kMagenta{1, 0, 1, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};
inline constexpr engine::Color kYellow{1, 0.92F, 0.016F, 1};
// The fight's texts.
inline constexpr std::array<FloatingTextColor, 11> kFight = {{
    {"감전", engine::Color::Cyan()},
    {"체력업", kGreen},
    {"물리공격", kMagenta},
    {"공격", engine::Color::Red()},
    {"물리스킬", kMagenta},
    {"석화", kGrey},
    {"마법공격", kBlue},
    {"회피", kGrey},
    {"마나업", engine::Color::Cyan()},
    {"아이템", kYellow},
    {"마법스킬", kBlue},
}};
}  // namespace text_colors

class DamageManagerEvent : public engine::SceneObject {
 public:
  static constexpr double kShowSeconds = 1.5;
  static constexpr std::string_view kRemove = "remove";

  // The text's widgets hang under `parent`, named `name`.
  DamageManagerEvent(engine::Widget& parent, const std::string& name, const FloatingTextColor* colors,
                     std::size_t colorCount);

  engine::Text* DmgText = nullptr;
  engine::Animator* ani = nullptr;

  void Showtext(const std::string& Type, const std::string& Damage, bool isCrit);
  void remove() const;
  bool Busy() const { return DmgText->ActiveSelf(); }

 private:
  const FloatingTextColor* colors_;
  std::size_t color_count_;
};

class DamageTextPool : public engine::SceneObject {
 public:
  // `size` texts under a root widget named `rootName`, coloured by `colors`.
  DamageTextPool(std::string rootName, int size, const FloatingTextColor* colors, std::size_t colorCount);

  // Shows the text in the first free one; false when all are busy.
  bool Show(const std::string& text, const std::string& type, bool isCrit);
  const std::vector<DamageManagerEvent*>& Texts() const { return texts_; }
  // The texts showing now, in pool order.
  std::vector<std::string> Showing() const;

 protected:
  void Awake() override;

 private:
  std::string root_name_;
  int size_;
  const FloatingTextColor* colors_;
  std::size_t color_count_;
  std::vector<DamageManagerEvent*> texts_;
};

// The fight's pools: over the player and over each monster slot.
class FloatingTexts : public engine::SceneSingleton<FloatingTexts> {
 public:
  static constexpr int kPoolSize = 20;
  static constexpr int kMonsterPools = 3;
  // The holder and its pools, in the current scene.
  static void Build(engine::Game& game);
  // The battle feedback's text hooks drawn by the pools.
  static void InstallHooks(engine::Game& game);

  DamageTextPool* PlayerPool = nullptr;
  std::array<DamageTextPool*, kMonsterPools> MonsterPools{};
};

}  // namespace game
