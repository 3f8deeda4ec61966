/*
 * Builds the skill part of the scene and connects it to start-up and fight code. Build creates the
 * target holder, the bag, the battle buttons, the shop and the job and spec objects, then installs
 * callbacks through which the other systems reach them.
 */
#include "player/skill_scene.h"

#include <string>

#include "combat/fight_links.h"
#include "data/cell.h"
#include "data/tables/skill_shop_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/change_job_manager.h"
#include "player/changing_job.h"
#include "player/pvespecsystem.h"
#include "player/skill.h"
#include "player/skill_button.h"
#include "player/skill_manager.h"
#include "player/skill_shop_slot.h"
#include "shell/start_up_seams.h"

namespace game {
namespace {

// Builds the one purchase dialog, hidden at first; the returned struct holds pointers to its
// widgets.
SkillBuyPanel BuildBuyPanel(engine::Game& game) {
  SkillBuyPanel buy;
  engine::Panel& root = game.Ui().AddRoot<engine::Panel>("SkillShop");
  buy.panel = &root.Add<engine::Panel>("SkillBuyPanel");
  buy.panel->SetActive(false);
  buy.BuyPanelAni = &buy.panel->Add<engine::Animator>("BuyPanelAni");
  buy.YesButton = &buy.panel->Add<engine::Button>("SkillBuyYesButton", "예");
  buy.NoButton = &buy.panel->Add<engine::Button>("SkillBuyNoButton", "아니오");
  return buy;
}

// Each callback looks its object up when called instead of capturing it, so it does nothing, or
// reports mode 0, when no instance exists.
void InstallHooks(engine::Game& game) {
  StartUpSeams& start = game.Service<StartUpSeams>();
  start.AwakeSkillInven = [] {
    if (Skill* skill = Skill::TryInstance()) skill->AwakeSkillInven();
  };
  start.LoadPrefSkils = [] {
    if (Skill* skill = Skill::TryInstance()) skill->LoadPrefSkils();
  };
  start.ShowRefrshCheckdmg = [] {
    if (Skill* skill = Skill::TryInstance()) skill->ShowRefrshCheckdmg();
  };
  FightLinks& fight = game.Service<FightLinks>();
  fight.CheckAutoSkills = [] {
    if (Skill* skill = Skill::TryInstance()) skill->CheckAutoSkills();
  };
  fight.SetSkillTarget = [](int slot) {
    if (SkillManager* aim = SkillManager::TryInstance()) aim->Target = slot;
  };
  fight.SpecMode = [] {
    const pvespecsystem* spec = pvespecsystem::TryInstance();
    return spec == nullptr ? 0 : spec->Mode();
  };
}

}  // namespace

void SkillScene::Build(engine::Game& game) {
  game.Create<SkillManager>("SkillManager");
  SkillHolder& held = game.Service<SkillHolder>();
  // Skill works on the lists inside this service object, so the holder is fetched first.
  Skill& skill = game.Create<Skill>("Skill", held);
  // Buttons are appended in index order, because position i must match equip cell i.
  for (int i = 0; i < Skill::kEquipCells; ++i) {
    skill.UsingSkillButton.push_back(
        &game.Create<ShowActiveSkillInfo>("ShowActiveSkillInfo" + std::to_string(i), i));
  }
  const SkillBuyPanel buy = BuildBuyPanel(game);
  for (const SkillShopDB::Row& row : SkillShopDB::Instance().GetRowList()) {
    // Rows whose ID is not a number get no slot; all others share the same purchase dialog.
    if (auto id = TryCellInt(row.ID)) game.Create<SkillShopSlot>("SkillShopSlot" + row.ID, *id, buy);
  }
  game.Create<ChangeJobManager>("ChangeJobManager");
  game.Create<ChangingJob>("ChangingJob");
  game.Create<pvespecsystem>("pvespecsystem", game.Service<PveSpecHolder>(), game.Service<SpecBonus>());
  InstallHooks(game);
}

}  // namespace game
