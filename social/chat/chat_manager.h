#pragma once
// The chat's hub: starts the chat service (its texts, the event handlers on
// the push inbox), hands every chat event to its handler on the main thread,
// keeps the one-line ticker, builds the announcements other parts call, puts
// item and guild links into the input and follows taps on links.
// ChatManager::Instance().
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend/json.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "social/chat/chat_item.h"

namespace game {

class ChatManager : public engine::SceneSingleton<ChatManager> {
 public:
  static constexpr std::string_view kRepeatText = "도배하면 안돼요.";
  static constexpr std::string_view kIdleText = "챗 안해서 쫒아냅니다.";

  engine::Text* Alerttext = nullptr;     // the ticker
  engine::Widget* chatObject = nullptr;  // shown while in a public channel
  engine::Widget* chatpanel = nullptr;
  bool ChatJoind = false;
  bool ischaton = true;
  ChatItem chatItem;
  // The local player's account, for the remote flag of participants.
  std::string ownId;

  void OpenChat();
  void CloseChat();
  void Truevalue() { ischaton = true; }
  void Falsevalue() { ischaton = false; }

  void Itemlink(const std::string& itemid);
  void GuildAlert();
  void ItemAlert_Pet(int itemid, int boxid);
  void ItemAlert_Enchant(int itemid);
  void ItemAlert_EnchantFail(int itemid);
  void ItemAlert_Craft(int itemid);
  void Alert_GuildQuest(const std::string& guildquestID, int count);
  void AlertChat(const std::string& name, const std::string& text, engine::Color color);
  void ShowModal(const std::string& /*message*/) {}

  // clickabletext: a tap on a line's link.
  void ClickLink(const std::string& link);
  // itemchat.Bt_PressChat: a button showing an item or a monster.
  void PressItemChat(const std::string& type, int id);

  // One chat event as the service sends it (the push's "chat" value).
  void OnEvent(const backend::Json& event);
  // The coloured name of an item id for the markup, none when no row has it.
  static std::optional<std::string> ItemName(int id);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMessage(const backend::Json& event);
  void OnWhisper(const backend::Json& event);
  void Announce(const std::string& body);

  std::int64_t last_seq_ = 0;
  std::uint64_t listen_id_ = 0;
};

}  // namespace game
