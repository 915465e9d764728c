#include "FrameWork/tools/AESTools.h"

#include "base/Error.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Settings.h"

namespace qiluan {
namespace {

constexpr int KeyIterations = 100;

/// PBKDF1 with SHA-1, extended past one digest by running its last round again behind a counter.
std::string DeriveKey(std::string_view password) {
  if (password.empty()) throw Error("密钥不得为空");
  std::string seed = std::string(password) + FromBase64(CipherSettings::Current().salt);
  for (int round = 1; round < KeyIterations; ++round) seed = Sha1(seed);
  return (Sha1(seed) + Sha1("1" + seed)).substr(0, AesKeySize);
}

std::string Vector() { return FromBase64(CipherSettings::Current().vector); }

}  // namespace

CipherSettings& CipherSettings::Current() { return Settings::Instance().Section<CipherSettings>("cipher"); }

std::string AESTools::AESEncrypt(std::string_view bytes, std::string_view password) {
  if (bytes.empty()) throw Error("明文不得为空");
  return AesCbcEncrypt(bytes, DeriveKey(password), Vector());
}

std::string AESTools::AESDecrypt(std::string_view bytes, std::string_view password) {
  if (bytes.empty()) throw Error("密文不得为空");
  return AesCbcDecrypt(bytes, DeriveKey(password), Vector());
}

std::string AESTools::AESEncryptText(std::string_view text, std::string_view password) {
  return ToBase64(AESEncrypt(text, password));
}

std::string AESTools::AESDecryptText(std::string_view text, std::string_view password) {
  return AESDecrypt(FromBase64(text), password);
}

void AESTools::AESFileEncrypt(const std::filesystem::path& path, std::string_view password) {
  Guarded("enciphering " + path.string(), [&] {
    const std::string content = ReadFile(path);
    if (!content.starts_with(AESHead)) WriteFile(path, std::string(AESHead) + AESEncrypt(content, password));
  });
}

void AESTools::AESFileDecrypt(const std::filesystem::path& path, std::string_view password) {
  const auto plain = AESFileByteDecrypt(path, password);
  if (plain) Guarded("deciphering " + path.string(), [&] { WriteFile(path, *plain); });
}

std::optional<std::string> AESTools::AESFileByteDecrypt(const std::filesystem::path& path, std::string_view password) {
  std::optional<std::string> plain;
  Guarded("deciphering " + path.string(), [&] {
    const std::string content = ReadFile(path);
    if (content.starts_with(AESHead)) plain = AESDecrypt(std::string_view(content).substr(AESHead.size()), password);
  });
  return plain;
}

}  // namespace qiluan
