#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"

namespace qiluan {

/// The settings section "cipher". The client's must be those that its bundles were packed with.
struct CipherSettings {
  static CipherSettings& Current();

  bool isEncrypt = false;  ///< Whether the bundles are enciphered.
  std::string bundlePassword = "6318405192Kqd";
  std::string salt = "Tn2pXr7cWa9mBq1Lz5HdVu==";    ///< Base64.
  std::string vector = "Zq8mWp3TnL0sHd2Xc6VbEw==";  ///< Base64.
  DESCRIBE(CipherSettings, (), isEncrypt, bundlePassword, salt, vector)
};

/// AES-256-CBC over bytes, texts and files, under a key that is derived from a password.
class AESTools {
 public:
  /// What an enciphered file begins with.
  static constexpr std::string_view AESHead = "AESEncrypt";

  static bool IsEncrypt() { return CipherSettings::Current().isEncrypt; }

  // These throw for an empty input or password, and for a cipher text that the password doesn't fit.
  static std::string AESEncrypt(std::string_view bytes, std::string_view password);
  static std::string AESDecrypt(std::string_view bytes, std::string_view password);
  /// The same, with the cipher text in Base64.
  static std::string AESEncryptText(std::string_view text, std::string_view password);
  static std::string AESDecryptText(std::string_view text, std::string_view password);

  // These log a failure, which leaves the file as it was. One that is in the wanted state already is not touched.
  static void AESFileEncrypt(const std::filesystem::path& path, std::string_view password);
  static void AESFileDecrypt(const std::filesystem::path& path, std::string_view password);
  /// The content of an enciphered file; nothing for a plain one.
  static std::optional<std::string> AESFileByteDecrypt(const std::filesystem::path& path, std::string_view password);
};

}  // namespace qiluan
