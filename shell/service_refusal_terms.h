#pragma once
// What the player reads when the service refuses or a call fails: a term of
// the term list chosen by the reply's error code, else its status code. The
// service's own error names and messages are for logs, never for screens.
#include <string>
#include <string_view>

#include "platform/backend/reply.h"

namespace game {

// The term key for a failed reply.
std::string_view ServiceRefusalKey(const backend::Reply& reply);

// The same for a refused nickname: "400" the nickname-refused term, "409"
// the taken-nickname term, anything else as above.
std::string_view NicknameRefusalKey(const backend::Reply& reply);

// The term of a key from the current game's term list in a language (0
// Korean, anything else English); Player::Localization gives it in the
// game's language.
std::string TermText(std::string_view key, int language);

}  // namespace game
