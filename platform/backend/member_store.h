#pragma once
// Accounts: the login id, the Argon2id hash of the password, the nickname and
// a block reason. Ids and nicknames are unique by the schema's constraints.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;

struct Account {
  std::string account_id;  // the account's "inDate"
  std::string custom_id;   // the login id
  std::string password_hash;
  std::optional<std::string> nickname;
  std::optional<std::string> blocked_reason;
};

class MemberStore {
 public:
  explicit MemberStore(Database& db) : db_(db) {}

  // "400" for an empty or malformed id or password (checked before hashing).
  static void CheckCredentials(std::string_view custom_id, std::string_view password);
  // "400" for a nickname that is empty, too long, padded or not plain text
  // (markup, direction controls, nothing visible).
  static void CheckNickname(std::string_view nickname);

  // "409" DuplicatedParameterException when the id is taken.
  void Create(const std::string& account_id, std::string_view custom_id, std::string_view password_hash,
              std::int64_t now_ms);
  std::optional<Account> FindByCustomId(std::string_view custom_id);
  std::optional<Account> FindById(std::string_view account_id);
  std::optional<Account> FindByNickname(std::string_view nickname);
  // "409" DuplicatedParameterException when another account has the nickname.
  void SetNickname(std::string_view account_id, std::string_view nickname);
  // A reason blocks the account, none unblocks it; false for an unknown id.
  bool SetBlockedReason(std::string_view custom_id, const std::optional<std::string>& reason);

 private:
  Database& db_;
};

inline constexpr std::size_t kMaxCustomIdBytes = 100;
inline constexpr std::size_t kMaxPasswordBytes = 256;
inline constexpr std::size_t kMaxNicknameLength = 20;  // code points

}  // namespace backend
