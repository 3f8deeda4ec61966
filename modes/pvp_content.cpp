/*
 * Keeps each loadout as text in PlayerSpec and edits one of them as numbers in SelectSpec. A tab
 * copies the text into SelectSpec, a slot opens its list of traits, a trait fills the info panel,
 * Choose puts it into the slot, and Save turns the numbers back into text and stores them.
 * NowSpecNumber, the loadout being edited, and NowPickSpec, the one used for fighting, are
 * separate, so saving changes the arena's icons only when both name the same loadout.
 */
#include "modes/pvp_content.h"

#include <cstddef>
#include <span>
#include <string>

#include "core/text.h"
#include "data/cell.h"
#include "data/tables/pvp_spec_db.h"
#include "platform/engine/game.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using Prefs = EncryptedPlayerPrefs;

// One key for each loadout, built from "PVPSpec0" to "PVPSpec2".
std::string LocalKey(int i) { return SaveAndLoad::Key("PVPSpec" + std::to_string(i)); }

// The trait kinds each slot's list offers, in slot order.
constexpr std::string_view kSlotKinds[kLoadoutSlots] = {"무기", "방어구", "직업", "주특성",
                                                       "보조", "보조", "보조", "보조"};

}  // namespace

std::string PVPContent::SpecImage_noChoice(int slot) { return "UI/PVPSlot" + std::to_string(slot); }

std::string PVPContent::SlotSprite(int slot, std::string_view trait_id) {
  if (trait_id != "0") {
    if (const Pvpspecdb::Row* row = Pvpspecdb::Instance().Find_ID(trait_id)) return row->Imagesprite;
  }
  return SpecImage_noChoice(slot);
}

// Text that does not parse becomes a fresh loadout, so callers can index the slots without testing
// the result.
Loadout PVPContent::Read(const std::string& text) { return ReadLoadout(text).value_or(FreshLoadout()); }

Loadout PVPContent::PickedLoadout() const {
  return Read(PlayerSpec[static_cast<std::size_t>(NowPickSpec)]);
}

// Gives every loadout readable text before any widget or load can ask for it.
void PVPContent::Awake() {
  for (std::string& spec : PlayerSpec) spec = LoadoutText(FreshLoadout());
  NowPlayerSpec = FreshLoadout();
  BuildWidgets();
}

void PVPContent::BuildWidgets() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "PVPContent");
  SpecTotalPanel = &root.Add<engine::Panel>("PVPSpecTotalPanel");
  SpecTotalPanel->SetActive(false);
  engine::Panel& tabs = SpecTotalPanel->Add<engine::Panel>("PVPSpecTabs");
  for (int i = 0; i < kLoadouts; ++i) {
    tabs.Add<engine::Button>("Bt_PVPSpecTab" + std::to_string(i), UiText("Loadout") + " " + std::to_string(i + 1))
        .AddOnClick([this, i] { ButtonChangeSpecNum(i); });
  }
  engine::Panel& slots = SpecTotalPanel->Add<engine::Panel>("PVPSpecSlots");
  const auto& traits = Pvpspecdb::Instance().GetRowList();
  for (int i = 0; i < kLoadoutSlots; ++i) {
    const std::string n = std::to_string(i);
    auto& slot = slots.Add<engine::Button>("Bt_PVPSpecSlot" + n);
    slot.AddOnClick([this, i] { ChooseSpecPanel(i); });
    SpecImage[static_cast<std::size_t>(i)] = &slot.Add<engine::Image>("PVPSpecImage" + n);
    engine::Panel& list = SpecTotalPanel->Add<engine::Panel>("PVPSpecPanel" + n);
    list.SetActive(false);
    SpecPanel[static_cast<std::size_t>(i)] = &list;
    for (const Pvpspecdb::Row& row : traits) {
      // The last four slots share one kind, so a trait of that kind gets a button in four lists.
      if (row.type != kSlotKinds[i]) continue;
      const std::string id = row.ID;
      // The slot number goes in front of the id to tell those repeated buttons apart: id 12 in
      // slot 4 becomes "PVPTrait412".
      std::string name = "PVPTrait";
      name += n;
      name += id;
      // The handler keeps its own copy of the id, since Bt_Selectspec takes only a view and the
      // text must still exist when the button is pressed.
      list.Add<engine::Button>(std::move(name), row.Name).AddOnClick([this, id] { Bt_Selectspec(id); });
    }
  }
  info_panel = &SpecTotalPanel->Add<engine::Panel>("PVPSpecInfoPanel");
  info_panel->SetActive(false);
  info_image = &info_panel->Add<engine::Image>("PVPSpecInfoImage");
  info_name = &info_panel->Add<engine::Text>("PVPSpecInfoName");
  info_description = &info_panel->Add<engine::Text>("PVPSpecInfoText");
  // The arena panel's icons of the picked loadout, when the arena built them.
  for (int i = 0; i < kLoadoutSlots; ++i) {
    // Stays null when the arena has not built the icon; RefreshSpecUI tests for that.
    SpecUIImage[static_cast<std::size_t>(i)] = GetGame().Ui().Find<engine::Image>("PVPSpecUIImage" + std::to_string(i));
  }
  info_panel->Add<engine::Button>("Bt_PVPChooseSpec", UiText("Choose")).AddOnClick([this] { Bt_ChooseSpec(); });
  SpecTotalPanel->Add<engine::Button>("Bt_PVPSaveSpec", UiText("Save")).AddOnClick([this] { Bt_SaveSpec(); });
}

// Resets before loading, because the load changes nothing when the local store is empty and older
// loadouts would otherwise remain.
void PVPContent::InitSpec() {
  for (std::string& spec : PlayerSpec) spec = LoadoutText(FreshLoadout());
  LoadLocalSpec();
  RefreshSpecUI();
}

void PVPContent::LoadLocalSpec() {
  // Testing the first key is enough, as SaveLocalSpec writes all three together.
  if (!Prefs::HasKey(LocalKey(0))) return;
  for (int i = 0; i < kLoadouts; ++i) PlayerSpec[static_cast<std::size_t>(i)] = Prefs::GetString(LocalKey(i));
}

void PVPContent::SaveLocalSpec() {
  for (int i = 0; i < kLoadouts; ++i) Prefs::SetString(LocalKey(i), PlayerSpec[static_cast<std::size_t>(i)]);
}

// NowPlayerSpec is a parsed copy, so this has to run after a change to PlayerSpec or NowPickSpec
// for the copy and the icons to follow.
void PVPContent::RefreshSpecUI() {
  NowPlayerSpec = PickedLoadout();
  for (int i = 0; i < kLoadoutSlots; ++i) {
    if (engine::Image* icon = SpecUIImage[static_cast<std::size_t>(i)]) {
      icon->SetSprite(SlotSprite(i, NowPlayerSpec[static_cast<std::size_t>(i)]));
    }
  }
}

// Opens on the first loadout, whichever one is picked for fighting.
void PVPContent::Bt_openSpecPanel() {
  ButtonChangeSpecNum(0);
  RefreshSpecPanel();
  SpecTotalPanel->SetActive(true);
  info_panel->SetActive(false);
}

// Reloads SelectSpec from the stored text, so choices not yet saved are dropped when a tab is
// pressed, even the current one.
void PVPContent::ButtonChangeSpecNum(int num) {
  if (num < 0 || num >= kLoadouts) return;
  NowSpecNumber = num;
  const Loadout ids = Read(PlayerSpec[static_cast<std::size_t>(num)]);
  // An id that is not a number becomes 0, the empty slot.
  for (std::size_t i = 0; i < SelectSpec.size(); ++i) SelectSpec[i] = TryCellInt(ids[i]).value_or(0);
  for (engine::Panel* list : SpecPanel) list->SetActive(false);
  info_panel->SetActive(false);
  RefreshSpecPanel();
}

void PVPContent::RefreshSpecPanel() {
  for (int i = 0; i < kLoadoutSlots; ++i) {
    SpecImage[static_cast<std::size_t>(i)]->SetSprite(
        SlotSprite(i, std::to_string(SelectSpec[static_cast<std::size_t>(i)])));
  }
}

// Remembers which slot Bt_ChooseSpec will fill. All lists are closed first so that just one is
// open, and the info panel is closed because it described a trait from the previous list.
void PVPContent::ChooseSpecPanel(int num) {
  if (num < 0 || num >= kLoadoutSlots) return;
  nowSetSpecnum = num;
  for (engine::Panel* list : SpecPanel) list->SetActive(false);
  SpecPanel[static_cast<std::size_t>(num)]->SetActive(true);
  info_panel->SetActive(false);
}

// Only previews the trait: it is held in nowsetSpec, and no slot changes until Choose is pressed.
// An unknown id returns before anything is touched.
void PVPContent::Bt_Selectspec(std::string_view Specid) {
  const Pvpspecdb::Row* row = Pvpspecdb::Instance().Find_ID(Specid);
  if (row == nullptr) return;
  info_image->SetSprite(row->Imagesprite);
  info_name->SetText(row->Name);
  info_description->SetText(row->Info);
  nowsetSpec = TryCellInt(Specid).value_or(0);
  info_panel->SetActive(true);
}

// Its button sits in the info panel, which opens only after a trait was selected, so nowsetSpec is
// set by then. The change stays in SelectSpec until it is saved.
void PVPContent::Bt_ChooseSpec() {
  SelectSpec[static_cast<std::size_t>(nowSetSpecnum)] = nowsetSpec;
  RefreshSpecPanel();
}

void PVPContent::Bt_SaveSpec() {
  Loadout ids;
  for (int id : SelectSpec) ids.push_back(std::to_string(id));
  // Must come before SaveLocalSpec and RefreshSpecUI, since both read PlayerSpec.
  PlayerSpec[static_cast<std::size_t>(NowSpecNumber)] = LoadoutText(ids);
  UIManager::Toast(kSaved, true);
  SaveLocalSpec();
  RefreshSpecUI();
}

// The range test matters because PickedLoadout later indexes PlayerSpec with this number
// unchecked.
void PVPContent::Bt_NowpickSpec(int num) {
  if (num < 0 || num >= kLoadouts) return;
  NowPickSpec = num;
  RefreshSpecUI();
}

}  // namespace game
