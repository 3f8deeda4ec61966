#pragma once
// What item actions ask of and tell the chat: whether chat is on (the item
// panel's link button), an item link, and the alerts of a pet, an enchant
// and a craft. The chat installs the real calls; the defaults say chat is
// off and send nothing.
#include <functional>
#include <string>

namespace game {

struct ChatHooks {
  // ChannelListScript.chatStatus.
  std::function<bool()> chatStatus = [] { return false; };
  // ChatManager.Itemlink(item id as decimal text).
  std::function<void(const std::string& item)> Itemlink = [](const std::string&) {};
  // ChatManager.ItemAlert_Pet / ItemAlert_Enchant / ItemAlert_Craft(item id).
  std::function<void(int item)> ItemAlert_Pet = [](int) {};
  std::function<void(int item)> ItemAlert_Enchant = [](int) {};
  std::function<void(int item)> ItemAlert_Craft = [](int) {};
};

}  // namespace game
