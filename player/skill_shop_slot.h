#pragma once
// One offer of the skill shop: a skill book for gold, fire or items, bought
// through the shop's shared confirmation, which closes itself after 20 seconds.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// The shop's one confirmation, shared by every offer.
struct SkillBuyPanel {
  engine::Panel* panel = nullptr;
  engine::Button* YesButton = nullptr;
  engine::Button* NoButton = nullptr;
  engine::Animator* BuyPanelAni = nullptr;
  // The offer the confirmation was last opened for: an earlier offer's
  // 20-second close must not close a later offer's confirmation.
  std::shared_ptr<const void*> opener = std::make_shared<const void*>(nullptr);
};

class SkillShopSlot : public engine::SceneObject {
 public:
  static constexpr double kAutoClose = 20;
  static constexpr std::string_view kCloseTimer = "CloseBuyPanel";
  static constexpr std::string_view kBought = "구매가 완료되었습니다";
  static constexpr std::array<std::string_view, 3> BuyType = {"골드", "파이어", "아이템"};
  static constexpr std::array<std::string_view, 2> CostImage = {"UI/Gold", "UI/Fire"};

  SkillShopSlot(int skillShopId, SkillBuyPanel confirmation) : SkillShopID(skillShopId), buy_(std::move(confirmation)) {}

  int SkillShopID;
  int RewardID = 0;
  std::string BuyTypes;
  int Howmany = 0;
  int NeeditemID = 0;

  // ---- Widgets (made in Awake under the root "SkillShopSlot<id>") --------------------
  engine::Image* SkillImage = nullptr;
  engine::Text* SkillNameText = nullptr;
  engine::Text* SkillInfoText = nullptr;
  engine::Text* SkillTypeText = nullptr;
  engine::Text* SkillBuyCost = nullptr;
  engine::Image* SkillBuyImage = nullptr;
  std::array<engine::Image*, 2> UsingCostImage{};  // 0 HP cost, 1 MP cost
  engine::Text* UsingCostText = nullptr;
  engine::Text* CoolTimeText = nullptr;
  engine::Button* BuyButton = nullptr;

  void OpenSkill();
  void Skillshopbuy();
  void BuySkill();
  void CloseBuyPanel();

 protected:
  void Awake() override;
  void Start() override { OpenSkill(); }

 private:
  bool Pay();
  SkillBuyPanel buy_;
};

}  // namespace game
