#pragma once
#include <string_view>

#include "platform/backend/reply.h"

namespace backend {

// Accounts. The login session belongs to the client object (one device).
class MemberApi {
 public:
  virtual ~MemberApi() = default;
  // "409" DuplicatedParameterException for a taken id. Does not log in.
  virtual Reply CustomSignUp(std::string_view id, std::string_view password, std::string_view extra) = 0;
  // "401" for a wrong id or password; "403" with the block reason as the
  // error code for a blocked account.
  virtual Reply CustomLogin(std::string_view id, std::string_view password, std::string_view extra) = 0;
  virtual Reply Logout() = 0;
  // body "row": {"inDate": account id, "nickname": text (absent before the first one)}.
  virtual Reply GetUserInfo() = 0;
  // "400" for an invalid nickname, "409" DuplicatedParameterException for a taken one.
  virtual Reply CreateNickname(std::string_view nickname) = 0;
  virtual Reply UpdateNickname(std::string_view nickname) = 0;
  // Push-message device registration: accepted, no effect.
  virtual Reply RegisterPushDevice() = 0;
};

}  // namespace backend
