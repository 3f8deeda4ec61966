/*
 * Drives the popup for one chosen player and the report form reached from it. participantPanelShow
 * stores the nickname and sets the block label; the button handlers then work on that stored name,
 * which closing a panel does not clear. Blocking, whispering and modal messages go through
 * ChatScript, while the report is sent from here and its success is announced in all chat lists.
 */
#include "social/chat/participants_modal.h"

#include "core/chat_text.h"
#include "platform/backend/text_rules.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "social/chat/chat_call.h"
#include "social/chat/chat_item.h"
#include "social/chat/chat_script.h"
#include "social/chat/chat_scroll.h"
#include "social/profile_seam.h"

namespace game {
namespace {

constexpr std::size_t kMaxDetails = 500;

void Show(engine::Widget* widget, bool shown) {
  if (widget != nullptr) widget->SetActive(shown);
}

}  // namespace

void ParticipantsModal::participantPanelShow(const std::string& nickname) {
  const backend::Reply blocked = AskChat([&] { return BackendLink::Client(GetGame()).IsChatUserBlocked(nickname); });
  if (blockText != nullptr) {
    // A failed reply counts as not blocked, so the label falls back to BlockMsg.
    blockText->SetText(std::string(blocked.success && blocked.body.value("blocked", false) ? UnBlockMsg : BlockMsg));
  }
  Show(UserPanel, true);
  SelectedNickname = nickname;
}

void ParticipantsModal::OnWhisper() {
  if (auto* script = ChatScript::TryInstance()) script->SetWhisperTabOn(SelectedNickname);
  CloseParticipantPanel();
}

void ParticipantsModal::OnShowInfo() {
  GetGame().Service<ProfileSeam>().GetUserData(SelectedNickname);
  CloseParticipantPanel();
}

void ParticipantsModal::OnBlock() {
  CloseParticipantPanel();
  ChatScript* script = ChatScript::TryInstance();
  if (script == nullptr) return;
  // The label's text is the block state: whatever it says is what the tap does. Without a label
  // the tap blocks.
  if (blockText == nullptr || blockText->GetText() == BlockMsg) {
    script->BlockUser(SelectedNickname);
  } else {
    script->UnBlockUser(SelectedNickname);
  }
}

void ParticipantsModal::OnReport() {
  CloseParticipantPanel();
  if (ReportNickname != nullptr) ReportNickname->SetText(core::LiteralRichText(SelectedNickname));
  Show(ReportPanel, true);
}

void ParticipantsModal::ReportUser() {
  std::string reason;
  // The first toggle that is on and has a non-empty label gives the reason; with none, the reason
  // is sent empty.
  for (engine::Toggle* toggle : toggles) {
    const auto* label = toggle->Find<engine::Text>("Label");
    if (toggle->IsOn() && label != nullptr && !label->GetText().empty()) {
      reason = label->GetText();
      break;
    }
  }
  const std::string details = reportDetails == nullptr ? std::string() : reportDetails->GetText();
  ChatScript* script = ChatScript::TryInstance();
  // The limit counts characters, not bytes: 500 Korean syllables take 1500 bytes in UTF-8 and
  // still pass. If no character count can be had, the byte count is used instead.
  if (backend::Utf8Length(details).value_or(details.size()) > kMaxDetails) {
    if (script != nullptr) script->ShowModal(ReportDetailsLengthMsg);
    return;
  }
  const backend::Reply reply =
      AskChat([&] { return BackendLink::Client(GetGame()).ReportChatUser(SelectedNickname, reason, details); });
  if (reply.success) {
    ChatItem line({}, false, std::string(ChatScroll::infoText), std::string(ReportSuccessMsg), true);
    if (auto* scroll = ChatScroll::TryInstance()) scroll->PopulateAll(line);
    CloseReportPanel();
    return;
  }
  if (script == nullptr) return;
  // The order of the two 400 tests matters, because "bad details of report" also contains "bad
  // details". On each failure the report panel stays open with the typed text.
  if (reply.status_code == "404") {
    script->ShowModal(ReportNicknameErrorMsg);
  } else if (reply.status_code == "400" && reply.message.find("bad details of report") != std::string::npos) {
    script->ShowModal(ReportDetailEmptyMsg);
  } else if (reply.status_code == "400" && reply.message.find("bad details") != std::string::npos) {
    script->ShowModal(ReportDetailsLengthMsg);
  } else {
    script->ShowModal(reply.message);
  }
}

void ParticipantsModal::CloseParticipantPanel() {
  Show(UserPanel, false);
}

void ParticipantsModal::CloseReportPanel() {
  if (ReportPanel == nullptr) return;
  // The form is reset for the next report: the last toggle is switched on and the details are
  // emptied.
  if (!toggles.empty()) toggles.back()->SetIsOn(true);
  if (reportDetails != nullptr) reportDetails->SetText("");
  Show(ReportPanel, false);
}

void ParticipantsModal::CloseAll() {
  CloseParticipantPanel();
  CloseReportPanel();
}

}  // namespace game
