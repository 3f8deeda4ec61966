#pragma once
// The avatar (costume) shop: one slot per avatar and a detail panel with one
// action button that buys, wears or takes off the avatar shown. Ownership is
// the bag's avatar list; the worn avatar is PlayerGears.Avarta.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// One tile of the shop.
struct AvartaSlot {
  std::string AvartaID;  // the avatar id as text (scene data)
  engine::Image* Image = nullptr;
  engine::Text* NameText = nullptr;
  engine::Text* StateText = nullptr;

  // Picture, name in its rarity colour, then the state text.
  void Start() const;
  // "위장 중", "보유", "아이템 획득" or "구매 하기" by ownership.
  void InitSelect() const;
};

class AvartaShop : public engine::SceneSingleton<AvartaShop> {
 public:
  static constexpr std::string_view kFightToast = "전투중 위장을 변경할 수 없습니다.";
  static constexpr std::string_view kBought = "위장 구매 성공";

  // The avatar ids the shop shows, in order; empty: every avatar but "none" (0).
  explicit AvartaShop(std::vector<int> slotIds = {});

  int nowSelectAvarta = 0;
  int cost = 0;
  std::string type;   // "돈", "불꽃" or "아이템"
  int Goodstype = 0;  // 0 not owned, 1 owned, 2 worn
  std::vector<AvartaSlot> Slots;

  engine::Panel* InfoPanel = nullptr;
  engine::Image* InfoImage = nullptr;
  engine::Text* InfoName = nullptr;
  engine::Text* InfoDescription = nullptr;
  engine::Button* InfoButton = nullptr;

  void Refresh();
  void ShowAvartaInfo_Button(int ID);
  void ButtonStart_Info();
  // Owns the avatar (the bag saves its list), shows it and redraws the slots.
  void AddAvarta(int avartanum);
  int GetNowAvarta() const { return nowSelectAvarta; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<int> slotIds_;
};

}  // namespace game
