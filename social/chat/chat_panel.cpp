#include "social/chat/chat_panel.h"

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"
#include "shell/backdrop.h"
#include "social/chat/channel_list_script.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_participants_scroll.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"
#include "social/chat/participants_modal.h"

namespace game {
namespace {

using engine::Rect;

template <class T>
T& Put(engine::Widget& parent, const char* name, Rect rect) {
  T& widget = parent.Add<T>(name);
  widget.SetRect(rect);
  return widget;
}

engine::Button& ButtonAt(engine::Widget& parent, const char* name, const char* caption, Rect rect) {
  auto& button = parent.Add<engine::Button>(name, caption);
  button.SetRect(rect);
  return button;
}

engine::Toggle& ReasonToggle(engine::Widget& parent, const char* name, const char* label, Rect rect) {
  auto& toggle = Put<engine::Toggle>(parent, name, rect);
  toggle.Add<engine::Text>("Label", label).SetRect(Rect{rect.x + 32, rect.y, rect.width - 32, rect.height});
  return toggle;
}

}  // namespace

engine::Widget& BuildChatPanel(engine::Game& game, engine::Widget& parent, bool hidden) {
  auto& root = Put<engine::Panel>(parent, std::string(kChatPanel).c_str(), Rect{0, 0, 480, 800});
  AddBackdrop(root, "ChatBackdrop", Rect{0, 0, 480, 800}, kBoxColor);

  auto& manager = game.Create<ChatManager>("ChatManager");
  auto& scroll = game.Create<ChatScroll>("ChatScroll");
  auto& participants = game.Create<ChatParticipantsScroll>("ChatParticipantsScroll");
  auto& script = game.Create<ChatScript>("ChatScript");
  auto& modal = game.Create<ParticipantsModal>("ParticipantsModal");
  auto& grid = game.Create<ChannelGridScroll>("ChannelGridScroll");
  auto& channels = game.Create<ChannelListScript>("ChannelListScript");

  manager.chatpanel = &root;
  manager.Alerttext = &Put<engine::Text>(root, "ChatTicker", Rect{16, 16, 448, 28});
  ButtonAt(root, "ChatClose", "닫기", Rect{392, 52, 72, 40}).AddOnClick([&manager] { manager.CloseChat(); });

  // The channel list, shown until a public channel is joined.
  auto& list_panel = Put<engine::Panel>(root, "ChannelListPanel", Rect{0, 100, 480, 700});
  channels.alert = &Put<engine::Text>(list_panel, "ChatAlert", Rect{16, 110, 448, 60});
  channels.refresh = &ButtonAt(list_panel, "ChatRefresh", "새로고침", Rect{344, 180, 120, 44});
  channels.refresh->AddOnClick([&channels] { channels.GetPublicChannelList(); });
  auto& grid_view = Put<engine::Panel>(list_panel, "ChannelGrid", Rect{16, 236, 448, 540});
  channels.channelScrollView = &grid_view;
  grid.content = &grid_view;
  script.ChannelListpanel = &list_panel;

  // The line lists with their inputs.
  auto& chat_list = Put<engine::Panel>(root, "ChatListPanel", Rect{0, 100, 480, 700});
  manager.chatObject = &chat_list;
  script.ChatListPanel = &chat_list;
  channels.public_channel_alias = &Put<engine::Text>(chat_list, "PublicChannelAlias", Rect{16, 104, 200, 28});
  channels.guild_channel_alias = &Put<engine::Text>(chat_list, "GuildChannelAlias", Rect{224, 104, 160, 28});
  script.PublicTab = &Put<engine::Toggle>(chat_list, "PublicTab", Rect{16, 140, 140, 40});
  script.WhisperTab = &Put<engine::Toggle>(chat_list, "WhisperTab", Rect{164, 140, 140, 40});
  script.publicFilteringOn = &Put<engine::Toggle>(chat_list, "FilterToggle", Rect{312, 140, 152, 40});
  scroll.publicContent = &Put<engine::Panel>(chat_list, "PublicLines", Rect{16, 188, 448, 360});
  scroll.whisperContent = &Put<engine::Panel>(chat_list, "WhisperLines", Rect{16, 188, 448, 360});
  scroll.whisperContent->SetActive(false);
  scroll.guildContent = &Put<engine::Panel>(chat_list, "GuildLines", Rect{16, 188, 448, 360});
  scroll.guildContent->SetActive(false);
  participants.publicContent = &Put<engine::Panel>(chat_list, "PublicParticipants", Rect{16, 556, 448, 60});
  participants.guildContent = &Put<engine::Panel>(chat_list, "GuildParticipants", Rect{16, 556, 448, 60});
  participants.guildContent->SetActive(false);
  script.publicMessage = &Put<engine::InputField>(chat_list, "PublicMessage", Rect{16, 624, 340, 44});
  ButtonAt(chat_list, "PublicSend", "전송", Rect{364, 624, 100, 44}).AddOnClick([&script] { script.PublicChat(); });
  script.whisperNickname = &Put<engine::InputField>(chat_list, "WhisperNickname", Rect{16, 676, 120, 44});
  script.whisperMessage = &Put<engine::InputField>(chat_list, "WhisperMessage", Rect{144, 676, 212, 44});
  ButtonAt(chat_list, "WhisperSend", "귓속말", Rect{364, 676, 100, 44}).AddOnClick([&script] { script.WhisperChat(); });
  ButtonAt(chat_list, "ChatLeave", "나가기", Rect{16, 736, 120, 44}).AddOnClick([&script] { script.LeaveChannel(); });
  chat_list.SetActive(false);

  // The popup of a tapped line and the report panel, over the lists.
  auto& popup = Put<engine::Panel>(root, "ParticipantPopup", Rect{140, 300, 200, 232});
  popup.SetLayered(true);
  AddBackdrop(popup, "ParticipantPopupBox", Rect{140, 300, 200, 232}, kBoxColor);
  ButtonAt(popup, "PopupWhisper", "귓속말", Rect{150, 310, 180, 44}).AddOnClick([&modal] { modal.OnWhisper(); });
  ButtonAt(popup, "PopupInfo", "정보", Rect{150, 364, 180, 44}).AddOnClick([&modal] { modal.OnShowInfo(); });
  auto& block = ButtonAt(popup, "PopupBlock", "차단", Rect{150, 418, 180, 44});
  block.AddOnClick([&modal] { modal.OnBlock(); });
  modal.blockText = &block.Caption();
  ButtonAt(popup, "PopupReport", "신고", Rect{150, 472, 180, 44}).AddOnClick([&modal] { modal.OnReport(); });
  popup.SetActive(false);
  modal.UserPanel = &popup;

  auto& report = Put<engine::Panel>(root, "ReportPanel", Rect{40, 200, 400, 400});
  report.SetLayered(true);
  AddBackdrop(report, "ReportBox", Rect{40, 200, 400, 400}, kBoxColor);
  modal.ReportNickname = &Put<engine::Text>(report, "ReportNickname", Rect{56, 212, 368, 32});
  modal.toggles = {&ReasonToggle(report, "ReasonAbuse", "욕설", Rect{56, 252, 180, 36}),
                   &ReasonToggle(report, "ReasonFlood", "도배", Rect{244, 252, 180, 36}),
                   &ReasonToggle(report, "ReasonOther", "기타", Rect{56, 296, 180, 36})};
  modal.toggles.back()->SetIsOnWithoutNotify(true);
  modal.reportDetails = &Put<engine::InputField>(report, "ReportDetails", Rect{56, 340, 368, 160});
  ButtonAt(report, "ReportSend", "신고", Rect{56, 532, 176, 52}).AddOnClick([&modal] { modal.ReportUser(); });
  ButtonAt(report, "ReportCancel", "취소", Rect{248, 532, 176, 52}).AddOnClick([&modal] { modal.CloseReportPanel(); });
  report.SetActive(false);
  modal.ReportPanel = &report;

  root.SetActive(!hidden);
  return root;
}

}  // namespace game
