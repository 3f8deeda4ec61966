/*
 * Builds the spec panel, keeps one pick per tier in SelectSpec, and turns those picks into bonus
 * sums and a skill slot count. A cell tap opens the info panel, whose button runs SetSpec; that
 * stores the pick, redraws its tier and saves. Loading goes the other way: a preset text is split
 * back into SelectSpec and the cells are redrawn from it. Both paths end in RefreshSpecStat, which
 * rebuilds the sums from SelectSpec and hands them to SpecBonus, SkillHolder and the skill
 * widgets.
 */
#include "player/pvespecsystem.h"

#include <cstddef>
#include <string>

#include "core/text.h"
#include "data/cell.h"
#include "data/tables/pve_spec_db.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/gear_links.h"
#include "player/player.h"
#include "player/skill.h"
#include "player/skill_button.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using Prefs = EncryptedPlayerPrefs;

constexpr engine::Rect kNineSlotCell{0, 0, 35, 60};
constexpr engine::Rect kSixSlotCell{0, 0, 60, 60};

// A blank or unreadable cell counts as 0, so a spec row needs to fill in only the bonuses it
// gives.
float FloatOf(std::string_view cell) {
  return TryCellFloat(cell).value_or(0);
}

bool ValidPreset(int num) {
  return num >= 0 && num < pvespecsystem::kPresets;
}

}  // namespace

// Takes a pick and redraws the frame only if it concerns this cell. "0" clears the cell, while an
// empty text, an unknown id or a pick from another tier leaves it as it was. Within the same tier
// a different id deselects, which is what keeps a single frame lit per tier.
void SpecSlot::Refresh(std::string_view specid) {
  if (specid == "0") {
    selected = false;
  } else if (specid.empty()) {
    return;
  } else {
    const PveSpecDB::Row* row = PveSpecDB::Instance().Find_id(specid);
    if (row == nullptr || row->lvtypenum != SpecLvnum) return;
    selected = specid == SpecId;
  }
  specselectImage->SetSprite(std::string(selected ? isselect : isnotselect));
}

// Both references are kept for the life of this object, so the holder and the bonus must outlive
// it. Writing savespecs here changes the holder directly.
pvespecsystem::pvespecsystem(PveSpecHolder& held, SpecBonus& bonus)
    : savespecs(held.savespecs), bonus_(bonus) {}

void pvespecsystem::Awake() {
  BuildWidgets();
}

void pvespecsystem::Start() {
  // Must run before the presets load: Refresh compares tiers, and SpecLvnum is still empty until
  // InitSpec fills it.
  InitSpec();
  LoadLocalSpec();
  // Bt_NowpickSpec returns early on an empty preset, so this call makes sure the sums, slot count
  // and grid sizes are set at start in that case too.
  RefreshSpecStat();
}

void pvespecsystem::BuildWidgets() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "pvespecsystem");
  // The callback reads specpanel when tapped, not now, so it can be registered before the next
  // line assigns the panel.
  root.Add<engine::Button>("Bt_OpenSpecPanel", "특성").AddOnClick([this] { specpanel->SetActive(true); });
  specpanel = &root.Add<engine::Panel>("SpecPanel");
  specpanel->SetActive(false);
  specpanel->Add<engine::Button>("Bt_CloseSpecPanel", "닫기").AddOnClick([this] {
    specpanel->SetActive(false);
  });
  engine::Panel& tabs = specpanel->Add<engine::Panel>("SpecPresetTabs");
  for (int i = 0; i < kPresets; ++i) {
    tabs.Add<engine::Button>("Bt_NowpickSpec" + std::to_string(i), std::to_string(i + 1))
        .AddOnClick([this, i] { Bt_NowpickSpec(i); });
  }
  engine::Panel& cells = specpanel->Add<engine::Panel>("SpecSlots");
  const auto& rows = PveSpecDB::Instance().GetRowList();
  // Sized once, before any reference to a cell is taken; growing the vector inside the loop would
  // leave those references dangling.
  specslots.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i);
    SpecSlot& cell = specslots[i];
    cell.SpecId = rows[i].id;
    cell.button = &cells.Add<engine::Button>("SpecSlot" + n);
    cell.specImage = &cell.button->Add<engine::Image>("SpecImage" + n);
    cell.specselectImage = &cell.button->Add<engine::Image>("SpecSelectImage" + n);
    cell.Lockpanel = &cell.button->Add<engine::Panel>("SpecLock" + n);
    // Set-up when the cell is made: its picture and level, no lock.
    cell.specImage->SetSprite(rows[i].sprite);
    cell.requirelv = TryCellInt(rows[i].requirelv).value_or(0);
    cell.Lockpanel->SetActive(false);
    cell.specselectImage->SetSprite(std::string(SpecSlot::isnotselect));
    const int at = static_cast<int>(i);
    cell.button->AddOnClick([this, at] { Bt_battleOne(at); });
  }
  specpanel->Add<engine::Button>("Bt_SaveSpec", "저장").AddOnClick([this] { Bt_SaveSpec(); });
  specinfopanel = &specpanel->Add<engine::Panel>("specinfopanel");
  specinfopanel->SetActive(false);
  specinfoimage = &specinfopanel->Add<engine::Image>("specinfoimage");
  specinfotext = &specinfopanel->Add<engine::Text>("specinfotext");
  specinfopanel->Add<engine::Button>("Bt_SetSpec", "선택").AddOnClick([this] { SetSpec(); });
  specinfopanel->Add<engine::Button>("Bt_CloseSpecInfo", "닫기").AddOnClick([this] {
    specinfopanel->SetActive(false);
  });
}

void pvespecsystem::InitSpec() {
  for (std::size_t i = 0; i < specslots.size(); ++i) {
    SpecSlot& cell = specslots[i];
    const PveSpecDB::Row* row = PveSpecDB::Instance().Find_id(cell.SpecId);
    cell.SpecLvnum = row == nullptr ? std::string() : row->lvtypenum;
    cell.specslotnum = static_cast<int>(i);
  }
}

void pvespecsystem::LoadLocalSpec() {
  // The first preset's key stands for the whole set, since SaveLocalSpec writes all of them
  // together. Without it the texts already in the holder are kept.
  if (Prefs::HasKey(SaveAndLoad::Key("savespecs0"))) {
    for (int i = 0; i < kPresets; ++i) {
      savespecs[static_cast<std::size_t>(i)] =
          Prefs::GetString(SaveAndLoad::Key("savespecs" + std::to_string(i)));
    }
    // A stored preset number outside the five presets is ignored.
    const int stored = Prefs::GetInt(SaveAndLoad::Key("nowspecnum"));
    if (ValidPreset(stored)) nowspecnum = stored;
  }
  Bt_NowpickSpec(nowspecnum);
}

void pvespecsystem::SaveLocalSpec() {
  for (int i = 0; i < kPresets; ++i) {
    Prefs::SetString(SaveAndLoad::Key("savespecs" + std::to_string(i)),
                     savespecs[static_cast<std::size_t>(i)]);
  }
  Prefs::SetInt(SaveAndLoad::Key("nowspecnum"), nowspecnum);
  GetGame().Service<engine::Prefs>().Flush();
}

void pvespecsystem::Bt_NowpickSpec(int num) {
  if (!ValidPreset(num)) return;
  // Set even when the preset is empty, so that the next save goes into the preset just chosen.
  nowspecnum = num;
  const std::string& preset = savespecs[static_cast<std::size_t>(num)];
  if (preset.empty()) {
    for (SpecSlot& cell : specslots) cell.Refresh("0");
    return;
  }
  NowPlayerSpec = core::SplitList(preset);
  // Only the ten tiers count: parts past them (a preset written wrong) are left out.
  const std::size_t parts = std::min<std::size_t>(NowPlayerSpec.size(), kTiers);
  // The position in the text is the tier: in "a,,c" the pick "a" belongs to tier 0 and "c" to tier
  // 2.
  for (std::size_t k = 0; k < parts; ++k) {
    if (!NowPlayerSpec[k].empty()) SelectSpec[k] = NowPlayerSpec[k];
  }
  // Each cell is offered all the picks; Refresh ignores those of other tiers, so no matching by
  // tier is needed here.
  for (SpecSlot& cell : specslots) {
    for (const std::string& pick : SelectSpec) cell.Refresh(pick);
  }
  Prefs::SetInt(SaveAndLoad::Key("nowspecnum"), nowspecnum);
  GetGame().Service<engine::Prefs>().Flush();
  RefreshSpecStat();
}

void pvespecsystem::ShowSpecInfo(int specslot, std::string_view id, int requirelv) {
  // Remembers which cell is open, because SetSpec takes no arguments and reads these three fields.
  specslotnum = specslot;
  specselectid = std::string(id);
  RequireLv = requirelv;
  specinfopanel->SetActive(true);
  if (const PveSpecDB::Row* row = PveSpecDB::Instance().Find_id(id)) {
    specinfoimage->SetSprite(row->sprite);
    specinfotext->SetText(row->description);
  }
}

void pvespecsystem::Bt_battleOne(int specslot) {
  if (specslot < 0 || static_cast<std::size_t>(specslot) >= specslots.size()) return;
  const SpecSlot& cell = specslots[static_cast<std::size_t>(specslot)];
  ShowSpecInfo(specslot, cell.SpecId, cell.requirelv);
}

void pvespecsystem::SetSpec() {
  // The refusals come before any change, so a refused pick leaves SelectSpec, the frames and the
  // saved preset untouched.
  if (gear_links::BattleState()) {
    UIManager::Toast(kFightLocked, false);
    return;
  }
  if (Player::Instance().Lv < RequireLv) {
    UIManager::Toast(kLowLevel, false);
    return;
  }
  if (specslotnum < 0 || static_cast<std::size_t>(specslotnum) >= specslots.size()) return;
  const std::string tier = specslots[static_cast<std::size_t>(specslotnum)].SpecLvnum;
  // The tier text doubles as the index into SelectSpec: "3" replaces entry 3, while a text that is
  // no number or lies outside 0 to 9 is dropped.
  const auto t = TryCellInt(tier);
  if (!t || *t < 0 || *t >= kTiers) return;
  SelectSpec[static_cast<std::size_t>(*t)] = specselectid;
  for (SpecSlot& cell : specslots) {
    if (cell.SpecLvnum == tier) cell.Refresh(specselectid);
  }
  specinfopanel->SetActive(false);
  Bt_SaveSpec();
}

void pvespecsystem::Bt_SaveSpec() {
  std::string joined;
  // Empty tiers keep their comma, otherwise later picks would load into the wrong tier. Picks "a"
  // in tier 0 and "c" in tier 2 give "a,,c,,,,,,,".
  for (std::size_t i = 0; i < SelectSpec.size(); ++i) {
    if (i > 0) joined += ',';
    joined += SelectSpec[i];
  }
  // The index is not checked here; LoadLocalSpec and Bt_NowpickSpec change nowspecnum only after
  // ValidPreset.
  savespecs[static_cast<std::size_t>(nowspecnum)] = joined;
  UIManager::Toast(kSaved, true);
  SaveLocalSpec();
  RefreshSpecStat();
}

void pvespecsystem::RefreshSpecStat() {
  // Starts again from zero, so repeated calls do not add the same picks twice.
  atkpercent = matkpercent = crit = critdmg = atkspd = manause = hit = 0;
  Def_Ignore = dotdmgup = physicdmgup = magicdmgup = strpup = dexpup = intpup = 0;
  maxatkspd = maxcritdmg = dotcountup = skillcooldown = potionup = 0;
  skills = 0;
  for (const std::string& pick : SelectSpec) {
    if (pick.empty()) continue;
    const PveSpecDB::Row* row = PveSpecDB::Instance().Find_id(pick);
    if (row == nullptr) continue;
    atkpercent += FloatOf(row->atkpercent);
    matkpercent += FloatOf(row->matkpercent);
    crit += FloatOf(row->crit);
    critdmg += FloatOf(row->critdmg);
    atkspd += FloatOf(row->atkspd);
    manause += FloatOf(row->manause);
    hit += FloatOf(row->hit);
    Def_Ignore += FloatOf(row->Def_Ignore);
    dotdmgup += FloatOf(row->dotdmgup);
    physicdmgup += FloatOf(row->physicdmgup);
    magicdmgup += FloatOf(row->magicdmgup);
    strpup += FloatOf(row->strpup);
    dexpup += FloatOf(row->dexpup);
    intpup += FloatOf(row->intpup);
    maxatkspd += FloatOf(row->maxatkspd);
    maxcritdmg += FloatOf(row->maxcritdmg);
    dotcountup += FloatOf(row->dotcountup);
    skillcooldown += FloatOf(row->skillcooldown);
    potionup += FloatOf(row->potionup);
    // A mode number, so it is assigned and not summed: the highest tier holding a known pick
    // decides it.
    skills = FloatOf(row->skills);
  }
  // Filled by position, so the order of this list must stay in step with the readers of SpecBonus.
  bonus_.values = {strpup,   dexpup,     intpup,     atkpercent, matkpercent, hit,
                   crit,     atkspd,     maxcritdmg, critdmg,    magicdmgup,  physicdmgup,
                   dotdmgup, Def_Ignore, maxatkspd,  potionup,   manause,     dotcountup};

  const bool nine = Mode() == kNineSlotMode;
  SkillHolder& held = GetGame().Service<SkillHolder>();
  held.skillusemax = nine ? SkillHolder::kEquipSlots : SkillHolder::kDefaultUseMax;
  skillequipgrid = skillusegrid = nine ? kNineSlotCell : kSixSlotCell;
  if (Skill* skill = Skill::TryInstance()) {
    skill->AutoPress(true);
    const auto shown = static_cast<std::size_t>(held.skillusemax);
    // Shows the first buttons and hides the rest: with a limit of 6, indexes 0 to 5 stay active.
    for (std::size_t i = 0; i < skill->UsingSkillButton.size(); ++i) {
      if (skill->UsingSkillButton[i] != nullptr)
        skill->UsingSkillButton[i]->SkillButton->SetActive(i < shown);
    }
    for (std::size_t i = 0; i < skill->EquipSkillSlot.size(); ++i) {
      // The info button's parent is switched, so that the whole cell disappears and not just the
      // button.
      if (engine::Widget* cell = skill->EquipSkillSlot[i].EquipSkillInfoButton->Parent())
        cell->SetActive(i < shown);
    }
  }
  // Inside a fight the stats follow without refilling HP and MP.
  gear_links::SetStatKeepingFight();
}

}  // namespace game
