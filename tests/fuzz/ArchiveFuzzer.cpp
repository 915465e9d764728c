#include "fuzz/Fuzzer.h"
#include "platform/Archive.h"

namespace qiluan {

// The input is laid over a sound archive, since random bytes would never get past its end record.
void Fuzz(std::string_view input) {
  static const std::string sound = WriteArchive({{"a", std::string(300, 'a')}, {"b/c", "text"}});
  std::string bytes = sound;
  for (size_t i = 0; i + 1 < input.size(); i += 2) bytes[static_cast<uint8_t>(input[i]) % bytes.size()] = input[i + 1];

  const Archive archive = Archive::FromBytes(bytes);
  for (const std::string& name : archive.Names()) archive.Read(name);
}

}  // namespace qiluan
