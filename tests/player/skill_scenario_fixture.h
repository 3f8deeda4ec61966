#pragma once
// A logged-in character in the main scene on the shipped tables, with the
// floating texts over the player recorded, for the skill, job, race and spec
// scenarios. Restart() opens the same account again on the same stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/battle_feedback_hooks.h"
#include "combat/battle_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "platform/engine/prefs_storage.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/pvespecsystem.h"
#include "player/skill.h"
#include "player/skill_button.h"
#include "player/skill_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {

class SkillScenarioTest : public ::testing::Test {
 protected:
  static constexpr const char* kId = "skiller";
  static constexpr const char* kPassword = "pw1234";
  static constexpr int kFieldMap = 1001;

  void SetUp() override {
    options_.prefs_storage = std::make_shared<engine::MemoryPrefsStorage>();
    options_.backend_path = (dir_.Path() / "backend.db").string();
    Open(true);
  }

  void Open(bool firstTime) {
    game_.reset();
    game_ = std::make_unique<TestGame>(options_);
    if (firstTime) game_->CreateAccount(kId, kPassword, "스킬러");
    ReachMainScene(*game_, kId, kPassword);
    game_->Game().Service<BattleFeedbackHooks>().ShowPlayerText = [this](const std::string& text,
                                                                         const std::string& type, bool) {
      playerTexts.push_back(type + ":" + text);
    };
    game_->AdvanceGame(0.6);  // the skill buttons are drawn half a second after the start
    game_->Click("Bt_OpenSkillPanel");
  }
  // The same account and stores, as after quitting and starting the game again.
  void Restart() {
    game_->Game().Service<engine::Prefs>().Flush();
    Open(false);
  }

  TestGame& T() { return *game_; }
  Skill& Sk() { return Skill::Instance(); }
  ShowActiveSkillInfo& Button(int i) { return *Sk().UsingSkillButton[static_cast<std::size_t>(i)]; }
  Player& P() { return Player::Instance(); }
  Inventory& Bag() { return Inventory::Instance(); }
  NewBattleManager& Battle() { return NewBattleManager::Instance(); }
  Monsterslot& Slot(int i) { return *Battle().Monster[static_cast<std::size_t>(i)]; }
  pvespecsystem& Spec() { return pvespecsystem::Instance(); }
  std::optional<std::string> Toast() { return T().Toast(); }
  std::string Local(std::string_view word) { return EncryptedPlayerPrefs::GetString(SaveAndLoad::Key(word)); }

  // Learns a skill as a skill book does and puts it into an equip cell by the panel's two taps.
  void LearnAndEquip(int skillId, int cell) {
    Sk().AddSkillToS_Inventory(skillId);
    const auto at = std::find(Sk().InventorySkills.begin(), Sk().InventorySkills.end(), skillId);
    ASSERT_NE(at, Sk().InventorySkills.end());
    ASSERT_TRUE(T().Click("InvenSkillButton" + std::to_string(at - Sk().InventorySkills.begin())));
    ASSERT_TRUE(T().Click("EquipButton"));
    ASSERT_TRUE(T().Click("EquipSkillInfoButton" + std::to_string(cell)));
  }

  // A field wave of `count` monsters that neither dodge, resist nor hurt, with
  // `hp` each, running once this returns.
  void StartFight(int count, float hp = 1e6F) {
    P().NowLocate = kFieldMap;
    Battle().GetMonster();
    Battle().MonLevel = count;
    Battle().SpawnMonster_Field();
    for (int i = 0; i < count; ++i) {
      Monsterslot& m = Slot(i);
      m.Mon_curhp = m.Mon_maxhp = hp;
      m.MonDV = -1;
      m.MonPV = 0;
      m.MonAtkresist = 0;
      m.MonMAtkresist = 0;
      m.MonDD = 0;
      m.MonHit = -1000;
    }
    T().AdvanceGame(NewBattleManager::kStartDelay + 0.05);
    ASSERT_TRUE(Battle().BattleState);
  }

  std::vector<std::string> playerTexts;

 private:
  TempDir dir_;
  TestGameOptions options_;
  std::unique_ptr<TestGame> game_;
};

}  // namespace game::testing
