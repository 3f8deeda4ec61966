#pragma once
// The enchant panel: an item climbs its chain one id at a time, each attempt
// paying the id's material; a failure keeps the item, or drops it to its
// fallback id unless a protection orb holds it. EnchantManager::Instance().
#include <array>
#include <string>

#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

// The tiles of the panel: an item's icon, name and level text.
struct EnchantTile {
  engine::Image* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* level = nullptr;
};

class EnchantManager : public engine::SceneSingleton<EnchantManager> {
 public:
  static constexpr int kProtectionOrb = 1014;
  // Animation seconds of the work and of the result, and the "State" of each.
  static constexpr double kWorkSeconds = 1.5;
  static constexpr double kResultSeconds = 1.0;
  enum State { kWorking = 0, kIdle = 1, kResult = 2 };

  int nowselectitemid = 0;
  int nowselectitemnextid = 0;
  int NeedItemID = 0;
  int Itemhowmany = 0;
  bool isStartingEnchant = false;
  bool SaveEnchantCheck = false;
  bool SaveFastEnchantCheck = false;
  int SavingItemnum = kProtectionOrb;

  engine::Widget* EnchantPanel = nullptr;
  EnchantTile now;
  EnchantTile next;
  EnchantTile result;
  engine::Image* resultFrame = nullptr;
  engine::Image* NeedItemIcon = nullptr;
  engine::Text* NeedItemCount = nullptr;
  engine::Widget* FailHintPanel = nullptr;
  engine::Text* FailHintText = nullptr;
  engine::Toggle* ShieldToggle = nullptr;
  engine::Toggle* FastToggle = nullptr;
  engine::Text* ButtonText = nullptr;
  engine::Text* ResultText = nullptr;
  engine::Animator* ani = nullptr;
  // The outcome's sound: clip 0 on a success, clip 1 on a failure.
  engine::AudioSource* audioSource = nullptr;
  std::array<std::string, 2> clip{"Sound/EnchantSuccess", "Sound/EnchantFail"};

  void OpenEnchantPanel(int itemnum);
  void RefreshEnchantItem(int itemnum);
  void StartEnchant_Button();
  void FinishEnchant_Ani();
  void ChangeToIdle_ani();
  void CloseEnchantPanel();
  void CancelEnchant();
  void IsUseShieldButton();
  void IsUseFastEnchantButton();
  void ShowNowItemInfo_button() const;
  void ShowNextItemInfo_button() const;
  // Every piece the attempt takes is held.
  bool CheckItem() const;
  bool CheckSavingItem() const;
  void CheckIsSaveItem(int itemid, int failrw);

  // Gives the animator its two clips; the builder calls it once the widgets exist.
  void BindAnimator();

 private:
  void EndAttempt();
  void ShowResultTile(int id, int levelOf);
  void PlayClip(std::size_t which);
};

}  // namespace game
