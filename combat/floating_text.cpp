/*
 * Shows short-lived texts from fixed pools, so no widget is created while a fight runs. The battle
 * feedback hooks pick the pool of the player or of a monster slot, the pool picks its first idle
 * text, and that text hides itself by a delayed call. Whether a text is idle is read from its
 * widget's active state, with no separate flag to keep in step.
 */
#include "combat/floating_text.h"

#include "combat/battle_feedback_hooks.h"
#include "platform/engine/game.h"

namespace game {

// The colour table is kept as a bare pointer, so it must outlive this object; FloatingTexts::Build
// passes a constant with static lifetime.
DamageManagerEvent::DamageManagerEvent(engine::Widget& parent, const std::string& name,
                                       const FloatingTextColor* colors, std::size_t colorCount)
    : colors_(colors), color_count_(colorCount) {
  DmgText = &parent.Add<engine::Text>(name);
  DmgText->SetActive(false);
  ani = &DmgText->Add<engine::Animator>(name + "_Ani");
}

void DamageManagerEvent::Showtext(const std::string& Type, const std::string& Damage, bool isCrit) {
  // Activating the widget is also what marks this text as busy for the pool.
  DmgText->SetActive(true);
  for (std::size_t i = 0; i < color_count_; ++i) {
    if (colors_[i].type == Type) {
      DmgText->SetColor(colors_[i].color);
      break;
    }
  }
  DmgText->SetText(Damage);
  ani->SetTrigger(isCrit ? "IsCrit" : "IsDamage");
  // A removal still pending from an earlier call would hide the new text too soon, so it is
  // cancelled and the full time starts again.
  CancelInvoke(kRemove);
  Invoke(std::string(kRemove), kShowSeconds, [this] { remove(); });
}

void DamageManagerEvent::remove() const {
  DmgText->SetText("");
  // Deactivating gives the text back to the pool.
  DmgText->SetActive(false);
}

DamageTextPool::DamageTextPool(std::string rootName, int size, const FloatingTextColor* colors,
                               std::size_t colorCount)
    : root_name_(std::move(rootName)), size_(size), colors_(colors), color_count_(colorCount) {}

void DamageTextPool::Awake() {
  engine::Game& game = GetGame();
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(this, root_name_);
  for (int i = 0; i < size_; ++i) {
    const std::string name = root_name_ + "_" + std::to_string(i);
    // Each text is a scene object of its own, since it needs its own delayed removal; the pool
    // just keeps pointers in creation order.
    texts_.push_back(&game.Create<DamageManagerEvent>(name, root, name, colors_, color_count_));
  }
}

// With 20 texts in the pool, a 21st arriving while all are showing is dropped, not queued.
bool DamageTextPool::Show(const std::string& text, const std::string& type, bool isCrit) {
  for (DamageManagerEvent* t : texts_) {
    if (!t->Busy()) {
      t->Showtext(type, text, isCrit);
      return true;
    }
  }
  return false;
}

std::vector<std::string> DamageTextPool::Showing() const {
  std::vector<std::string> out;
  for (const DamageManagerEvent* t : texts_) {
    if (t->Busy()) out.push_back(t->DmgText->GetText());
  }
  return out;
}

namespace {

// Slot -1 gives "DamageTexts_Player" and slot 2 gives "DamageTexts_Mon2".
std::string PoolName(int slot) {
  return slot < 0 ? "DamageTexts_Player" : "DamageTexts_Mon" + std::to_string(slot);
}

}  // namespace

void FloatingTexts::Build(engine::Game& game) {
  const auto& colors = text_colors::kFight;
  FloatingTexts& holder = game.Create<FloatingTexts>("FloatingTexts");
  // The name is passed twice: first for the scene object, then for the root widget the pool
  // creates.
  holder.PlayerPool =
      &game.Create<DamageTextPool>(PoolName(-1), PoolName(-1), kPoolSize, colors.data(), colors.size());
  for (int slot = 0; slot < kMonsterPools; ++slot) {
    holder.MonsterPools[static_cast<std::size_t>(slot)] =
        &game.Create<DamageTextPool>(PoolName(slot), PoolName(slot), kPoolSize, colors.data(), colors.size());
  }
}

void FloatingTexts::InstallHooks(engine::Game& game) {
  BattleFeedbackHooks& hooks = game.Service<BattleFeedbackHooks>();
  hooks.ShowPlayerText = [](const std::string& text, const std::string& type, bool isCrit) {
    FloatingTexts* holder = TryInstance();
    if (holder != nullptr && holder->PlayerPool != nullptr) holder->PlayerPool->Show(text, type, isCrit);
  };
  hooks.ShowMonText = [](int slot, const std::string& text, const std::string& type, bool isCrit) {
    FloatingTexts* holder = TryInstance();
    // The slot is used as an array index below, so anything outside 0 to 2 is ignored.
    if (holder == nullptr || slot < 0 || slot >= kMonsterPools) return;
    if (DamageTextPool* pool = holder->MonsterPools[static_cast<std::size_t>(slot)])
      pool->Show(text, type, isCrit);
  };
}

}  // namespace game
