/*
 * Turns calls and replies into JSON text and back, led by the parameter table in each CallSpec, so
 * both ends agree on names and kinds. Incoming text is parsed without exceptions and its shape is
 * checked before use: a bad call yields a "400" refusal, a bad reply yields none. A decoded call
 * keeps its own texts and fields, and the request made from it only refers to them.
 */
#include "platform/backend/call_codec.h"

#include <utility>

#include <fmt/format.h>

namespace backend {
namespace {

Reply BadCall(const std::string& message) {
  return Reply::Fail("400", errors::kBadParameter, message);
}

}  // namespace

std::optional<std::string> EncodeCall(const CallRequest& request) {
  const CallSpec& spec = request.Spec();
  Json args = Json::object();
  for (std::size_t i = 0; i < spec.param_count; ++i) {
    const std::string name(spec.params[i].name);
    if (spec.params[i].kind == ParamKind::kText) {
      args[name] = std::string(request.TextAt(i));
    } else {
      args[name] = request.FieldsAt(i).ToJson();
    }
  }
  Json call = Json::object();
  call["call"] = std::string(spec.name);
  call["args"] = std::move(args);
  try {
    // dump() throws a type_error on a string that is not valid UTF-8; here that becomes none.
    return call.dump();
  } catch (const Json::type_error&) {
    return std::nullopt;
  }
}

std::optional<DecodedCall> DecodedCall::Decode(std::string_view text, Reply& refusal) {
  Json call = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse gives a discarded value, which is_object() rejects too.
  if (!call.is_object() || !call.contains("call") || !call["call"].is_string()) {
    refusal = BadCall("the request is not a call");
    return std::nullopt;
  }
  const CallSpec* spec = FindCall(call["call"].get_ref<const std::string&>());
  if (spec == nullptr) {
    refusal = BadCall("no such call");
    return std::nullopt;
  }
  // A call without "args" is read as having an empty object, which passes only when the call
  // declares no parameters.
  const Json empty = Json::object();
  const Json& args = call.contains("args") ? call["args"] : empty;
  if (!args.is_object()) {
    refusal = BadCall("the arguments are not an object");
    return std::nullopt;
  }
  DecodedCall decoded(*spec);
  // Only declared parameters are looked up, so extra arguments are ignored.
  for (std::size_t i = 0; i < spec->param_count; ++i) {
    const ParamSpec& param = spec->params[i];
    auto it = args.find(param.name);
    const bool text = param.kind == ParamKind::kText;
    if (it == args.end() || (text ? !it->is_string() : !it->is_object())) {
      refusal = BadCall(fmt::format("{} must be {}", param.name, text ? "a text" : "an object of typed values"));
      return std::nullopt;
    }
    if (text) {
      decoded.texts_[i] = it->get<std::string>();
    } else {
      // The service checks each value when it writes them, as it does for a local caller.
      for (const auto& [name, value] : it->items()) decoded.fields_[i].AddWrapped(name, value);
    }
  }
  return decoded;
}

// The views and pointers reach into this object, so moving or destroying it invalidates a request
// made earlier.
CallRequest DecodedCall::Request() const {
  std::array<CallArg, kMaxCallParams> args{};
  for (std::size_t i = 0; i < spec_->param_count; ++i) {
    if (spec_->params[i].kind == ParamKind::kText) {
      args[i] = std::string_view(texts_[i]);
    } else {
      args[i] = &fields_[i];
    }
  }
  return CallRequest(*spec_, args);
}

std::string EncodeReply(const Reply& reply, std::string_view session) {
  Json out = Json::object();
  out["success"] = reply.success;
  out["statusCode"] = reply.status_code;
  out["errorCode"] = reply.error_code;
  out["message"] = reply.message;
  out["body"] = reply.body;
  if (!session.empty()) out["session"] = std::string(session);
  return out.dump();
}

std::optional<Reply> DecodeReply(std::string_view text, std::string* session) {
  Json in = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!in.is_object()) return std::nullopt;
  // A missing key and a value that is not a string both give none, so one test below covers both.
  auto text_of = [&](const char* key) -> std::optional<std::string> {
    auto it = in.find(key);
    if (it == in.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  auto success = in.find("success");
  auto status = text_of("statusCode");
  auto error = text_of("errorCode");
  auto message = text_of("message");
  auto body = in.find("body");
  if (success == in.end() || !success->is_boolean() || !status || !error || !message || body == in.end()) {
    return std::nullopt;
  }
  Reply reply;
  reply.success = success->get<bool>();
  reply.status_code = std::move(*status);
  reply.error_code = std::move(*error);
  reply.message = std::move(*message);
  reply.body = std::move(*body);
  // Written only for a valid reply; a reply without a token sets it to empty, so no earlier token
  // lingers.
  if (session != nullptr) *session = text_of("session").value_or("");
  return reply;
}

}  // namespace backend
