/*
 * Builds the guild screens, connects them to the guild objects and places every widget. BuildGuild
 * creates the objects first, then the panels, storing widget pointers in the objects' public
 * fields, and last installs the functions other modules call. Click handlers and installed
 * functions look their object up when they run instead of keeping a reference. LayOutGuild is a
 * separate step that finds the panels by name, so the names used while building and those in the
 * layout tables must stay equal.
 */
#include "social/guild/guild_builder.h"

#include <string>

#include "combat/kill_reward_hooks.h"
#include "combat/mode_hooks.h"
#include "platform/backend/push_inbox.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget_tree.h"
#include "platform/backend/typed_value.h"
#include "shell/backend_link.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"
#include "social/chat/chat_link_seam.h"
#include "shell/ui_text.h"
#include "social/guild/guild_function.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"
#include "social/guild/raid/guild_raid_builder.h"
#include "social/guild/raid/guild_raid_manager.h"
#include "social/guild/guild_skill.h"
#include "social/guild/guild_system.h"
#include "social/guild/guild_ui_controllor.h"
#include "social/guild/guild_widgets.h"
#include "social/guild/guild_function_builder.h"
#include "social/guild_exp.h"
#include "social/guild_skill_bonus.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// The layout tables below repeat these row counts as plain numbers, so both must change together.
// Five list rows take 5 * 104 + 4 = 524, which from 60 down ends at 584, just above the create
// button at 588.
constexpr int kListRows = 5;
constexpr int kMemberRows = 10;
constexpr int kWaitingRows = 10;

// Turns a function that takes the GuildInfo into the handler without arguments that a button
// needs. OnSystem does the same for the GuildSystem.
template <class F>
std::function<void()> OnInfo(F f) {
  return OnGuildObject<GuildInfo>(f);
}

template <class F>
std::function<void()> OnSystem(F f) {
  return OnGuildObject<GuildSystem>(f);
}

// Builds the panel for finding a guild: search field, refresh and create buttons, and a fixed set
// of hidden list rows. No rows are made later, so at most kListRows guilds fit at a time.
void BuildRecommended(engine::Widget& panel, GuildInfo& info) {
  auto& search = panel.Add<engine::InputField>("GuildSearchInput");
  search.SetPlaceholder(UiText("GuildSearchHint"));
  // The typed name is handed over on each change, ahead of the search button, whose handler passes
  // no text of its own.
  search.AddOnValueChanged([](const std::string& name) {
    if (GuildInfo* i = GuildInfo::TryInstance()) i->WriteNicknameV2(name);
  });
  AddGuildButton(panel, "Bt_SearchGuild", "GuildSearch", OnInfo([](GuildInfo& i) { i.Bt_ShowGuidV2(); }));
  AddGuildButton(panel, "Bt_RefreshGuilds", "GuildRefresh", OnInfo([](GuildInfo& i) { i.BtShowGuildsV2(); }));
  AddGuildButton(panel, "Bt_CreOpenPanel", "GuildCreate", OnSystem([](GuildSystem& s) { s.Bt_CreOpenPanel(); }));
  auto& list = panel.Add<engine::Panel>("GuildList");
  for (int n = 0; n < kListRows; ++n) {
    const std::string at = std::to_string(n);
    auto& row = list.Add<engine::Panel>("GuildListSlot" + at);
    guildlistslotv2 slot;
    slot.root = &row;
    slot.GuildEmblem = &row.Add<engine::Image>("GuildListEmblem" + at);
    slot.Name = &row.Add<engine::Text>("GuildListName" + at);
    slot.LvText = &row.Add<engine::Text>("GuildListLv" + at);
    slot.GuildMasterName = &row.Add<engine::Text>("GuildListMaster" + at);
    slot.GuildMemberCount = &row.Add<engine::Text>("GuildListCount" + at);
    slot.GuildInfotext = &row.Add<engine::Text>("GuildListIntro" + at);
    // The row button gets the vector and the index, not the slot's address: this slot is a local
    // that is copied into the vector, and a growing vector may move its elements.
    AddGuildRowButton(row, "Bt_GuildListInfo" + at, "GuildCard", &GuildInfo::guildlistv2, n, &guildlistslotv2::ShowGuildInfo);
    row.SetActive(false);
    // Row n must land at index n, since its button was given n. This holds because the vector
    // starts empty and the rows are added in order.
    info.guildlistv2.push_back(slot);
  }
}

void BuildInfoTab(engine::Widget& tab, GuildInfo& info, GuildSystem& system) {
  info.MyGuildinfoV2Emblem = &tab.Add<engine::Image>("MyGuildEmblem");
  for (int i = 0; i < GuildInfo::kLabels; ++i) {
    // The number in the name is the index in the label array, not the place on screen. In the
    // layout, MyGuildText6 stands on the second line, to the left of MyGuildText2.
    info.MyGuildinfoV2text[static_cast<std::size_t>(i)] = &tab.Add<engine::Text>("MyGuildText" + std::to_string(i));
  }
  info.MyGuildinfoV2Exp = &tab.Add<engine::Image>("MyGuildExpBar");
  info.MyGuildinfoV2Exp->SetSprite(std::string("UI/ItemFrame"));
  system.lvbutton = &AddGuildButton(tab, "Bt_GuildLevelUp", "GuildLevelUp", OnSystem([](GuildSystem& s) { s.Bt_levelup(); }));
  // The level-up button and the move button below start hidden, so other code has to show them
  // when they apply.
  system.lvbutton->SetActive(false);
  auto& move = AddGuildButton(tab, "Newguildmake", "GuildMove", OnInfo([](GuildInfo& i) { i.MakeNewguild(); }));
  info.Newguildmake = &move;
  move.SetActive(false);
  // The notice and the welcome text share GuildNoticePanel. OpenNoticeChangePanel runs before the
  // panel is shown, and the settings tab does the same with OpenWelcomeChangePanel.
  AddGuildButton(tab, "Bt_OpenNoticeChange", "GuildNotice", OnInfo([](GuildInfo& i) {
              i.OpenNoticeChangePanel();
              if (engine::Widget* panel = i.GetGame().FindWidget("GuildNoticePanel")) panel->SetActive(true);
            }));
  AddGuildButton(tab, "Bt_LeaveGuild", "GuildLeave", OnSystem([](GuildSystem& s) { s.RemoveGuild(); }));
  AddGuildFunctionEntry(tab);
}

// Builds ten hidden member rows by the same rule as the guild list: index n in the vector is the
// number given to both row buttons.
void BuildMembersTab(engine::Widget& tab, GuildInfo& info) {
  auto& list = tab.Add<engine::Panel>("GuildMemberList");
  for (int n = 0; n < kMemberRows; ++n) {
    const std::string at = std::to_string(n);
    auto& row = list.Add<engine::Panel>("GuildMemberSlot" + at);
    GuildMemberSlotV2 slot;
    slot.root = &row;
    slot.GuildGradeMark = &row.Add<engine::Text>("GuildMemberGrade" + at);
    slot.Name = &row.Add<engine::Text>("GuildMemberName" + at);
    slot.LastDate = &row.Add<engine::Text>("GuildMemberLast" + at);
    AddGuildRowButton(row, "Bt_MemberManage" + at, "GuildManage", &GuildInfo::guildmemeberv2, n,
                 &GuildMemberSlotV2::bt_showguildmemeberinfo);
    AddGuildRowButton(row, "Bt_MemberProfile" + at, "GuildProfile", &GuildInfo::guildmemeberv2, n, &GuildMemberSlotV2::ShowInfo);
    row.SetActive(false);
    info.guildmemeberv2.push_back(slot);
  }
  // The text starts with a count of zero applicants; the pointer is kept so that it can be
  // replaced.
  info.Waitingtext = &tab.Add<engine::Text>("GuildWaitingCount", "가입 신청 인원(0)");
  AddGuildButton(tab, "Bt_ShowWaitingMember", "GuildApplicants", OnInfo([](GuildInfo& i) { i.Bt_ShowWaitingMember(); }));
}

// Makes one skill slot for two places: the player's own skill tab, where a tap opens the skill's
// details, and the guild card, where the slots are for looking only. The prefix keeps the widget
// names of the two sets apart, for example GuildSkillSlot0 and GuildCardSkill0.
guildskillslot AddSkillSlot(engine::Widget& parent, const std::string& prefix, int n, bool opens_info) {
  const std::string at = std::to_string(n);
  guildskillslot slot;
  slot.index = n;
  slot.root = &parent.Add<engine::Button>(prefix + at);
  slot.skillimage = &slot.root->Add<engine::Image>(prefix + "Image" + at);
  slot.lv = &slot.root->Add<engine::Text>(prefix + "Lv" + at);
  if (opens_info) {
    // The handler keeps only the index and reads the vector at the time of the tap, because this
    // function returns the slot by value and its local copy is gone by then. The size test covers
    // an index the vector does not hold.
    slot.root->AddOnClick([n] {
      GuildSkill* skills = GuildSkill::TryInstance();
      if (skills != nullptr && n < static_cast<int>(skills->guildskillv2.size())) {
        skills->guildskillv2[static_cast<std::size_t>(n)].Bt_showselectinfo();
      }
    });
  } else {
    slot.root->SetInteractable(false);
  }
  // Shows the slot at level 0 until real data arrives. It comes last, when the index and the
  // widget pointers are all set.
  slot.Refresh(0);
  return slot;
}

void BuildSkillsTab(engine::Widget& tab, GuildInfo& info, GuildSkill& skills) {
  auto& grid = tab.Add<engine::Panel>("GuildSkillGrid");
  // Slots are pushed in index order into an empty vector, which is what lets the tap handler use n
  // as the position.
  for (int n = 0; n < GuildSkill::kSlots; ++n) skills.guildskillv2.push_back(AddSkillSlot(grid, "GuildSkillSlot", n, true));
  info.guildskillpoint = &tab.Add<engine::Text>("GuildSkillPoint");
}

void BuildEditTab(engine::Widget& tab, GuildInfo& info) {
  auto& edit = tab.Add<engine::Panel>("Guildeditpanel");
  info.Guildeditpanel = &edit;
  edit.Add<engine::Text>("GuildLevelLabel", UiText("GuildMinLevel"));
  info.levelchangeinput = &edit.Add<engine::InputField>("GuildLevelInput");
  // A missing input field is treated as an empty text, so ChangeLevel is called either way. The
  // battle point button below works alike.
  AddGuildButton(edit, "Bt_ChangeLevel", "GuildChange", OnInfo([](GuildInfo& i) {
              i.ChangeLevel(i.levelchangeinput != nullptr ? i.levelchangeinput->GetText() : "");
            }));
  edit.Add<engine::Text>("GuildBPLabel", UiText("GuildMinBattlePoint"));
  info.BPchangeinput = &edit.Add<engine::InputField>("GuildBPInput");
  AddGuildButton(edit, "Bt_ChangeBP", "GuildChange", OnInfo([](GuildInfo& i) {
              i.ChangeBP(i.BPchangeinput != nullptr ? i.BPchangeinput->GetText() : "");
            }));
  auto& toggle = edit.Add<engine::Toggle>("GuildJoinToggle");
  toggle.Add<engine::Text>("GuildJoinToggleLabel", UiText("GuildImmediateJoin"));
  // The new state is not passed on: SetToggle takes no argument. The toggle itself stays reachable
  // through joinimeditoggle.
  toggle.AddOnValueChanged([](bool) {
    if (GuildInfo* i = GuildInfo::TryInstance()) i->SetToggle();
  });
  info.joinimeditoggle = &toggle;
  AddGuildButton(edit, "Bt_OpenWelcomeChange", "GuildWelcome", OnInfo([](GuildInfo& i) {
              i.OpenWelcomeChangePanel();
              if (engine::Widget* panel = i.GetGame().FindWidget("GuildNoticePanel")) panel->SetActive(true);
            }));
}

// Builds the four tabs of the player's own guild. One order runs through it all: the tab button's
// number, the name in kTabs, the index in GuildBUttonPanels and the builder called for that index.
// A new tab needs an entry in each.
void BuildMyGuild(engine::Widget& panel, GuildInfo& info, GuildSystem& system, GuildSkill& skills) {
  static constexpr std::string_view kTabs[] = {"GuildTabInfo", "GuildTabMembers", "GuildTabSkills", "GuildTabEdit"};
  auto& tabs = panel.Add<engine::Panel>("GuildTabButtons");
  AddGuildButton(tabs, "Bt_GuildTab0", "GuildInfoTab", OnInfo([](GuildInfo& i) { i.Bt_Openguildpanel(); }));
  AddGuildButton(tabs, "Bt_GuildTab1", "GuildMembersTab", OnInfo([](GuildInfo& i) { i.ShowGuildMember(); }));
  AddGuildButton(tabs, "Bt_GuildTab2", "GuildSkillsTab", OnInfo([](GuildInfo& i) { i.ShowguildSkill(); }));
  AddGuildButton(tabs, "Bt_GuildTab3", "GuildEditTab", OnInfo([](GuildInfo& i) { i.Bt_ShowGuildEditPanel(); }));
  // All tab panels are made before the builders run, as these dereference the stored pointers.
  // Each starts hidden.
  for (std::size_t t = 0; t < std::size(kTabs); ++t) {
    info.GuildBUttonPanels[t] = &panel.Add<engine::Panel>(std::string(kTabs[t]));
    info.GuildBUttonPanels[t]->SetActive(false);
  }
  BuildInfoTab(*info.GuildBUttonPanels[0], info, system);
  BuildMembersTab(*info.GuildBUttonPanels[1], info);
  BuildSkillsTab(*info.GuildBUttonPanels[2], info, skills);
  BuildEditTab(*info.GuildBUttonPanels[3], info);
}

void BuildCreation(engine::Game& game, GuildSystem& system) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&system, "GuildCreatePanel");
  system.Cre_Panel = &root;
  system.Cre_GuildImage = &root.Add<engine::Image>("GuildCreateEmblem");
  // Both arrows use one method with a step: -1 goes back one emblem and 1 goes forward one.
  AddGuildButton(root, "Bt_EmblemPrev", "GuildPrevious", OnSystem([](GuildSystem& s) { s.Bt_CreChangeNextEmblem(-1); }));
  AddGuildButton(root, "Bt_EmblemNext", "GuildNext", OnSystem([](GuildSystem& s) { s.Bt_CreChangeNextEmblem(1); }));
  auto& name = root.Add<engine::InputField>("GuildNameInput");
  name.SetPlaceholder(UiText("GuildNameHint"));
  // The name is passed to the GuildSystem as it is typed; the create button's handler sends no
  // text.
  name.AddOnValueChanged([](const std::string& text) {
    if (GuildSystem* s = GuildSystem::TryInstance()) s->WriteString(text);
  });
  root.Add<engine::Text>("GuildCreateFee", UiText("GuildCreateFee"));
  AddGuildButton(root, "Bt_CreGuild", "GuildCreateDone", OnSystem([](GuildSystem& s) { s.CreGuild(); }));
  root.SetActive(false);
}

// Builds the card that shows a guild's details, with its emblem, eight labels, skills and join
// button. It is a root of its own, not a child of GuildPanel, so a guild link in the chat can open
// it without the guild panel.
void BuildCard(engine::Game& game, GuildInfo& info) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&info, "GuildInfoCard");
  info.GuildinfoV2panel = &root;
  info.GuildinfoV2Emblem = &root.Add<engine::Image>("GuildCardEmblem");
  // The card's layout places exactly these eight labels, numbered 0 to 7.
  for (int i = 0; i < 8; ++i) {
    info.GuildinfoV2text[static_cast<std::size_t>(i)] = &root.Add<engine::Text>("GuildCardText" + std::to_string(i));
  }
  auto& skills = root.Add<engine::Panel>("GuildCardSkills");
  // Passing false makes these slots untappable, so they open no skill details.
  for (int n = 0; n < GuildSkill::kSlots; ++n) info.guildskill_info.push_back(AddSkillSlot(skills, "GuildCardSkill", n, false));
  AddGuildButton(root, "Bt_JoinGuild", "GuildJoin", OnInfo([](GuildInfo& i) { i.Bt_JoinGuildV2(); }));
  root.SetActive(false);
}

void BuildMemberPopup(engine::Game& game, GuildInfo& info) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&info, "GuildMemberInfoPanel");
  // A reference, not a copy: the popup lives inside the GuildInfo, and the pointers below must
  // land there.
  guildmemberinfo& popup = info.memberinfopanel;
  popup.root = &root;
  popup.Name = &root.Add<engine::Text>("GuildMemberInfoName");
  popup.position = &root.Add<engine::Text>("GuildMemberInfoGrade");
  popup.point = &root.Add<engine::Text>("GuildMemberInfoPoint");
  popup.JoinDate = &root.Add<engine::Text>("GuildMemberInfoJoined");
  popup.RaidFinish = &root.Add<engine::Text>("GuildMemberInfoRaid");
  auto& grades = root.Add<engine::Panel>("GuildGradeChoices");
  // The position in this list is the number passed to SelectGrade and the index in GradeButtons
  // and GradeMarks. Reordering the names alone would make a button choose a different grade than
  // the one it shows.
  static constexpr std::string_view kGrades[] = {"GuildMaster", "GuildViceMaster", "GuildMember"};
  for (int g = 0; g < 3; ++g) {
    const std::string at = std::to_string(g);
    engine::Button& button = AddGuildButton(grades, "Bt_Grade" + at, kGrades[g], OnInfo([g](GuildInfo& i) {
                                              i.memberinfopanel.SelectGrade(g);
                                            }));
    popup.GradeButtons[static_cast<std::size_t>(g)] = &button;
    popup.GradeMarks[static_cast<std::size_t>(g)] = &button.Add<engine::Text>("GuildGradeMark" + at, UiText("GuildChosen"));
  }
  // Applies the starting choice once all three buttons and marks are stored. Calling it inside the
  // loop would run it while some of those pointers were still unset.
  popup.SelectGrade(popup.GradeDropdown);
  AddGuildButton(root, "Bt_ChangeGrade", "GuildChangeGrade", OnInfo([](GuildInfo& i) { i.memberinfopanel.Bt_ChangeGrade(); }));
  AddGuildButton(root, "Bt_Expel", "GuildExpel", OnInfo([](GuildInfo& i) { i.memberinfopanel.Bt_getoutfromguild(); }));
  root.SetActive(false);
}

// Builds the ten applicant rows. The row helper gets the vector and the index, so rows must be
// pushed in order, as in the other lists.
void BuildWaiting(engine::Game& game, GuildInfo& info) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&info, "GuildWaitingPanel");
  info.WaitingPanel = &root;
  auto& list = root.Add<engine::Panel>("GuildWaitingList");
  for (int n = 0; n < kWaitingRows; ++n) {
    info.guildwaitingmemeberv2.push_back(AddGuildWaitingRow(list, "", n, &GuildInfo::guildwaitingmemeberv2));
  }
  root.SetActive(false);
}

void BuildSkillInfo(engine::Game& game, GuildSkill& skills) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&skills, "GuildSkillInfoPanel");
  skills.infopanel = &root;
  skills.SkillinfoImage = &root.Add<engine::Image>("GuildSkillInfoImage");
  skills.skillinfoname = &root.Add<engine::Text>("GuildSkillInfoName");
  skills.skillinfoInfo = &root.Add<engine::Text>("GuildSkillInfoText");
  // The button starts with an empty caption, because the caption serves as a live label: SkilllvPt
  // points at it below, and text written there becomes the button's face.
  skills.skillLvButton = &root.Add<engine::Button>("Bt_LvSkill", "");
  // This handler is written out because the two wrappers above cover only GuildInfo and
  // GuildSystem.
  skills.skillLvButton->AddOnClick([] {
    if (GuildSkill* s = GuildSkill::TryInstance()) s->Bt_LvSkill();
  });
  skills.SkilllvPt = &skills.skillLvButton->Caption();
  skills.skillLvButton->SetActive(false);
  root.SetActive(false);
}

// Builds one text field with two save buttons, one for the notice and one for the welcome text.
// Both buttons are always built, and the field passes each edit to WriteNotice whichever of the
// two is being written.
void BuildNotice(engine::Game& game, GuildInfo& info) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&info, "GuildNoticePanel");
  info.NoticeChangeInput = &root.Add<engine::InputField>("NoticeChangeInput");
  info.NoticeChangeInput->AddOnValueChanged([](const std::string& text) {
    if (GuildInfo* i = GuildInfo::TryInstance()) i->WriteNotice(text);
  });
  // The lambda captures nothing and finds the panel by name on each call, so each handler can hold
  // its own copy of it.
  auto close = [](GuildInfo& i) {
    if (engine::Widget* panel = i.GetGame().FindWidget("GuildNoticePanel")) panel->SetActive(false);
  };
  // The panel is hidden before the save starts, so it is closed whatever the save's result. The
  // typed text is not lost by this, as each edit has already gone to WriteNotice.
  AddGuildButton(root, "Bt_SetNotice", "GuildSaveNotice", OnInfo([close](GuildInfo& i) {
              close(i);
              i.SetNotice();
            }));
  AddGuildButton(root, "Bt_SetWelcome", "GuildSaveWelcome", OnInfo([close](GuildInfo& i) {
              close(i);
              i.SetWelcome();
            }));
  root.SetActive(false);
}

// The tab row's guild entry: a button whose face is the search one for a
// player in no guild and the own guild's one in a guild.
void BuildEntry(engine::Game& game, GuildUIControllor& controllor) {
  // One handler serves the entry and both faces. The faces are laid over the entry, so a tap must
  // open the guild panel whichever widget receives it.
  auto open = OnInfo([](GuildInfo& i) { i.Bt_Openguildpanel(); });
  // The main scene's tab row takes it in.
  auto& entry = game.Ui().AddRootOwnedBy<engine::Button>(&controllor, "Bt_OpenGuild", UiText("Guild"));
  entry.AddOnClick(open);
  engine::Button& find = AddGuildButton(entry, "Bt_FindGuild", "Guild", open);
  engine::Button& mine = AddGuildButton(entry, "Bt_MyGuild", "MyGuild", open);
  // The order is fixed: index 0 is the face for a player without a guild, index 1 the face for a
  // member. The search face is the one visible at the start.
  controllor.GuildButtons = {&find, &mine};
  mine.SetActive(false);
}

// Fills the function slots of shared services, through which other modules reach the guild code
// without including it. Each function looks up its object on every call and copes with its
// absence.
void InstallSeams(engine::Game& game) {
  game.Service<GuildSkillBonus>().GetSkillstat = [](int num) {
    // Without a GuildSkill object the answer is 0.
    const GuildSkill* skills = GuildSkill::TryInstance();
    return skills != nullptr ? skills->GetSkillstat(num) : 0.0F;
  };
  game.Service<StartUpSeams>().GetGuildPassive = [] {
    if (GuildSkill* skills = GuildSkill::TryInstance()) skills->GetGuildPassive();
    if (GuildUIControllor* entry = GuildUIControllor::TryInstance()) entry->ShowGuildBt();
  };
  // Two slots with nearly the same name go to different objects: this one to the GuildSystem, and
  // the kill reward one below to the GuildFunction.
  game.Service<GuildExp>().EarnGuildExp = [](int amount) {
    if (GuildSystem* system = GuildSystem::TryInstance()) system->EarnGuildExp(amount);
  };
  game.Service<KillRewardHooks>().EarnGuildexp = [](int amount) {
    if (GuildFunction* older = GuildFunction::TryInstance()) older->EarnGuildexp(amount);
  };
  ModeHooks& modes = game.Service<ModeHooks>();
  // The caller gets false when there is no GuildInfo, the same as for a refresh that returned
  // false.
  modes.RefreshGuildinfov2 = [] {
    GuildInfo* info = GuildInfo::TryInstance();
    return info != nullptr && info->RefreshGuildinfov2();
  };
  modes.RefreshRaidMonSter = [] {
    if (GuildRaidManager* raid = GuildRaidManager::TryInstance()) raid->RefreshRaidMonSter();
  };
  // A chat line's guild link opens the guild's card; the chat's own guild link names the player's guild.
  ChatLinkSeam& chat = game.Service<ChatLinkSeam>();
  // Opening a guild by name takes two requests: the first finds the guild's id, the second reads
  // its record with that id. The card is shown only when both succeed.
  chat.ShowGuildInfo = [](const std::string& name) {
    GuildInfo* info = GuildInfo::TryInstance();
    if (info == nullptr) return;
    backend::BackendClient& client = BackendLink::Client(info->GetGame());
    const backend::Reply found = GuildCall([&] { return client.GetGuildIndateByName(name); });
    const std::string id = backend::ReadText(found.body, "guildInDate").value_or("");
    // When the search failed, its reply is passed on as the result and the second request is
    // skipped. One test below then covers the failure of either request, and both end in the same
    // toast.
    const backend::Reply read = found.success ? GuildCall([&] { return client.GetGuildInfo(id); }) : found;
    if (!read.success) {
      UIManager::Toast("길드 찾기 실패", false);
      return;
    }
    info->ShowGuildInfoV3(GuildObjectOf(read.body));
  };
  // From the record read last, not from a label: after a leave the label may
  // still show the old name until the panel is drawn again.
  chat.MyGuildName = [] {
    const GuildInfo* info = GuildInfo::TryInstance();
    // Gives an empty name when there is no GuildInfo object.
    return info == nullptr ? std::string() : GuildText(GuildObjectOf(info->myguilddata), "guildName");
  };
}

}  // namespace

// Call this once on a game without these objects: the builders append to the slot vectors and
// count on each row's index matching its position.
void BuildGuild(engine::Game& game) {
  GuildInfo& info = game.Create<GuildInfo>("GuildInfo");
  GuildSystem& system = game.Create<GuildSystem>("GuildSystem");
  GuildSkill& skills = game.Create<GuildSkill>("GuildSkill");
  GuildUIControllor& controllor = game.Create<GuildUIControllor>("GuildUIControllor");
  GuildFunction& older = game.Create<GuildFunction>("GuildFunction");

  // The tree is made from the outside in: the root, then the search panel and the own guild's
  // panel inside it. Both inner panels are hidden as well as the root, so showing the root alone
  // shows neither of them.
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&info, "GuildPanel");
  info.GuildPanel = &root;
  auto& recommended = root.Add<engine::Panel>("recomenGuildPanel");
  info.recomenGuildPanel = &recommended;
  BuildRecommended(recommended, info);
  auto& mine = root.Add<engine::Panel>("Myguildpanel");
  info.Myguildpanel = &mine;
  BuildMyGuild(mine, info, system, skills);
  recommended.SetActive(false);
  mine.SetActive(false);
  root.SetActive(false);

  BuildCreation(game, system);
  BuildCard(game, info);
  BuildMemberPopup(game, info);
  BuildWaiting(game, info);
  BuildSkillInfo(game, skills);
  BuildNotice(game, info);
  BuildGuildFunction(game, older);
  BuildEntry(game, controllor);
  // The raid part receives the own guild's panel as its parent, so it has to follow the building
  // of that panel.
  BuildGuildRaid(game, mine);
  // The functions are installed after all screens are built, so a call from another module finds
  // the widget pointers set. The same holds for the expulsion listener, which is started last.
  InstallSeams(game);
  info.ListenForExpulsion();
}

}  // namespace game

namespace game {
namespace {

using engine::Grid;
using engine::List;

// Two columns fill this width exactly: 8 + 220 + 8 + 220 + 8 = 464. That is why so many entries
// below start at 8 or 236.
constexpr float kW = 464;   // the overlay body
// The tab buttons are 52 high and 4 more are left free. A tab panel gets the rest, 648 - 56 = 592.
constexpr float kTabTop = 56;

// Places everything under GuildPanel. A name ending in a star stands for the numbered widgets of
// all rows, so GuildListName* covers GuildListName0 to GuildListName4. The search panel and the
// own guild's panel share one rectangle, and so do the four tabs. The members list is 10 * 48 + 4
// = 484 high, which leaves room for the applicant line at 490. The skill grid is 2 * 144 + 4 = 292
// high, with the points label at 304.
constexpr engine::LayoutEntry kGuildPanel[] = {
    Layered(At("recomenGuildPanel", {0, 0, kW, 648})),
    Layered(At("Myguildpanel", {0, 0, kW, 648})),
    At("GuildSearchInput", {8, 8, 236, 44}, 15),
    At("Bt_SearchGuild", {252, 8, 100, 44}, 14),
    At("Bt_RefreshGuilds", {356, 8, 100, 44}, 14),
    List("GuildList", {0, 60, kW, 5 * 104 + 4}, 100),
    At("GuildListEmblem*", {8, 14, 72, 72}),
    At("GuildListName*", {88, 4, 220, 28}, 16),
    At("GuildListLv*", {312, 4, 60, 28}, 14),
    At("GuildListMaster*", {88, 34, 180, 24}, 13),
    At("GuildListCount*", {272, 34, 100, 24}, 13),
    At("GuildListIntro*", {88, 60, 284, 36}, 12),
    At("Bt_GuildListInfo*", {380, 24, 72, 52}, 14),
    At("Bt_CreOpenPanel", {8, 588, 448, 52}, 16),
    engine::Row("GuildTabButtons", {0, 0, kW, 52}),
    Layered(At("GuildTabInfo", {0, kTabTop, kW, 648 - kTabTop})),
    Layered(At("GuildTabMembers", {0, kTabTop, kW, 648 - kTabTop})),
    Layered(At("GuildTabSkills", {0, kTabTop, kW, 648 - kTabTop})),
    Layered(At("GuildTabEdit", {0, kTabTop, kW, 648 - kTabTop})),
    // The information tab.
    At("MyGuildEmblem", {8, 8, 88, 88}),
    At("MyGuildText0", {104, 8, 352, 32}, 18),
    At("MyGuildText6", {104, 44, 80, 26}, 14),
    At("MyGuildText2", {188, 44, 268, 26}, 14),
    At("MyGuildText3", {104, 72, 160, 24}, 13),
    At("MyGuildText1", {268, 72, 188, 24}, 13),
    At("MyGuildExpBar", {8, 104, 448, 14}),
    At("MyGuildText4", {8, 124, 448, 72}, 14),
    At("MyGuildText5", {8, 204, 144, 28}, 13),
    At("MyGuildText9", {160, 204, 144, 28}, 13),
    At("MyGuildText7", {312, 204, 70, 28}, 13),
    At("MyGuildText8", {386, 204, 70, 28}, 13),
    At("MyGuildText10", {8, 240, 448, 28}, 13),
    At("MyGuildText11", {8, 272, 448, 52}, 13),
    At("MyGuildText12", {8, 332, 220, 28}, 13),
    At("MyGuildText13", {236, 332, 220, 28}, 13),
    At("Bt_OpenGuildFunction", {8, 408, 448, 52}, 15),
    At("Bt_GuildLevelUp", {8, 468, 220, 52}, 15),
    At("Newguildmake", {236, 468, 220, 52}, 15),
    At("Bt_OpenNoticeChange", {8, 528, 220, 52}, 15),
    At("Bt_LeaveGuild", {236, 528, 220, 52}, 15),
    // The members tab.
    List("GuildMemberList", {0, 0, kW, 10 * 48 + 4}, 44),
    At("GuildMemberGrade*", {8, 6, 80, 32}, 13),
    At("GuildMemberName*", {92, 6, 156, 32}, 14),
    At("GuildMemberLast*", {252, 6, 64, 32}, 12),
    At("Bt_MemberManage*", {320, 2, 64, 40}, 13),
    At("Bt_MemberProfile*", {388, 2, 64, 40}, 13),
    At("GuildWaitingCount", {8, 492, 220, 44}, 14),
    At("Bt_ShowWaitingMember", {236, 490, 220, 48}, 15),
    // The skills tab.
    Grid("GuildSkillGrid", {0, 0, kW, 2 * 144 + 4}, 4, 140),
    Layered(At("GuildSkillSlotImage*", {9, 8, 92, 92})),
    Layered(At("GuildSkillSlotLv*", {4, 104, 103, 28}, 14)),
    At("GuildSkillPoint", {8, 304, 448, 36}, 16),
    // The settings tab.
    At("Guildeditpanel", {0, 0, kW, 648 - kTabTop}),
    At("GuildLevelLabel", {8, 8, 200, 44}, 14),
    At("GuildLevelInput", {212, 8, 140, 44}, 15),
    At("Bt_ChangeLevel", {356, 8, 100, 44}, 14),
    At("GuildBPLabel", {8, 60, 200, 44}, 14),
    At("GuildBPInput", {212, 60, 140, 44}, 15),
    At("Bt_ChangeBP", {356, 60, 100, 44}, 14),
    At("GuildJoinToggle", {8, 116, 300, 44}),
    At("GuildJoinToggleLabel", {40, 0, 256, 44}, 14),
    At("Bt_OpenWelcomeChange", {8, 172, 220, 52}, 15),
};

// The emblem is centred, (464 - 120) / 2 = 172, and each arrow stands 12 away from it: the left
// one ends at 88 + 72 = 160, the right one starts at 304, after the emblem's end at 292.
constexpr engine::LayoutEntry kCreation[] = {
    At("GuildCreateEmblem", {172, 16, 120, 120}),
    At("Bt_EmblemPrev", {88, 44, 72, 64}, 20),
    At("Bt_EmblemNext", {304, 44, 72, 64}, 20),
    At("GuildNameInput", {8, 152, 448, 48}, 16),
    At("GuildCreateFee", {8, 208, 448, 32}, 14),
    At("Bt_CreGuild", {8, 252, 448, 56}, 17),
};

// The skill grid starts at 244 and is 2 * 104 + 4 = 212 high, so it ends at 456, above the join
// button at 468.
constexpr engine::LayoutEntry kCard[] = {
    At("GuildCardEmblem", {8, 8, 88, 88}),
    At("GuildCardText0", {104, 8, 352, 32}, 18),
    At("GuildCardText1", {104, 44, 352, 26}, 14),
    At("GuildCardText2", {104, 72, 352, 24}, 13),
    At("GuildCardText3", {8, 104, 448, 64}, 14),
    At("GuildCardText4", {8, 176, 220, 28}, 13),
    At("GuildCardText5", {236, 176, 220, 28}, 13),
    At("GuildCardText6", {8, 208, 220, 28}, 13),
    At("GuildCardText7", {236, 208, 220, 28}, 13),
    Grid("GuildCardSkills", {0, 244, kW, 2 * 104 + 4}, 4, 100),
    Layered(At("GuildCardSkillImage*", {21, 4, 68, 68})),
    Layered(At("GuildCardSkillLv*", {4, 74, 103, 22}, 12)),
    At("Bt_JoinGuild", {8, 468, 448, 56}, 17),
};

// The chosen mark lies inside its grade button: it ends at 44 + 18 = 62, within the row's height
// of 68.
constexpr engine::LayoutEntry kMemberPopup[] = {
    At("GuildMemberInfoName", {8, 8, 448, 36}, 18),
    At("GuildMemberInfoGrade", {8, 48, 220, 28}, 14),
    At("GuildMemberInfoPoint", {236, 48, 220, 28}, 14),
    At("GuildMemberInfoJoined", {8, 80, 220, 28}, 14),
    At("GuildMemberInfoRaid", {236, 80, 220, 28}, 14),
    engine::Row("GuildGradeChoices", {0, 120, kW, 68}),
    Layered(At("GuildGradeMark*", {4, 44, 144, 18}, 11)),
    At("Bt_ChangeGrade", {8, 204, 448, 52}, 16),
    At("Bt_Expel", {8, 264, 448, 52}, 16),
};

// The three buttons in a row are 4 apart: 208 + 80 + 4 = 292 and 292 + 80 + 4 = 376. The list
// height assumes ten rows, the value of kWaitingRows.
constexpr engine::LayoutEntry kWaiting[] = {
    List("GuildWaitingList", {0, 0, kW, 10 * 48 + 4}, 44),
    At("GuildWaitingName*", {8, 6, 196, 32}, 14),
    At("Bt_Approve*", {208, 2, 80, 40}, 13),
    At("Bt_Reject*", {292, 2, 80, 40}, 13),
    At("Bt_WaitingProfile*", {376, 2, 76, 40}, 13),
};

// The image is centred in the body: (464 - 112) / 2 = 176.
constexpr engine::LayoutEntry kSkillInfo[] = {
    At("GuildSkillInfoImage", {176, 16, 112, 112}),
    At("GuildSkillInfoName", {8, 136, 448, 32}, 18),
    At("GuildSkillInfoText", {8, 172, 448, 64}, 14),
    At("Bt_LvSkill", {8, 248, 448, 56}, 15),
};

// The two save buttons stand side by side because one panel serves both texts.
constexpr engine::LayoutEntry kNotice[] = {
    At("NoticeChangeInput", {8, 8, 448, 120}, 15),
    At("Bt_SetNotice", {8, 136, 220, 52}, 15),
    At("Bt_SetWelcome", {236, 136, 220, 52}, 15),
};

// The entry's two faces over it in the tab row.
constexpr engine::LayoutEntry kEntry[] = {engine::Overlay("Bt_FindGuild"), engine::Overlay("Bt_MyGuild")};

}  // namespace

// Applies each table to the panel of that name, for a body of the given size. It has to run after
// BuildGuild, as it only finds widgets and creates none.
void LayOutGuild(engine::Game& game, float body_width, float body_height) {
  struct Table {
    std::string_view root;
    std::span<const engine::LayoutEntry> entries;
  };
  // The names must equal those given to AddRootOwnedBy above. A root that is not found is skipped
  // without a message, so a misspelt name leaves its panel without a layout.
  const Table tables[] = {{"GuildPanel", kGuildPanel},     {"GuildCreatePanel", kCreation},
                          {"GuildInfoCard", kCard},        {"GuildMemberInfoPanel", kMemberPopup},
                          {"GuildWaitingPanel", kWaiting}, {"GuildSkillInfoPanel", kSkillInfo},
                          {"GuildNoticePanel", kNotice}};
  for (const Table& t : tables) {
    if (engine::Widget* w = game.Ui().Find(t.root)) engine::ApplyLayout(*w, t.entries, body_width, body_height);
  }
  // The entry sits in the tab row, not in an overlay body, so no body size is passed.
  if (engine::Widget* entry = game.Ui().Find("Bt_OpenGuild")) engine::ApplyLayout(*entry, kEntry);
  LayOutGuildFunction(game, body_width, body_height);
  LayOutGuildRaid(game, body_width, body_height);
}

}  // namespace game
