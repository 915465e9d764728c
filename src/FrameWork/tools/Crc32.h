#pragma once

#include <cstdint>
#include <string_view>

namespace qiluan {

/// The key of an asset path or a bundle name: the standard CRC-32 of the text exactly as it is given.
struct Crc32 {
  static uint32_t GetCrc32(std::string_view text);
};

}  // namespace qiluan
