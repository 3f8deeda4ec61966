#pragma once
// A character in the real main scene with the village loaded, on the shipped
// tables, its client behind a FaultyClient; helpers to place slot start times
// relative to the server clock and to read the village columns back from the
// service.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/time_span.h"
#include "economy/town/vilage_content.h"
#include "platform/backend/faulty_client.h"
#include "platform/backend/typed_value.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "tests/player/bag_scene.h"

namespace game::testing {

class VillageSceneTest : public BagSceneTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options = BagSceneTest::Options();
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = std::move(inner);
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Settle();
  }

  VilageContent& Village() { return VilageContent::Instance(); }
  backend::FaultyClient& Faulty() { return *faulty_; }
  // The slot's start `hours` before the server's now (negative: after it).
  void StartedHoursAgo(int slot, double hours) {
    Village().VillageStartTime[static_cast<std::size_t>(slot)] =
        P().GetServerTime().AddHours(-hours).ToString();
  }
  void AdvanceServer(std::chrono::milliseconds by) { T().ServerClock().Advance(by); }
  // A fresh read of the player's "character" row on the service.
  backend::Json Row() {
    backend::EmbeddedClient client(T().SharedService());
    client.CustomLogin(kId, kPassword, "");
    const backend::Reply reply = client.GetPublicRows("character", P().LoginuserIndate.get<std::string>());
    return reply.Rows().front();
  }
  std::vector<std::string> StoredTimes() {
    std::vector<std::string> out;
    const backend::Json row = Row();
    for (const auto& e : *backend::ReadList(row, "Vilage")) out.push_back(backend::ReadText(&e).value_or("?"));
    return out;
  }
  std::vector<int> StoredLevels() {
    std::vector<int> out;
    const backend::Json row = Row();
    for (const auto& e : *backend::ReadList(row, "VilageLevel")) {
      out.push_back(static_cast<int>(backend::ReadInt(&e).value_or(-1)));
    }
    return out;
  }
  void GiveFire(int fire) { P().Cash_fire2 = fire; }

 private:
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

}  // namespace game::testing
