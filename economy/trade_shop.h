#pragma once
// The exchange shop: offers of the TradeShopDB table bought for gold and
// items, a typed count at a time, through one shared buy panel.
// TradeShopSlot per offer; TredeManager::Instance() holds the panel's lines.
#include <array>
#include <optional>
#include <string>

#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class TradeShopSlot : public engine::SceneObject {
 public:
  enum class Mark { kGray, kGreen, kRed };
  static constexpr double kCloseSeconds = 20;
  static constexpr std::string_view kCloseTimer = "CloseBuyPanel";

  int ShopID = 0;
  int RewardID = 0;
  int count = 0;
  std::array<std::string, 2> BuyTypes;
  std::array<int, 2> NeeditemID{};
  std::array<int, 2> Howmany{};
  std::array<Mark, 2> ItemhaveCheck{Mark::kGray, Mark::kGray};
  engine::InputField* Countinput = nullptr;
  bool isOpen = false;  // the buy panel's "Isopen"
  // The tile: the reward's picture and name, and per cost line its picture,
  // its amount and its mark.
  engine::Image* ItemImage = nullptr;
  engine::Text* NameText = nullptr;
  std::array<engine::Image*, 2> BuyImage{};
  std::array<engine::Text*, 2> BuyCost{};
  std::array<engine::Image*, 2> MarkImage{};

  void OpenSkill();
  bool isCanbuys();
  bool isCanbuy(std::int64_t howmany);
  // The largest affordable count, at most a 32-bit whole number.
  int maxcount() const;
  void shopbuy();
  void ChangeInput(const std::string& text);
  void Buy();
  void BuyTenTime();
  void CloseBuyPanel();
  void ShowItemInfo_Button() const;

 protected:
  void Start() override;

 private:
  int TypedCount() const;
  void SetOpen(bool open);
  void DrawMarks() const;
};

class TredeManager : public engine::SceneSingleton<TredeManager> {
 public:
  // The shared buy panel and the offer its buttons act on.
  engine::Widget* BuyPanel = nullptr;
  TradeShopSlot* bound = nullptr;
  std::array<engine::Widget*, 2> needitempanel{};
  std::array<engine::Image*, 2> needitemimage{};
  std::array<engine::Text*, 2> needitemtext{};
  std::array<std::string, 2> lines;  // what each cost line of the panel says

  void SetItem_Gold(int cost, int count, int num);
  void SetItem(int itemid, int itemhowmany, int count, int num);

 private:
  void ShowLine(int num, std::optional<std::string> sprite);
};

}  // namespace game
