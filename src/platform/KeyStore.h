#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qiluan {

/// Protects secrets at rest under this installation's key, which lies in a file that only the user can read.
class KeyStore {
 public:
  explicit KeyStore(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

  /// The secret enciphered and authenticated, as Base64. Makes the key if there is none.
  std::string Protect(std::string_view secret) const;
  /// Whether the text has the form that `Protect` gives, under whichever key.
  static bool IsProtected(std::string_view text);
  /// Nothing when the text was altered, or its key is lost.
  std::optional<std::string> Unprotect(std::string_view text) const;

 private:
  std::optional<std::string> ReadKey() const;

  std::filesystem::path keyFile_;
};

}  // namespace qiluan
