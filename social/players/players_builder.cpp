/*
 * Builds the widgets of the ranking, friends and profile panels and ties them to the systems that
 * fill them. Building creates each system, hands it raw pointers to its widgets and hangs the
 * system's methods on the buttons; rows start hidden and wait for data. Laying out is a second
 * pass that finds the panels by name and applies the tables below, so a widget's name here and its
 * table entry must change together. Other code enters through the functions put into the two
 * seams, which look the system up again at every call.
 */
#include "social/players/players_builder.h"

#include <memory>
#include <span>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ranking_seam.h"
#include "shell/ui_text.h"
#include "social/players/friend_system.h"
#include "social/players/ranking_system.h"
#include "social/players/user_info.h"
#include "social/profile_seam.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// The tables below are worked out within this size, and LayOutPlayerPanels passes the same two
// numbers to ApplyLayout.
constexpr float kBodyW = OverlayStack::kBody.width;
constexpr float kBodyH = OverlayStack::kBody.height;

// Row n of a list "<prefix>Row<n>" with its parts "<prefix>Rank<n>"... so one
// layout entry covers them all.
std::unique_ptr<RankSlot> AddRankSlot(engine::Widget& list, const std::string& prefix, const std::string& at,
                                      bool arena) {
  // The caller keeps the slot, while the widgets belong to the list. The click holds the raw
  // pointer s, which stays good when the unique_ptr is moved into a vector, because the RankSlot
  // itself does not move. With prefix "Lv" and at "3" the parts are "LvRow3", "LvRank3" and
  // "LvScore3"; with "LvMy" and an empty at they are "LvMyRow", "LvMyRank" and "LvMyScore".
  auto slot = std::make_unique<RankSlot>();
  RankSlot* s = slot.get();
  auto& row = list.Add<engine::Button>(prefix + "Row" + at, "");
  s->root = &row;
  // The nickname is the row's caption, in its middle between the rank and the score.
  s->Nickname = &row.Caption();
  s->Nickname->SetFontSize(14);
  s->Rank = &row.Add<engine::Text>(prefix + "Rank" + at);
  s->Score = &row.Add<engine::Text>(prefix + "Score" + at);
  // On the other rows ArenaTier stays null, so code shared by both kinds of row must not count on
  // it.
  if (arena) s->ArenaTier = &row.Add<engine::Image>(prefix + "Tier" + at);
  row.AddOnClick([s] { s->ShowInfo(); });
  // RankSlot::Show turns the row on once it has a player to show.
  row.SetActive(false);
  return slot;
}

void BuildRanking(engine::Game& game) {
  RankingSystem& ranks = game.Create<RankingSystem>("RankingSystem");
  RankingSystem* r = &ranks;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(r, "RankingPanel");
  ranks.Panel = &root;
  // Pairs a tab's widget name and caption key with the RankingSystem method its click runs, so a
  // new tab needs just one more line in kTabs.
  struct Tab {
    const char* button;
    const char* caption;
    void (RankingSystem::*show)();
  };
  static constexpr Tab kTabs[] = {{"Bt_LevelRank", "RankLevel", &RankingSystem::BtShowLevelRank},
                                  {"Bt_DojunRank", "RankTower", &RankingSystem::BtShowDojunRank},
                                  {"Bt_BPRank", "RankBattlePoint", &RankingSystem::BtShowBPRank},
                                  {"Bt_ArenaRank", "RankArena", &RankingSystem::BtShowArenaRank}};
  auto& tabs = root.Add<engine::Panel>("RankTabs");
  for (const Tab& t : kTabs) {
    // The member pointer is copied into the click, which outlives the loop variable t.
    auto show = t.show;
    tabs.Add<engine::Button>(t.button, UiText(t.caption)).AddOnClick([r, show] { (r->*show)(); });
  }
  auto& lv = root.Add<engine::Panel>("LvRankList");
  ranks.LvList = &lv;
  // The player's own row is added to the list panel and not to the scroll's content, so it stays
  // in place while the ranking scrolls. The arena's own row is placed the same way.
  ranks.LvMyRankObj = AddRankSlot(lv, "LvMy", "", false);
  auto& lvScroll = lv.Add<engine::ScrollView>("LvRankScroll");
  // This loop sets how many players the level, tower and battle point rankings can show:
  // ShowLvRows asks the service for as many rows as there are slots.
  for (std::size_t i = 0; i < RankingSystem::kLvRows; ++i) {
    ranks.LvRankObj.push_back(AddRankSlot(lvScroll.Content(), "Lv", std::to_string(i), false));
  }
  auto& arena = root.Add<engine::Panel>("ArenaRankList");
  ranks.ArenaList = &arena;
  ranks.PVPBUFFPANEL = &arena.Add<engine::Panel>("PVPBUFFPANEL");
  ranks.PVPBUFFTEXT = &ranks.PVPBUFFPANEL->Add<engine::Text>("PVPBUFFTEXT");
  // REFRESHPVPBUFF shows the panel again when the player's arena rank falls in a buff band.
  ranks.PVPBUFFPANEL->SetActive(false);
  ranks.ArenaMyRankObj = AddRankSlot(arena, "ArenaMy", "", true);
  auto& arenaScroll = arena.Add<engine::ScrollView>("ArenaRankScroll");
  for (std::size_t i = 0; i < RankingSystem::kArenaRows; ++i) {
    ranks.ArenaRankObj.push_back(AddRankSlot(arenaScroll.Content(), "Arena", std::to_string(i), true));
  }
  // The level list is left as the visible one, which agrees with OpenRanking starting on the level
  // ranking.
  arena.SetActive(false);
  root.SetActive(false);
  root.Add<engine::Button>("Bt_OpenRanking", UiText("Ranking")).AddOnClick([r] { r->OpenRanking(); });
  // The system is looked up when the seam is called and not captured, so a call made while no
  // RankingSystem exists does nothing.
  game.Service<RankingSeam>().REFRESHPVPBUFF = [] {
    if (RankingSystem* system = RankingSystem::TryInstance()) system->REFRESHPVPBUFF();
  };
}

// Makes a fixed pool of rows for both lists, which share one place on the panel. The system keeps
// the slots and the slots keep raw pointers to their widgets, so a row's index is the same in its
// name and in the slot vector.
void BuildFriends(engine::Game& game) {
  FriendSystem& friends = game.Create<FriendSystem>("FriendSystem");
  FriendSystem* f = &friends;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(f, "FriendPanel");
  friends.Panel = &root;
  auto& search = root.Add<engine::InputField>("UserNicknameInput");
  search.SetPlaceholder(UiText("NicknameSearch"));
  // Each change of the text goes straight to UserInfo, so the search click below needs no text
  // passed to it. UserInfo is looked up inside the clicks because BuildProfile creates it only
  // after this panel is built.
  search.AddOnValueChanged([](const std::string& text) {
    if (UserInfo* info = UserInfo::TryInstance()) info->WriteNickname(text);
  });
  root.Add<engine::Button>("Bt_ShowUserNickname", UiText("Search")).AddOnClick([] {
    if (UserInfo* info = UserInfo::TryInstance()) info->Bt_ShowUserNickname();
  });
  root.Add<engine::Button>("Bt_FriendList", UiText("FriendList")).AddOnClick([f] { f->Bt_ShowFrinedList(); });
  root.Add<engine::Button>("Bt_FriendRequests", UiText("FriendRequests")).AddOnClick([f] {
    f->ShowReceivedRequestList();
  });
  auto& list = root.Add<engine::ScrollView>("FriendScroll");
  friends.FriendListView = &list;
  for (std::size_t i = 0; i < FriendSystem::kFriendRows; ++i) {
    const std::string at = std::to_string(i);
    auto slot = std::make_unique<FriendSlot>();
    FriendSlot* s = slot.get();
    auto& row = list.Content().Add<engine::Button>("FriendRow" + at, "");
    s->root = &row;
    s->FriendMainWeaponImage = &row.Add<engine::Image>("FriendWeapon" + at);
    // The order is name, guild, date. Request rows fill just the first two, so code that handles
    // both kinds must not expect a third text there.
    s->texts = {&row.Add<engine::Text>("FriendName" + at), &row.Add<engine::Text>("FriendGuild" + at),
                &row.Add<engine::Text>("FriendDate" + at)};
    // The whole friend row is one button. A request row is a plain panel instead, because it
    // carries two buttons with different outcomes.
    row.AddOnClick([s] { s->BtSetFriend(); });
    row.SetActive(false);
    friends.FriendSlots.push_back(std::move(slot));
  }
  auto& requests = root.Add<engine::ScrollView>("FriendRequestScroll");
  friends.RequestListView = &requests;
  for (std::size_t i = 0; i < FriendSystem::kRequestRows; ++i) {
    const std::string at = std::to_string(i);
    auto slot = std::make_unique<FriendInvitedSlot>();
    FriendInvitedSlot* s = slot.get();
    auto& row = requests.Content().Add<engine::Panel>("RequestRow" + at);
    s->root = &row;
    s->FriendMainWeaponImage = &row.Add<engine::Image>("RequestWeapon" + at);
    s->texts = {&row.Add<engine::Text>("RequestName" + at), &row.Add<engine::Text>("RequestGuild" + at)};
    row.Add<engine::Button>("Bt_AcceptFriend" + at, UiText("Accept")).AddOnClick([s] { s->AcceptFriend(); });
    row.Add<engine::Button>("Bt_RejectFriend" + at, UiText("Reject")).AddOnClick([s] { s->RejectFriend(); });
    row.SetActive(false);
    friends.FriendReceiveSlots.push_back(std::move(slot));
  }
  // Both scrolls have the same rectangle in kFriends, so one of them has to start hidden; the
  // friend list is the one the panel opens on.
  requests.SetActive(false);
  root.SetActive(false);
  root.Add<engine::Button>("Bt_OpenFriend", UiText("Friends")).AddOnClick([f] { f->OpenFriends(); });
}

// Fills UserInfo's widget pointers and arrays, then sets the profile seam. BuildFriends has to run
// first, since the two friend buttons take their FriendSystem from here.
void BuildProfile(engine::Game& game) {
  UserInfo& info = game.Create<UserInfo>("UserInfo");
  UserInfo* u = &info;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(u, "UserInfoPanel");
  info.Panel = &root;
  info.NameText = &root.Add<engine::Text>("ProfileName");
  info.TitleText = &root.Add<engine::Text>("ProfileGuild");
  info.AltarText = &root.Add<engine::Text>("ProfileAltar");
  info.PassiveText = &root.Add<engine::Text>("ProfilePassive");
  info.InfoBlock = &root.Add<engine::Panel>("ProfileLoginInfo");
  info.LastLoginText = &info.InfoBlock->Add<engine::Text>("ProfileLastLogin");
  // This block and ProfileLoginInfo get the same rectangle in kProfile, so with both active their
  // texts would lie on top of each other.
  info.NoInfoBlock = &root.Add<engine::Panel>("ProfileNoLoginInfo");
  info.NoInfoBlock->Add<engine::Text>("ProfileNoLoginText", UiText("NoLoginInfo"));
  auto& looks = root.Add<engine::Panel>("ProfileLooks");
  info.BodyImage = &looks.Add<engine::Image>("ProfileBody");
  info.HairImage = &looks.Add<engine::Image>("ProfileHair");
  info.BeardImage = &looks.Add<engine::Image>("ProfileBeard");
  info.WeaponImage = &root.Add<engine::Image>("ProfileWeapon");
  info.SubWeaponImage = &root.Add<engine::Image>("ProfileSubWeapon");
  info.PetImage = &root.Add<engine::Image>("ProfilePet");
  auto& gears = root.Add<engine::Panel>("ProfileGears");
  // Gear slots count from 1, so index 0 of GearButtons and GearText gets no widget here. The
  // button's name, its array index and the number passed to Bt_ShowPlayerGear are all the same j.
  for (std::size_t j = 1; j < UserInfo::kGears; ++j) {
    auto& button = gears.Add<engine::Button>("ProfileGear" + std::to_string(j), "");
    info.GearButtons[j] = &button;
    info.GearText[j] = &button.Caption();
    button.Caption().SetFontSize(11);
    // The button starts without taps, as there is no gear to show before a profile is loaded.
    button.SetInteractable(false);
    const int slot = static_cast<int>(j);
    button.AddOnClick([u, slot] { u->Bt_ShowPlayerGear(slot); });
  }
  info.SkillGrid = &root.Add<engine::Panel>("ProfileSkills");
  // Unlike the gears, skills count from 0, and their cells start hidden as well as untappable.
  for (std::size_t j = 0; j < UserInfo::kSkills; ++j) {
    auto& cell = info.SkillGrid->Add<engine::Button>("ProfileSkill" + std::to_string(j), "");
    info.skillobj[j] = &cell;
    info.SkillImage[j] = &cell.Add<engine::Image>("ProfileSkillImage" + std::to_string(j));
    // A copy for the click; capturing j by reference would leave it pointing at a loop counter
    // that is gone.
    const int at = static_cast<int>(j);
    cell.AddOnClick([u, at] { u->Bt_ShowSkillInfo(at); });
    cell.SetInteractable(false);
    cell.SetActive(false);
  }
  info.PveBlock = &root.Add<engine::Panel>("ProfilePveSpecs");
  for (std::size_t j = 0; j < UserInfo::kPveSpecs; ++j) {
    info.PveSpecImage[j] = &info.PveBlock->Add<engine::Image>("ProfilePveSpec" + std::to_string(j));
  }
  info.PvpBlock = &root.Add<engine::Panel>("ProfilePvp");
  info.TierImage = &info.PvpBlock->Add<engine::Image>("ProfileTier");
  info.TierText = &info.PvpBlock->Add<engine::Text>("ProfileTierText");
  for (std::size_t k = 0; k < UserInfo::kLoadouts; ++k) {
    auto& line = info.PvpBlock->Add<engine::Panel>("ProfileLoadout" + std::to_string(k));
    for (std::size_t j = 0; j < UserInfo::kTraits; ++j) {
      // The name joins both indexes: loadout 1, trait 2 is "ProfileTrait12". LayOutPlayerPanels
      // builds the same name to find the picture, and names stay distinct as long as both indexes
      // have one digit.
      info.SpecImage[k][j] = &line.Add<engine::Image>("ProfileTrait" + std::to_string(k) + std::to_string(j));
    }
  }
  // Looked up once, at build time, and captured by both clicks. If no FriendSystem exists at this
  // point the pointer stays null and the buttons do nothing, even if one is created later.
  FriendSystem* friends = FriendSystem::TryInstance();
  info.UserinfoButton[UserInfo::친구신청] = &root.Add<engine::Button>("Bt_InviteFriend", UiText("FriendRequest"));
  info.UserinfoButton[UserInfo::친구신청]->AddOnClick([friends] {
    if (friends != nullptr) friends->Bt_InviteFriend();
  });
  info.UserinfoButton[UserInfo::친구삭제] = &root.Add<engine::Button>("Bt_RemoveFriend", UiText("FriendRemove"));
  info.UserinfoButton[UserInfo::친구삭제]->AddOnClick([friends] {
    if (friends != nullptr) friends->RemoveFriend();
  });
  root.SetActive(false);

  ProfileSeam& seam = game.Service<ProfileSeam>();
  // Both seam functions look their system up at call time and drop the request when it does not
  // exist.
  seam.GetUserData = [](std::string_view nickname) {
    if (UserInfo* profile = UserInfo::TryInstance()) profile->GetUserData(nickname);
  };
  seam.RequestFriend = [](std::string_view nickname) {
    if (FriendSystem* system = FriendSystem::TryInstance()) system->InviteByNickname(nickname);
  };
}

// ---- Layouts (the body is 464 x 648) ----------------------------------------------------

constexpr float kRowH = 48;

// Inside the lists, y counts from below the tab row, which takes 52 of the 648. The level scroll
// starts at 48 + 8 = 56 and is 648 - 52 - 48 - 8 = 540 high. The arena list first leaves 36 for
// the 32 high buff panel, so its scroll starts at 92 and is 504 high. In a row the tier picture
// ends at 300 + 36 = 336, just before the score at 340.
constexpr engine::LayoutEntry kRanking[] = {
    engine::Row("RankTabs", {0, 0, kBodyW, 48}, 4),
    At("LvRankList", {0, 52, kBodyW, kBodyH - 52}),
    At("ArenaRankList", {0, 52, kBodyW, kBodyH - 52}),
    At("PVPBUFFPANEL", {0, 0, kBodyW, 32}),
    Layered(At("PVPBUFFTEXT", {8, 0, kBodyW - 16, 32}, 14)),
    At("LvMyRow", {0, 0, kBodyW, kRowH}),
    At("ArenaMyRow", {0, 36, kBodyW, kRowH}),
    engine::List("LvRankScroll", {0, kRowH + 8, kBodyW, kBodyH - 52 - kRowH - 8}, kRowH),
    engine::List("ArenaRankScroll", {0, 36 + kRowH + 8, kBodyW, kBodyH - 52 - 36 - kRowH - 8}, kRowH),
    Layered(At("LvMyRank", {8, 4, 64, 40}, 14)),
    Layered(At("LvRank*", {8, 4, 64, 40}, 14)),
    Layered(At("ArenaMyRank", {8, 4, 64, 40}, 14)),
    Layered(At("ArenaRank*", {8, 4, 64, 40}, 14)),
    Layered(At("ArenaMyTier", {300, 4, 36, 40})),
    Layered(At("ArenaTier*", {300, 4, 36, 40})),
    Layered(At("LvMyScore", {340, 4, 116, 40}, 14)),
    Layered(At("LvScore*", {340, 4, 116, 40}, 14)),
    Layered(At("ArenaMyScore", {340, 4, 116, 40}, 12)),
    Layered(At("ArenaScore*", {340, 4, 116, 40}, 12)),
};

// Room for the three text lines of a friend row, the last of which ends at 54 + 24 = 78.
constexpr float kFriendH = 84;

// The search line fills the width as 340 + 4 + 120 = 464 and the two list buttons as 228 + 8 + 228
// = 464. Request texts are 200 wide where friend texts have 376, because they must end at 280,
// before the accept button at 284.
constexpr engine::LayoutEntry kFriends[] = {
    At("UserNicknameInput", {0, 0, 340, 48}),
    At("Bt_ShowUserNickname", {344, 0, 120, 48}, 15),
    At("Bt_FriendList", {0, 52, 228, 44}, 15),
    At("Bt_FriendRequests", {236, 52, 228, 44}, 15),
    engine::List("FriendScroll", {0, 100, kBodyW, kBodyH - 100}, kFriendH),
    engine::List("FriendRequestScroll", {0, 100, kBodyW, kBodyH - 100}, kFriendH),
    Layered(At("FriendWeapon*", {8, 10, 64, 64})),
    Layered(At("FriendName*", {80, 4, 376, 26}, 15)),
    Layered(At("FriendGuild*", {80, 30, 376, 24}, 13)),
    Layered(At("FriendDate*", {80, 54, 376, 24}, 12)),
    At("RequestWeapon*", {8, 10, 64, 64}),
    At("RequestName*", {80, 4, 200, 36}, 15),
    At("RequestGuild*", {80, 42, 200, 36}, 13),
    At("Bt_AcceptFriend*", {284, 16, 84, 52}, 14),
    At("Bt_RejectFriend*", {372, 16, 84, 52}, 14),
};

// The blocks are stacked by hand, so a taller one means moving those below it. The PvP block, for
// example, runs from 400 to 584 and the friend buttons from 592 to 644 of the 648. The trait entry
// gives just the size and row; their x is set in LayOutPlayerPanels.
constexpr engine::LayoutEntry kProfile[] = {
    At("ProfileName", {8, 4, 300, 28}, 16),
    At("ProfileGuild", {8, 32, 300, 24}, 13),
    At("ProfileLoginInfo", {312, 4, 144, 52}),
    At("ProfileNoLoginInfo", {312, 4, 144, 52}),
    engine::Fill("ProfileLastLogin", 0, 0),
    engine::Fill("ProfileNoLoginText", 0, 0),
    At("ProfileAltar", {8, 58, 220, 24}, 13),
    At("ProfilePassive", {232, 58, 224, 24}, 13),
    At("ProfileLooks", {8, 88, 96, 128}),
    engine::Fill("ProfileBody", 0, 0),
    Layered(engine::Fill("ProfileHair", 0, 0)),
    Layered(engine::Fill("ProfileBeard", 0, 0)),
    At("ProfileWeapon", {108, 88, 48, 40}),
    At("ProfileSubWeapon", {108, 132, 48, 40}),
    At("ProfilePet", {108, 176, 48, 40}),
    engine::Grid("ProfileGears", {164, 88, 292, 176}, 3, 40),
    At("ProfileSkills", {8, 272, 448, 68}),
    At("ProfileSkill*", {0, 0, 68, 68}),
    Layered(At("ProfileSkillImage*", {6, 6, 56, 56})),
    engine::Row("ProfilePveSpecs", {8, 348, 448, 44}, 4),
    At("ProfilePvp", {8, 400, 448, 184}),
    At("ProfileTier", {0, 0, 40, 40}),
    At("ProfileTierText", {44, 0, 300, 40}, 15),
    At("ProfileLoadout0", {0, 48, 448, 40}),
    At("ProfileLoadout1", {0, 92, 448, 40}),
    At("ProfileLoadout2", {0, 136, 448, 40}),
    At("ProfileTrait*", {0, 0, 40, 40}),
    At("Bt_InviteFriend", {8, 592, 220, 52}, 16),
    At("Bt_RemoveFriend", {236, 592, 220, 52}, 16),
};

}  // namespace

// The order matters: BuildProfile captures the FriendSystem that BuildFriends creates.
void BuildPlayerPanels(engine::Game& game) {
  BuildRanking(game);
  BuildFriends(game);
  BuildProfile(game);
}

// Works on widgets found by name, so it has to run after BuildPlayerPanels; a panel or picture
// that isn't found is skipped.
void LayOutPlayerPanels(engine::Game& game) {
  const auto apply = [&](std::string_view name, std::span<const engine::LayoutEntry> table) {
    if (engine::Widget* w = game.Ui().Find(name)) engine::ApplyLayout(*w, table, kBodyW, kBodyH);
  };
  apply("RankingPanel", kRanking);
  apply("FriendPanel", kFriends);
  apply("UserInfoPanel", kProfile);
  // The loadouts' traits side by side.
  for (std::size_t k = 0; k < UserInfo::kLoadouts; ++k) {
    // Must follow the kProfile table, which puts every trait picture at x 0. Steps of 44 leave a
    // gap of 4 between pictures 40 wide, so traits 0, 1 and 2 stand at 0, 44 and 88.
    for (std::size_t j = 0; j < UserInfo::kTraits; ++j) {
      if (engine::Widget* w = game.Ui().Find("ProfileTrait" + std::to_string(k) + std::to_string(j))) {
        w->SetRect(engine::Rect{static_cast<float>(j) * 44, 0, 40, 40});
      }
    }
  }
}

}  // namespace game
