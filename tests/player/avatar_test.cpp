// The avatar shop: buying with gold and fire, wearing and taking off, the
// item kind, fights, and what the worn avatar does to the stats and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state_holder.h"
#include "platform/engine/prefs_storage.h"
#include "player/avatar_shop.h"
#include "shell/player_seams.h"
#include "tests/player/gear_fixture.h"

namespace game {
namespace {

using namespace testing;  // NOLINT: the fixture item names

// Tests that restart call SetUp() again themselves, because the shop and the SetStat hook belong
// to the running game. Between Restart() and that call shop_ must not be used.
class AvatarTest : public GearTest {
 protected:
  void SetUp() override {
    GearTest::SetUp();
    shop_ = &T().Game().Create<AvartaShop>("AvartaShop");
    T().Frames(1);
    // The hub's full recomputation refills HP and MP; count it.
    T().Game().Service<PlayerSeams>().SetStat = [this] {
      ++refills_;
      // The totals come first, since HP and MP are then filled up to the maxima they produce.
      P().GetTotalStats();
      P().CurHp = P().MaxHealth;
      P().CurMp = P().MaxMana;
    };
  }
  // One device store for the whole test, so a restart sees what was saved.
  TestGameOptions Options() override {
    TestGameOptions options;
    options.prefs_storage = storage_;
    return options;
  }
  AvartaShop& Shop() { return *shop_; }
  std::string Caption() { return Shop().InfoButton->Caption().GetText(); }
  BattleStateHolder& Fight() { return T().Game().Service<BattleStateHolder>(); }

  // Owned by the fixture and handed to each game through Options(), so it outlives the single
  // game.
  std::shared_ptr<engine::PrefsStorage> storage_ = std::make_shared<engine::MemoryPrefsStorage>();
  AvartaShop* shop_ = nullptr;
  int refills_ = 0;
};

// Slot i shows avatar i + 1. ShowAvartaInfo_Button() selects an avatar and captions the one action
// button by its state: a gold price for 1, a fire price for 2, and a note that 3 comes from an
// item.
TEST_F(AvatarTest, SlotsAndButtonShowTheOwnershipState) {
  ASSERT_EQ(Shop().Slots.size(), 3U);
  EXPECT_EQ(Shop().Slots[0].NameText->GetText(), "<color=#00ff00ff>모험가</color>");
  EXPECT_EQ(Shop().Slots[0].StateText->GetText(), "<color=#00ff00ff>구매 하기</color>");
  EXPECT_EQ(Shop().Slots[2].StateText->GetText(), "<color=#ffffffff>아이템 획득</color>");

  struct Case {
    int id;
    const char* caption;
  };
  for (const Case& c : {Case{1, "<color=yellow>1,000 G</color>"}, Case{2, "<color=red>500 불꽃</color>"},
                        Case{3, "<color=white>아이템 획득</color>"}}) {
    Shop().ShowAvartaInfo_Button(c.id);
    EXPECT_EQ(Caption(), c.caption);
  }

  Bag().AddAvarta(1);
  Shop().ShowAvartaInfo_Button(1);
  EXPECT_EQ(Caption(), "<color=green>위장 하기</color>");
  // The same button wears an owned avatar and takes off a worn one, so its caption has to change
  // with each press.
  Shop().ButtonStart_Info();
  EXPECT_EQ(Gears().Avarta, 1);
  EXPECT_EQ(Caption(), "<color=green>위장 해제</color>");
  EXPECT_EQ(Shop().Slots[0].StateText->GetText(), "<color=#ffff00ff>위장 중</color>");
}

// The rows sit right at the price: 1000 gold or 500 fire buys and leaves zero, one less is refused
// and leaves both balances alone. Avatar 3 is refused even with 5000 of each, because it needs an
// exchange ticket.
TEST_F(AvatarTest, BuyingSpendsTheExactPriceOrRefuses) {
  struct Case {
    int id;
    int gold;
    int fire;
    bool bought;
    const char* toast;
  };
  const Case cases[] = {{1, 1000, 0, true, "위장 구매 성공"},
                        {1, 999, 0, false, "돈이 부족합니다."},
                        {2, 0, 500, true, "위장 구매 성공"},
                        {2, 0, 499, false, "불꽃이 부족합니다."},
                        {3, 5000, 5000, false, "교환권이 필요합니다."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each row needs a character without avatars. If avatar 1 were still owned from the first row,
    // the button would wear it and the 999 gold case would not be tested.
    Restart();
    SetUp();
    P().Money = c.gold;
    P().Cash_fire2 = c.fire;
    Shop().ShowAvartaInfo_Button(c.id);
    Shop().ButtonStart_Info();
    EXPECT_EQ(Toast(), std::string(c.toast));
    EXPECT_EQ(Bag().GetAvartaBool(c.id), c.bought ? 1 : 0);
    if (c.bought) {
      // Both balances can be checked against zero because a buying row funds only the currency it
      // spends.
      EXPECT_TRUE(P().Money.IsZero());
      EXPECT_TRUE(P().Cash_fire2.IsZero());
    } else {
      EXPECT_EQ(P().Money, core::Decimal(c.gold));
      EXPECT_EQ(P().Cash_fire2, core::Decimal(c.fire));
    }
  }
}

// A repeated gain must not add a second entry to the owned list, and GetNowAvarta() still answers
// 3 after it.
TEST_F(AvatarTest, AnAvatarGainedTwiceIsOwnedOnce) {
  Shop().AddAvarta(3);
  Shop().AddAvarta(3);
  EXPECT_EQ(Bag().GetAvartaList(), (std::vector<int>{3}));
  EXPECT_EQ(Shop().GetNowAvarta(), 3);
}

TEST_F(AvatarTest, WornAvatarCannotChangeDuringAFight) {
  Bag().AddAvarta(1);
  Shop().ShowAvartaInfo_Button(1);
  Shop().ButtonStart_Info();
  ASSERT_EQ(Gears().Avarta, 1);
  Fight().isFight = true;
  // Outside a fight this press would take the avatar off and set Avarta to 0, so the unchanged 1
  // shows that the fight blocked it.
  Shop().ButtonStart_Info();
  EXPECT_EQ(Toast(), std::string(AvartaShop::kFightToast));
  EXPECT_EQ(Gears().Avarta, 1);
}

TEST_F(AvatarTest, WearingCountsInTheStatsAndCoversThePictures) {
  Bag().AddtoInventory_Lobby(kSword, 1);
  Bag().AddtoInventory_Lobby(kSetHelmet, 1);
  ASSERT_TRUE(Visual().EquipGears(kSword));
  ASSERT_TRUE(Visual().EquipGears(kSetHelmet));
  // Gives the character a hair picture, so that there is something for the avatar to cover and for
  // its removal to bring back.
  P().hairNum = 2;
  Visual().PlayerStyle();
  // Read after the sword and helmet are on, so the difference of 5 below is the avatar's share
  // alone.
  const float str = P().Str;

  Bag().AddAvarta(1);
  Shop().ShowAvartaInfo_Button(1);
  Shop().ButtonStart_Info();
  EXPECT_FLOAT_EQ(P().Str - str, 5);
  EXPECT_TRUE(Visual().Avarta_Body->ActiveSelf());
  EXPECT_EQ(Visual().Avarta_Body->Sprite(), std::optional<std::string>("Avarta/1"));
  EXPECT_FALSE(Visual().PlayerBody->ActiveSelf());
  EXPECT_FALSE(Visual().PlayerStyleImage[0]->ActiveSelf());
  EXPECT_FALSE(Visual().PlayerGearImage[3]->ActiveSelf());
  EXPECT_TRUE(Visual().PlayerGearImage[1]->ActiveSelf());  // the hands stay seen
  EXPECT_EQ(Visual().Equipped_Avarta_Name->GetText(), "<color=#00ff00ff>모험가</color>");

  Shop().ButtonStart_Info();  // take it off
  EXPECT_EQ(Gears().Avarta, 0);
  EXPECT_FLOAT_EQ(P().Str, str);
  EXPECT_FALSE(Visual().Avarta_Body->ActiveSelf());
  EXPECT_TRUE(Visual().PlayerBody->ActiveSelf());
  EXPECT_TRUE(Visual().PlayerGearImage[3]->ActiveSelf());
  // Taking the avatar off brings back the pictures of worn gear only; this slot had nothing to
  // show before either.
  EXPECT_FALSE(Visual().PlayerGearImage[4]->ActiveSelf());
  EXPECT_TRUE(Visual().PlayerStyleImage[0]->ActiveSelf());
}

// BattleState and CantBattle do not block a change the way isFight does. The stats must still
// follow the avatar, but by a path that skips the SetStat hook, or changing clothes would heal the
// player mid-fight.
TEST_F(AvatarTest, ChangingDuringAFieldFightRecomputesWithoutARefill) {
  Bag().AddAvarta(1);
  Fight().BattleState = true;
  Fight().CantBattle = true;
  // With HP and MP at 1, a refill could not go unnoticed.
  P().CurHp = 1;
  P().CurMp = 1;
  const float maxHealth = P().MaxHealth;
  // Counts only from here, leaving out calls made while setting up.
  refills_ = 0;
  Shop().ShowAvartaInfo_Button(1);
  Shop().ButtonStart_Info();
  EXPECT_EQ(Gears().Avarta, 1);
  EXPECT_GT(P().MaxHealth, maxHealth);
  EXPECT_FLOAT_EQ(P().CurHp, 1);
  EXPECT_FLOAT_EQ(P().CurMp, 1);
  EXPECT_EQ(refills_, 0);

  // Assigning a default state clears both fight flags at once. The next press takes the avatar off
  // and goes through the hook, which refills HP to the new maximum.
  Fight() = BattleStateHolder{};
  Shop().ButtonStart_Info();  // out of the fight the refill comes back
  EXPECT_EQ(refills_, 1);
  EXPECT_FLOAT_EQ(P().CurHp, P().MaxHealth);
}

TEST_F(AvatarTest, WornAvatarIsSavedAndWornAgainAfterARestart) {
  Bag().AddAvarta(2);
  Shop().ShowAvartaInfo_Button(2);
  Shop().ButtonStart_Info();
  save_->SaveInven();
  // Taken while the avatar is worn, so the comparison after the restart includes its bonus.
  const float atk = P().Atk;

  Restart();
  SetUp();
  ASSERT_TRUE(save_->LoadAllLocal());
  P().GetTotalStats();
  EXPECT_EQ(Gears().Avarta, 2);
  // GetAvartaBool() gives 0 for not owned, 1 for owned and 2 for worn.
  EXPECT_EQ(Bag().GetAvartaBool(2), 2);
  EXPECT_FLOAT_EQ(P().Atk, atk);
  EXPECT_TRUE(Visual().Avarta_Body->ActiveSelf());
}

}  // namespace
}  // namespace game
