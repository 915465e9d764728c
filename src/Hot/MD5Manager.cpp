#include "Hot/MD5Manager.h"

#include "base/Error.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

std::filesystem::path DigestFileOf(std::filesystem::path path) { return path += "_md5.dat"; }

}  // namespace

std::optional<std::string> MD5Manager::BuildFileMd5(const std::filesystem::path& fliePath) const {
  std::optional<std::string> md5;
  Guarded("Computing a digest", [&] { md5 = FormatMD5(Md5(ReadFile(fliePath))); });
  return md5;
}

std::string MD5Manager::FormatMD5(std::string_view digest) { return ToHex(digest); }

bool MD5Manager::Matches(const std::filesystem::path& path, std::string_view md5) const {
  std::error_code unreachable;
  return std::filesystem::exists(path, unreachable) && BuildFileMd5(path) == md5;
}

void MD5Manager::SaveMd5(const std::filesystem::path& filePath, const std::filesystem::path&) const {
  WriteFile(DigestFileOf(filePath), BuildFileMd5(filePath).value_or(""));
}

std::string MD5Manager::GetMd5(const std::filesystem::path& path) const {
  try {
    return ReadFile(DigestFileOf(path));
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace qiluan
