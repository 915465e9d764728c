/*
 * Reads and replaces whole files, and clears away what interrupted writes left. `WriteFile` fills
 * a temporary file and renames it over the target as its last step; `SweepTemporaries` knows
 * leftovers by the same mark and length that built their names. `TemporaryFolder` ties a folder to
 * an object's lifetime.
 */
#include "platform/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "base/Error.h"

namespace qiluan {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The six characters are those that mkstemp fills in.
constexpr std::string_view TemporaryMark = ".qiluan-";
constexpr size_t UniqueLength = 6;

bool IsTemporaryName(std::string_view name) {
  // Something must precede the mark. "save.qiluan-a1B2c3" has 18 characters, so its mark starts at
  // 18 - 6 - 8 = 4.
  if (name.size() <= TemporaryMark.size() + UniqueLength) return false;
  const size_t mark = name.size() - UniqueLength - TemporaryMark.size();
  if (name.substr(mark, TemporaryMark.size()) != TemporaryMark) return false;
  return std::ranges::all_of(name.substr(name.size() - UniqueLength),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

Error SystemError(std::string_view verb, const std::filesystem::path& path) {
  return Error("cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) throw SystemError("read", path);
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    bytes.append(buffer.data(), count);
  }
  // A read of 0 bytes means the end or a failure; a folder, for instance, opens but cannot be
  // read.
  if (std::ferror(file.get())) throw SystemError("read", path);
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms mode) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // It lies beside the target because a rename cannot cross file systems.
  std::string temporary = path.string() + std::string(TemporaryMark) + std::string(UniqueLength, 'X');
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) throw SystemError("write", path);
  const File file(fdopen(descriptor, "wb"), std::fclose);
  // Each step needs those before it. mkstemp makes the file private, hence the mode; writing
  // nothing would count 0 items, hence the test for empty. The flush hands the bytes to the
  // system, fsync puts them on the disk, and only then does the rename show them.
  const bool written = file && fchmod(descriptor, static_cast<mode_t>(mode)) == 0 &&
                       (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && fsync(descriptor) == 0 &&
                       std::rename(temporary.c_str(), path.c_str()) == 0;
  if (written) return;
  // Built before the removal, which may overwrite `errno`.
  const Error failure = SystemError("write", path);
  std::remove(temporary.c_str());
  throw failure;
}

int SweepTemporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  int swept = 0;
  std::error_code error;
  // A folder that is missing or cannot be opened gives 0.
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    // Looks at the entry itself, so a symbolic link is not swept.
    const bool isFile = entry->symlink_status(ignored).type() == fs::file_type::regular;
    if (isFile && IsTemporaryName(entry->path().filename().native()) && fs::remove(entry->path(), ignored)) ++swept;
  }
  return swept;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "qiluan-XXXXXX";
  if (!mkdtemp(pattern.data())) throw SystemError("create", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so what cannot be removed stays behind.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qiluan
