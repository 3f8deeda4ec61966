#pragma once
// Each player's chat events read by the poll, from where the last read ended.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/backend_client.h"

namespace backend::testing {

class ChatPolls {
 public:
  std::vector<Json> Since(BackendClient& client, const std::string& id) {
    const Reply reply = client.PollChat(std::to_string(seen_[id]));
    EXPECT_TRUE(reply.success) << reply.Describe();
    std::vector<Json> out;
    for (const Json& event : reply.body["events"]) {
      seen_[id] = event["seq"].get<std::int64_t>();
      out.push_back(event);
    }
    return out;
  }

 private:
  std::map<std::string, std::int64_t> seen_;
};

}  // namespace backend::testing
