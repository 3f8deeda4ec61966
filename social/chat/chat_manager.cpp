/*
 * Routes chat events from the service to the views, and sends the game's own announcements out as
 * chat. Start learns the player's account, listens for pushes, polls for missed events and
 * installs the hooks that other game code calls; OnDestroy ends the listening and resets the
 * hooks. Pushes and polled events meet in OnEvent: messages and whispers are shaped into chatItem
 * for ChatScroll, except guild quest lines, which become toasts, and other types go to
 * ChannelListScript. Item and guild links are added to ChatScript's input, and tapped links open
 * the matching card.
 */
#include "social/chat/chat_manager.h"

#include <fmt/format.h>

#include "data/cell.h"
#include "data/tables/guild_quest_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "economy/chat_hooks.h"
#include "economy/items/shop_manager.h"
#include "economy/town/monster_book_manager.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/chat/channel_list_script.h"
#include "social/chat/chat_call.h"
#include "social/chat/chat_link_seam.h"
#include "social/chat/chat_markup.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"

namespace game {
namespace {

// Category and detail must both match. Other refusals are dropped by the callers without a line in
// the chat.
bool IsChatBan(const backend::Json& event) {
  const auto& error = event.value("error", backend::Json::object());
  return error.value("category", "") == "ChatBan" && error.value("detail", "") == "ChatBan";
}

std::string BanReason(const backend::Json& event) {
  return event.value("error", backend::Json::object()).value("reason", "");
}

// An id that the item table lacks shows as its key, so an announcement still names something.
std::string ColouredName(int id) {
  return ChatManager::ItemName(id).value_or(Key(id));
}

}  // namespace

std::optional<std::string> ChatManager::ItemName(int id) {
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(id));
  if (row == nullptr) return std::nullopt;
  return Inventory::ChangeItemNameColor(row->DisplayName_KOR, CellInt(*row, &ITEMDB::Row::Rare));
}

void ChatManager::Start() {
  engine::Game& game = GetGame();
  backend::BackendClient& client = BackendLink::Client(game);
  try {
    const backend::Reply me = client.GetUserInfo();
    // The account must be known before the first event is read, because FromJson marks a
    // participant remote by comparing ids. While ownId is empty, a sender with an id counts as
    // remote, even the player.
    if (me.success) ownId = me.body["row"].value("inDate", "");
    client.SetChatTexts(std::string(kRepeatText), std::string(kIdleText));
  } catch (const std::exception&) {
    // No chat without the service; the lists stay empty.
  }
  // Listening starts before the poll, so that nothing falls between the two; what both bring is
  // dropped by the sequence check in OnEvent.
  listen_id_ = game.Service<BackendLink>().pushes->Listen([this](const backend::Json& push) {
    if (push.contains("chat")) OnEvent(push["chat"]);
    if (push.value("guildEvent", "") == "leave") {
      if (auto* list = ChannelListScript::TryInstance()) list->OnGuildLeft();
    }
  });
  // What reached the account while no game listened (the service keeps it a while).
  const backend::Reply missed = AskChat([&] { return client.PollChat("0"); });
  if (missed.success) {
    for (const backend::Json& event : missed.body.value("events", backend::Json::array())) OnEvent(event);
  }
  ChatHooks& hooks = game.Service<ChatHooks>();
  hooks.chatStatus = [] {
    auto* list = ChannelListScript::TryInstance();
    return list != nullptr && list->chatStatus;
  };
  // The hooks look the manager up when they are called and hold no pointer to this one.
  hooks.Itemlink = [](const std::string& item) { ChatManager::Instance().Itemlink(item); };
  hooks.ItemAlert_Pet = [](int item) { ChatManager::Instance().ItemAlert_Pet(item, 0); };
  hooks.ItemAlert_Enchant = [](int item) { ChatManager::Instance().ItemAlert_Enchant(item); };
  hooks.ItemAlert_Craft = [](int item) { ChatManager::Instance().ItemAlert_Craft(item); };
}

void ChatManager::OnDestroy() {
  engine::Game& game = GetGame();
  if (listen_id_ != 0) game.Service<BackendLink>().pushes->Unlisten(listen_id_);
  // Fresh hooks replace the installed ones, which would otherwise go on asking for a manager that
  // is being destroyed.
  game.Service<ChatHooks>() = ChatHooks{};
}

void ChatManager::OnEvent(const backend::Json& event) {
  // A push and a poll may both bring an event: each is handled once.
  const std::int64_t seq = event.value("seq", std::int64_t{0});
  // Numbers must rise: after 7, another 7 or a late 5 is dropped and 8 passes. An event without a
  // number reads as 0, always passes and leaves the mark where it was.
  if (seq != 0 && seq <= last_seq_) return;
  if (seq != 0) last_seq_ = seq;
  const std::string type = event.value("type", "");
  if (type == "message") {
    OnMessage(event);
  } else if (type == "whisper") {
    OnWhisper(event);
  } else if (auto* list = ChannelListScript::TryInstance()) {
    list->OnChannelEvent(event);
  }
}

void ChatManager::OnMessage(const backend::Json& event) {
  const bool guild = event.value("kind", 0) == 1;
  const ChatParticipant from = ChatParticipant::FromJson(event.value("from", backend::Json::object()), ownId);
  if (!event.value("success", false)) {
    if (!IsChatBan(event)) return;
    // The ban reason appears as a system line under the info name. On the guild side it keeps the
    // sender; on the public side it carries the empty participant that marks local lines.
    chatItem = ChatItem(guild ? from : ChatParticipant{}, false, std::string(ChatScroll::infoText), BanReason(event),
                        true);
  } else {
    const std::string text = event.value("text", "");
    if (guild && text.find(kGuildQuestMarker) != std::string::npos) {
      std::string shown = text;
      // Every copy of the marker is cut out, searching from the start after each cut. The line
      // then goes to the lower toast and never enters the chat list.
      for (auto at = shown.find(kGuildQuestMarker); at != std::string::npos; at = shown.find(kGuildQuestMarker)) {
        shown.erase(at, kGuildQuestMarker.size());
      }
      UIManager::Instance().AlertChat_Sub(shown, true);
      return;
    }
    // A system line swaps the sender's nickname for the info name, but its text goes on with the
    // marker still in it.
    const bool system = text.find(kSystemMarker) != std::string::npos;
    chatItem = ChatItem(from, from.remote, system ? std::string(ChatScroll::infoText) : from.nickname, text, system);
  }
  if (auto* scroll = ChatScroll::TryInstance()) {
    if (guild) {
      scroll->PopulateGuildChat(chatItem);
    } else {
      scroll->PopulatePublicChat(chatItem);
    }
  }
}

void ChatManager::OnWhisper(const backend::Json& event) {
  if (!event.value("success", false)) {
    if (!IsChatBan(event)) return;
    chatItem = ChatItem({}, false, std::string(ChatScroll::infoText), BanReason(event), true);
  } else {
    const ChatParticipant from = ChatParticipant::FromJson(event.value("from", backend::Json::object()), ownId);
    // The service reports a whisper to its sender too. One from another player reads "From" and
    // the nickname; the player's own reads "To" and the receiver, with an empty participant.
    if (from.remote) {
      chatItem = ChatItem(from, true, true, fmt::format("From {}", from.nickname), event.value("text", ""), false);
    } else {
      chatItem = ChatItem({}, false, true, fmt::format("To {}", event.value("to", "")), event.value("text", ""), false);
    }
  }
  // A whisper belongs to neither channel, so it goes through PopulateAll instead of the public or
  // guild call.
  if (auto* scroll = ChatScroll::TryInstance()) scroll->PopulateAll(chatItem);
}

void ChatManager::OpenChat() {
  if (chatpanel != nullptr) chatpanel->SetActive(true);
}

void ChatManager::CloseChat() {
  if (chatpanel != nullptr) chatpanel->SetActive(false);
}

// Appends the item's link to what is already typed. A message holds one item link at most, so a
// second is refused with a toast; an unknown id changes nothing.
void ChatManager::Itemlink(const std::string& itemid) {
  if (Alerttext != nullptr) Alerttext->SetColor(engine::Color::White());
  ChatScript* script = ChatScript::TryInstance();
  if (script == nullptr || script->publicMessage == nullptr) return;
  const std::string& typed = script->publicMessage->GetText();
  if (typed.find(kItemTag) != std::string::npos) {
    UIManager::Toast("아이템링크는 1개만 가능합니다.", false);
    return;
  }
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(itemid);
  if (row == nullptr) return;
  script->publicMessage->SetText(typed + std::string(kItemTag) + row->DisplayName_KOR + ">");
}

// Works like Itemlink for the player's own guild, but opens the chat in the end, even when a
// second link was refused or no input exists.
void ChatManager::GuildAlert() {
  if (Alerttext != nullptr) Alerttext->SetColor(engine::Color::White());
  ChatScript* script = ChatScript::TryInstance();
  if (script != nullptr && script->publicMessage != nullptr) {
    const std::string& typed = script->publicMessage->GetText();
    if (typed.find(kGuildTag) != std::string::npos) {
      UIManager::Toast("길드링크는 1개만 가능합니다.", false);
    } else {
      script->publicMessage->SetText(typed + std::string(kGuildTag) + GetGame().Service<ChatLinkSeam>().MyGuildName() +
                                     ">");
    }
  }
  OpenChat();
}

// The shared path of the item announcements. It needs ChatScript for the player's nickname and for
// sending, so without one nothing is announced and chatItem keeps its old value.
void ChatManager::Announce(const std::string& body) {
  if (Alerttext != nullptr) Alerttext->SetColor(engine::Color::White());
  ChatScript* script = ChatScript::TryInstance();
  if (script == nullptr) return;
  const std::string text = AnnouncementText(script->mNickname, body);
  chatItem = ChatItem({}, false, std::string(ChatScroll::infoText), text, true);
  // What the player was typing stays in the input.
  script->Chat_Alert(0, text);
}

// The box is a plain link with its id as the target, while the item goes through ItemLinkText. The
// hook installed in Start passes 0 as the box.
void ChatManager::ItemAlert_Pet(int itemid, int boxid) {
  Announce(fmt::format("<link={}>{}</link>에서 {} 아이템을 획득", boxid, ColouredName(boxid),
                       ItemLinkText(itemid, ColouredName(itemid))));
}

void ChatManager::ItemAlert_Enchant(int itemid) {
  Announce(ItemLinkText(itemid, ColouredName(itemid)) + " 강화 성공!");
}

void ChatManager::ItemAlert_EnchantFail(int itemid) {
  Announce(ItemLinkText(itemid, ColouredName(itemid)) + " 강화에 실패 하였습니다.");
}

void ChatManager::ItemAlert_Craft(int itemid) {
  Announce(ItemLinkText(itemid, ColouredName(itemid)) + " 제작에 성공 하셨습니다.! 축하해주세요!");
}

// Goes out as guild chat with the progress and the quest's target count. An unknown quest or an
// absent ChatScript sends nothing.
void ChatManager::Alert_GuildQuest(const std::string& guildquestID, int count) {
  const GuildQuestDB::Row* row = GuildQuestDB::Instance().Find_ID(guildquestID);
  ChatScript* script = ChatScript::TryInstance();
  if (row == nullptr || script == nullptr) return;
  script->GuildSystemChat(GuildQuestText(row->NAME, count, row->Count, script->mNickname));
}

void ChatManager::AlertChat(const std::string& name, const std::string& text, engine::Color color) {
  if (Alerttext == nullptr) return;
  Alerttext->SetColor(color);
  Alerttext->SetText(TickerText(name, text));
}

// A guild link is tried first, then an item link. The chat closes after either, even if no shop is
// there to show the item; an unknown link leaves it open.
void ChatManager::ClickLink(const std::string& link) {
  if (auto guild = GuildOfLink(link)) {
    GetGame().Service<ChatLinkSeam>().ShowGuildInfo(*guild);
  } else if (auto item = ItemOfLink(link)) {
    if (auto* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Book(*item, 1);
  } else {
    return;  // a link of neither kind is not followed
  }
  CloseChat();
}

// The type is matched by its exact Korean word, item or monster; another word, or id 0, does
// nothing and leaves the chat open.
void ChatManager::PressItemChat(const std::string& type, int id) {
  if (id == 0) return;
  if (type == "아이템") {
    CloseChat();
    if (auto* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Book(id, 1);
  } else if (type == "몬스터") {
    CloseChat();
    const MonDB::Row* row = MonDB::Instance().Find_Id(Key(id));
    // A monster missing from the table still opens the book, with an empty sprite name.
    if (auto* book = MonsterBookManager::TryInstance()) book->ShowMonsterData(id, row == nullptr ? "" : row->MonSprite);
  }
}

}  // namespace game
