/*
 * Reads zip archives held in memory and writes new ones, through libzip. Opening goes through all
 * entries first: their declared sizes together must fit an allowance, and no name may occur twice.
 * Reading then looks an entry up by name and unpacks it on demand, holding it to the size noted at
 * opening. Sources are reference-counted, so code that hands one to the library and keeps its own
 * handle takes a further reference.
 */
#include "platform/Archive.h"

#include <zip.h>

#include <array>

#include "base/Containers.h"
#include "base/Error.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

// What an archive may unpack to, in all.
constexpr uint64_t BaseAllowance = 64 << 20;
// An archive of 1 MiB may thus unpack to 64 + 100 = 164 MiB.
constexpr uint64_t AllowancePerByte = 100;

// 1980-01-01, the first date of the format.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

template <auto Free>
struct Freer {
  void operator()(auto* resource) const { Free(resource); }
};

using Zip = std::unique_ptr<zip_t, Freer<zip_discard>>;
using Source = std::unique_ptr<zip_source_t, Freer<zip_source_free>>;
using EntryFile = std::unique_ptr<zip_file_t, Freer<zip_fclose>>;

/// `bytes` must outlive it.
Source SourceOver(std::string_view bytes) {
  // The 0 leaves the bytes with the caller: the library neither copies nor frees them.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
  if (!source) throw std::bad_alloc();
  return source;
}

Zip OpenZip(const Source& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(zip_open_from_source(source.get(), flags, &error));
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) throw Error("bad archive: {}", reason);
  zip_source_keep(source.get());  // The archive now holds it too.
  return zip;
}

void AddEntry(zip_t* zip, const std::string& name, std::string_view bytes) {
  const Source source = SourceOver(bytes);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  // Only a successful add takes over the reference; after a failed one the source is still ours
  // alone.
  if (index >= 0) zip_source_keep(source.get());
  // The fixed time stamp replaces the clock's, so that equal entries give equal bytes.
  if (index < 0 || zip_file_set_dostime(zip, index, 0, FixedDate, 0) != 0) {
    throw Error("cannot add {} to an archive: {}", name, zip_strerror(zip));
  }
}

std::string ReadAll(zip_source_t* source) {
  if (zip_source_open(source) != 0) throw Error("cannot write an archive");
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  for (zip_int64_t count; (count = zip_source_read(source, buffer.data(), buffer.size())) > 0;) {
    bytes.append(buffer.data(), count);
  }
  zip_source_close(source);
  return bytes;
}

}  // namespace

// The open archive reads from `bytes`. `zip` is declared after it and so destroyed first, and
// being on the heap keeps the address unchanged when an `Archive` is moved.
struct Archive::Content {
  struct Entry {
    zip_uint64_t index;
    zip_uint64_t size;
  };

  std::string bytes;
  Zip zip;
  std::vector<std::string> names;
  std::map<std::string, Entry, std::less<>> entries;
};

// These members may destroy a `Content`, so they are defined where it is complete. An archive that
// was moved from holds none and may only be assigned to or destroyed.
Archive::Archive(std::unique_ptr<Content> content) : content_(std::move(content)) {}
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

// The file is read whole, so that a patch which replaces it cannot disturb an open archive.
Archive Archive::FromFile(const std::filesystem::path& path) { return FromBytes(ReadFile(path)); }

Archive Archive::FromBytes(std::string bytes) {
  if (bytes.empty()) throw Error("bad archive: it is empty");
  auto content = std::make_unique<Content>();
  content->bytes = std::move(bytes);
  content->zip = OpenZip(SourceOver(content->bytes), ZIP_RDONLY);
  zip_t* zip = content->zip.get();

  uint64_t allowance = BaseAllowance + AllowancePerByte * content->bytes.size();
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip, index, 0, &entry) != 0) throw Error("bad archive: {}", zip_strerror(zip));
    // Comparing before subtracting keeps the unsigned allowance from wrapping round.
    if (entry.size > allowance) throw Error("bad archive: it unpacks out of proportion to its size");
    allowance -= entry.size;
    if (!content->entries.try_emplace(entry.name, Content::Entry{entry.index, entry.size}).second) {
      throw Error("bad archive: it holds {} twice", entry.name);
    }
    content->names.emplace_back(entry.name);
  }
  return Archive(std::move(content));
}

const std::vector<std::string>& Archive::Names() const { return content_->names; }

bool Archive::Contains(std::string_view name) const { return content_->entries.contains(name); }

std::string Archive::Read(std::string_view name) const {
  const auto* entry = FindValue(content_->entries, name);
  if (!entry) throw Error("the archive holds no {}", name);
  const EntryFile file(zip_fopen_index(content_->zip.get(), entry->index, 0));
  if (!file) throw Error("bad archive: {}: {}", name, zip_strerror(content_->zip.get()));

  // The checksum is only compared by a read that meets the end, hence the second.
  std::string bytes(entry->size, '\0');
  char beyond = 0;
  // An entry that unpacks to more than its declared size fails too, as the second read then yields
  // a byte.
  const bool isWhole =
      zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) && zip_fread(file.get(), &beyond, 1) == 0;
  if (!isWhole) throw Error("bad archive: {} is damaged", name);
  return bytes;
}

std::string WriteArchive(const std::map<std::string, std::string>& entries) {
  // The library writes nothing at all for an archive without entries; this is its end record alone.
  if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

  // The library writes into this source on closing, and our own reference keeps it readable
  // afterwards.
  const Source source = SourceOver({});
  Zip zip = OpenZip(source, ZIP_TRUNCATE);
  // The bytes are not copied here but read at the close, so `entries` must live until then.
  for (const auto& [name, bytes] : entries) AddEntry(zip.get(), name, bytes);
  if (zip_close(zip.get()) != 0) throw Error("cannot write an archive: {}", zip_strerror(zip.get()));
  zip.release();  // Closing freed it.
  return ReadAll(source.get());
}

}  // namespace qiluan
