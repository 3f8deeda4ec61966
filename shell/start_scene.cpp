/*
 * Builds the login scene in code: the logo, the login card, the status text and the update notice,
 * then the objects that work on them. Widgets come first because the logo picker and
 * BackendLoginManager are handed pointers to them. The click and toggle handlers follow, since
 * they call the manager, and the layout is applied last, when the whole widget tree stands.
 */
#include "shell/start_scene.h"

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "player/player.h"
#include "shell/backend_login_manager.h"
#include "shell/game_settings.h"
#include "shell/localization_manage.h"
#include "shell/screen_layers.h"
#include "shell/start_scene_random_image.h"
#include "shell/version_check_system.h"

namespace game {

namespace {

// The logo on top, the login card under it, the server's state at the bottom;
// the update notice lies over the card.
constexpr engine::LayoutEntry kLayout[] = {
    engine::At("StartScene", {0, 0, 480, 800}),
    engine::At("LogoImage", {90, 56, 300, 180}),
    engine::At("LoginPanel", {40, 260, 400, 440}),
    engine::At("Title", {0, 0, 400, 44}, 20),
    engine::At("LoginTab", {0, 52, 196, 44}),
    engine::At("SignUpTab", {204, 52, 196, 44}),
    engine::At("IDInput", {0, 108, 400, 48}),
    engine::At("PWInput", {0, 164, 400, 48}),
    engine::At("CPWInput", {0, 220, 400, 48}),
    engine::At("NickNameInputObj", {0, 276, 400, 48}),
    engine::Fill("NNInput", 0, 0),
    engine::At("YesButton", {0, 332, 400, 52}, 18),
    engine::At("AutoID", {0, 392, 40, 40}),
    engine::At("AutoIDLabel", {44, 392, 152, 40}, 14),
    engine::At("AutoLogin", {204, 392, 40, 40}),
    engine::At("AutoLoginLabel", {248, 392, 152, 40}, 14),
    engine::At("State_Text", {40, 720, 400, 60}, 14),
    engine::Layered(engine::At("VersionPanel", {40, 300, 400, 220})),
    engine::At("UpdateText", {16, 16, 368, 110}, 15),
    engine::At("UpdateButton", {16, 150, 176, 52}),
    engine::At("QuitButton", {208, 150, 176, 52}),
};

}  // namespace

// Keeps no state of its own: the UI holds the widgets, the game holds the created objects, and the
// locals here are only references to them.
void StartScene::Build(engine::Game& game) {
  auto& root = game.Ui().AddRoot<engine::Panel>("StartScene");
  auto& logo = root.Add<engine::Image>("LogoImage");

  auto& login = root.Add<engine::Panel>("LoginPanel");
  auto& title = login.Add<engine::Text>("Title");
  auto& login_tab = login.Add<engine::Button>("LoginTab", "로그인");
  auto& signup_tab = login.Add<engine::Button>("SignUpTab", "회원 가입");
  auto& id_input = login.Add<engine::InputField>("IDInput");
  id_input.SetPlaceholder("아이디");
  auto& pw_input = login.Add<engine::InputField>("PWInput");
  pw_input.SetPlaceholder("비밀번호");
  pw_input.SetContentType(engine::ContentType::kPassword);
  auto& cpw_input = login.Add<engine::InputField>("CPWInput");
  cpw_input.SetPlaceholder("비밀번호 확인");
  cpw_input.SetContentType(engine::ContentType::kPassword);
  auto& nickname_obj = login.Add<engine::Panel>("NickNameInputObj");
  auto& nn_input = nickname_obj.Add<engine::InputField>("NNInput");
  nn_input.SetPlaceholder("닉네임");
  // The nickname row starts hidden. Its field sits inside this panel, so one SetActive on the
  // panel shows or hides the whole row.
  nickname_obj.SetActive(false);
  auto& yes = login.Add<engine::Button>("YesButton", "확인");
  auto& auto_id = login.Add<engine::Toggle>("AutoID");
  login.Add<engine::Text>("AutoIDLabel", "아이디 저장");
  auto& auto_login = login.Add<engine::Toggle>("AutoLogin");
  login.Add<engine::Text>("AutoLoginLabel", "자동 로그인");
  auto& status = root.Add<engine::Text>("State_Text");
  status.SetActive(false);

  auto& version_panel = root.Add<engine::Panel>("VersionPanel");
  auto& update_text = version_panel.Add<engine::Text>("UpdateText");
  auto& store_button = version_panel.Add<engine::Button>("UpdateButton", "업데이트");
  auto& quit_button = version_panel.Add<engine::Button>("QuitButton", "종료");
  // Hidden from the start; the manager gets the panel and its text below, so it can fill in and
  // show the notice.
  version_panel.SetActive(false);

  // The language flag first, so every text below starts in Korean.
  game.Create<LocalizationManage>("LocalizationManage");
  Player::Ensure(game);

  auto& image = game.Create<StartSceneRandomImage>("StartSceneRandomImage");
  // The picker reads these two in its Start and gives up there if either is missing, so they must
  // be set before that runs.
  image.LogoImage = &logo;
  image.LogoSprites = {"StartScene/Logo1", "StartScene/Logo2", "StartScene/Logo3"};

  game.Create<VersionCheckSystem>("VersionCheckSystem");

  auto& manager = game.Create<BackendLoginManager>("BackendLoginManager");
  manager.VersionPanel = &version_panel;
  manager.UpdateText = &update_text;
  manager.IDInput = &id_input;
  manager.PWInput = &pw_input;
  manager.CPWInput = &cpw_input;
  manager.NNInput = &nn_input;
  manager.Title = &title;
  // Takes the caption rather than the button, so the manager can change the wording, while the
  // click is wired separately below.
  manager.YesButton = &yes.Caption();
  manager.NickNameInputObj = &nickname_obj;
  manager.State_Text = &status;
  manager.AutoID = &auto_id;
  manager.AutoLogin = &auto_login;

  // The handlers keep a copy of this pointer after Build returns, so the manager has to live as
  // long as the widgets can be tapped.
  BackendLoginManager* m = &manager;
  // Copied here and again into the handler, so the button does not depend on this local. A later
  // change of the setting does not reach a scene already built.
  const std::string store_url = game.Service<GameSettings>().store_url;
  // Handlers are attached only after the manager's widget pointers are filled, so none can run
  // against a half-filled manager.
  yes.AddOnClick([m] { m->Bt_PressYesButton(); });
  login_tab.AddOnClick([m] { m->OpenLoginPanel(1); });
  signup_tab.AddOnClick([m] { m->OpenLoginPanel(2); });
  auto_id.AddOnValueChanged([m](bool) { m->ToggleAutoID(); });
  auto_login.AddOnValueChanged([m](bool) { m->ToggleAutoLogin(); });
  store_button.AddOnClick([m, store_url] { m->GoWWW(store_url); });
  quit_button.AddOnClick([m] { m->LeaveGame(); });
  // At 900 the notice lies above the login card, and of the shared layers only kToast at 1000 is
  // higher.
  version_panel.SetLayer(screen_layers::kModal);
  // Entries go by widget name, so renaming a widget above means renaming it in kLayout too.
  // Positions count from the parent: YesButton at y 332 inside LoginPanel at y 260 lands at 592 on
  // the screen.
  engine::ApplyLayout(root, kLayout);
}

}  // namespace game
