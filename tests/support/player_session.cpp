/*
 * Takes a TestGame past the login screen by calling its backend client directly and filling Player
 * by hand. The cached "character" rows then decide which scene opens next, so the login has to
 * come before any scene load.
 */
#include "tests/support/player_session.h"

#include <stdexcept>
#include <string>

#include "platform/backend/typed_value.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/character_select.h"
#include "shell/game_setup.h"

namespace game::testing {

void LogInDirect(TestGame& t, std::string_view id, std::string_view password) {
  t.Game().MakeCurrent();
  backend::BackendClient& client = BackendLink::Client(t.Game());
  const backend::Reply login = client.CustomLogin(id, password, "");
  if (!login.success) throw std::runtime_error("login failed: " + login.Describe());
  const backend::Reply info = client.GetUserInfo();
  const std::string account = info.body["row"]["inDate"].get<std::string>();
  Player& player = Player::Ensure(t.Game());
  player.LoginuserIndate = account;
  player.PlayerName = account;
  player.UserData = client.GetPublicRows("character", account);
  // Each row with a readable "inDate" overwrites GameIndate, so with several rows the last one
  // wins; with none it keeps its earlier value.
  for (const auto& row : player.UserData.Rows()) {
    if (auto in_date = backend::ReadText(row, "inDate")) player.GameIndate = *in_date;
  }
}

void PassLoading(TestGame& t) {
  t.Game().MakeCurrent();
  t.Frames(1);
  t.AdvanceGame(3.1);
  t.Frames(2);
}

void ReachMainScene(TestGame& t, std::string_view id, std::string_view password) {
  LogInDirect(t, id, password);
  // An account without rows must create a character first; the finish click then leads into the
  // same loading wait as the other branch.
  if (Player::Instance().UserData.Rows().empty()) {
    t.LoadScene(kSelectCharacterScene);
    t.Frames(1);
    CharacterSelect& select = CharacterSelect::Instance();
    select.SelectRace(0);
    select.SelectSex(0);
    t.Click("Button_Finish");
  } else {
    t.LoadScene(kLoadingScene);
  }
  PassLoading(t);
}

}  // namespace game::testing
