/*
 * Builds play scripts by joining strings and lists them as rows that the layout test runs one by
 * one. A longer road is a shorter one plus further steps, so a change to a shared road such as
 * kToMain reaches every row built on it. Apart from the logo row, a script begins in one of three
 * ways: a new player signs up, a seeded character comes back by automatic login, or a seeded
 * account logs in by typed name and password. That beginning must agree with the row's level and
 * seed, which decide what the data folder holds before the first step.
 */
#pragma once
// Every screen of the game and the taps that open it from a fresh start, for
// the layout check and the window's pictures. A screen's script plays from
// the logo on an empty data folder, by taps the hit test allows, and leaves
// that screen on top.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/arena_seed.h"
#include "tests/app/board_seed.h"
#include "tests/app/guild_raid_seed.h"
#include "tests/app/chat_seed.h"
#include "tests/app/guild_seed.h"

namespace app_test {

// An aggregate filled by position, so a row can stop after its script and take the defaults. A row
// with a seed function has to write the level first, even when it is 0, as in {"arena", "4.Main",
// kToArena, 0, SeedArena}. The layout test applies the level before the seed function, and both
// before the app starts.
struct Screen {
  // The layout test also uses it as the test's suffix and in the data folder's name, so it must be
  // unique and keep to letters, digits and underscores.
  std::string name;    // also the file name of its picture: "bag" -> bag.png
  // Compared as a whole with the running scene's name once the script has ended, so the number
  // prefix belongs to it.
  std::string scene;   // the scene it shows in
  // One step a line, and the last line ends in a newline too: roads are joined end to end, and
  // without it two steps would run together into one.
  std::string script;  // play-script steps from a fresh start
  // Above 0: the data folder first holds a character of this level (the
  // script then starts with its automatic login).
  int level = 0;
  // What the data folder holds before the start; none: it is empty.
  std::function<void(const std::filesystem::path&)> seed = {};
};

namespace screen_roads {

// These strings are initialised in the order they are defined, so a road must stand below the
// roads it is built from; used earlier, a road would still be empty.
inline const std::string kToStart = "wait_for 아이디 5\n";
// Relies on there being no account yet under the name typed next, which an empty folder or one
// without that account gives.
inline const std::string kToSignUp = kToStart + "click SignUpTab\n";
// PWInput and CPWInput get the same text. The closing expect makes a sign-up that went wrong fail
// here, rather than at some later tap that is harder to explain.
inline const std::string kToNickname = kToSignUp +
                                       "type IDInput screens01\n"
                                       "type PWInput screens-pw\n"
                                       "type CPWInput screens-pw\n"
                                       "click YesButton\n"
                                       "click YesButton\n"
                                       "expect text \"닉네임 설정\"\n";
// The quotes keep a label with a space in it as one argument. The profile row searches for this
// same nickname, 화면검사, so the two have to change together.
inline const std::string kToCreation = kToNickname +
                                       "type NNInput 화면검사\n"
                                       "click \"게임 시작\"\n"
                                       "wait_for scene 2.SelectCharacter 5\n";
// Race and sex are chosen before 완료 is tapped, and the road ends as soon as the loading scene
// shows.
inline const std::string kToLoading = kToCreation +
                                      "click Button_Race1\n"
                                      "click Button_Sex1\n"
                                      "click 완료\n"
                                      "wait_for scene 3.Loading 5\n";
// No tap is needed here: loading leads on to the main scene by itself, where the welcome lies over
// the view until kToMain closes it.
inline const std::string kToWelcome = kToLoading + "wait_for scene 4.Main 10\n";
// The new player's welcome closed: the bare main view.
inline const std::string kToMain = kToWelcome + "click OverlayClose\n";
// The same button also folds the tab again, so a road that goes on from here must not tap it a
// second time while the tab is open.
inline const std::string kToMoreMenu = kToMain + "click Bt_ButtonTab\n";
// Opens the bag at once, without the "wait 3" that the item rows put before the same tap to have
// the new player's gift in it. Use it only where the bag's contents do not matter.
inline const std::string kToBag = kToMain + "click OpenInventory\n";
// The options button sits in the more tab, hence the longer road; the nickname change goes on from
// here.
inline const std::string kToOptions = kToMoreMenu + "click Bt_OpenOption\n";
inline const std::string kToQuests = kToMain + "click Bt_OpenQuestPanel\n";
// The first repeat quest's detail, from which the double reward row taps on.
inline const std::string kToRepeatQuest = kToQuests + "click Bt_RepeatQuestDetail0\n";
inline const std::string kToGuide = kToMoreMenu + "click Bt_OpenDungeonInfo\n";
// A seeded character back in the main scene.
inline const std::string kBack = "wait_for scene 4.Main 10\nwait 1\n";
// Starts from kBack, so it fits only a row whose level is above 0: on an empty folder no character
// would log in. The wait after the map tap gives the travel time to end before the next tap. The
// rows on this road seed level 30.
inline const std::string kToTower = kBack + "click Bt_OpenMap\nclick Region_3\nclick Map_4001\nwait 2\n";
// Like the tower's road, but through another region; it stops before the start button, so that a
// row can choose between a single run and kThreeRuns.
inline const std::string kToDungeon = kBack + "click Bt_OpenMap\nclick Region_1\nclick Map_2001\nwait 2\n";
// Stops at the region's list, because the raid and the god boss stand on different maps of it,
// 7001 and 7002; each row adds its own map tap.
inline const std::string kToRaids = kBack + "click Bt_OpenMap\nclick Region_4\n";
// Three runs of the dungeon, each to its clear and the reward panel closed.
inline const std::string kThreeRuns = [] {
  // Built by a lambda called on the spot, which lets a loop fill a constant.
  std::string runs;
  // Three passes of four steps make twelve. The dungeon check row then taps the start a fourth
  // time, and that tap is what brings up its screen.
  for (int i = 0; i < 3; ++i) {
    // The wait for the close button ends a pass when the run is cleared, however long that takes
    // within the limit. The panel is closed inside the pass, so that it is not left open when the
    // next start is tapped.
    runs += "click Bt_DungeonStart\nwait_for widget Bt_CloseDungeonReward 120\nwait 3\nclick Bt_CloseDungeonReward\n";
  }
  return runs;
}();
// On a folder of SeedArena: the challenger logs in and opens the arena.
inline const std::string kToArena = kToStart +
                                    "click LoginTab\n"
                                    "type IDInput arena01\n"
                                    "type PWInput arena-pw\n"
                                    "click YesButton\n"
                                    "wait_for scene 4.Main 10\n"
                                    "click Bt_OpenMap\n"
                                    "click Region_5\n"
                                    "click Map_5001\n"
                                    "wait 2\n"
                                    "click Bt_OpenArena\n";
// The new player's starter weapon box opened in its box view.
inline const std::string kToBoxView = kToMain + "wait 3\nclick OpenInventory\nclick InvenSlotButton1\nclick InfoConsumeButton\n";
// The weapon picked from it, claimed, and its panel open.
inline const std::string kToWeaponInfo =
    kToBoxView + "click PackTileToggle0\nclick SelectChoiceEarnButton\nback\nclick InvenSlotButton1\n";
// The common stem of the training, mine, dismantling, kitchen and market rows.
inline const std::string kToVillage = kToMoreMenu + "click Bt_OpenVillage\n";
// After the welcome gift's toast.
inline const std::string kToShop = kToMain + "wait 8\nclick Bt_OpenShop\n";
// 120 fire from the video (its placeholder plays 5 s, the fire comes 1 s
// later), then the protection orb's offer at 50 fire.
inline const std::string kToShopConfirm =
    kToShop + "click Bt_AdsFire\nwait 7\nscroll ShopRows bottom\nclick Bt_ShopRow20\n";
// The lucky box row goes on from here and has to step back twice, out of the coupon and out of the
// shop, before it can tap the bag's button.
inline const std::string kToCoupon = kToShop + "click Bt_OpenCoupon\n";
// Ends on the exchange itself; the buying row taps one offer further.
inline const std::string kToExchange = kToShop + "click Bt_OpenTradeShop\n";
// On a folder of SeedGuilds: a guild player logs in and opens the guild screen.
inline std::string ToGuildOf(const std::string& id, const std::string& entry) {
  // The password is fixed, so an account used here must be seeded with guild-pw, those of
  // SeedGuildRaid included. The entry is the more tab's button to tap last: ToGuildOf("guild01",
  // "Bt_MyGuild") logs in as guild01, opens the tab and taps Bt_MyGuild. The result ends in a
  // newline, ready for more steps.
  return kToStart + "click LoginTab\ntype IDInput " + id + "\ntype PWInput guild-pw\nclick YesButton\n" +
         "wait_for scene 4.Main 10\nclick Bt_ButtonTab\nclick " + entry + "\n";
}
// The one road that enters by Bt_FindGuild; the create and card rows continue from its list.
inline const std::string kToGuildList = ToGuildOf("guild04", "Bt_FindGuild");
inline const std::string kToMyGuild = ToGuildOf("guild01", "Bt_MyGuild");
// The member info, applicants and settings rows start from this tab, so the settings row passes
// through it on the way to its own.
inline const std::string kToGuildMembers = kToMyGuild + "click Bt_GuildTab1\n";
// On a folder of SeedGuildRaid: the raid's master in the guild screen, then its raid panel.
inline const std::string kToRaidGuild = ToGuildOf("raid01", "Bt_MyGuild");
// Needs a folder of SeedGuildRaid, not SeedGuilds, since raid01 is the account that logs in.
inline const std::string kToGuildRaid = kToRaidGuild + "click Bt_OpenGuildRaid\n";
// Opens the function panel as guild06. The two function rows for members and applicants reach the
// same panel as guild01 instead, by way of kToMyGuild.
inline const std::string kToOlderGuild = ToGuildOf("guild06", "Bt_MyGuild") + "click Bt_OpenGuildFunction\n";
// On a folder of SeedChat: 대화왕 logs in and opens the chat, 말동무's line in it.
inline const std::string kToChat = kToStart +
                                   "click LoginTab\ntype IDInput chat01\ntype PWInput chat-pw\nclick YesButton\n"
                                   "wait_for scene 4.Main 10\nclick Bt_ButtonTab\nclick Bt_OpenChat\n";

}  // namespace screen_roads

// Test names and failures show the screen by its name.
inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Makes a fresh vector on each call, so a caller may keep or change its copy. To add a screen,
// extend the nearest road and add a row. A script must end with the screen still open, because the
// layout is measured right after the last step; it may hold expect steps of its own, as the chat
// link rows do, and a failed one ends the test before the layout is looked at.
inline std::vector<Screen> Screens() {
  using namespace screen_roads;
  // Some rows differ only in timing: ad_video and ad_locked make the same tap, but the second
  // waits 7 s, past the 5 s placeholder, and so shows what follows it. Others rest on bag order:
  // the starter gifts are tapped in slots 0 and 1, so the lucky box is looked for in slot 2, and a
  // change to the starting items would move it. Rows seeded with SeedBoards still sign up a new
  // player, as their road starts from kToMoreMenu, while those with SeedArena, SeedGuilds,
  // SeedGuildRaid or SeedChat log in to an account the seed made.
  return {
      {"logo", "0.LogoScene", "frames 1\n"},
      {"start", "1.StartScene", kToStart},
      {"sign_up", "1.StartScene", kToSignUp},
      {"nickname", "1.StartScene", kToNickname},
      {"character_creation", "2.SelectCharacter", kToCreation},
      {"loading", "3.Loading", kToLoading},
      {"welcome", "4.Main", kToWelcome},
      {"main", "4.Main", kToMain},
      {"bag", "4.Main", kToBag},
      {"gear", "4.Main", kToBag + "click Bt_GearTab\n"},
      // The new player's gift in the bag, and its tile tapped.
      {"item_tiles", "4.Main", kToMain + "wait 3\nclick OpenInventory\n"},
      {"item_info", "4.Main", kToMain + "wait 3\nclick OpenInventory\nclick InvenSlotButton0\n"},
      {"box_view", "4.Main", kToBoxView},
      {"box_contents", "4.Main", kToMain + "wait 3\nclick OpenInventory\nclick InvenSlotButton0\nclick InfoShowBoxInfoButton\n"},
      {"item_detail", "4.Main", kToBoxView + "click PackTileInfo2\n"},
      {"weapon_info", "4.Main", kToWeaponInfo},
      {"destroy_dialog", "4.Main", kToWeaponInfo + "click InfoDestroyButton\n"},
      {"enchant", "4.Main", kToWeaponInfo + "click InfoEnchantButton\n"},
      {"restoration", "4.Main", kToWeaponInfo + "click InfoReturnButton\n"},
      {"destroy_done", "4.Main", kToWeaponInfo + "click InfoDestroyButton\nclick Buttonyes_Destroy\n"},
      {"skills", "4.Main", kToMain + "click Bt_OpenSkillPanel\n"},
      {"map", "4.Main", kToMain + "click Bt_OpenMap\n"},
      {"map_fields", "4.Main", kToMain + "click Bt_OpenMap\nclick Region_0\n"},
      {"hunt", "4.Main",
       kToMain + "click Bt_OpenMap\nclick Region_0\nclick Map_1001\nwait 2\nclick Bt_Hunt\nwait_for widget Monster0 10\n"},
      {"monster_book", "4.Main",
       kToMain + "click Bt_OpenMap\nclick Region_0\nclick Map_1001\nwait 2\nclick Bt_Hunt\nwait_for widget Monster0 10\n"
                 "click Mon0_Show\n"},
      {"jobs", "4.Main", kToMain + "click Button_OpenjobPanel\n"},
      {"specs", "4.Main", kToMain + "click Bt_OpenSpecPanel\n"},
      {"cloud_save", "4.Main", kToMain + "click Bt_OpenCloud\n"},
      {"more_menu", "4.Main", kToMoreMenu},
      {"options", "4.Main", kToOptions},
      {"nickname_change", "4.Main", kToOptions + "click Bt_OpenNickname\n"},
      {"stats", "4.Main", kToMoreMenu + "click Bt_OpenStat\nclick Bt_ShowStat0\n"},
      {"battery_saving", "4.Main", kToMoreMenu + "click Bt_SaveBattery\n"},
      {"altar", "4.Main", kToMain + "click Button_OpenTotemPanel\n"},
      {"passive", "4.Main", kToMain + "click Bt_OpenPassive\n"},
      {"quests", "4.Main", kToQuests},
      {"quest_detail", "4.Main", kToQuests + "click Bt_MainQuestDetail0\n"},
      {"repeat_quest_detail", "4.Main", kToRepeatQuest},
      {"quest_double_reward", "4.Main", kToRepeatQuest + "click FastClearButton\n"},
      {"quest_reset", "4.Main", kToQuests + "click Bt_OpenResetQuest\n"},
      {"current_quests", "4.Main",
       kToQuests + "click Bt_MainQuestDetail0\nclick Bt_GoQuestMap\nwait 2\nclick Bt_ContinueQuest\n"},
      {"dungeon_guide", "4.Main", kToGuide},
      {"dungeon_collection", "4.Main", kToGuide + "click DungeonCorrectTile\n"},
      {"tower", "4.Main", kToTower, 30},
      {"tower_reward", "4.Main", kToTower + "click Bt_ShowDojunReward\n", 30},
      {"dungeon", "4.Main", kToDungeon + "click Bt_DungeonStart\nwait_for widget Monster0 10\n", 30},
      {"dungeon_check", "4.Main", kToDungeon + kThreeRuns + "click Bt_DungeonStart\n", 30},
      {"raid", "4.Main", kToRaids + "click Map_7001\nwait 2\nclick Bt_StartRaid\n", 100},
      {"god_boss", "4.Main", kToRaids + "click Map_7002\nwait 2\nclick Bt_OpenGodPanel\n", 100},
      {"infinity_field", "4.Main",
       kBack + "click Bt_OpenMap\nclick Region_3\nclick Map_9002\nwait 2\nclick Bt_OpenInfinityField\n", 400},
      {"arena", "4.Main", kToArena, 0, SeedArena},
      {"arena_duel", "4.Main", kToArena + "click Bt_StartMatching\nwait 6.5\n", 0, SeedArena},
      {"arena_loadouts", "4.Main",
       kToArena + "click Bt_OpenPVPSpec\nclick Bt_PVPSpecSlot0\nclick PVPTrait01000\n", 0, SeedArena},
      {"slot_enchant", "4.Main", kToMoreMenu + "click Bt_OpenSlotEnchant\n"},
      {"crafting", "4.Main", kToMoreMenu + "click Bt_OpenCraft\nclick Bt_CraftRecipe0\n"},
      {"village", "4.Main", kToVillage},
      {"training", "4.Main", kToVillage + "click Bt_OpenTraining\n"},
      {"mine", "4.Main", kToVillage + "click Bt_OpenMine\nclick MineTile0\n"},
      {"dismantling", "4.Main", kToVillage + "click Bt_OpenDismantle\n"},
      {"kitchen", "4.Main", kToVillage + "click Bt_OpenKitchen\nclick Food4\n"},
      {"market", "4.Main", kToVillage + "click Bt_OpenMarket\n"},
      {"mailbox", "4.Main", kToBag + "click Bt_OpenPost\n"},
      {"shop", "4.Main", kToShop},
      {"shop_quantity", "4.Main", kToShop + "click Bt_ShopRow0\ntype BuyInputField 12\n"},
      {"shop_short", "4.Main", kToShop + "click Bt_ShopRow3\n"},
      {"shop_confirm", "4.Main", kToShopConfirm},
      {"shop_done", "4.Main", kToShopConfirm + "click Bt_BuyOffer\n"},
      {"ad_video", "4.Main", kToShop + "click Bt_AdsBoost\n"},
      {"ad_locked", "4.Main", kToShop + "click Bt_AdsBoost\nwait 7\n"},
      {"check_in", "4.Main", kToShop + "click Bt_OpenDailyReward\n"},
      {"coupon", "4.Main", kToCoupon + "type CouponInput WELCOME\nclick Bt_UseCoupon\n"},
      {"lucky_box", "4.Main",
       kToCoupon + "type CouponInput LUCKYBOX\nclick Bt_UseCoupon\nback\nback\nclick OpenInventory\n"
                   "click InvenSlotButton2\nclick InfoConsumeButton\nclick LuckyBoxEarnButton\n"},
      {"exchange", "4.Main", kToExchange},
      {"exchange_buy", "4.Main", kToExchange + "click Bt_TradeBuy1\n"},
      {"notices", "4.Main", kToMoreMenu + "click Bt_OpenNotice\n", 0, SeedBoards},
      {"events", "4.Main", kToMoreMenu + "click Bt_OpenNotice\nclick Bt_EventTab\n", 0, SeedBoards},
      {"notice_detail", "4.Main", kToMoreMenu + "click Bt_OpenNotice\nclick Bt_ReadNotice0\n", 0, SeedBoards},
      {"monster_index", "4.Main", kToMoreMenu + "click Bt_OpenMonsterBook\nclick Bt_BookSection0\n"},
      {"rankings", "4.Main", kToMoreMenu + "click Bt_OpenRanking\n"},
      {"arena_ranking", "4.Main", kToMoreMenu + "click Bt_OpenRanking\nclick Bt_ArenaRank\n"},
      {"friends", "4.Main", kToMoreMenu + "click Bt_OpenFriend\n"},
      {"profile", "4.Main",
       kToMoreMenu + "click Bt_OpenFriend\ntype UserNicknameInput 화면검사\nclick Bt_ShowUserNickname\n"},
      {"guild_list", "4.Main", kToGuildList, 0, SeedGuilds},
      {"guild_create", "4.Main", kToGuildList + "click Bt_CreOpenPanel\n", 0, SeedGuilds},
      {"guild_card", "4.Main", kToGuildList + "click Bt_GuildListInfo0\n", 0, SeedGuilds},
      {"guild_my", "4.Main", kToMyGuild, 0, SeedGuilds},
      {"guild_members", "4.Main", kToGuildMembers, 0, SeedGuilds},
      {"guild_member_info", "4.Main", kToGuildMembers + "click Bt_MemberManage1\n", 0, SeedGuilds},
      {"guild_applicants", "4.Main", kToGuildMembers + "click Bt_ShowWaitingMember\n", 0, SeedGuilds},
      {"guild_settings", "4.Main", kToGuildMembers + "click Bt_GuildTab3\n", 0, SeedGuilds},
      {"guild_skills", "4.Main", kToMyGuild + "click Bt_GuildTab2\n", 0, SeedGuilds},
      {"guild_skill_info", "4.Main", kToMyGuild + "click Bt_GuildTab2\nclick GuildSkillSlot0\n", 0, SeedGuilds},
      {"guild_notice", "4.Main", kToMyGuild + "click Bt_OpenNoticeChange\n", 0, SeedGuilds},
      {"guild_raid", "4.Main", kToGuildRaid, 0, SeedGuildRaid},
      {"guild_raid_boss", "4.Main", kToGuildRaid + "click Bt_GuildRaidChoose\n", 0, SeedGuildRaid},
      {"guild_raid_meter", "4.Main", kToGuildRaid + "click Bt_GuildRaidShowMeter\n", 0, SeedGuildRaid},
      {"guild_quest", "4.Main", kToRaidGuild + "click Bt_OpenGuildQuest\n", 0, SeedGuildRaid},
      {"guild_older_my", "4.Main", ToGuildOf("guild06", "Bt_MyGuild"), 0, SeedGuilds},
      {"guild_function", "4.Main", kToOlderGuild, 0, SeedGuilds},
      {"guild_level_offer", "4.Main", kToOlderGuild + "click Bt_ShowGuildLevelUpinfo\n", 0, SeedGuilds},
      {"guild_dungeon_offer", "4.Main", kToOlderGuild + "click Bt_ShowGuildDungeon\n", 0, SeedGuilds},
      {"guild_skill_offer", "4.Main", kToOlderGuild + "click Bt_GuildOption\nclick GuildPassiveSlot0\n", 0, SeedGuilds},
      {"guild_function_members", "4.Main", kToMyGuild + "click Bt_OpenGuildFunction\nclick Bt_OlderTab1\n", 0,
       SeedGuilds},
      {"guild_function_applicants", "4.Main", kToMyGuild + "click Bt_OpenGuildFunction\nclick Bt_OlderTab2\n", 0,
       SeedGuilds},
      {"chat", "4.Main", kToChat, 0, SeedChat},
      {"chat_guild", "4.Main", kToChat + "click GuildTab\n", 0, SeedChat},
      {"chat_popup", "4.Main", kToChat + "click Tap\n", 0, SeedChat},
      {"chat_report", "4.Main", kToChat + "click Tap\nclick PopupReport\n", 0, SeedChat},
      {"chat_channels", "4.Main", kToChat + "click ChatLeave\n", 0, SeedChat},
      // A tap on a line's links: the item's detail, the guild's card (the chat closes).
      {"chat_item_link", "4.Main", kToChat + "link 1001\nexpect inactive ChatPanel\nexpect active PackageDetailInfo\n", 0, SeedChat},
      {"chat_guild_link", "4.Main", kToChat + "link guildlink수다방\nexpect inactive ChatPanel\nexpect active GuildInfoCard\n", 0, SeedChat},
  };
}

}  // namespace app_test
