/*
 * Gives parameter checks one way to refuse: a ServiceError with status 400.
 */
#include "platform/backend/service_error.h"

#include "platform/backend/reply.h"

namespace backend {

void ThrowBadParameter(const std::string& message) {
  throw ServiceError("400", errors::kBadParameter, message);
}

}  // namespace backend
