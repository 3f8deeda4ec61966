#pragma once
// The challenge tower: 200 floors of one monster each, to be killed within
// 25 seconds of game time. The floor is kept in the player's "character" row
// ("DojunLevel"); a kill writes the next floor, pays the floor's package and
// logs the climb; a time-out drops the player's HP so the fight is lost.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ItemBookInfoSlot;

class InfinityTowerSystem : public engine::SceneSingleton<InfinityTowerSystem> {
 public:
  static constexpr std::string_view kColumn = "DojunLevel";
  static constexpr int kLastFloor = 200;
  static constexpr double kTick = 0.1;
  static constexpr std::string_view kTickTimer = "RefreshTimer";
  static constexpr float kTimeOutHp = -10'000'000;
  static constexpr std::string_view kNotLoaded = "도전의 탑 데이터 불러오기에 실패하였습니다.\n재입장 해주세요.";
  static constexpr std::string_view kNotReady = "준비중 입니다.";
  static constexpr std::string_view kExpRefused = "\n현재 레벨에선 경험치를 획득할수없습니다.";
  static constexpr std::string_view kToolTip =
      "도전의 탑은 25초 동안 공격을 해서 비석을 없애는 콘텐츠입니다.\n 일정 층 이 올라갈 때마다 보상이 증가합니다.";

  int INFITOWERLEVEL = 0;  // the next floor to fight; 0 until read
  float MaxTimer = 25;
  float InfiTimer = 25;
  int monid = 0;
  engine::Image* Dojun_TimerImage = nullptr;
  engine::Text* DojunLevelText = nullptr;
  engine::Panel* PackageInfoPanel = nullptr;
  engine::Text* Pack_Name = nullptr;
  std::vector<ItemBookInfoSlot*> Pack_Itempanels;
  std::vector<int> ItemListID;
  std::vector<int> ItemListIDHowmany;

  void GetLevel();
  void RefreshTowerLevel();
  void StartDojunTower();
  void UpLevel();
  void StartTimer();
  void RefreshTimer();
  void finishTimer();
  // The floor's fight ended without a time-out: the tick stops, HP untouched.
  void StopTimer();
  void ShowPackageInfo_Button();
  void ShowGuildraidReward(int packnum);
  void ShowDojunToolTip();
  void GiveGiftToInvenTory_LobbyQuest(int GiftID);

 protected:
  void Awake() override;

 private:
  void ShowPackage(int packnum, const std::string& title);
  void ResetBar();
};

}  // namespace game
