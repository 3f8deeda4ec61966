#pragma once
// A chat call to the backend: a client that cannot make the call at all
// answers as a failed call, so the chat tells it like any refusal.
#include <exception>
#include <functional>

#include "platform/backend/reply.h"

namespace game {

inline backend::Reply AskChat(const std::function<backend::Reply()>& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    return backend::Reply::Fail("503", backend::errors::kClient, e.what());
  }
}

}  // namespace game
