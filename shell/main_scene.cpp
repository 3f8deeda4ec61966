/*
 * Assembles the main scene in one pass: the player and the manager objects, then the save, cloud
 * and nickname widgets wired to their components, then the builders of the other areas. The
 * widgets made here sit under roots owned by the component that uses them, and that component
 * receives raw pointers to those it works with. Order matters at the end, where InitManager,
 * OverlayStack and MainSceneLayout follow the builders.
 */
#include "shell/main_scene.h"

#include "combat/combat_scene.h"
#include "economy/crafting/crafting_services.h"
#include "economy/item_services.h"
#include "economy/rewards/mailbox_builder.h"
#include "economy/rewards/notice_builder.h"
#include "social/players/players_builder.h"
#include "economy/town/village_builder.h"
#include "modes/arena/arena_screen.h"
#include "modes/modes_scene.h"
#include "modes/quest_builder.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/text.h"
#include "player/avatar_shop.h"
#include "player/bag_window_builder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/skill_scene.h"
#include "shell/backdrop.h"
#include "shell/backend_in_game.h"
#include "shell/change_nickname.h"
#include "shell/game_managers.h"
#include "shell/init_manager.h"
#include "shell/main_scene_layout.h"
#include "shell/overlay_stack.h"
#include "shell/save_and_load.h"
#include "shell/screen_layers.h"
#include "shell/shell_services.h"
#include "shell/ui_manager.h"
#include "social/chat/chat_panel.h"
#include "social/guild/guild_builder.h"

namespace game {

void MainScene::Build(engine::Game& game) {
  Player::Ensure(game);
  game.Create<UIManager>("UIManager");
  game.Create<Inventory>("Inventory");
  SaveAndLoad& save = game.Create<SaveAndLoad>("SaveAndLoad");
  game.Create<GameManagers>("GameManagers");
  game.Create<PlayerGears>("PlayerGears");
  game.Create<PlayerVisualManager>("PlayerVisualManager");
  game.Create<AvartaShop>("AvartaShop");

  BackendInGame& backend = game.Create<BackendInGame>("BackendInGame");
  engine::Panel& panel = game.Ui().AddRootOwnedBy<engine::Panel>(&backend, "BackendInGame");
  // While the service is being written the player waits: the panel covers
  // the whole screen above the overlays, so nothing under it takes a tap.
  backend.savepanel = &panel.Add<engine::Panel>("savepanel");
  backend.savepanel->SetScreenRect(engine::Rect{0, 0, 480, 800});
  backend.savepanel->SetLayer(screen_layers::kModal);
  backend.savepanel->SetLayered(true);
  AddBackdrop(*backend.savepanel, "SavePanelBackdrop", engine::Rect{0, 0, 480, 800}, kDimmed);
  auto& saving = backend.savepanel->Add<engine::Text>("SavePanelText", "서버에 저장하는 중입니다...");
  saving.SetRect(engine::Rect{40, 370, 400, 60});
  // Hidden from the start; left active, it would cover the whole scene. BackendInGame holds the
  // pointers to this panel and to InternetPanel, so it can show them without a lookup by name.
  backend.savepanel->SetActive(false);
  backend.InternetPanel = &panel.Add<engine::Panel>("InternetPanel");
  backend.InternetPanel->SetActive(false);
  engine::Panel& cloud = panel.Add<engine::Panel>("CloudPanel");
  backend.SaveNumText = &cloud.Add<engine::Text>("SaveNumText");
  backend.SaveDateText = &cloud.Add<engine::Text>("SaveDateText");
  // The click handlers keep a raw pointer, so these buttons must not outlive the component. Their
  // root is owned by that same object, which ties the two together.
  BackendInGame* row = &backend;
  cloud.Add<engine::Button>("Bt_SaveToCloud", "클라우드 저장").AddOnClick([row] { row->SaveToCloud(); });
  cloud.Add<engine::Button>("Bt_LoadCloud", "클라우드 불러오기").AddOnClick([row] { row->LoadCloud(); });
  cloud.Add<engine::Button>("Bt_Logout", "로그아웃").AddOnClick([row] { row->Logout(); });
  // The local save goes to SaveAndLoad, while the three buttons above call BackendInGame; they
  // share just the panel.
  SaveAndLoad* local = &save;
  cloud.Add<engine::Button>("Bt_LocalSave", "로컬 저장").AddOnClick([local] { local->SaveOther(); });

  changeNIckname& form = game.Create<changeNIckname>("changeNIckname");
  engine::Panel& nickname = game.Ui().AddRootOwnedBy<engine::Panel>(&form, "changeNIckname");
  // input and alert are set before the button is added, so no click can reach ChangeNIckname while
  // either is still unset.
  form.input = &nickname.Add<engine::InputField>("NicknameChangeInput");
  form.alert = &nickname.Add<engine::Text>("NicknameChangeAlert");
  changeNIckname* self = &form;
  nickname.Add<engine::Button>("Bt_ChangeNickname", "변경").AddOnClick([self] { self->ChangeNIckname(); });

  AddShellServices(game);

  CombatScene::Build(game);
  ModesScene::Build(game);
  ArenaScene::Build(game);
  SkillScene::Build(game);

  BuildBagWindow(game);
  BuildItemServices(game);
  BuildQuests(game);
  BuildVillage(game);
  BuildCraftingServices(game);
  BuildMailbox(game);
  BuildNoticeBoards(game);
  BuildPlayerPanels(game);
  BuildGuild(game);
  BuildChatPanel(game);

  // Last: its creation-time steps run after every other object's Awake.
  game.Create<InitManager>("InitManager");
  game.Create<OverlayStack>("OverlayStack");
  // Created after the builders because its Awake looks widgets up by name. A root added below this
  // line would miss that pass and stay unplaced until Start repeats it.
  game.Create<MainSceneLayout>("MainSceneLayout");
}

}  // namespace game
