#pragma once
// The feedback form: posts the account's id, the contact and a text to an
// outside web form. The three fields go in a fixed order under the ids of
// the settings; the player's text is only ever a field value.
#include <string>
#include <string_view>

#include "platform/engine/button.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class SendMessages : public engine::SceneSingleton<SendMessages> {
 public:
  engine::InputField* Story_field = nullptr;
  std::string googleEmail;  // scene value
  std::string Story;
  std::string BASE_URL;     // from the settings when the form is created

  // The send button: the input's text, posted.
  void Send();
  void Post(std::string_view phone = {});
  void EnchantSuccLog(int NowID, int Suc_ID);
  void EnchantFailLog(int NowID);

 protected:
  void Awake() override;

 private:
  void PostText(std::string_view text) const;
};

}  // namespace game
