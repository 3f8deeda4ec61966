// The mailbox through the real main scene: the listing, the badge, and claims
// that grant the server's reply once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_time.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/backend/typed_value.h"
#include "shell/local_clock.h"
#include "shell/ui_manager.h"
#include "tests/economy/mailbox_scene.h"

namespace game::testing {
namespace {

using backend::Json;

Json Post(std::string_view title, std::string_view inDate, Json item) {
  Json post = Json::object();
  post["title"] = backend::WrapText(title);
  post["expirationDate"] = backend::WrapText("2024-05-08T10:00:00.000Z");
  post["item"] = std::move(item);
  post["inDate"] = backend::WrapText(inDate);
  return post;
}

Json ItemKey(std::string_view key, std::string_view id) {
  Json item = Json::object();
  item[std::string(key)] = backend::WrapText(id);
  return backend::WrapMap(std::move(item));
}

std::string Named(int id) {
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(std::to_string(id));
  return Inventory::ChangeItemNameColor(row->DisplayName_KOR, CellInt(*row, &ITEMDBRow::Rare));
}

using MailboxTest = MailboxSceneTest;

// Operator posts in the service's form, an older one ("itemid", no content,
// no count), one of an item the table lacks, then a user post.
TEST_F(MailboxTest, TheListingFillsSlotsInOrderAndCountsEveryPost) {
  Json admin = Json::array();
  Json first = Post("점검 보상", "a1", ItemKey("Id", "1002"));
  first["content"] = backend::WrapText("감사합니다");
  first["itemCount"] = backend::WrapNumber(std::int64_t{3});
  admin.push_back(first);
  admin.push_back(Post("옛 우편", "a2", ItemKey("itemid", "1013")));
  admin.push_back(Post("없는 아이템", "a3", ItemKey("Id", "999999")));
  Json user = Json::array();
  user.push_back(Post("친구", "u1", backend::WrapNumber(std::int64_t{1001})));
  Json body = Json::object();
  body["fromAdmin"] = admin;
  body["fromUser"] = user;
  Hooked().before = [body](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "GetPostList") return backend::Reply::Ok(body);
    return std::nullopt;
  };
  OpenMailbox();

  struct Shown {
    bool active;
    std::string item, number, info;
  };
  const std::vector<Shown> expected = {
      {true, "받은 아이템: " + Named(1002) + " x 3", "3", "감사합니다"},
      {true, "받은 아이템: " + Named(1013), "", ""},  // the count 0, no content
      {false, "", "", ""},                              // an item the table lacks
      {true, "받은 아이템: " + Named(1001), "", ""},  // a user post carries one
      {false, "", "", ""},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string n = std::to_string(i);
    ASSERT_EQ(T().IsActive("PostSlot" + n), expected[i].active);
    if (!expected[i].active) continue;
    EXPECT_EQ(T().TextOf("PostItem" + n), expected[i].item);
    EXPECT_EQ(T().TextOf("PostNumber" + n), expected[i].number);
    EXPECT_EQ(T().TextOf("PostInfo" + n), expected[i].info);
  }
  const auto local = engine::CurrentService<LocalClock>().ToLocal(*core::DateTime::ParseIso8601("2024-05-08T10:00:00Z"));
  EXPECT_EQ(T().TextOf("PostExpire0"), "만료 날짜 : " + local.ToString());
  EXPECT_EQ(T().TextOf("PostTitle3"), "친구");
  EXPECT_EQ(T().TextOf("PostCountText"), "4개 수령가능");
  auto& slots = PostManager::Instance().PostSlots;
  EXPECT_EQ(slots[0]->type, "Admin");
  EXPECT_EQ(slots[3]->type, "User");
  EXPECT_EQ(slots[3]->postinDate, "u1");

  // Without rank rewards the operator item id is read from "Id" only.
  ASSERT_TRUE(T().Click("Bt_PostOnly"));
  EXPECT_FALSE(T().IsActive("PostSlot1"));
  EXPECT_EQ(T().TextOf("PostCountText"), "4개 수령가능");
  // A failed read leaves the slots as they were there, and counts nothing in the full listing.
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "GetPostList") return backend::Reply::Fail("503", "x", "down");
    return std::nullopt;
  };
  ASSERT_TRUE(T().Click("Bt_PostOnly"));
  EXPECT_TRUE(T().IsActive("PostSlot0"));
  EXPECT_EQ(T().TextOf("PostCountText"), "4개 수령가능");
  ASSERT_TRUE(T().Click("Bt_RefreshPost"));
  EXPECT_TRUE(T().IsActive("PostSlot0"));
  EXPECT_EQ(T().TextOf("PostCountText"), "0개 수령가능");
}

TEST_F(MailboxTest, TheBadgeShowsASecondAfterTheBagOpensForOperatorMailOnly) {
  const auto openBag = [&](bool replyInTime) {
    T().Click("CloseInventory");
    ASSERT_TRUE(T().Click("OpenInventory"));
    if (replyInTime) {
      T().Worker().RunAll();
      T().Frames(2);
    }
    T().AdvanceGame(PostManager::kBadgeWait - 0.1);
    EXPECT_FALSE(T().IsActive("PostNew"));
    T().AdvanceGame(0.2);
  };
  openBag(true);
  EXPECT_FALSE(T().IsActive("PostNew"));  // nothing waiting
  SendUser(1001);
  openBag(true);
  EXPECT_FALSE(T().IsActive("PostNew"));  // user posts do not count
  SendAdmin(1002, 1);
  openBag(false);
  T().Settle();
  EXPECT_FALSE(T().IsActive("PostNew"));  // the reply came after the wait
  openBag(true);
  EXPECT_TRUE(T().IsActive("PostNew"));
  // A rank reward alone shows it too.
  OtherDevice()->ReceiveAdminPost(T().SharedService()->WaitingPostsOf(kId).front().post_id);
  openBag(true);
  EXPECT_FALSE(T().IsActive("PostNew"));
  T().SharedService()->SendRankReward(kId, "주간 보상", 1002, 1);
  openBag(true);
  EXPECT_TRUE(T().IsActive("PostNew"));
}

// One claim of each kind and outcome; "another device" claims first.
struct ClaimCase {
  const char* name;
  enum { kAdmin, kUser, kRank } kind;
  int item;
  int count;
  enum { kNone, kFail, kThrow, kOtherDevice } before;
  const char* toast;
  bool red;
  bool granted;
  bool hidden;
};

class MailClaimTest : public MailboxSceneTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(MailClaimTest, GrantsTheServersReplyOnceAndHidesTheSlot) {
  const ClaimCase& c = GetParam();
  const bool user = c.kind == ClaimCase::kUser;
  const bool rank = c.kind == ClaimCase::kRank;
  const std::string id = user   ? SendUser(c.item)
                         : rank ? T().SharedService()->SendRankReward(kId, "주간 보상", c.item, c.count)
                                : SendAdmin(c.item, c.count);
  const auto call = user ? "ReceiveUserPost" : rank ? "ReceiveRankReward" : "ReceiveAdminPost";
  // Both devices list the post; this one claims second.
  OpenMailbox();
  const std::string slot = rank ? std::to_string(PostManager::kPostSlots) : "0";
  if (c.before == ClaimCase::kFail) Faulty().Inject(call, backend::Fault::Fail("503"));
  if (c.before == ClaimCase::kThrow) Faulty().Inject(call, backend::Fault::Throw());
  if (c.before == ClaimCase::kOtherDevice) {
    auto other = OtherDevice();
    ASSERT_TRUE(user   ? other->ReceiveUserPost(id).success
                : rank ? other->ReceiveRankReward(id).success
                       : other->ReceiveAdminPost(id).success);
  }
  const std::int64_t fire = P().GetFire().ToInt64();
  const int held = Inventory::Instance().GetInvenHowmanyItem(c.item);
  ASSERT_TRUE(T().IsActive("PostSlot" + slot));
  ASSERT_TRUE(T().Click("Bt_GetPost" + slot));

  EXPECT_EQ(T().Toast().value_or(""), c.toast);
  if (T().Toast()) {
    EXPECT_EQ(UIManager::Instance().AlertText->GetColor(), c.red ? engine::Color::Red() : engine::Color::Cyan());
  }
  const int gain = c.granted ? c.count : 0;
  if (c.item == PostSlot::kFireId) {
    EXPECT_EQ(P().GetFire().ToInt64(), fire + gain);
  } else {
    EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(c.item), held + gain);
  }
  EXPECT_EQ(T().IsActive("PostSlot" + slot), !c.hidden);
  // A hidden slot's post has left the server (a user post or a rank reward by its delete).
  EXPECT_EQ(WaitingOnServer(), c.hidden || c.before == ClaimCase::kOtherDevice ? 0U : 1U);
  if (rank) {
    // A reward the server refused is deleted; a claimed one stays claimed.
    EXPECT_EQ(OtherDevice()->DeleteRankReward(id).success, c.before != ClaimCase::kOtherDevice);
  }
  if (user) {
    EXPECT_EQ(OtherDevice()->GetPostList().body["fromUser"].empty(), c.hidden);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MailClaimTest,
    ::testing::Values(ClaimCase{"Admin", ClaimCase::kAdmin, 1002, 5, ClaimCase::kNone, "우편 수령 완료", false, true, true},
                      ClaimCase{"AdminFire", ClaimCase::kAdmin, PostSlot::kFireId, 500, ClaimCase::kNone, "우편 수령 완료", false,
                                true, true},
                      ClaimCase{"AdminFailed", ClaimCase::kAdmin, 1002, 5, ClaimCase::kFail, "", false, false, false},
                      ClaimCase{"AdminThrown", ClaimCase::kAdmin, 1002, 5, ClaimCase::kThrow, "", false, false, false},
                      ClaimCase{"AdminOnAnotherDevice", ClaimCase::kAdmin, 1002, 5, ClaimCase::kOtherDevice, "", false, false, false},
                      ClaimCase{"User", ClaimCase::kUser, 1001, 1, ClaimCase::kNone, "우편 수령 완료", false, true, true},
                      ClaimCase{"UserFailed", ClaimCase::kUser, 1001, 1, ClaimCase::kFail, "", false, false, false},
                      ClaimCase{"UserOnAnotherDevice", ClaimCase::kUser, 1001, 1, ClaimCase::kOtherDevice,
                                "이미 수령한 우편입니다", false, false, true},
                      ClaimCase{"Rank", ClaimCase::kRank, 1013, 20, ClaimCase::kNone, "랭크보상 수령 완료", false, true,
                                true},
                      ClaimCase{"RankFailed", ClaimCase::kRank, 1013, 20, ClaimCase::kFail, "", false, false, false},
                      ClaimCase{"RankOnAnotherDevice", ClaimCase::kRank, 1013, 20, ClaimCase::kOtherDevice,
                                "잘못된 보상정보 입니다.", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The server's reply decides what is granted, not the listing.
TEST_F(MailboxTest, AClaimGrantsTheRepliedItemAndCountAndIsKeptAcrossARestart) {
  SendAdmin(1002, 5);
  OpenMailbox();
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "ReceiveAdminPost") return backend::Reply::Ok(backend::GrantBody(1013, 2));
    return std::nullopt;
  };
  ASSERT_TRUE(T().Click("Bt_GetPost0"));
  EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(1002), 0);
  EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(1013), 2);
  Hooked().before = [](std::string_view) { return std::optional<backend::Reply>(); };
  ASSERT_TRUE(T().Click("Bt_RefreshPost"));
  ASSERT_TRUE(T().Click("Bt_GetPost0"));
  EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(1002), 5);
  Relaunch();  // no other save in between: the claim saved the bag itself
  EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(1002), 5);
  EXPECT_EQ(Inventory::Instance().GetInvenHowmanyItem(1013), 2);
}

// A full bag refuses every claim, fire too; a grant that would not fit whole
// claims nothing either, and the post stays to be claimed later.
TEST_F(MailboxTest, AClaimThatDoesNotFitTheBagClaimsNothing) {
  SendAdmin(PostSlot::kFireId, 500);
  SendAdmin(30001, 3);  // gear does not stack: one cell a piece
  const std::int64_t fire = P().GetFire().ToInt64();
  FillBag();
  OpenMailbox();
  for (const char* claim : {"Bt_GetPost0", "Bt_GetPost1"}) {
    SCOPED_TRACE(claim);
    ASSERT_TRUE(T().Click(claim));
    EXPECT_EQ(T().Toast(), Player::Localization("SystemMassage/가방칸포화"));
  }
  EXPECT_EQ(P().GetFire().ToInt64(), fire);
  EXPECT_EQ(WaitingOnServer(), 2U);

  Inventory& bag = Inventory::Instance();
  bag.removeSelectItem_Find(30001, 1);
  bag.removeSelectItem_Find(30001, 1);  // two free cells for three pieces
  const int held = bag.isCheckHaveItem_findAll(30001);
  ASSERT_TRUE(T().Click("Bt_GetPost1"));
  EXPECT_EQ(T().Toast(), Player::Localization("SystemMassage/가방칸포화"));
  EXPECT_EQ(bag.isCheckHaveItem_findAll(30001), held);
  EXPECT_TRUE(T().IsActive("PostSlot1"));
  EXPECT_EQ(WaitingOnServer(), 2U);
  ASSERT_TRUE(T().Click("Bt_GetPost0"));  // fire takes no cell once the bag is not full
  EXPECT_EQ(P().GetFire().ToInt64(), fire + 500);
}

}  // namespace
}  // namespace game::testing
