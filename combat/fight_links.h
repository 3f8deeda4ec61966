#pragma once
// The player-side and shell pieces a fight touches that are built elsewhere
// or later: the automatic skills and their target, the PVE spec mode, the
// altar picture, the quest panel, the monster book, the daily counters, hot
// time, the UI options, the main button tab and the map music. Defaults are
// neutral (no skills, no spec), or the scene's own manager where it exists
// (TimeManager, EventTimeManager, SoundManager, UIManager's options).
#include <functional>
#include <string>

namespace game {

struct FightLinks {
  // Skill.CheckAutoSkills: arms the automatic skill buttons.
  std::function<void()> CheckAutoSkills = [] {};
  // SkillManager.Target = slot (-1 none).
  std::function<void(int slot)> SetSkillTarget = [](int) {};
  // pvespecsystem.skills: the selected PVE spec mode (0 none, 1 to 5).
  std::function<int()> SpecMode = [] { return 0; };
  // TotemSystem.RefreshImage.
  std::function<void()> TotemRefreshImage = [] {};
  // QuestManager.CloseContinueQuestPanel, installed by it (empty without quests).
  std::function<void()> CloseContinueQuestPanel;
  // MonsterBookManager.ShowMonsterData(monster, sprite).
  std::function<void(int monster, const std::string& sprite)> ShowMonsterData = [](int, const std::string&) {
  };
  // TimeManager.ConSumeCount(index): one daily use spent.
  std::function<void(int index)> ConSumeCount;
  // EventTimeManager.HotTime_Drop: the hot-time drop fraction now.
  std::function<float()> HotTimeDrop;
  // UIManager.Optical_Bool[i] (true = hide): 0 player effects, 1 player
  // damage texts, 2 monster effects, 3 monster damage texts.
  std::function<bool(int index)> Optical_Bool;
  // UIManager.isDungeonVibratorOn.
  std::function<bool()> isDungeonVibratorOn;
  // UIManager.ButtonTab_Close.
  std::function<void()> ButtonTab_Close;
  // SoundManager.ChangeBackground: the current map's music.
  std::function<void()> ChangeBackground;

  FightLinks();
};

}  // namespace game
