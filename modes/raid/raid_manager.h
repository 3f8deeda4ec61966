#pragma once
// The daily raid: one boss assembled from a main monster chosen by the
// player's level band and a head, a body and a wing chosen at random; its
// picture, info panel and skill icons. The fight runs in the battle
// controller; a try is one use of daily counter 0.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class Monsterslot;

class RaidManager : public engine::SceneSingleton<RaidManager> {
 public:
  static constexpr int kCounter = 0;
  // RaidMonster: the picture's layers.
  enum RaidMonster : int { 머리 = 0, 상체 = 1, 하체 = 2, 날개 = 3 };
  // RaidInfo: the info panel's texts.
  enum RaidInfo : int { 레벨및이름 = 0, 체력 = 1, 공격력 = 2, 방어력 = 3, 회피력 = 4, 치명타확률 = 5 };

  std::vector<int> MainMonNumber;
  std::vector<int> HeadMonNumber;
  std::vector<int> BodyMonNumber;
  std::vector<int> WingMonNumber;
  std::vector<std::string> Head;
  std::vector<std::string> Body_Chest;
  std::vector<std::string> Body_Pants;
  std::vector<std::string> Wing;
  engine::Panel* RaidMon_GO = nullptr;
  std::array<engine::Image*, 4> RaidMon_Image{};
  engine::Panel* RaidInfoPanel = nullptr;
  std::array<engine::Text*, 6> RaidInfoText{};
  std::vector<engine::Image*> RaidInfoSkills;
  engine::Panel* SkillInfoPanel = nullptr;
  engine::Text* SkillInfoName = nullptr;
  engine::Text* SkillInfoDesc = nullptr;
  engine::Image* SkillInfoImage = nullptr;
  engine::Text* RaidCount = nullptr;
  int rn_main = 0;
  int rn_head = 0;
  int rn_body = 0;
  int rn_wing = 0;

  void SpawnRaid() { SpawnRaidMob(); }
  void SpawnRaidMob();
  void RefreshCount();
  void ShowInfo(const std::string& Name, int LV, float HP, float ATK, float DEF, float DV, float CRIT);
  void ShowSkillIcon(const Monsterslot& mon);
  void ShowRaidMonsterSkillInfo(int num);
  void FinishRaid();
  // The level band of a level, or -1 outside the bands.
  static int Band(int level);

 protected:
  void Awake() override;
};

}  // namespace game
