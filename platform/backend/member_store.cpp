#include "platform/backend/member_store.h"

#include <fmt/format.h>

#include "platform/backend/reply.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/text_rules.h"

namespace backend {
namespace {

Account ReadAccount(const Statement& stmt) {
  return Account{stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.OptionalText(3), stmt.OptionalText(4)};
}

// The schema's UNIQUE constraints decide whether an id or a nickname is free.
void RunUnique(Statement& stmt, const char* taken) {
  try {
    stmt.Run();
  } catch (const StorageError& e) {
    if (e.Unique()) throw ServiceError("409", errors::kDuplicatedParameter, taken);
    throw;
  }
}

constexpr const char* kAccountColumns = "account_id, custom_id, password_hash, nickname, blocked_reason";

}  // namespace

void MemberStore::CheckCredentials(std::string_view custom_id, std::string_view password) {
  CheckName("id", custom_id, kMaxCustomIdBytes);
  if (password.empty()) ThrowBadParameter("password is empty");
  if (password.size() > kMaxPasswordBytes) {
    ThrowBadParameter(fmt::format("password is longer than {} bytes", kMaxPasswordBytes));
  }
}

void MemberStore::CheckNickname(std::string_view nickname) {
  if (nickname.empty()) ThrowBadParameter("nickname is empty");
  auto length = Utf8Length(nickname);
  if (!length || HasControlCharacter(nickname)) ThrowBadParameter("nickname is not valid text");
  if (*length > kMaxNicknameLength) {
    ThrowBadParameter(fmt::format("nickname is longer than {} characters", kMaxNicknameLength));
  }
  if (HasOuterWhitespace(nickname)) ThrowBadParameter("nickname begins or ends with a space");
  // Others see the nickname in rich text, chat lines and rankings.
  if (HasMarkup(nickname)) ThrowBadParameter("nickname holds markup");
  if (HasBidiControl(nickname)) ThrowBadParameter("nickname holds direction controls");
  if (IsAllInvisible(nickname)) ThrowBadParameter("nickname shows nothing");
}

void MemberStore::Create(const std::string& account_id, std::string_view custom_id,
                         std::string_view password_hash, std::int64_t now_ms) {
  auto stmt = db_.Prepare(
      "INSERT INTO accounts(account_id, custom_id, password_hash, created_at) VALUES(?1, ?2, ?3, ?4)");
  stmt.Bind(1, account_id).Bind(2, custom_id).Bind(3, password_hash).Bind(4, now_ms);
  RunUnique(stmt, "id is taken");
}

std::optional<Account> MemberStore::FindByCustomId(std::string_view custom_id) {
  auto stmt = db_.Prepare(fmt::format("SELECT {} FROM accounts WHERE custom_id = ?1", kAccountColumns));
  stmt.Bind(1, custom_id);
  if (!stmt.Step()) return std::nullopt;
  return ReadAccount(stmt);
}

std::optional<Account> MemberStore::FindById(std::string_view account_id) {
  auto stmt = db_.Prepare(fmt::format("SELECT {} FROM accounts WHERE account_id = ?1", kAccountColumns));
  stmt.Bind(1, account_id);
  if (!stmt.Step()) return std::nullopt;
  return ReadAccount(stmt);
}

std::optional<Account> MemberStore::FindByNickname(std::string_view nickname) {
  auto stmt = db_.Prepare(fmt::format("SELECT {} FROM accounts WHERE nickname = ?1", kAccountColumns));
  stmt.Bind(1, nickname);
  if (!stmt.Step()) return std::nullopt;
  return ReadAccount(stmt);
}

void MemberStore::SetNickname(std::string_view account_id, std::string_view nickname) {
  auto stmt = db_.Prepare("UPDATE accounts SET nickname = ?2 WHERE account_id = ?1");
  stmt.Bind(1, account_id).Bind(2, nickname);
  RunUnique(stmt, "nickname is taken");
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "account not found");
}

bool MemberStore::SetBlockedReason(std::string_view custom_id, const std::optional<std::string>& reason) {
  auto stmt = db_.Prepare("UPDATE accounts SET blocked_reason = ?2 WHERE custom_id = ?1");
  stmt.Bind(1, custom_id).BindOptional(2, reason).Run();
  return db_.Changes() > 0;
}

}  // namespace backend
