#pragma once
// The wire form of a call and of its reply, shared by the network client and
// the server:
//   call:  {"call": name, "args": {param name: text, or {column: typed value}}}
//   reply: {"success": bool, "statusCode": text, "errorCode": text, "message": text, "body": object,
//           "session": the token a login opened (beside the body, which answers as the embedded one)}
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/call_spec.h"
#include "platform/backend/json.h"
#include "platform/backend/param.h"
#include "platform/backend/reply.h"

namespace backend {

// None when a text of the call is not UTF-8, which the wire cannot carry
// (and the service refuses anyway).
std::optional<std::string> EncodeCall(const CallRequest& request);

// A call read from its wire form; it owns the texts and fields the request
// refers to, so it must outlive the request.
class DecodedCall {
 public:
  // None, with `refusal` set ("400"), for text that is not a call of the list
  // with every declared argument of its kind.
  static std::optional<DecodedCall> Decode(std::string_view text, Reply& refusal);
  DecodedCall(const DecodedCall&) = delete;
  DecodedCall& operator=(const DecodedCall&) = delete;
  DecodedCall(DecodedCall&&) = default;
  DecodedCall& operator=(DecodedCall&&) = default;

  const CallSpec& Spec() const { return *spec_; }
  CallRequest Request() const;

 private:
  explicit DecodedCall(const CallSpec& spec) : spec_(&spec) {}

  const CallSpec* spec_;
  std::array<std::string, kMaxCallParams> texts_;
  std::array<Param, kMaxCallParams> fields_;
};

std::string EncodeReply(const Reply& reply, std::string_view session = {});
// None for text that is not a reply; `session` gets the token, if any.
std::optional<Reply> DecodeReply(std::string_view text, std::string* session = nullptr);

}  // namespace backend
