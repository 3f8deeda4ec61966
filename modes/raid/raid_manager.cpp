/*
 * Assembles a raid boss from four monster ids and shows its picture, stats and skills. Awake
 * copies the part lists from the config and builds the hidden panels. SpawnRaidMob picks the
 * parts, draws the picture and hands the ids to the battle controller; ShowInfo and ShowSkillIcon
 * then fill the panel, and FinishRaid closes it. The lists are parallel: one index picks both a
 * part's monster id and its sprite name, so they must keep the same length and order.
 */
#include "modes/raid/raid_manager.h"

#include "combat/battle_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/mon_item_skill_db.h"
#include "modes/contents_config.h"
#include "modes/raid/raid_tries.h"
#include "modes/sprite_of.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// The range constructor builds each string directly from its element, so element types that
// convert only explicitly, such as string_view, work too.
template <class T, std::size_t N>
std::vector<std::string> Texts(const std::array<T, N>& from) {
  return std::vector<std::string>(from.begin(), from.end());
}

const MonItemSkillDB::Row* SkillRow(int id) { return MonItemSkillDB::Instance().Find_Id(Key(id)); }

}  // namespace

void RaidManager::Awake() {
  namespace cfg = contents_config;
  MainMonNumber.assign(cfg::kRaidMainMonNumber.begin(), cfg::kRaidMainMonNumber.end());
  HeadMonNumber.assign(cfg::kRaidHeadMonNumber.begin(), cfg::kRaidHeadMonNumber.end());
  BodyMonNumber.assign(cfg::kRaidBodyMonNumber.begin(), cfg::kRaidBodyMonNumber.end());
  WingMonNumber.assign(cfg::kRaidWingMonNumber.begin(), cfg::kRaidWingMonNumber.end());
  Head = Texts(cfg::kRaidHead);
  Body_Chest = Texts(cfg::kRaidBodyChest);
  Body_Pants = Texts(cfg::kRaidBodyPants);
  Wing = Texts(cfg::kRaidWing);

  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "RaidManager");
  RaidInfoPanel = &root.Add<engine::Panel>("RaidInfoPanel");
  RaidMon_GO = &RaidInfoPanel->Add<engine::Panel>("RaidMon_GO");
  // The order must match the RaidMonster enum, whose values index RaidMon_Image when the sprites
  // are set.
  static constexpr std::array<const char*, 4> kLayers = {"RaidMonHead", "RaidMonChest", "RaidMonPants",
                                                         "RaidMonWing"};
  for (std::size_t i = 0; i < kLayers.size(); ++i) RaidMon_Image[i] = &RaidMon_GO->Add<engine::Image>(kLayers[i]);
  // Created in index order; the RaidInfo enum gives each index its meaning in ShowInfo.
  for (std::size_t i = 0; i < RaidInfoText.size(); ++i) {
    RaidInfoText[i] = &RaidInfoPanel->Add<engine::Text>("RaidInfoText" + std::to_string(i));
  }
  RaidCount = &RaidInfoPanel->Add<engine::Text>("RaidCount");
  engine::Panel& skills = RaidInfoPanel->Add<engine::Panel>("RaidInfoSkills");
  for (int i = 0; i < cfg::kRaidSkillIcons; ++i) {
    auto& button = skills.Add<engine::Button>("Bt_RaidSkill" + std::to_string(i));
    // The index is captured by value and equals the position in the boss's Mon_Skills, because
    // ShowSkillIcon puts skill i on icon i.
    button.AddOnClick([this, i] { ShowRaidMonsterSkillInfo(i); });
    // The list holds the icon inside the button, so showing or hiding a skill goes through the
    // icon's Parent().
    RaidInfoSkills.push_back(&button.Add<engine::Image>("RaidSkillIcon" + std::to_string(i)));
    button.SetActive(false);
  }
  SkillInfoPanel = &RaidInfoPanel->Add<engine::Panel>("RaidSkillInfoPanel");
  SkillInfoImage = &SkillInfoPanel->Add<engine::Image>("RaidSkillInfoImage");
  SkillInfoName = &SkillInfoPanel->Add<engine::Text>("RaidSkillInfoName");
  SkillInfoDesc = &SkillInfoPanel->Add<engine::Text>("RaidSkillInfoDesc");
  SkillInfoPanel->SetActive(false);
  RaidInfoPanel->SetActive(false);
}

// Both ends of a band are inclusive: 299 gives 0 and 300 gives 1. Levels below 100 or above 1999
// give -1.
int RaidManager::Band(int level) {
  if (level >= 100 && level <= 299) return 0;
  if (level >= 300 && level <= 499) return 1;
  if (level >= 500 && level <= 699) return 2;
  if (level >= 700 && level <= 1999) return 3;
  return -1;
}

void RaidManager::SpawnRaidMob() {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle == nullptr || battle->CantBattle) return;
  if (raid_tries::Left(kCounter) <= 0) {
    UIManager::Toast(raid_tries::kNoTries, false);
    return;
  }
  if (const BattleManager* bm = BattleManager::TryInstance(); bm != nullptr && bm->isRaid) return;
  // Outside the bands rn_main keeps its last value, which is 0 before the first pick.
  if (const int band = Band(Player::Instance().Lv); band >= 0) rn_main = band;
  engine::Random& rng = GetGame().Service<engine::Random>();
  // The results are used as indexes, so the size passed as the upper bound has to be exclusive.
  rn_head = rng.Range(0, static_cast<int>(HeadMonNumber.size()));
  rn_body = rng.Range(0, static_cast<int>(BodyMonNumber.size()));
  rn_wing = rng.Range(0, static_cast<int>(WingMonNumber.size()));
  const auto h = static_cast<std::size_t>(rn_head);
  const auto b = static_cast<std::size_t>(rn_body);
  const auto w = static_cast<std::size_t>(rn_wing);
  RaidMon_Image[머리]->SetSprite(SpriteOf(Head[h]));
  // Chest and pants share the body index, so the two layers belong to the same body monster.
  RaidMon_Image[상체]->SetSprite(SpriteOf(Body_Chest[b]));
  RaidMon_Image[하체]->SetSprite(SpriteOf(Body_Pants[b]));
  RaidMon_Image[날개]->SetSprite(SpriteOf(Wing[w]));
  // A refused spawn (a part without its monster row) has spent no try: no attempt to log.
  if (!battle->SpawnMonster_Raid(MainMonNumber[static_cast<std::size_t>(rn_main)], HeadMonNumber[h],
                                 BodyMonNumber[b], WingMonNumber[w])) {
    return;
  }
  raid_tries::LogStart();
  // Redrawn after the spawn, which is what spends the try.
  RefreshCount();
}

void RaidManager::RefreshCount() {
  RaidCount->SetText(raid_tries::Line(kCounter));
}

// DV and CRIT get a percent sign without scaling, so they must arrive as percentages: 25 reads
// "25%", while 0.25 would read "0.25%".
void RaidManager::ShowInfo(const std::string& Name, int LV, float HP, float ATK, float DEF, float DV, float CRIT) {
  RaidInfoText[레벨및이름]->SetText("Lv." + std::to_string(LV) + " " + Name);
  RaidInfoText[체력]->SetText(core::FormatN0(HP));
  RaidInfoText[공격력]->SetText(core::FormatN0(ATK));
  RaidInfoText[방어력]->SetText(core::FormatN0(DEF));
  RaidInfoText[회피력]->SetText(core::FormatGeneral(DV) + "%");
  RaidInfoText[치명타확률]->SetText(core::FormatGeneral(CRIT) + "%");
  RaidInfoPanel->SetActive(true);
}

void RaidManager::ShowSkillIcon(const Monsterslot& mon) {
  // Buttons left over from a boss with more skills would otherwise stay visible and tappable.
  for (engine::Image* icon : RaidInfoSkills) icon->Parent()->SetActive(false);
  // A boss with more skills than icons shows the first ones.
  for (std::size_t i = 0; i < mon.Mon_Skills.size() && i < RaidInfoSkills.size(); ++i) {
    const MonItemSkillDB::Row* row = SkillRow(mon.Mon_Skills[i]);
    // A skill without a table row keeps its button with no sprite, so later icons still line up
    // with their skill positions.
    RaidInfoSkills[i]->SetSprite(row != nullptr ? SpriteOf(row->SkillSprite) : std::nullopt);
    RaidInfoSkills[i]->Parent()->SetActive(true);
  }
}

void RaidManager::ShowRaidMonsterSkillInfo(int num) {
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  // The boss is looked up at the tap, not remembered from ShowSkillIcon, so the battle may have no
  // monster in the first place by then; the tap then does nothing.
  const Monsterslot* boss = battle != nullptr ? battle->Monster[0] : nullptr;
  // The negative test precedes the cast, which would turn -1 into a huge index.
  if (boss == nullptr || num < 0 || static_cast<std::size_t>(num) >= boss->Mon_Skills.size()) return;
  const MonItemSkillDB::Row* row = SkillRow(boss->Mon_Skills[static_cast<std::size_t>(num)]);
  if (row == nullptr) return;
  SkillInfoPanel->SetActive(true);
  SkillInfoName->SetText(row->SkilldisplayName);
  SkillInfoDesc->SetText(row->Description);
  SkillInfoImage->SetSprite(SpriteOf(row->SkillSprite));
}

void RaidManager::FinishRaid() {
  RaidInfoPanel->SetActive(false);
  // The skill popup is a child with its own active state; left on, it would reappear with the old
  // skill when the next raid opens the info panel.
  SkillInfoPanel->SetActive(false);
}

}  // namespace game
