#pragma once
// A synchronous service call of the players' screens: one that throws
// answers as a failed reply, so the screen stays as it was.
#include <exception>

#include "platform/backend/reply.h"

namespace game {

template <class F>
backend::Reply AskService(F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    return backend::Reply::Fail("", backend::errors::kClient, e.what());
  }
}

}  // namespace game
