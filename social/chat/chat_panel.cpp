/*
 * Builds the chat's objects and widget tree, and places the widgets from tables of named
 * rectangles. BuildChatPanel creates the components, hangs widgets under one root and stores
 * pointers to them in the components' public fields; the click handlers then call back into those
 * components. BindTabs ties the three tabs to the lists, inputs and participant rows they show.
 * LayOutChatPanel places the fixed widgets by name, while LayOutChatRows does the same for rows
 * that come and go, so a widget's name must agree with its table entry.
 */
#include "social/chat/chat_panel.h"

#include <array>
#include <span>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"
#include "platform/engine/widget_tree.h"
#include "shell/backdrop.h"
#include "shell/ui_text.h"
#include "social/chat/channel_list_script.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_participants_scroll.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"
#include "social/chat/participants_modal.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

engine::Button& AddButton(engine::Widget& parent, const char* name, std::string caption) {
  return parent.Add<engine::Button>(name, std::move(caption));
}

// The label is a child with a name of its own, so one table entry can place it in several toggles:
// "TabLabel" at {28, 0, 76, 36} serves all three tabs.
engine::Toggle& AddToggle(engine::Widget& parent, const std::string& name, const std::string& label,
                          const std::string& label_name) {
  auto& toggle = parent.Add<engine::Toggle>(name);
  toggle.Add<engine::Text>(label_name, label);
  return toggle;
}

// The tabs show one line list at a time; the guild tab also its input.
void BindTabs(ChatScript& script, ChatScroll& scroll, ChatParticipantsScroll& participants, engine::Toggle& guild_tab,
              engine::Widget& public_input) {
  struct Tab {
    engine::Toggle* toggle;
    engine::Widget* lines;
  };
  const std::array<Tab, 3> tabs{{{script.PublicTab, scroll.publicContent},
                                 {&guild_tab, scroll.guildContent},
                                 {script.WhisperTab, scroll.whisperContent}}};
  for (const Tab& tab : tabs) {
    // Each handler holds its own copy of the array, which would otherwise be gone once BindTabs
    // returns. The components and the input row are held by reference and have to outlive the
    // toggles.
    tab.toggle->AddOnValueChanged([tabs, tab, &script, &participants, &public_input](bool on) {
      if (!on) return;
      for (const Tab& other : tabs) {
        // Without notice, so that clearing the other tabs does not run their handlers in the
        // middle of this one.
        if (other.toggle != tab.toggle) other.toggle->SetIsOnWithoutNotify(false);
        other.lines->SetActive(other.toggle == tab.toggle);
      }
      // Index 1 is the guild tab. The whisper tab counts as not guild and so keeps the public
      // input and the public participants in view.
      const bool guild = tab.lines == tabs[1].lines;
      public_input.SetActive(!guild);
      participants.publicContent->SetActive(!guild);
      participants.guildContent->SetActive(guild);
      script.guild_chat_alert_panel->SetActive(guild);
      // Has to follow the SetActive of the guild row, because RefreshGuildPanel returns at once
      // while that row is hidden.
      script.RefreshGuildPanel();
    });
  }
  // This runs no handler, so the visibility that fits the public tab is set by hand in
  // BuildChatPanel.
  script.PublicTab->SetIsOnWithoutNotify(true);
}

constexpr float kLineHeight = 40;
constexpr float kNameWidth = 112;
constexpr float kListWidth = 448;

constexpr engine::LayoutEntry kPanel[] = {
    At("ChatTicker", {8, 4, 368, 28}, 13),
    At("ChatClose", {384, 0, 80, 34}, 14),
    // The channel list, until a public channel is joined.
    Layered(At("ChannelListPanel", {0, 40, 464, 608})),
    At("ChatAlert", {8, 8, 448, 56}, 14),
    At("ChatRefresh", {336, 68, 120, 40}, 14),
    engine::List("ChannelGrid", {8, 116, kListWidth, 484}, 52),
    // The lines with their tabs and inputs.
    Layered(At("ChatListPanel", {0, 40, 464, 608})),
    At("PublicTab", {8, 0, 104, 36}),
    At("GuildTab", {116, 0, 104, 36}),
    At("WhisperTab", {224, 0, 104, 36}),
    At("FilterToggle", {332, 0, 124, 36}),
    At("TabLabel", {28, 0, 76, 36}, 14),
    At("FilterLabel", {28, 0, 96, 36}, 14),
    At("PublicChannelAlias", {8, 40, 220, 24}, 13),
    At("GuildChannelAlias", {236, 40, 220, 24}, 13),
    Layered(At("PublicLines", {8, 68, kListWidth, 296})),
    Layered(At("GuildLines", {8, 68, kListWidth, 296})),
    Layered(At("WhisperLines", {8, 68, kListWidth, 296})),
    Layered(At("PublicParticipants", {8, 368, kListWidth, 56})),
    Layered(At("GuildParticipants", {8, 368, kListWidth, 56})),
    At("PublicInputRow", {0, 428, 464, 48}),
    Layered(At("GuildChatAlertPanel", {0, 428, 464, 48})),
    Layered(At("GuildChatPanel", {0, 0, 464, 48})),
    Layered(At("GuildChatAlert", {8, 0, 448, 44}, 14)),
    At("PublicMessage", {8, 0, 340, 44}, 15),
    At("PublicSend", {352, 0, 104, 44}, 15),
    At("GuildMessage", {8, 0, 340, 44}, 15),
    At("GuildSend", {352, 0, 104, 44}, 15),
    At("WhisperNickname", {8, 480, 116, 44}, 15),
    At("WhisperMessage", {128, 480, 220, 44}, 15),
    At("WhisperSend", {352, 480, 104, 44}, 15),
    At("ChatLeave", {8, 532, 120, 44}, 15),
    // The popup of a tapped line and the report panel, over the lists.
    Layered(At("ParticipantPopup", {140, 160, 184, 232})),
    Layered(At("ParticipantPopupBox", {0, 0, 184, 232})),
    At("PopupWhisper", {8, 8, 168, 48}, 15),
    At("PopupInfo", {8, 64, 168, 48}, 15),
    At("PopupBlock", {8, 120, 168, 48}, 15),
    At("PopupReport", {8, 176, 168, 48}, 15),
    Layered(At("ReportPanel", {24, 120, 416, 400})),
    Layered(At("ReportBox", {0, 0, 416, 400})),
    At("ReportNickname", {16, 12, 384, 32}, 16),
    At("ReasonAbuse", {16, 52, 184, 36}),
    At("ReasonFlood", {216, 52, 184, 36}),
    At("ReasonOther", {16, 96, 184, 36}),
    At("Label", {32, 0, 148, 36}, 14),
    At("ReportDetails", {16, 140, 384, 180}, 15),
    At("ReportSend", {16, 336, 184, 52}, 16),
    At("ReportCancel", {216, 336, 184, 52}, 16),
};

// A row of a list; its parts are named alike in every row.
constexpr engine::LayoutEntry kLineParts[] = {
    At("Name", {0, 0, kNameWidth, kLineHeight}, 13),
    At("Tap", {0, 0, kNameWidth, kLineHeight}, 13),
    At("Contents", {kNameWidth + 4, 0, kListWidth - kNameWidth - 16, kLineHeight}, 13),
    // A participant row (named by its key, digits only).
    At("Nickname", {0, 0, 106, 24}, 12),
    // A channel row's count, beside the alias its caption shows.
    At("ChannelCount*", {340, 8, 96, 36}, 14),
};

}  // namespace

// A scroll view holds its rows in a content widget, while another widget holds them itself. Code
// that adds, finds or clears rows goes through here so that both kinds work.
engine::Widget& RowsOf(engine::Widget& list) {
  if (auto* view = dynamic_cast<engine::ScrollView*>(&list)) return view->Content();
  return list;
}

// Chooses the arrangement by the list's name: an ending in "Participants" gives a grid,
// "ChannelGrid" a list with the same 52 as in kPanel, and other names a list with the line height
// of 40. "GuildParticipants" is thus a grid and "GuildLines" a line list, so renaming a list
// changes how its rows are placed.
void LayOutChatRows(engine::Widget& list) {
  const auto rect = list.GetRect();
  // A list that has no rectangle gives nothing to arrange within, so its rows are left alone.
  if (!rect) return;
  const bool participants = list.Name().ends_with("Participants");
  const bool channels = list.Name() == "ChannelGrid";
  const engine::LayoutEntry arrange = participants ? engine::Grid(list.Name(), *rect, 4, 24)
                                      : channels   ? engine::List(list.Name(), *rect, 52)
                                                   : engine::List(list.Name(), *rect, kLineHeight);
  // The first pass sets out the rows, the second the parts inside them. A line's text starts at
  // 112 + 4 = 116 and is 448 - 112 - 16 = 320 wide, so it ends at 436 and leaves 12 free at the
  // right.
  engine::ApplyLayout(list, std::span(&arrange, 1));
  engine::ApplyLayout(list, kLineParts);
  // The newest line in sight.
  if (auto* view = dynamic_cast<engine::ScrollView*>(&list); view != nullptr && !participants && !channels) {
    view->SetScrollPosition(0);
  }
}

engine::Widget& BuildChatPanel(engine::Game& game) {
  // The components come before the widgets because the handlers below capture them by reference,
  // and the root needs the manager as its owner.
  auto& manager = game.Create<ChatManager>("ChatManager");
  auto& scroll = game.Create<ChatScroll>("ChatScroll");
  auto& participants = game.Create<ChatParticipantsScroll>("ChatParticipantsScroll");
  auto& script = game.Create<ChatScript>("ChatScript");
  auto& modal = game.Create<ParticipantsModal>("ParticipantsModal");
  auto& grid = game.Create<ChannelGridScroll>("ChannelGridScroll");
  auto& channels = game.Create<ChannelListScript>("ChannelListScript");
  auto& root = game.Ui().AddRootOwnedBy<engine::Panel>(&manager, std::string(kChatPanel));

  manager.chatpanel = &root;
  manager.Alerttext = &root.Add<engine::Text>("ChatTicker");
  AddButton(root, "ChatClose", UiText("Close")).AddOnClick([&manager] { manager.CloseChat(); });

  auto& list_panel = root.Add<engine::Panel>("ChannelListPanel");
  channels.alert = &list_panel.Add<engine::Text>("ChatAlert");
  channels.refresh = &AddButton(list_panel, "ChatRefresh", UiText("ChatRefresh"));
  channels.refresh->AddOnClick([&channels] { channels.GetPublicChannelList(); });
  auto& grid_view = list_panel.Add<engine::ScrollView>("ChannelGrid");
  channels.channelScrollView = &grid_view;
  grid.content = &grid_view;
  script.ChannelListpanel = &list_panel;

  auto& chat_list = root.Add<engine::Panel>("ChatListPanel");
  manager.chatObject = &chat_list;
  script.ChatListPanel = &chat_list;
  script.PublicTab = &AddToggle(chat_list, "PublicTab", UiText("ChatPublic"), "TabLabel");
  auto& guild_tab = AddToggle(chat_list, "GuildTab", UiText("Guild"), "TabLabel");
  script.WhisperTab = &AddToggle(chat_list, "WhisperTab", UiText("ChatWhisper"), "TabLabel");
  script.publicFilteringOn = &AddToggle(chat_list, "FilterToggle", UiText("ChatFilter"), "FilterLabel");
  channels.public_channel_alias = &chat_list.Add<engine::Text>("PublicChannelAlias");
  channels.guild_channel_alias = &chat_list.Add<engine::Text>("GuildChannelAlias");
  scroll.publicContent = &chat_list.Add<engine::ScrollView>("PublicLines");
  scroll.guildContent = &chat_list.Add<engine::ScrollView>("GuildLines");
  // The guild and whisper lists start hidden to agree with the public tab, which BindTabs marks as
  // on.
  scroll.guildContent->SetActive(false);
  scroll.whisperContent = &chat_list.Add<engine::ScrollView>("WhisperLines");
  scroll.whisperContent->SetActive(false);
  participants.publicContent = &chat_list.Add<engine::ScrollView>("PublicParticipants");
  participants.guildContent = &chat_list.Add<engine::ScrollView>("GuildParticipants");
  participants.guildContent->SetActive(false);

  auto& public_input = chat_list.Add<engine::Panel>("PublicInputRow");
  script.publicMessage = &public_input.Add<engine::InputField>("PublicMessage");
  script.publicMessage->SetPlaceholder(UiText("ChatMessage"));
  AddButton(public_input, "PublicSend", UiText("ChatSend")).AddOnClick([&script] { script.PublicChat(); });
  // The guild input, or the word that the player has no guild channel.
  auto& guild_input = chat_list.Add<engine::Panel>("GuildChatAlertPanel");
  // This outer row follows the guild tab, and inside it ShowGuildChat shows either the input panel
  // or the alert text. The names are close, so take care not to swap guild_chat_alert_panel and
  // guild_chat_alert.
  script.guild_chat_alert_panel = &guild_input;
  script.guild_chat_panel = &guild_input.Add<engine::Panel>("GuildChatPanel");
  script.guildMessage = &script.guild_chat_panel->Add<engine::InputField>("GuildMessage");
  script.guildMessage->SetPlaceholder(UiText("ChatMessage"));
  AddButton(*script.guild_chat_panel, "GuildSend", UiText("ChatSend")).AddOnClick([&script] { script.GuildChat(); });
  script.guild_chat_alert = &guild_input.Add<engine::Text>("GuildChatAlert", UiText("ChatNoGuild"));
  guild_input.SetActive(false);
  script.whisperNickname = &chat_list.Add<engine::InputField>("WhisperNickname");
  script.whisperNickname->SetPlaceholder(UiText("ChatNickname"));
  script.whisperMessage = &chat_list.Add<engine::InputField>("WhisperMessage");
  script.whisperMessage->SetPlaceholder(UiText("ChatMessage"));
  AddButton(chat_list, "WhisperSend", UiText("ChatWhisper")).AddOnClick([&script] { script.WhisperChat(); });
  AddButton(chat_list, "ChatLeave", UiText("ChatLeave")).AddOnClick([&script] { script.LeaveChannel(); });
  // Has to wait until here: BindTabs copies the tab and line list pointers, and its handlers use
  // the participant lists and the guild row without a null check.
  BindTabs(script, scroll, participants, guild_tab, public_input);
  chat_list.SetActive(false);

  auto& popup = root.Add<engine::Panel>("ParticipantPopup");
  // The box repeats the 184 by 232 of the popup's entries in kPanel; change them together.
  AddBackdrop(popup, "ParticipantPopupBox", engine::Rect{0, 0, 184, 232}, kBoxColor);
  AddButton(popup, "PopupWhisper", UiText("ChatWhisper")).AddOnClick([&modal] { modal.OnWhisper(); });
  AddButton(popup, "PopupInfo", UiText("ChatInfo")).AddOnClick([&modal] { modal.OnShowInfo(); });
  auto& block = AddButton(popup, "PopupBlock", std::string(ParticipantsModal::BlockMsg));
  block.AddOnClick([&modal] { modal.OnBlock(); });
  modal.blockText = &block.Caption();
  AddButton(popup, "PopupReport", UiText("ChatReport")).AddOnClick([&modal] { modal.OnReport(); });
  popup.SetActive(false);
  modal.UserPanel = &popup;

  auto& report = root.Add<engine::Panel>("ReportPanel");
  AddBackdrop(report, "ReportBox", engine::Rect{0, 0, 416, 400}, kBoxColor);
  modal.ReportNickname = &report.Add<engine::Text>("ReportNickname");
  modal.toggles = {&AddToggle(report, "ReasonAbuse", UiText("ReportAbuse"), "Label"),
                   &AddToggle(report, "ReasonFlood", UiText("ReportFlood"), "Label"),
                   &AddToggle(report, "ReasonOther", UiText("ReportOther"), "Label")};
  // Relies on ReasonOther standing last in the braces above. One reason is thus chosen before the
  // player touches a toggle.
  modal.toggles.back()->SetIsOnWithoutNotify(true);
  modal.reportDetails = &report.Add<engine::InputField>("ReportDetails");
  AddButton(report, "ReportSend", UiText("ChatReport")).AddOnClick([&modal] { modal.ReportUser(); });
  AddButton(report, "ReportCancel", UiText("Cancel")).AddOnClick([&modal] { modal.CloseReportPanel(); });
  report.SetActive(false);
  modal.ReportPanel = &report;

  // The more menu's entry; the menu bar takes it.
  AddButton(root, "Bt_OpenChat", UiText("Chat"));
  root.SetActive(false);
  return root;
}

// Does nothing before BuildChatPanel has made the root. Rows of the line and participant lists are
// not in kPanel and get their places from LayOutChatRows.
void LayOutChatPanel(engine::Game& game, float body_width, float body_height) {
  if (engine::Widget* root = game.Ui().Find(kChatPanel)) engine::ApplyLayout(*root, kPanel, body_width, body_height);
}

}  // namespace game
