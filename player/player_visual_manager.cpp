/*
 * Dresses the character: it moves gear between the bag and the worn slots, draws body, gear, hair,
 * beard and avatar, and turns worn sets and engravings into skill lists. EquipGears checks
 * everything first, then takes the piece from the bag and has RemoveGear_One and GearSelect make
 * the swap. PlayerGears holds what is worn; its AddGear and ResetGearIndex call back into
 * CheckSetItem, which fills SetitemSkillid and lets CheckSkill_type sort it by kind. Pictures and
 * texts are read back from PlayerGears, so they are redrawn after the slot has changed.
 */
#include "player/player_visual_manager.h"

#include <string>
#include <utility>

#include "data/cell.h"
#include "economy/items/shop_manager.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/slot_enchant_db.h"
#include "player/gear_links.h"
#include "player/equip_seams.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

EquipSeams& Seams() { return engine::Game::Current().Service<EquipSeams>(); }

const ITEMDB::Row& Item(int id) { return ITEMDB::Instance().Get_Id(Key(id)); }

int ItemInt(int id, TextCell ITEMDB::Row::*field) { return CellInt(Item(id), field); }

void SetSprite(engine::Image* image, std::string_view path) {
  if (image != nullptr) image->SetSprite(Seams().GetSprite(path));
}

void Show(engine::Widget* widget, bool shown) {
  if (widget != nullptr) widget->SetActive(shown);
}

// Kinds 0 to 2 are gear; a potion's second type names no slot, whatever its number.
bool IsGearKind(const ITEMDB::Row& item) {
  const auto kind = TryCellInt(item.ItemType);
  return kind && *kind >= 0 && *kind <= 2;
}

// The test for 0 comes first, so an empty slot is not looked up in the item table.
bool IsTwoHanded(int id) { return id != 0 && CellBool(Item(id), &ITEMDB::Row::ISTwoHand); }

// Whether one more piece of the item would need an entry of its own.
bool NeedsNewEntry(const Inventory& bag, int id) {
  // A piece that does not stack takes an entry every time; a stacking one does so only when the
  // bag holds none of it.
  return !CellBool(Item(id), &ITEMDB::Row::CanStack) || !bag.GetInvenContain(id);
}

void FullBagToast() { UIManager::Toast(Player::Localization("SystemMassage/가방칸포화"), false); }

}  // namespace

void PlayerVisualManager::Awake() {
  BuildWidgets();
  // The effect ids are known once the tables are; the main scene's start-up
  // calls this again, harmlessly.
  InitPlayerVisulalManager();
}

void PlayerVisualManager::BuildWidgets() {
  root_ = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "PlayerVisualManager");
  engine::Panel& character = root_->Add<engine::Panel>("PlayerCharacter");
  PlayerBody = &character.Add<engine::Image>("PlayerBody");
  Avarta_Body = &character.Add<engine::Image>("Avarta_Body");
  Avarta_Body->SetActive(false);
  PlayerStyleImage[0] = &character.Add<engine::Image>("PlayerHair");
  PlayerStyleImage[1] = &character.Add<engine::Image>("PlayerBeard");
  // The pictures an avatar replaces, which ShowAvarta switches as one group. Gear pictures are
  // handled apart from them, because the weapons stay visible.
  Avarta_Disables = {PlayerBody, PlayerStyleImage[0], PlayerStyleImage[1]};

  engine::Panel& window = root_->Add<engine::Panel>("EquipWindow");
  EquipWindow_Playerbody = &window.Add<engine::Image>("EquipWindow_Playerbody");
  Equipped_Avarta_Name = &window.Add<engine::Text>("Equipped_Avarta_Name");
  Equipped_Avarta_Info = &window.Add<engine::Text>("Equipped_Avarta_Info");
  for (int slot = 1; slot < kSlots; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    const std::string n = std::to_string(slot);
    PlayerGearImage[at] = &character.Add<engine::Image>("PlayerGearImage" + n);
    PlayerGearImage[at]->SetActive(false);

    engine::Panel& cell = window.Add<engine::Panel>("EquipSlot" + n);
    EquipSlot& slotCell = GearSlots[at];
    slotCell.Equipnum = slot;
    slotCell.ItemImage = &cell.Add<engine::Image>("EquipSlotImage" + n);
    slotCell.EnhanceText = &cell.Add<engine::Text>("EquipSlotEnhance" + n);
    slotCell.ItemEquipText = &cell.Add<engine::Text>("EquipSlotHint" + n);
    slotCell.EquipButton = &cell.Add<engine::Button>("EquipSlotButton" + n);
    // The index is captured by value, so each button keeps its own slot after the loop has moved
    // on.
    slotCell.EquipButton->AddOnClick([this, at] { GearSlots[at].RemoveItemSlot(); });
    slotCell.RemoveItem();

    PlayerEquippedGearText[at] = &window.Add<engine::Text>("PlayerEquippedGearText" + n);
    PlayerEquippedGearText[at]->SetActive(false);
  }
  // Only the two hand slots get this animator, so CheckEquipVisualGear may use it for those slots
  // alone.
  EnchantItemColorAni[1] = &character.Add<engine::Animator>("EnchantItemColorAni1");
  EnchantItemColorAni[2] = &character.Add<engine::Animator>("EnchantItemColorAni2");

  window.Add<engine::Button>("Bt_OpenSetShowPanel").AddOnClick([this] { OpenSetShowPanel(); });
  SetShowpanel = &root_->Add<engine::Panel>("SetShowpanel");
  SetShowText = &SetShowpanel->Add<engine::Text>("SetShowText");
  SetShowpanel->SetActive(false);
}

void PlayerVisualManager::InitPlayerVisulalManager() {
  // Cleared first, so a second call gives the same list instead of a doubled one. The ids of the
  // skill table serve as the candidate set ids: CheckSetItem looks for just these among the worn
  // set ids, so a set whose id is not listed here has no effect.
  SetIDS.clear();
  const MonItemSkillDB& skills = MonItemSkillDB::Instance();
  for (int k = 0; k < skills.NumRows(); ++k) {
    if (const MonItemSkillDB::Row* row = skills.Find_Num(Key(k))) {
      SetIDS.push_back(CellInt(*row, &MonItemSkillDB::Row::Id));
    }
  }
  isEquip.fill(false);
}

void PlayerVisualManager::ShowAllPlayerImage() {
  const Player& player = Player::Instance();
  const std::string body = "Race/" + std::to_string(player.Racenum) + "/" + std::to_string(player.SexNum);
  SetSprite(PlayerBody, body);
  SetSprite(EquipWindow_Playerbody, body);
  const PlayerGears& gears = PlayerGears::Instance();
  for (int slot = 1; slot < kSlots; ++slot) {
    isEquip[static_cast<std::size_t>(slot)] = gears.GetGearID(slot) != 0;
  }
  // The last picture (the gathering tool) is drawn by gathering itself.
  for (int slot = 1; slot < kSlots - 1; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    if (!isEquip[at]) continue;
    SetSprite(PlayerGearImage[at], Item(gears.GetGearID(slot)).EquipSprite);
  }
  PlayerStyle();
}

// ---- Equipping -------------------------------------------------------------------

bool PlayerVisualManager::EquipGears(int ItemID) {
  if (gear_links::IsFight() || gear_links::CantBattle()) {
    UIManager::Toast(kCantChange, false);
    return false;
  }
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(ItemID));
  if (item == nullptr || !IsGearKind(*item)) return false;
  const int index = CellInt(*item, &ITEMDB::Row::ItemSecondType);
  if (!PlayerGears::IsGearSlot(index)) return false;
  Inventory& bag = Inventory::Instance();
  const int held = bag.isCheckHaveItem_find(ItemID);
  if (held < 1) return false;

  // What comes back to the bag: the slot's piece and, by the two-handed rule,
  // the other hand's. It must fit once the new piece has left, or nothing
  // happens: a full bag never swallows a worn piece.
  PlayerGears& gears = PlayerGears::Instance();
  std::vector<int> returning;
  if (gears.GetGearID(index) != 0) returning.push_back(gears.GetGearID(index));
  if (index == PlayerGears::kSubWeapon && IsTwoHanded(gears.GetGearID(PlayerGears::kMainWeapon))) {
    returning.push_back(gears.GetGearID(PlayerGears::kMainWeapon));
  }
  if (index == PlayerGears::kMainWeapon && IsTwoHanded(ItemID) && gears.GetGearID(PlayerGears::kSubWeapon) != 0) {
    returning.push_back(gears.GetGearID(PlayerGears::kSubWeapon));
  }
  // The number of entries the bag would have after the swap. With 20 entries and a limit of 20,
  // equipping the last piece of an item leaves 19; one returning piece that needs an entry makes
  // 20 and fits, two make 21 and are refused.
  int entries = bag.GetInvenCount() - (held == 1 ? 1 : 0);
  for (int id : returning) {
    // When the same item comes back while the bag's last one leaves, the bag still reports holding
    // it at this point. Its entry will be gone by then, so a new one is counted.
    if (NeedsNewEntry(bag, id) || (held == 1 && id == ItemID)) ++entries;
  }
  if (!returning.empty() && entries > bag.MaxInventoryNum) {
    FullBagToast();
    return false;
  }

  // Taken out before the worn piece goes back, because RemoveGear_One refuses a piece that needs
  // an entry in a full bag.
  bag.removeSelectItem_Find(ItemID, 1);
  if (gears.GetGearID(index) != 0) RemoveGear_One(gears.GetGearID(index), index);
  GearSelect(index, ItemID);

  EquipSeams& seams = Seams();
  // Slots 3 to 10 sound as armour and 11 as a rune, which leaves 1, 2 and 12 for the weapon sound.
  if (index >= 3 && index <= 10) {
    seams.EquipIronArmorSound();
  } else if (index == 11) {
    seams.EquipIronRuneSound();
  } else {
    seams.EquipIronWeaponSound();
  }
  CheckEquipVisualGear(index);
  seams.RefreshBagWindow();
  // RemoveGear_One saves too, but before the new piece is worn; this save records the finished
  // change.
  gear_links::SaveInven();
  return true;
}

// Fills the slot without taking the item from the bag, which EquipGears has done by then. Worn
// pieces must leave before AddGear, because it overwrites the slot's id and returns nothing to the
// bag.
void PlayerVisualManager::GearSelect(int index, int ItemID) {
  PlayerGears& gears = PlayerGears::Instance();
  if (gears.GetGearID(index) != 0) RemoveGear_One(gears.GetGearID(index), index);
  // A two-handed main weapon and a sub weapon exclude each other both ways: a new sub weapon
  // pushes the main weapon out here, and a new two-handed weapon pushes the sub weapon out below.
  // A one-handed main weapon leaves the sub weapon worn.
  if (index == PlayerGears::kSubWeapon && IsTwoHanded(gears.GetGearID(PlayerGears::kMainWeapon))) {
    RemoveGear_One(gears.GetGearID(PlayerGears::kMainWeapon), PlayerGears::kMainWeapon);
  }
  if (index == PlayerGears::kMainWeapon && IsTwoHanded(ItemID) && gears.GetGearID(PlayerGears::kSubWeapon) != 0) {
    RemoveGear_One(gears.GetGearID(PlayerGears::kSubWeapon), PlayerGears::kSubWeapon);
  }
  gears.AddGear(index, ItemID);
  EquipSlot& cell = GearSlots[static_cast<std::size_t>(index)];
  cell.ItemID = ItemID;
  gear_links::SetStat();
  cell.AddEquipItem();
  CheckEquippGearText();
  PlayerStyle();
}

// Wears an item without the exchange that EquipGears makes: nothing leaves or enters the bag, the
// two-handed rule is not applied and no save is requested here. The slot comes from the item's
// row, and AddGear refuses one outside 1 to 12.
void PlayerVisualManager::EquipGears_Load(int ItemID) {
  if (ItemID == 0 || gear_links::IsFight() || gear_links::BattleState()) return;
  if (ITEMDB::Instance().Find_Id(Key(ItemID)) == nullptr) return;
  const int index = ItemInt(ItemID, &ITEMDB::Row::ItemSecondType);
  PlayerGears& gears = PlayerGears::Instance();
  if (!gears.AddGear(index, ItemID)) return;
  EquipSlot& cell = GearSlots[static_cast<std::size_t>(index)];
  cell.ItemID = ItemID;
  gear_links::SetStat();
  cell.AddEquipItem();
  CheckEquippGearText();
  PlayerStyle();
  CheckEquipVisualGear(index);
  Seams().RefreshBagWindow();
}

// ItemID must be the piece worn in slot ItemType, because the bag gains the id while the slot is
// cleared by its number. A refusal is not returned; it shows only in the slot still holding its
// id.
void PlayerVisualManager::RemoveGear_One(int ItemID, int ItemType) {
  if (!PlayerGears::IsGearSlot(ItemType) || ItemID == 0) return;
  Inventory& bag = Inventory::Instance();
  // A piece that cannot go back stays worn rather than vanish.
  if (bag.Inventoryfull() && NeedsNewEntry(bag, ItemID)) {
    FullBagToast();
    return;
  }
  Player& player = Player::Instance();
  // Without a main weapon the type goes back to the value a new Player starts with.
  if (ItemType == PlayerGears::kMainWeapon) player.WeaponType = "물리";
  bag.AddtoInventory_Lobby(ItemID, 1);
  // The slot is emptied before the picture and the texts are redone, because both are read from
  // it.
  PlayerGears::Instance().ResetGearIndex(ItemType);
  CheckEquipVisualGear(ItemType);
  GearSlots[static_cast<std::size_t>(ItemType)].RemoveItemSlot_noremove();
  gear_links::SetStat();
  CheckEquippGearText();
  PlayerStyle();
  gear_links::SaveInven();
}

// ---- Effects ------------------------------------------------------------------------

void PlayerVisualManager::CheckSetItem() {
  // Rebuilt from nothing on each call, so a removed piece takes its effects with it. Duplicates
  // are kept: a skill reached in two ways is listed twice.
  SetitemSkillid.clear();
  const PlayerGears* gears = PlayerGears::TryInstance();
  if (gears != nullptr) {
    const ITEMDB& items = ITEMDB::Instance();
    for (int set : SetIDS) {
      // In Gears_Set 0 stands for an empty slot or an item without a set, so it must not be
      // counted as a set of its own.
      if (set == 0) continue;
      int n = 0;
      for (int worn : gears->Gears_Set) n += worn == set ? 1 : 0;
      if (n == 0) continue;
      const ITEMDB::Row* tiers = items.Find_SetID(Key(set));
      if (tiers == nullptr) continue;
      using R = ITEMDB::Row;
      const std::pair<TextCell R::*, TextCell R::*> tierColumns[] = {
          {&R::Set3Count, &R::Set3Skill}, {&R::Set2Count, &R::Set2Skill}, {&R::Set1Count, &R::Set1Skill}};
      for (const auto& [count, skill] : tierColumns) {
        const int needed = CellInt(*tiers, count);
        // Each tier reached adds its skill, not just the highest one. With a first tier at 2
        // pieces and a second at 4, four worn pieces add both skills, the second tier's first, and
        // three add only the first tier's. A needed count of 0 marks an unused tier.
        if (needed != 0 && n >= needed) SetitemSkillid.push_back(CellInt(*tiers, skill));
      }
    }
  }
  // Slot engravings: both of a slot, first then second; an empty one (0) is skipped.
  const SlotEnchantDB& engravings = SlotEnchantDB::Instance();
  for (const gear_links::Engraving& slot : gear_links::Engravings()) {
    if (slot.E1 == 0) continue;
    for (int row : {slot.E1, slot.E2}) {
      if (row == 0) continue;
      SetitemSkillid.push_back(CellInt(engravings.Get_id(Key(row)), &SlotEnchantDB::Row::skillid));
    }
  }
  CheckSkill_type();
}

// Gives the member list that collects a skill kind, or null for a kind without one. The word must
// match exactly, and two words may share a list: 헬 파이어 joins AttackCrit, and 라그나로크 joins MAttack.
std::vector<int>* PlayerVisualManager::KindList(std::string_view kind) {
  const std::pair<std::string_view, std::vector<int>*> kinds[] = {
      {"Attack", &AttackSkillsID},     {"A_Buff", &AttackBuffSkillsID},  {"StatUp", &StatsSkillID},
      {"Def", &DefenseID},             {"AttackCrit", &AttackCritSkillsID}, {"헬 파이어", &AttackCritSkillsID},
      {"MAttack", &MagicAttackPlusID}, {"라그나로크", &MagicAttackPlusID}, {"염화검", &Weapon1},
      {"멸화-도", &Weapon2},           {"대자연의 지팡이", &Weapon3},     {"사신의 낫", &Weapon4},
      {"궁그닐", &Weapon5},            {"슬레이어", &Weapon7},            {"블리자드", &Weapon8},
      {"H.O.P.E", &Weapon9},           {"이그니시아", &Weapon10}};
  for (const auto& [word, list] : kinds) {
    if (word == kind) return list;
  }
  return nullptr;
}

void PlayerVisualManager::CheckSkill_type() {
  // Each list filled below has to be cleared here, or its ids would pile up with every change of
  // gear.
  for (std::vector<int>* list : {&UsingMagicSkillID, &AttackSkillsID, &AttackBuffSkillsID, &StatsSkillID, &DefenseID,
                                 &AttackCritSkillsID, &MagicAttackPlusID, &Weapon1, &Weapon2, &Weapon3, &Weapon4,
                                 &Weapon5, &Weapon7, &Weapon8, &Weapon9, &Weapon10}) {
    list->clear();
  }
  const MonItemSkillDB& skills = MonItemSkillDB::Instance();
  for (int id : SetitemSkillid) {
    const std::string& kind = skills.Get_Id(Key(id)).SkillType;
    // KindList does not know this kind, so it lands in UsingMagicSkillID alone. A kind known to
    // neither test enters no list but remains in SetitemSkillid.
    if (kind == "마법스킬사용") UsingMagicSkillID.push_back(id);
    if (std::vector<int>* list = KindList(kind)) list->push_back(id);
  }
}

// ---- Pictures and texts -------------------------------------------------------------

bool PlayerVisualManager::AvatarShown() const { return Avarta_Body != nullptr && Avarta_Body->ActiveSelf(); }

void PlayerVisualManager::CheckEquipVisualGear(int Gearnum) {
  if (!PlayerGears::IsGearSlot(Gearnum)) return;
  const auto at = static_cast<std::size_t>(Gearnum);
  engine::Image* picture = PlayerGearImage[at];
  if (picture == nullptr) return;
  const int id = PlayerGears::Instance().GetGearID(Gearnum);
  if (id != 0) {
    const bool hand = Gearnum == PlayerGears::kMainWeapon || Gearnum == PlayerGears::kSubWeapon;
    // Weapons are shown beside an avatar, other gear is not. The sprite and isEquip are still kept
    // current for hidden gear, ready for when the avatar comes off.
    if (hand || !AvatarShown()) picture->SetActive(true);
    isEquip[at] = true;
    SetSprite(picture, Item(id).EquipSprite);
    if (hand) {
      const int level = ItemInt(id, &ITEMDB::Row::Enhancement);
      // Levels up to 5 all give state 0, and from 6 on the state is the level itself: 5 gives 0, 7
      // gives 7.
      EnchantItemColorAni[at]->SetInteger("State", level > 5 ? level : 0);
    }
  } else {
    picture->SetActive(false);
    isEquip[at] = false;
    if (Gearnum == 4 && PlayerGearImage[5] != nullptr) {
      PlayerGearImage[5]->SetSprite(std::nullopt);
      PlayerGearImage[5]->SetActive(false);
    }
  }
}

// Number 0 means no hair or beard and hides the picture. A nonzero style is left alone while the
// avatar is shown, so changing gear does not bring the hair back. Hair 3 loads
// EquipItem/Hair/Hair3.
void PlayerVisualManager::PlayerStyle() {
  const Player& player = Player::Instance();
  const std::pair<int, std::string> styles[] = {
      {player.hairNum, "EquipItem/Hair/Hair" + std::to_string(player.hairNum)},
      {player.BeardNum, "EquipItem/Beard/" + std::to_string(player.BeardNum)}};
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Image* picture = PlayerStyleImage[i];
    if (picture == nullptr) continue;
    if (styles[i].first == 0) {
      picture->SetActive(false);
    } else if (!AvatarShown()) {
      picture->SetActive(true);
      SetSprite(picture, styles[i].second);
    }
  }
}

void PlayerVisualManager::CheckEquippGearText() {
  const PlayerGears& gears = PlayerGears::Instance();
  for (int slot = 1; slot < kSlots; ++slot) {
    engine::Text* line = PlayerEquippedGearText[static_cast<std::size_t>(slot)];
    if (line == nullptr) continue;
    const int id = gears.GetGearID(slot);
    if (id == 0) {
      line->SetActive(false);
      continue;
    }
    const ITEMDB::Row& item = Item(id);
    line->SetText(Inventory::ChangeItemNameColor(item.DisplayName_KOR, CellInt(item, &ITEMDB::Row::Rare)));
    line->SetActive(true);
  }
}

void PlayerVisualManager::EquipAvarta() { ShowAvarta(true); }
void PlayerVisualManager::EquipAvarta_Start() { ShowAvarta(false); }

// With save false a worn avatar is drawn but not saved, and id 0 stops after the texts and stats,
// leaving the pictures as they are.
void PlayerVisualManager::ShowAvarta(bool save) {
  const int id = PlayerGears::Instance().Avarta;
  // Looked up before id is tested for 0, so the table needs a row 0 as well; its name and
  // description fill the texts when no avatar is worn.
  const AvartaDB::Row& row = AvartaDB::Instance().Get_id(Key(id));
  if (Equipped_Avarta_Name != nullptr) {
    Equipped_Avarta_Name->SetText(Inventory::ChangeItemNameColor(row.name, CellInt(row, &AvartaDB::Row::rare)));
  }
  if (Equipped_Avarta_Info != nullptr) Equipped_Avarta_Info->SetText(row.description);
  // In a fight the stats follow without refilling HP and MP.
  gear_links::SetStatKeepingFight();
  if (id != 0) {
    for (engine::Widget* widget : Avarta_Disables) Show(widget, false);
    for (int slot = 3; slot < kSlots; ++slot) Show(PlayerGearImage[static_cast<std::size_t>(slot)], false);
    SetSprite(Avarta_Body, row.spriteimage);
    Show(Avarta_Body, true);
  } else {
    if (!save) return;
    for (engine::Widget* widget : Avarta_Disables) Show(widget, true);
    Show(Avarta_Body, false);
    const PlayerGears& gears = PlayerGears::Instance();
    for (int slot = 1; slot < kSlots; ++slot) {
      Show(PlayerGearImage[static_cast<std::size_t>(slot)], gears.GetGearID(slot) != 0);
    }
    // The first loop shows hair and beard whatever their number. This call hides those numbered 0
    // and, with Avarta_Body hidden by now, loads the sprites of the others.
    PlayerStyle();
  }
  if (save) gear_links::SaveAvarta();
}

void PlayerVisualManager::OpenSetShowPanel() {
  if (SetitemSkillid.empty()) {
    UIManager::Toast(kNoSetEffect, false);
    return;
  }
  Player& player = Player::Instance();
  const MonItemSkillDB& skills = MonItemSkillDB::Instance();
  // The builder belongs to the player and is shared, so earlier text must be removed before this
  // list is composed.
  player.StringRemove();
  for (std::size_t i = 0; i < SetitemSkillid.size(); ++i) {
    const MonItemSkillDB::Row& row = skills.Get_Id(Key(SetitemSkillid[i]));
    // Each entry already ends with a line break, so this one leaves a blank line between two
    // skills.
    if (i > 0) player.StringWrite("\n");
    player.StringWrite("<color=#ff9900>");
    player.StringWrite(row.SkilldisplayName);
    player.StringWrite("</color>\n");
    player.StringWrite("<color=#48FF00FF>");
    player.StringWrite(row.Description);
    player.StringWrite("</color>\n");
  }
  SetShowpanel->SetActive(true);
  player.StringEnd(*SetShowText);
}

void PlayerVisualManager::ShowPlayerGear(int gearnum) {
  const int id = PlayerGears::Instance().GetGearID(gearnum);
  ShopManager* shop = ShopManager::TryInstance();
  // An empty slot and a number outside the slots both give id 0, so neither opens the detail.
  if (id != 0 && shop != nullptr) shop->ShowPackInfo_Detail(id, 1);
}

}  // namespace game
