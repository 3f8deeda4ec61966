/*
 * Holds the widgets and the chosen nickname shared by the popup and the report panel. The widget
 * pointers start null and are set from outside; the nickname must be set before a button handler
 * runs, since the handlers take no argument.
 */
#pragma once
// The popup of a tapped chat line (whisper, profile, block or unblock,
// report) and the report panel. ParticipantsModal::Instance().
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

class ParticipantsModal : public engine::SceneSingleton<ParticipantsModal> {
 public:
  static constexpr std::string_view ReportSuccessMsg = "신고가 완료되었습니다. 내역 검토 후 적절한 조치가 취해집니다.";
  static constexpr std::string_view ReportDetailsLengthMsg = "신고내용을 500자 이내로 작성해주세요.";
  static constexpr std::string_view ReportNicknameErrorMsg = "잘못된 닉네임 입니다.";
  static constexpr std::string_view ReportDetailEmptyMsg = "신고내용을 입력해주세요.";
  static constexpr std::string_view BlockMsg = "차단";
  // Also compared, through BlockMsg, as state: OnBlock reads the label to choose between blocking
  // and unblocking.
  static constexpr std::string_view UnBlockMsg = "차단해제";

  engine::Widget* UserPanel = nullptr;
  engine::Widget* ReportPanel = nullptr;
  engine::Text* ReportNickname = nullptr;
  // Entries must not be null. The order counts: the first one on gives the reason, and the last is
  // the one switched on after closing.
  std::vector<engine::Toggle*> toggles;  // the reason toggles, each with a "Label" text
  engine::InputField* reportDetails = nullptr;
  engine::Text* blockText = nullptr;
  std::string SelectedNickname;

  void participantPanelShow(const std::string& nickname);
  void SetSelectedNickname(const std::string& nickname) { SelectedNickname = nickname; }
  void OnWhisper();
  void OnShowInfo();
  void OnBlock();
  void OnReport();
  void ReportUser();
  void CloseParticipantPanel();
  void CloseReportPanel();
  void CloseAll();
};

}  // namespace game
