#include "platform/KeyStore.h"

#include "base/Error.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

/// Opens every protected text. It is whole groups of Base64 itself, so that the text as a whole is Base64 too.
constexpr std::string_view Mark = "QLsealed0001";

}  // namespace

std::string KeyStore::Protect(std::string_view secret) const {
  auto key = ReadKey();
  if (!key) {
    key = SecureRandom(AesKeySize);
    WriteFile(keyFile_, *key, std::filesystem::perms{0600});
  }
  return std::string(Mark) + ToBase64(Seal(secret, *key));
}

bool KeyStore::IsProtected(std::string_view text) { return text.starts_with(Mark); }

std::optional<std::string> KeyStore::Unprotect(std::string_view text) const {
  const auto key = ReadKey();
  if (!key || !IsProtected(text)) return std::nullopt;
  try {
    return Unseal(FromBase64(text.substr(Mark.size())), *key);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::optional<std::string> KeyStore::ReadKey() const {
  if (!std::filesystem::exists(keyFile_)) return std::nullopt;
  std::string key = ReadFile(keyFile_);
  return key.size() == AesKeySize ? std::optional(std::move(key)) : std::nullopt;
}

}  // namespace qiluan
