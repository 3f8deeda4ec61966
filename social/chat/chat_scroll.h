#pragma once
// The three chat line lists (public, guild, whisper). Every line is a new
// row of its container: a name label, a rich-text content label whose links
// are tappable, and, for another player's line, a button that opens the
// participant popup. ChatScroll::Instance().
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"
#include "social/chat/chat_item.h"

namespace game {

enum class ChatList { kPublic = 0, kGuild = 1, kWhisper = 2 };

// A line as shown: its two labels, their colour and who it came from.
struct ChatLine {
  std::string name;
  std::string contents;
  engine::Color color;
  ChatParticipant session;  // tappable when it is another player
};

inline constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1};
}

class ChatScroll : public engine::SceneSingleton<ChatScroll> {
 public:
  static constexpr std::string_view infoText = "<color=red>시스템</color>";
  static constexpr engine::Color infoTextColor = engine::Color::Red();
  static constexpr std::string_view CHAT_NICK = "[{}]";
  static constexpr std::string_view CHAT_NICK_guild = "[G][{}]";
  static constexpr engine::Color kPublicColor = Rgb(252, 167, 0);
  static constexpr engine::Color kGuildColor = Rgb(105, 167, 249);

  engine::Widget* publicContent = nullptr;
  engine::Widget* guildContent = nullptr;
  engine::Widget* whisperContent = nullptr;
  engine::Color whisperColor = Rgb(255, 120, 230);
  std::vector<ChatItem> publicChats;  // kept, never filled

  void PopulatePublicChat(ChatItem& item);
  void PopulateGuildChat(ChatItem& item);
  void PopulateWhisperChat(ChatItem& item);
  void PopulateAll(ChatItem& item);
  void PopulatePublicList();
  void RemoveAllPublicListViewItem();
  void RemoveAllGuildListViewItem();

  const std::vector<ChatLine>& Lines(ChatList list) const { return lines_[static_cast<std::size_t>(list)]; }

 private:
  void PopulateChat(int type, ChatItem& item);
  void AddLine(ChatList list, ChatLine line);
  engine::Widget* ContainerOf(ChatList list) const;
  void Clear(ChatList list);

  std::array<std::vector<ChatLine>, 3> lines_;
  int made_ = 0;
};

}  // namespace game
