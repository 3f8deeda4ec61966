#pragma once
// What the player types in the chat: the public, guild and whisper inputs,
// the one send routine every message passes (size, item link, commands,
// whisper, channel), the slash commands, the word filter toggle, blocking and
// reporting. Feedback is a system line in the lists or the modal box.
// ChatScript::Instance().
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

class ChatScript : public engine::SceneSingleton<ChatScript>,
                   public engine::EveryFrame,
                   public engine::BackKeyListener {
 public:
  static constexpr std::string_view BlockFailMsg = "존재하지 않는 닉네임입니다.";
  static constexpr std::string_view BlockSuccessMsg = "{}님의 채팅을 차단합니다.";
  static constexpr std::string_view UnBlockFailMsg = "차단 목록에 존재하지 않는 닉네임입니다.";
  static constexpr std::string_view UnBlockSuccessMsg = "{}님을 차단해제합니다.";
  static constexpr std::string_view CmdErrMsg = "잘못된 명령어 입니다.";
  static constexpr std::string_view NullMsg = "대상을 입력해주세요.";
  static constexpr std::string_view WhisperNicknameNullMsg = "귓속말 대상을 입력해주세요.";
  static constexpr std::string_view MessageNullMsg = "메세지를 입력해주세요.";
  static constexpr std::string_view MessageLengthExceedMsg = "입력 제한 글자수를 초과하였습니다.";
  static constexpr std::string_view WhisperNicknameErrorMsg = "자기자신에게 귓속말을 할 수 없습니다.";
  static constexpr std::size_t maxLength = 500;

  engine::Widget* ChannelListpanel = nullptr;
  engine::Widget* ChatListPanel = nullptr;
  engine::Widget* guild_chat_alert_panel = nullptr;
  engine::Widget* guild_chat_panel = nullptr;
  engine::Widget* guild_chat_alert = nullptr;
  engine::Toggle* publicFilteringOn = nullptr;
  engine::Toggle* WhisperTab = nullptr;
  engine::Toggle* PublicTab = nullptr;
  engine::InputField* publicMessage = nullptr;
  engine::InputField* guildMessage = nullptr;
  engine::InputField* whisperNickname = nullptr;
  engine::InputField* whisperMessage = nullptr;
  int chatdropdown = 0;
  std::string mNickname;
  // Set once the chat service took the start-up calls (BackendStartState).
  bool BackendStartState = false;

  void PublicChat();
  void GuildChat();
  void WhisperChat();
  void GuildSystemChat(const std::string& text);
  void Chat(int type, const std::string& message);
  // An announcement: the routine without emptying what the player typed.
  void Chat_Alert(int type, const std::string& message);
  void Chat(int type, const std::string& message, const std::string& toNickname, bool IsWhisper);
  void SetWhisperTabOn(const std::string& nickname);
  void DropTopublic() { chatdropdown = 0; }
  void DropToGuild() { chatdropdown = 1; }
  void BlockUser(const std::string& nickname);
  void UnBlockUser(const std::string& nickname);
  void ReportUser(const std::string& nickname);
  void CmdError(const std::string& message);
  void ShowModal(std::string_view message);
  void ItemLink(const std::string& /*itemname*/) {}
  void LeaveChannel();

  static std::size_t GetStringByte(std::string_view message);
  static bool IsWhisperCmd(std::string_view word);
  static bool IsBlockCmd(std::string_view word);
  static bool IsUnblockCmd(std::string_view word);
  static bool IsReportCmd(std::string_view word);

  // Used by the channel events: the list panels, the guild panel, the filter and the tab.
  void ShowChatList(bool chat_list);
  void ShowGuildChat(bool shown);
  void RefreshGuildPanel();
  // The back key while the lines show: both channels are left. True when it did.
  bool LeaveOnBack();
  void ApplyFilterToggle();
  void SwitchToPublicTab();

 protected:
  void Start() override;
  // The guild input follows "guildStatus" while its panel shows.
  void Update() override { RefreshGuildPanel(); }
  bool NeedsUpdate() const override;
  // Without an overlay stack (the chat test scene); the main scene's stack asks LeaveOnBack.
  void OnBackKey() override;

 private:
  void Send(int type, const std::string& message, const std::string& toNickname, bool IsWhisper, bool typed);
  void Command(const std::string& message);
  void Feedback(const std::string& text);
};

}  // namespace game
