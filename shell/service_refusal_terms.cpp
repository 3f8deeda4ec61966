/*
 * Turns a failed service reply into a term key with two passes over one table, and reads a term's
 * text from the term list. The first pass compares error codes and the second status codes, so a
 * known error code wins even when the status belongs to another row.
 */
#include "shell/service_refusal_terms.h"

#include "platform/engine/game.h"
#include "shell/localization_terms.h"

namespace game {
namespace {

struct Refusal {
  std::string_view error_code;
  std::string_view status_code;
  std::string_view key;
};

// The error code decides first; a code this list does not know falls back on
// the status. No status at all: the call never reached the service.
constexpr Refusal kRefusals[] = {
    {backend::errors::kBadParameter, "400", "SystemMassage/잘못된요청"},
    {backend::errors::kBadUnauthorized, "401", "SystemMassage/인증실패"},
    {backend::errors::kForbidden, "403", "SystemMassage/권한없음"},
    {backend::errors::kNotFound, "404", "SystemMassage/정보없음"},
    {backend::errors::kRequestTimeout, "408", "SystemMassage/응답시간초과"},
    {backend::errors::kDuplicatedParameter, "409", "SystemMassage/이미사용중"},
    {"", "412", "SystemMassage/요청조건불일치"},
    {"", "429", "SystemMassage/요청과다"},
    {backend::errors::kServiceUnavailable, "503", "SystemMassage/서버사용불가"},
    {backend::errors::kClient, "", "SystemMassage/서버연결실패"},
};

constexpr std::string_view kUnknownKey = "SystemMassage/서버오류";

}  // namespace

std::string_view ServiceRefusalKey(const backend::Reply& reply) {
  for (const auto& refusal : kRefusals) {
    // Rows without an error code are meant for the status pass. Without the empty check, a reply
    // with no error code would stop at the first of them, whatever its status.
    if (!refusal.error_code.empty() && reply.error_code == refusal.error_code) return refusal.key;
  }
  for (const auto& refusal : kRefusals) {
    // An unknown error code with status "404" gives the 정보없음 term; status "500" has no row and
    // ends at kUnknownKey.
    if (reply.status_code == refusal.status_code) return refusal.key;
  }
  return kUnknownKey;
}

std::string_view NicknameRefusalKey(const backend::Reply& reply) {
  // Tested before the general lookup, so a "409" reads as a taken nickname even if its error code
  // has a row.
  if (reply.status_code == "400") return "SystemMassage/잘못된닉네임";
  if (reply.status_code == "409") return "SystemMassage/이미존재하는닉네임";
  return ServiceRefusalKey(reply);
}

// A key the list lacks gives an empty text.
std::string TermText(std::string_view key, int language) {
  return engine::Game::Current().Service<LocalizationTerms>().Find(key, language).value_or(std::string());
}

}  // namespace game
