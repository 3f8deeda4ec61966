#include "platform/engine/game.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
  int value = 0;
};

TEST(GameTest, ServicesLiveInTheirOwnGame) {
  engine::Game first;
  first.Service<Counter>().value = 5;
  {
    engine::Game second;
    EXPECT_EQ(&engine::Game::Current(), &second);
    EXPECT_EQ(second.Service<Counter>().value, 0);
  }
  EXPECT_EQ(&engine::Game::Current(), &first);
  EXPECT_EQ(first.Service<Counter>().value, 5);
}

}  // namespace
