#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Error.h"

namespace qiluan {

/// What each fuzzer defines. It may throw `Error`; any other exception, a crash or a hang is a finding.
void Fuzz(std::string_view input);

}  // namespace qiluan

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qiluan::SetConsoleLogLevel(qiluan::LogLevel::Error);
  try {
    qiluan::Fuzz({reinterpret_cast<const char*>(data), size});
  } catch (const qiluan::Error&) {
    // A clear refusal is the right answer to most inputs.
  }
  return 0;
}
