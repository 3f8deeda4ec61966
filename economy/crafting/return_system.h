#pragma once
// Restoration: one bag item is exchanged, for a price in gold and a cost
// item, into a random item of the package its row names, at the end of a
// progress bar. ReturnSystem::Instance().
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ReturnSystem : public engine::SceneSingleton<ReturnSystem> {
 public:
  static constexpr double kBarSeconds = 2.0;
  // How often the bar's fill follows its clip, in game seconds.
  static constexpr double kFillStep = 0.05;

  int SetID = 0;
  int PackID = 0;
  bool isstart = false;
  std::vector<int> Items;
  // The price: scene values.
  int GoldCount = 100000;
  int UsingItemID = 1001;
  int UsingItemHowmany = 5;

  engine::Widget* panel = nullptr;
  engine::Image* PreImage = nullptr;
  engine::Image* NextImage = nullptr;
  engine::Image* ProgressBar = nullptr;
  engine::Text* ProgressText = nullptr;
  engine::Text* PriceText = nullptr;
  engine::Animator* ani = nullptr;

  void SetItem(int id);
  void Bt_startReturn();
  void StartReutnBar();
  void FinishReturn();
  // One of the package's items, drawn evenly; 0 for a package without rows.
  int GetItem(int packid);
  void ClosePanel();

  void BindAnimator();

 private:
  bool PricePaid() const;
  bool ResultFits(int result) const;
};

}  // namespace game
