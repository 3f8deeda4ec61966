/*
 * Runs crafting as a loop of selecting, gauging and settling. Selecting a recipe fills the panel,
 * the res arrays, crafttime and canCraft; starting relies on those values and plays the gauge,
 * whose clip end calls EndCraft. EndCraft checks the bag again, takes the materials, rolls for
 * success, saves and selects the recipe again so that the next round starts from fresh values.
 * CraftCount carries the rounds still wanted, and startingCraft tells a running craft from a
 * cancelled one.
 */
#include "economy/craft_system.h"

#include <algorithm>
#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/craft_db.h"
#include "economy/chat_hooks.h"
#include "economy/items/item_words.h"
#include "economy/items/shop_manager.h"
#include "economy/quest_progress_hooks.h"
#include "player/typed_count.h"
#include "economy/town/village_links.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr int kMaxCount = 9999;

using Column = TextCell CraftDB::Row::*;
// Pairs each material's ID column with its amount column; index i here is also the index into res,
// res_howmany and the row widgets.
constexpr std::array<std::pair<Column, Column>, CraftSystem::kMaterials> kMaterialColumns = {{
    {&CraftDB::Row::ResourceID_A, &CraftDB::Row::num_A},
    {&CraftDB::Row::ResourceID_B, &CraftDB::Row::num_B},
    {&CraftDB::Row::ResourceID_C, &CraftDB::Row::num_C},
    {&CraftDB::Row::ResourceID_D, &CraftDB::Row::num_D},
    {&CraftDB::Row::ResourceID_E, &CraftDB::Row::num_E},
    {&CraftDB::Row::ResourceID_F, &CraftDB::Row::num_F},
}};

const CraftDB::Row* Recipe(int id) { return id == 0 ? nullptr : CraftDB::Instance().Find_ID(Key(id)); }

// Clamped to 0..6 because the result bounds the loops over the six-element arrays; a cell of 8
// gives 6.
int MaterialCount(const CraftDB::Row& recipe) {
  return std::clamp(CellInt(recipe, &CraftDB::Row::ResourceCount), 0, CraftSystem::kMaterials);
}

void SetSprite(engine::Image* image, int id) {
  if (image == nullptr) return;
  const ITEMDB::Row* item = FindItem(id);
  image->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
}

void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

}  // namespace

void CraftInfoButton::CheckRecipe() {
  const CraftDB::Row* recipe = Recipe(CraftID);
  needRecipe = recipe != nullptr && CellBool(*recipe, &CraftDB::Row::NeedRecipe);
  if (Lock != nullptr) Lock->SetActive(needRecipe && !haveRecipe);
}

bool CraftSystem::GetRecipe(int CraftID) {
  const CraftDB::Row* recipe = Recipe(CraftID);
  if (recipe == nullptr || !CellBool(*recipe, &CraftDB::Row::NeedRecipe)) return false;
  std::vector<int>& known = Player::Instance().Recipes;
  if (std::find(known.begin(), known.end(), CraftID) != known.end()) return true;
  known.push_back(CraftID);
  return false;
}

bool CraftSystem::CheckRecipe(int CraftID) const {
  const CraftDB::Row* recipe = Recipe(CraftID);
  if (recipe == nullptr) return false;
  if (!CellBool(*recipe, &CraftDB::Row::NeedRecipe)) return true;
  const std::vector<int>& known = Player::Instance().Recipes;
  return std::find(known.begin(), known.end(), CraftID) != known.end();
}

void CraftSystem::CheckAllRecipe() {
  const std::vector<int>& known = Player::Instance().Recipes;
  for (CraftInfoButton& tile : RecipeRequiredCraftItem) {
    if (std::find(known.begin(), known.end(), tile.CraftID) != known.end()) tile.haveRecipe = true;
    tile.CheckRecipe();
  }
}

void CraftSystem::BindAnimator() {
  if (CraftAniamtor == nullptr) return;
  CraftAniamtor->DriveBy(*this);
  // The clip is one second long, so the speed of 1 / crafttime set in StartCraft makes it last
  // crafttime seconds.
  CraftAniamtor->AddClip("CraftGauge", 1.0, engine::ClipCue::OnBool("State", true), [this] { EndCraft(); });
}

// Craftingtime is a fraction taken off the recipe's time: 10 seconds with 0.25 gives 7.5. The
// floor of 0.5 seconds also keeps the division in StartCraft away from zero.
float CraftSystem::CheckCraftTime(float seconds) {
  crafttime = std::max(seconds * (1 - Player::Instance().Craftingtime), kShortestCraft);
  return crafttime;
}

void CraftSystem::SelectCraftItem_Bt(int CraftID) {
  const CraftDB::Row* recipe = Recipe(CraftID);
  if (recipe == nullptr) return;
  NowSelectItem = CraftID;
  // Every row is hidden first because isHaveResources shows only the rows the recipe uses;
  // otherwise a three-material recipe picked after a five-material one would keep two old rows.
  for (engine::Widget* row : ResourcesItemPanel) {
    if (row != nullptr) row->SetActive(false);
  }
  const int product = CellInt(*recipe, &CraftDB::Row::GiveItemID);
  SetSprite(ProductIcon, product);
  if (CraftNameText != nullptr) {
    const ITEMDB::Row* item = FindItem(product);
    const std::string name = item == nullptr ? std::string() : item->DisplayName_KOR;
    CraftNameText->SetText(Inventory::ChangeItemNameColor(name, item == nullptr ? 0 : ItemInt(*item, &ITEMDB::Row::Rare)) +
                           " x" + std::to_string(CellInt(*recipe, &CraftDB::Row::Max_ItemHowmany)));
  }
  const float t = CheckCraftTime(CellFloat(*recipe, &CraftDB::Row::craftingtime));
  if (CraftTimeText != nullptr) {
    CraftTimeText->SetText("제작 시간:" + core::FormatN1(0.8 * t) + "초\n제작 확률:" +
                           std::to_string(CellInt(*recipe, &CraftDB::Row::craftsuccpercent)) + "%");
  }
  if (NowPanel != nullptr) NowPanel->SetActive(true);
  if (ProductIcon != nullptr) ProductIcon->SetActive(true);
  // isHaveResources must stay on the left: it also draws the material rows and fills res, which a
  // short-circuit on an unlearned recipe would skip.
  canCraft = isHaveResources(CraftID) && CheckRecipe(CraftID);
  if (CanCraft_Text != nullptr) {
    CanCraft_Text->SetText(canCraft ? "제작 가능" : "제작 불가능");
    CanCraft_Text->SetColor(canCraft ? kGreen : engine::Color::Red());
  }
  InitConCraft();
}

// Checks the bag and redraws the material rows in one pass, so a call from EndCraft also refreshes
// the screen. The amount comes from the one bag slot that GetInvenIndexItem finds, and res is
// refilled for the given recipe.
bool CraftSystem::isHaveResources(int CraftID) {
  const CraftDB::Row* recipe = Recipe(CraftID);
  if (recipe == nullptr) return false;
  const Inventory& bag = Inventory::Instance();
  bool ok = true;
  const int n = MaterialCount(*recipe);
  for (std::size_t i = 0; i < kMaterials; ++i) {
    res[i] = CellInt(*recipe, kMaterialColumns[i].first);
    res_howmany[i] = CellInt(*recipe, kMaterialColumns[i].second);
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    if (ResourcesItemPanel[i] != nullptr) ResourcesItemPanel[i]->SetActive(true);
    SetSprite(ResourcesImage[i], res[i]);
    const int at = bag.GetInvenIndexItem(res[i]);
    NeedItemInvennum[i] = at;
    const int held = at < 0 ? 0 : bag.GetInvenStackIndexHowmany(at);
    const bool enough = at >= 0 && held >= res_howmany[i];
    ok = ok && enough;
    const ITEMDB::Row* item = FindItem(res[i]);
    const std::string name = item == nullptr ? std::string() : item->DisplayName_KOR;
    const int shown = !enough ? held : Inventory::IsStackable(res[i]) ? held : 1;
    if (ResourcesText[i] != nullptr) {
      ResourcesText[i]->SetText(name + " " + std::to_string(shown) + " / " + std::to_string(res_howmany[i]));
      ResourcesText[i]->SetColor(enough ? kGreen : engine::Color::Red());
    }
  }
  CheckCanCraft = ok;
  return ok;
}

void CraftSystem::StartCraft() {
  if (!DeviceGuardPasses() || Inventory::Instance().isInventoryFull()) return;
  if (Player::Instance().NowLocate != kTown) {
    UIManager::Toast("제작은 마을에서만 가능합니다.", false);
    return;
  }
  if (NowSelectItem == 0) return;
  if (!CheckRecipe(NowSelectItem)) {
    CraftAlertChat("레시피가 없습니다");
    return;
  }
  if (startingCraft) {
    // A press during a craft cancels it; nothing is taken.
    startingCraft = false;
    NowCraftNum = 0;
    if (CraftAniamtor != nullptr) CraftAniamtor->SetBool("State", false);
    EndRun();
    return;
  }
  if (!canCraft) {
    CraftAlertChat("재료가 부족합니다");
    return;
  }
  NowCraftNum = NowSelectItem;
  startingCraft = true;
  if (StartCraftBtText != nullptr) StartCraftBtText->SetText("취소");
  // Drops a repeat still waiting when the player presses the button within its 0.2 seconds; that
  // call would otherwise find startingCraft set and cancel the craft just started.
  CancelInvoke("StartCraft");
  if (SelectDisablePanel != nullptr) SelectDisablePanel->SetActive(true);
  if (CraftAniamtor != nullptr) {
    CraftAniamtor->SetSpeed(1.0 / crafttime);
    CraftAniamtor->SetBool("State", true);
  }
}

// Called at the end of the gauge clip. The flag test makes a clip that ends after a cancel or
// ClosePanel do nothing.
void CraftSystem::EndCraft() {
  if (!startingCraft) return;
  startingCraft = false;
  if (CraftAniamtor != nullptr) CraftAniamtor->SetBool("State", false);
  const CraftDB::Row* recipe = Recipe(NowCraftNum);
  if (recipe == nullptr) {
    EndRun();
    return;
  }
  engine::Random& random = GetGame().Service<engine::Random>();
  const int product = CellInt(*recipe, &CraftDB::Row::GiveItemID);
  const int least = CellInt(*recipe, &CraftDB::Row::Min_ItemHowmany);
  const int bound = CellInt(*recipe, &CraftDB::Row::Max_ItemHowmany);
  // Bounds that are equal or reversed give the minimum without a draw, so Range never gets an
  // empty span: 2 and 2 give 2.
  const int count = least >= bound ? least : random.Range(least, bound);
  const int roll = random.Range(0, 100);

  Inventory& bag = Inventory::Instance();
  // The bag or the selection may have changed while the gauge ran, so stock is checked again,
  // which also refills res for NowCraftNum, the recipe that the removal below uses.
  if (!isHaveResources(NowCraftNum)) {
    CraftAlertChat("재료가 부족합니다");
    InitConCraft();
    EndRun();
    return;
  }
  // A product that would not go in is refused before anything is taken.
  const ItemGrant made{product, count};
  if (!GrantFitsOrToast(bag, std::span<const ItemGrant>(&made, 1), GrantRule::Bag)) {
    EndRun();
    return;
  }
  // Materials go before the roll is looked at, so a failed craft costs them too.
  for (std::size_t i = 0; i < static_cast<std::size_t>(MaterialCount(*recipe)); ++i) {
    bag.removeSelectItem_Find(res[i], res_howmany[i]);
  }
  std::string message = "제작 실패..";
  if (roll <= CellInt(*recipe, &CraftDB::Row::craftsuccpercent)) {
    bag.AddtoInventory_Lobby(product, count);
    if (CellBool(*recipe, &CraftDB::Row::craftalert)) GetGame().Service<ChatHooks>().ItemAlert_Craft(product);
    GetGame().Service<QuestProgressHooks>().Quest_CraftCheck(product, count);
    message = "제작 완료!";
  }
  SaveBag();
  CraftAlertChat(message);
  // Recomputes canCraft, on which the next StartCraft relies, now that the bag has changed.
  SelectCraftItem_Bt(NowSelectItem);
  // A count of 3 runs three crafts: the first end schedules one and leaves 2, the second schedules
  // one and leaves 1, and the third finds 1 and stops.
  if (CraftCount != 1) {
    ConCraftStart();
  } else {
    CancelInvoke("StartCraft");
  }
  EndRun();
}

void CraftSystem::EndRun() {
  NowCraftNum = 0;
  if (StartCraftBtText != nullptr) StartCraftBtText->SetText("제작");
  if (SelectDisablePanel != nullptr) SelectDisablePanel->SetActive(false);
}

// Clearing startingCraft stops a running craft and cancelling StartCraft drops a waiting repeat. A
// craft stopped here costs nothing, since materials are taken only in EndCraft.
void CraftSystem::ClosePanel() {
  if (NowPanel != nullptr) NowPanel->SetActive(false);
  if (ProductIcon != nullptr) ProductIcon->SetActive(false);
  NowSelectItem = 0;
  canCraft = false;
  startingCraft = false;
  if (CraftAniamtor != nullptr) CraftAniamtor->SetBool("State", false);
  if (CanCraft_Text != nullptr) CanCraft_Text->SetText("");
  CancelInvoke("StartCraft");
  EndRun();
}

void CraftSystem::ShowItemToolTip() const {
  const CraftDB::Row* recipe = Recipe(NowSelectItem);
  if (recipe == nullptr) return;
  ShopManager::Instance().ShowPackInfo_Detail(CellInt(*recipe, &CraftDB::Row::GiveItemID),
                                              CellInt(*recipe, &CraftDB::Row::Max_ItemHowmany));
}

void CraftSystem::ChangeCount(float by) {
  CraftCount = std::max(CraftCount + by, 1.0F);
  ShowCount();
}

// Written without notifying, since the field's change handler is ChangeInputCount, which calls
// back here.
void CraftSystem::ShowCount() {
  if (InputCount != nullptr) InputCount->SetTextWithoutNotify(std::to_string(static_cast<int>(CraftCount)));
}

void CraftSystem::UpCount_Craft() { ChangeCount(1); }
void CraftSystem::DownCount_Craft() { ChangeCount(-1); }

void CraftSystem::PressConButtonUp() {
  isPressConButton = true;
  InvokeRepeating("ConbuttonUp", kHoldFirst, kHoldEvery, [this] { UpCount_Craft(); });
}

void CraftSystem::PressConButtonDown() {
  isPressConButton = true;
  InvokeRepeating("ConbuttonDown", kHoldFirst, kHoldEvery, [this] { DownCount_Craft(); });
}

void CraftSystem::ResetButtonTime() {
  isPressConButton = false;
  CancelInvoke("ConbuttonUp");
  CancelInvoke("ConbuttonDown");
}

// Text that ReadTypedCount does not accept leaves the count as it was, and ShowCount then puts the
// old number back in the field.
void CraftSystem::ChangeInputCount(const std::string& text) {
  if (const auto count = ReadTypedCount(text, kMaxCount)) CraftCount = static_cast<float>(*count);
  ShowCount();
}

void CraftSystem::CraftAlertChat(const std::string& text) {
  if (AlertText != nullptr) AlertText->SetText(text);
  Invoke("RemoveAlert", kAlertSeconds, [this] { RemoveAlert(); });
}

void CraftSystem::RemoveAlert() {
  if (AlertText != nullptr) AlertText->SetText("");
  CancelInvoke("RemoveAlert");
}

void CraftSystem::InitConCraft() {
  if (CraftConPanel != nullptr) CraftConPanel->SetActive(true);
  if (CraftCount <= 1) CraftCount = 1;
  ShowCount();
}

// Schedules before lowering the count, and never lowers it below 1, the value at which EndCraft
// stops repeating. The StartCraft it schedules runs all its checks again, so running out of
// materials ends the series.
void CraftSystem::ConCraftStart() {
  if (CraftCount > 0) Invoke("StartCraft", kRepeatDelay, [this] { StartCraft(); });
  if (CraftCount > 1) CraftCount -= 1;
  ShowCount();
}

}  // namespace game
