/*
 * Stores the worn gear as comma-separated text and puts it back on from that text. Start loads the
 * stored presets into quickstring and hands each to its Quickequipslot, which redraws its icons.
 * SelectToggle only sets quickslotnum; SaveQuickslot and LoadQuickSlot then act on that preset and
 * refuse a number out of range. The position of a part in the text is its gear slot number
 * throughout.
 */
#include "player/quickslotmanager.h"

#include "core/text.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/ui_manager.h"

namespace game {

void Quickequipslot::SelectToggle() const {
  if (Quickslotmanager* presets = Quickslotmanager::TryInstance()) presets->quickslotnum = num;
}

void Quickequipslot::Refresh() {
  itemids = core::SplitList(quickslotstring);
  // Everything is hidden first, so parts that are 0, unreadable or not drawable leave their slot
  // empty. With "0,1201,0" only slot 1 is shown again.
  for (std::size_t k = 1; k < itemroot.size(); ++k) {
    if (itemroot[k] != nullptr) itemroot[k]->SetActive(false);
  }
  if (quickslotstring.empty()) return;
  for (std::size_t k = 1; k < itemids.size() && k < itemslot.size(); ++k) {
    const std::string& part = itemids[k];
    if (part.empty() || part == "0") continue;
    const auto id = core::TryParseInt(part);
    if (!id) continue;
    if (DrawItemIcon(itemslot[k], *id, 1, 1) && itemroot[k] != nullptr) itemroot[k]->SetActive(true);
  }
}

std::string Quickslotmanager::KeyOf(int preset) {
  return Player::Instance().PlayerName + "quickequip" + std::to_string(preset);
}

std::string Quickslotmanager::PresetText() {
  const PlayerGears& gears = PlayerGears::Instance();
  // The leading 0 fills the unused slot 0, so that after splitting part k belongs to gear slot k.
  std::string text = "0";
  for (int k = 1; k < gears.GearCount(); ++k) {
    text += ',';
    text += std::to_string(gears.GetGearID(k));
  }
  return text;
}

void Quickslotmanager::GetQuickslotdata() {
  for (std::size_t n = 0; n < quickslots.size() && n < quickstring.size(); ++n) {
    const std::string key = KeyOf(static_cast<int>(n));
    if (!EncryptedPlayerPrefs::HasKey(key)) continue;
    quickstring[n] = EncryptedPlayerPrefs::GetString(key);
    quickslots[n]->quickslotstring = quickstring[n];
    quickslots[n]->Refresh();
  }
}

void Quickslotmanager::SaveQuickslot() {
  if (quickslotnum < 0 || static_cast<std::size_t>(quickslotnum) >= quickstring.size()) {
    UIManager::Toast(kChoosePreset, false);
    return;
  }
  const auto chosen = static_cast<std::size_t>(quickslotnum);
  quickstring[chosen] = PresetText();
  if (chosen < quickslots.size()) {
    quickslots[chosen]->quickslotstring = quickstring[chosen];
    quickslots[chosen]->Refresh();
  }
  // Every preset with text is written, not just the chosen one; empty ones are left unwritten, and
  // GetQuickslotdata passes over a preset without a key.
  for (std::size_t n = 0; n < quickstring.size(); ++n) {
    if (!quickstring[n].empty()) EncryptedPlayerPrefs::SetString(KeyOf(static_cast<int>(n)), quickstring[n]);
  }
}

void Quickslotmanager::LoadQuickSlot() {
  if (quickslotnum < 0 || static_cast<std::size_t>(quickslotnum) >= quickstring.size()) {
    UIManager::Toast(kChoosePreset, false);
    return;
  }
  const std::string& text = quickstring[static_cast<std::size_t>(quickslotnum)];
  if (text.empty()) {
    UIManager::Toast(kEmptyPreset, false);
    return;
  }
  const std::vector<std::string> parts = core::SplitList(text);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const int slot = static_cast<int>(k);
    const auto id = core::TryParseInt(parts[k]);
    if (!id) continue;
    PlayerGears& gears = PlayerGears::Instance();
    if (*id != 0) {
      if (*id == gears.GetGearID(slot)) continue;
      // An item no longer in the bag is passed over, and the slot keeps what it wears.
      if (Inventory::Instance().isCheckHaveItem_find(*id) > 0) PlayerVisualManager::Instance().EquipGears(*id);
      continue;
    }
    // A "0" takes off what the slot wears, for slots that have a cell.
    if (!PlayerGears::IsGearSlot(slot) || gears.GetGearID(slot) == 0) continue;
    EquipSlot& cell = PlayerVisualManager::Instance().GearSlots[k];
    // RemoveItemSlot takes no argument, so the worn id is put into the cell first.
    cell.ItemID = gears.GetGearID(slot);
    cell.RemoveItemSlot();
  }
}

}  // namespace game
