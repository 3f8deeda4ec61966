/*
 * Posts three form fields, the player's name, a contact and a text, to the web form whose address
 * the settings give. The send button and both enchant logs end in PostText, where an empty address
 * stops the post. Awake has to run first, because it reads that address and builds the input field
 * that Send takes its text from.
 */
#include "shell/send_messages.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/engine/game.h"
#include "platform/engine/web_form.h"
#include "player/player.h"
#include "shell/game_settings.h"

namespace game {
namespace {

// A game without a GameSettings service gets a default-built one. It is static so that the
// returned reference stays valid after the call.
const GameSettings& Settings(const engine::Game& game) {
  static const GameSettings kDefaults;
  const GameSettings* settings = game.FindService<GameSettings>();
  return settings != nullptr ? *settings : kDefaults;
}

const TextCell* ItemName(int id) {
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(Key(id));
  return row != nullptr ? &row->DisplayName_KOR : nullptr;
}

}  // namespace

void SendMessages::Awake() {
  BASE_URL = Settings(GetGame()).feedback_form_url;
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "SendMessages");
  Story_field = &root.Add<engine::InputField>("Story_field");
  root.Add<engine::Button>("Bt_SendStory", "보내기").AddOnClick([this] { Send(); });
}

void SendMessages::Send() {
  Story = Story_field != nullptr ? Story_field->GetText() : std::string();
  Post();
}

void SendMessages::Post(std::string_view /*phone*/) { PostText(Story); }

void SendMessages::PostText(std::string_view text) const {
  if (BASE_URL.empty()) return;
  const GameSettings& settings = Settings(GetGame());
  const engine::FormFields fields = {{settings.feedback_field_player, Player::Instance().PlayerName},
                                     {settings.feedback_field_contact, googleEmail},
                                     {settings.feedback_field_text, std::string(text)}};
  GetGame().Service<engine::WebForm>().Post(BASE_URL, fields);
}

// Both names are looked up before the player's text builder is touched, so one unknown id posts
// nothing and leaves the builder as it was. Names A and B are written as "A -> B  성공".
void SendMessages::EnchantSuccLog(int NowID, int Suc_ID) {
  const TextCell* from = ItemName(NowID);
  const TextCell* to = ItemName(Suc_ID);
  if (from == nullptr || to == nullptr) return;
  Player& player = Player::Instance();
  player.StringRemove();
  player.StringWrite(*from);
  player.StringWrite(" -> ");
  player.StringWrite(*to);
  player.StringWrite("  성공");
  PostText(player.StringEnd_NoText());
}

void SendMessages::EnchantFailLog(int NowID) {
  const TextCell* name = ItemName(NowID);
  if (name == nullptr) return;
  Player& player = Player::Instance();
  player.StringRemove();
  player.StringWrite(*name);
  player.StringWrite("  실패");
  PostText(player.StringEnd_NoText());
}

}  // namespace game
