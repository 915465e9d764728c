#include <cstdlib>

#include "FrameWork/res/AssetBundleConfig.h"
#include "fuzz/Fuzzer.h"
#include "net/ServerProtocol.h"
#include "platform/Nrbf.h"

namespace qiluan {

void Fuzz(std::string_view input) {
  // The seeds are table files and whole frames, and only the former begin with a stream's header.
  constexpr size_t FrameHeadSize = 12;
  if (!input.starts_with('\0') && input.size() >= FrameHeadSize) input.remove_prefix(FrameHeadSize);

  const std::array allowed{&TypeOf<AssetBundleConfig>(), &TypeOf<AnnoDataDto>(), &TypeOf<UserAttribute01Dto>()};
  const std::string written = WriteNrbf(ReadNrbf(input, allowed));
  if (WriteNrbf(ReadNrbf(written, allowed)) != written) std::abort();
}

}  // namespace qiluan
