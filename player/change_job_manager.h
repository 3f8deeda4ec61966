#pragma once
// The job panel: the learned jobs (from job books), the info of one with its
// gains to the next level and its skills, and the change to that job at the
// character's current level for 1,000,000 gold.
//
// The learned jobs are kept in the local save under PlayerName + "HaveJobID".
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// A job cell: shown only when its job is learned.
struct ClassJobSlot {
  int Jobnum = 0;  // the job's first-row Num
  engine::Button* button = nullptr;
  void Refresh(const std::vector<int>& HaveJobID);
};

class ChangeJobManager : public engine::SceneSingleton<ChangeJobManager> {
 public:
  static constexpr int kRowWalk = 255;
  static constexpr long kChangePrice = 1000000;
  static constexpr int kSkillRows = 3;
  static constexpr std::string_view kSaveWord = "HaveJobID";
  static constexpr std::string_view kPickJob = "직업을 골라주세요";
  static constexpr std::string_view kTakeOffGear = "장비를 모두 벗어야 사용이 가능합니다.";

  std::vector<int> HaveJobID;
  int NowSelectJob = 0;
  bool isSelect = false;

  // ---- Widgets (made in Awake under the root "ChangeJobManager") ------------------
  engine::Panel* JobPanel = nullptr;
  engine::Panel* AllJobPanel = nullptr;
  std::vector<ClassJobSlot> JobSlots;
  engine::Panel* InfoPanel = nullptr;
  engine::Text* JobnameText = nullptr;
  engine::Text* JobMainWeaponText = nullptr;
  engine::Text* JobMainStatText = nullptr;
  engine::Text* JobStatsText = nullptr;
  std::array<engine::Panel*, kSkillRows> JobSkillPanel{};
  std::array<engine::Image*, kSkillRows> JobSkillImage{};
  std::array<engine::Text*, kSkillRows> JobSkillNameText{};
  std::array<engine::Text*, kSkillRows> JobSkillInfoText{};
  engine::Panel* YesNoClassPanel = nullptr;
  engine::Text* YesNoClassText = nullptr;

  // A job book's job: false (nothing changes) when it is already learned;
  // else it joins the learned jobs and the list is saved.
  bool LearnJob(int JobNum);
  void LoadHaveJob();
  void SaveHaveJob();

  void Button_OpenjobPanel();
  void Close_OpenjobPanel();
  void ShowEarnJobPanel();
  void Button_ShowJobInfo(int JobNum);
  void CheckSkils();
  void ShowChangeClassPanel();
  void Button_PressYes();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildWidgets();
};

}  // namespace game
