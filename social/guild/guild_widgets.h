#pragma once
// The guild screens' small builders: a captioned button, a button of row n
// of an owner's row list, and an applicant row (name, approve, refuse,
// profile), shared by the guild screen and the older panel.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "shell/ui_text.h"
#include "social/guild/guild_slots.h"

namespace game {

// A handler that runs f on the scene's Owner while there is one.
template <class Owner, class F>
std::function<void()> OnGuildObject(F f) {
  return [f] {
    if (Owner* owner = Owner::TryInstance()) f(*owner);
  };
}

inline engine::Button& AddGuildButton(engine::Widget& parent, const std::string& name, std::string_view key,
                                      std::function<void()> on_click) {
  auto& button = parent.Add<engine::Button>(name, UiText(key));
  button.AddOnClick(std::move(on_click));
  return button;
}

// A button of row n of Owner's row list, calling that row's action.
template <class Owner, class Slot>
void AddGuildRowButton(engine::Widget& row, const std::string& name, std::string_view key,
                       std::vector<Slot> Owner::*rows, int n, void (Slot::*action)()) {
  const auto at = static_cast<std::size_t>(n);
  AddGuildButton(row, name, key, [rows, at, action] {
    Owner* owner = Owner::TryInstance();
    if (owner == nullptr) return;
    std::vector<Slot>& list = owner->*rows;
    if (at < list.size()) (list[at].*action)();
  });
}

// Applicant row n under list, its widgets named with `prefix` ("" on the
// guild screen, "Older" on the older panel): "Guild<prefix>WaitingSlot<n>",
// "Guild<prefix>WaitingName<n>", "Bt_<prefix>Approve<n>", "Bt_<prefix>Reject<n>",
// "Bt_<prefix>WaitingProfile<n>". Hidden until filled.
template <class Owner>
GuildWaitingSlot AddGuildWaitingRow(engine::Widget& list, const std::string& prefix, int n,
                                    std::vector<GuildWaitingSlot> Owner::*rows) {
  const std::string at = std::to_string(n);
  auto& row = list.Add<engine::Panel>("Guild" + prefix + "WaitingSlot" + at);
  GuildWaitingSlot slot;
  slot.root = &row;
  slot.Nickname = &row.Add<engine::Text>("Guild" + prefix + "WaitingName" + at);
  AddGuildRowButton(row, "Bt_" + prefix + "Approve" + at, "GuildApprove", rows, n, &GuildWaitingSlot::ApplyMember);
  AddGuildRowButton(row, "Bt_" + prefix + "Reject" + at, "GuildReject", rows, n, &GuildWaitingSlot::RejectMember);
  AddGuildRowButton(row, "Bt_" + prefix + "WaitingProfile" + at, "GuildProfile", rows, n, &GuildWaitingSlot::ShowInfo);
  row.SetActive(false);
  return slot;
}

}  // namespace game
