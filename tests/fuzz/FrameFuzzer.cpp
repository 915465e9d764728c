#include <cstdlib>

#include "fuzz/Fuzzer.h"
#include "net/EncodeTool.h"

namespace qiluan {

// The input is a stream from the server, which arrives in pieces. What is read from it must survive being sent again.
void Fuzz(std::string_view input) {
  const LogCapture unreadableValues(LogLevel::Info);
  const size_t pieceSize = 1 + input.size() % 61;
  std::string cache;
  for (size_t start = 0; start < input.size(); start += pieceSize) {
    cache += input.substr(start, pieceSize);
    while (const auto body = EncodeTool::DecodePacket(cache)) {
      const std::string written = EncodeTool::EncodeMsg(EncodeTool::DecodeMsg(*body));
      if (EncodeTool::EncodeMsg(EncodeTool::DecodeMsg(written)) != written) std::abort();
    }
  }
}

}  // namespace qiluan
