#pragma once
// A character in the main scene on the shipped tables but for the quests and
// their packages: a small quest table whose rows the tests can reason about.
//
// Repeatable rows (walked from Num 0): one of each kind at level 1, a hunt
// that needs level 5, and two in the table's last five rows (never offered).
// The main chain 1 to 4 runs hunt, collect, gather, hunt on the dungeon map.
#include <optional>
#include <string>
#include <string_view>

#include "modes/quest_manager.h"
#include "shell/ui_manager.h"
#include "tests/player/bag_scene.h"

namespace game::testing {

namespace quest_fixture {

inline constexpr int kHunt = 301;        // map 1001, 3 kills, package 2001, guild 5
inline constexpr int kGather = 302;      // wood 1003 on map 1003, 2, package 2002 (gold and an item)
inline constexpr int kDungeon = 303;     // the goblin king 120021 of map 2001, 1
inline constexpr int kCollect = 304;     // 5 iron ore 1002, no map
inline constexpr int kCraft = 305;       // 2 red potions 13101, in town
inline constexpr int kEnchant = 306;     // +1 old sword 30001 held, 2
inline constexpr int kExtraction = 307;  // 30001 extracted once
inline constexpr int kDestroy = 308;     // old sword 30000 destroyed once
inline constexpr int kLevelFive = 309;   // hunt on 1002 from level 5
inline constexpr int kLastFive = 398;    // a level-1 hunt in the last five rows

inline constexpr int kWood = 1003;
inline constexpr int kIronOre = 1002;
inline constexpr int kRedPotion = 13101;
inline constexpr int kEnchanted = 30001;
inline constexpr int kOldSword = 30000;
inline constexpr int kGoblinKing = 120021;

inline const char* const kQuests =
    "ID,Num,Mapnum1,Mapnum2,QuestType,MapInfo,QuestName,QuestSubname,QuestTitle,QuesType,TargetID1,TargetID2,"
    "MainMaxNum,TargetCount,MinLv,MaxLv,MinRequieCount1,MinRequieCount2,MinRequieCount3,MaxRequieCount1,"
    "MaxRequieCount2,MaxRequieCount3,RewardIDNum,Guildexp\n"
    "301,0,1001,1001,반복,없음,들판 정리,들판 몬스터 처치,들판을 지켜라,0,0,0,0,3,1,1400,0,0,0,3,0,0,2001,5\n"
    "302,1,1003,1003,반복,없음,땔감,나무 채집,나무를 모아라,1,1003,0,0,2,1,1400,0,0,0,2,0,0,2002,0\n"
    "303,2,2001,2001,반복,없음,왕의 몰락,고블린 왕 처치,왕을 쓰러뜨려라,2,120021,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n"
    "304,3,0,0,반복,없음,광석 수집,철광석 보유,광석을 모아라,3,1002,0,0,5,1,1400,0,0,0,5,0,0,2001,0\n"
    "305,4,1000,1000,반복,없음,약사,물약 제작,물약을 만들어라,4,13101,0,0,2,1,1400,0,0,0,2,0,0,2003,0\n"
    "306,5,0,0,반복,없음,첫 강화,강화 검 보유,검을 강화하라,5,30001,0,0,2,1,1400,0,0,0,2,0,0,2001,0\n"
    "307,6,0,0,반복,없음,추출,강화 검 추출,검을 추출하라,6,30001,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n"
    "308,7,0,0,반복,없음,분해,낡은 검 분해,검을 분해하라,7,30000,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n"
    "309,8,1002,1002,반복,없음,숲의 위협,숲 몬스터 처치,숲을 지켜라,0,0,0,0,4,5,1400,0,0,0,4,0,0,2001,0\n"
    "1,9,1001,1001,메인,없음,[메인] 첫 사냥,들판 몬스터 2마리,시작,0,0,0,4,2,0,0,0,0,0,2,0,0,2101,0\n"
    "2,10,0,0,메인,없음,[메인] 광석,철광석 3개,광석,3,1002,0,4,3,0,0,0,0,0,3,0,0,2101,0\n"
    "3,11,1003,1003,메인,없음,[메인] 나무,나무 2개,나무,1,1003,0,4,2,0,0,0,0,0,2,0,0,2002,0\n"
    "4,12,2001,2001,메인,없음,[메인] 동굴,동굴 몬스터 1마리,동굴,0,0,0,4,1,0,0,0,0,0,1,0,0,2101,0\n"
    "398,13,1001,1001,반복,없음,막줄,막줄,막줄,0,0,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n"
    "399,14,1001,1001,반복,없음,막줄2,막줄2,막줄2,0,0,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n";

// 2001 experience and gold; 2002 gold and two ore, no experience; 2003 both and three potions.
inline const char* const kPackages =
    "ID,num,Count,Name,DisplayName,ITemID,Howmany,isChoice,MaxChoice,isRandom,RandomCount\n"
    "1000,0,1,lobby_gift,로비 선물,13101,1,False,0,False,0\n"
    "2001,1,2,q1,보상,10000,200,False,0,False,0\n"
    "2001,2,2,q1,보상,10001,1000,False,0,False,0\n"
    "2002,3,2,q2,보상,10001,500,False,0,False,0\n"
    "2002,4,2,q2,보상,1002,2,False,0,False,0\n"
    "2003,5,3,q3,보상,10000,300,False,0,False,0\n"
    "2003,6,3,q3,보상,10001,300,False,0,False,0\n"
    "2003,7,3,q3,보상,13101,3,False,0,False,0\n"
    "2101,8,2,m1,보상,10000,100,False,0,False,0\n"
    "2101,9,2,m1,보상,10001,100,False,0,False,0\n"
    "99999,10,1,end,끝,10001,0,False,0,False,0\n";

}  // namespace quest_fixture

class QuestSceneTest : public BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/Quest") return quests_;
    if (path == "CSV/ItemPackageList") return quest_fixture::kPackages;
    return text;
  }

  QuestManager& Q() { return QuestManager::Instance(); }
  QuestSlot& Repeat() { return *Q().RepeatQuestPanel[0]; }
  QuestSlot& Main() { return *Q().MainQuestPanel[0]; }
  // The repeatable slot given a quest, as a pick would.
  void HoldRepeat(int id) {
    Q().NowReapeatQuestID[0] = id;
    Repeat().GetQuest(id);
  }
  // The main slot on quest `n` with a count.
  void HoldMain(int n, float count = 0) {
    Q().NowMainQuestID[0] = n;
    Main().Nowcount = count;
    Main().GetMainQuest(n);
  }
  // The toast line cleared, so the next one is the event's own.
  void ClearToast() { UIManager::Instance().RemoveAlert(); }

  std::string quests_ = quest_fixture::kQuests;
};

}  // namespace game::testing
