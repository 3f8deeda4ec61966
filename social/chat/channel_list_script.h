#pragma once
// Chat status and channels: reads whether chat is on, lists the public
// channels and the player's guild channel, joins one (and with it the guild
// channel), and handles the participant-list, join and leave events.
// ChannelListScript::Instance(); the channel list view is ChannelGridScroll.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// One channel, from the service's channel record.
struct ChannelNodeObject {
  std::uint8_t type = 0;  // 0 public, 1 guild
  std::string channel_uuid;
  std::string participants;  // "joined / max"
  int joinedUserCount = 0;
  int maxUserCount = 0;
  std::string host;
  std::uint16_t port = 0;
  std::string alias;

  static ChannelNodeObject FromRecord(const backend::Json& record, std::uint8_t type);
};

// The public channel list view: one row per channel, alias and "joined/max".
class ChannelGridScroll : public engine::SceneSingleton<ChannelGridScroll> {
 public:
  engine::Widget* content = nullptr;

  void PopulatePublic(const std::vector<ChannelNodeObject>& channelList);
  void RemoveAllListViewItem();
};

class ChannelListScript : public engine::SceneSingleton<ChannelListScript> {
 public:
  static constexpr std::string_view CHAT_INACTIVE = "채팅 서비스가 비활성화 상태입니다. 콘솔에서 활성화 시켜주세요.";
  static constexpr std::string_view kGuildStatusKey = "guildStatus";

  std::vector<ChannelNodeObject> channelList;
  std::optional<ChannelNodeObject> guildChannelNode;
  bool chatStatus = false;
  bool guildStatus = false;

  engine::Text* alert = nullptr;
  engine::Button* refresh = nullptr;
  engine::Widget* channelScrollView = nullptr;
  engine::Text* public_channel_alias = nullptr;
  engine::Text* guild_channel_alias = nullptr;

  void GetChatStatus();
  void GetChannelList(int type);
  void GetPublicChannelList();
  bool JoinChannel(const ChannelNodeObject& channelNode);
  void AutoJoin();
  void AlreadyFull();
  void showmodal(const std::string& message);

  // The participant-list, join and leave events of both channels.
  void OnChannelEvent(const backend::Json& event);
  // The player is out of the guild (the guild's leave push): out of its channel.
  void OnGuildLeft();

 protected:
  void Start() override;

 private:
  void ShowAlert(std::string_view text);
  void EmptyList();
  void OnLeave(bool guild, const backend::Json& event);
};

}  // namespace game
