#pragma once
// Crafting: recipes turn up to six materials from the bag into a product at
// the end of a timed gauge, in town only, repeated as often as the count
// says; some recipes must be learned first. CraftSystem::Instance().
#include <array>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// A recipe tile: its recipe and the lock of one not learned yet.
struct CraftInfoButton {
  int CraftID = 0;
  bool needRecipe = false;
  bool haveRecipe = false;
  engine::Image* icon = nullptr;
  engine::Widget* Lock = nullptr;

  void CheckRecipe();
};

class CraftSystem : public engine::SceneSingleton<CraftSystem> {
 public:
  static constexpr int kMaterials = 6;
  static constexpr int kTown = 1000;
  static constexpr double kRepeatDelay = 0.2;
  static constexpr double kAlertSeconds = 4;
  static constexpr double kHoldFirst = 1;
  static constexpr double kHoldEvery = 0.07;
  static constexpr float kShortestCraft = 0.5F;

  int NowSelectItem = 0;
  int NowCraftNum = 0;
  std::array<int, kMaterials> NeedItemInvennum{};
  std::array<int, kMaterials> res{};
  std::array<int, kMaterials> res_howmany{};
  bool canCraft = false;
  bool CheckCanCraft = false;
  bool startingCraft = false;
  float crafttime = 0;
  float CraftCount = 1;
  bool isPressConButton = false;

  engine::Widget* NowPanel = nullptr;
  std::array<engine::Widget*, kMaterials> ResourcesItemPanel{};
  std::array<engine::Text*, kMaterials> ResourcesText{};
  std::array<engine::Image*, kMaterials> ResourcesImage{};
  engine::Image* ProductIcon = nullptr;
  engine::Text* CraftNameText = nullptr;
  engine::Text* CraftTimeText = nullptr;
  engine::Text* CanCraft_Text = nullptr;
  engine::Text* StartCraftBtText = nullptr;
  engine::Widget* SelectDisablePanel = nullptr;
  engine::Text* AlertText = nullptr;
  engine::Widget* CraftConPanel = nullptr;
  engine::InputField* InputCount = nullptr;
  std::vector<CraftInfoButton> RecipeRequiredCraftItem;
  engine::Animator* CraftAniamtor = nullptr;

  // A recipe item's use: learns recipe `CraftID` when it needs learning.
  // True only when it was learned before; false for a recipe that needs no
  // learning (or has no row) and for one learned now.
  bool GetRecipe(int CraftID);
  bool CheckRecipe(int CraftID) const;
  void CheckAllRecipe();

  void SelectCraftItem_Bt(int CraftID);
  void StartCraft();
  void EndCraft();
  void ClosePanel();
  void ShowItemToolTip() const;

  void UpCount_Craft();
  void DownCount_Craft();
  void PressConButtonUp();
  void PressConButtonDown();
  void ResetButtonTime();
  void ChangeInputCount(const std::string& text);
  void CraftAlertChat(const std::string& text);
  void RemoveAlert();
  void InitConCraft();
  void ConCraftStart();

  // The gauge's clip; the builder calls it once the widgets exist.
  void BindAnimator();

 private:
  float CheckCraftTime(float seconds);
  bool isHaveResources(int CraftID);
  void ChangeCount(float by);
  void ShowCount();
  void EndRun();
};

}  // namespace game
