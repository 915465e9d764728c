/*
 * Forwards to the platform's checksum, so equal texts give equal keys.
 */
#include "FrameWork/tools/Crc32.h"

#include "platform/Crypto.h"

namespace qiluan {

uint32_t Crc32::GetCrc32(std::string_view text) { return Crc32Of(text); }

}  // namespace qiluan
