#pragma once
// The coupon screen: a typed code is spent on the server, which answers the
// reward. CouponSystem::Instance().
#include <string>

#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class CouponSystem : public engine::SceneSingleton<CouponSystem> {
 public:
  std::string CouponWrite;
  engine::InputField* CouponInput = nullptr;
  engine::Text* CouponText = nullptr;

  // The field's end of editing.
  void WriteCoupon(const std::string& CN);
  // The redeem button.
  void UseCoupon();
};

}  // namespace game
