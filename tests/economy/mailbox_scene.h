#pragma once
// A character in the real main scene with mail waiting on its service: posts
// sent as the operator tool sends them, the client behind the village's
// FaultyClient and a hook that can stand in for any call.
#include <memory>
#include <optional>
#include <string>

#include "economy/rewards/post_manager.h"
#include "tests/economy/village_scene.h"
#include "tests/support/hooked_client.h"

namespace game::testing {

class MailboxSceneTest : public VillageSceneTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options = VillageSceneTest::Options();
    options.wrap_client = [this, faulty = options.wrap_client](std::shared_ptr<backend::BackendClient> inner) {
      hooked_ = std::make_shared<HookedClient>(faulty(std::move(inner)));
      return hooked_;
    };
    return options;
  }

  std::string SendAdmin(int item, int count, std::optional<std::string> content = std::nullopt) {
    backend::NewPost post;
    post.title = "운영자 선물";
    post.content = std::move(content);
    post.item = item;
    post.count = count;
    return T().SharedService()->SendPost(std::string(kId), post, 7);
  }
  std::string SendUser(int item) {
    if (!T().SharedService()->FindAccount("friend01")) T().CreateAccount("friend01", "pw-friend", "친구");
    return T().SharedService()->SendUserPost("friend01", kId, item, 7);
  }
  // The bag, then its mailbox button: the listing as a player opens it.
  void OpenMailbox() {
    ASSERT_TRUE(T().Click("OpenInventory"));
    T().Settle();
    ASSERT_TRUE(T().Click("Bt_OpenPost"));
  }
  // A second device of the same account.
  std::unique_ptr<backend::EmbeddedClient> OtherDevice() {
    auto client = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    client->CustomLogin(kId, kPassword, "");
    return client;
  }
  std::size_t WaitingOnServer() { return T().SharedService()->WaitingPostsOf(kId).size(); }
  void FillBag() {
    Inventory& bag = Inventory::Instance();
    for (int i = bag.GetInvenCount(); i < bag.MaxInventoryNum; ++i) bag.AddtoInventory(30001, 1);
  }

  HookedClient& Hooked() { return *hooked_; }

 private:
  std::shared_ptr<HookedClient> hooked_;
};

}  // namespace game::testing
