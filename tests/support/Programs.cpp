/*
 * Starts the server as a child process, learns its port from the line it prints, and writes a
 * settings file that points a client there. ClientCommand passes that file on to the client.
 */
#include "support/Programs.h"

#include <fmt/format.h>

#include "platform/Files.h"

namespace qiluan {

ServerProgram::ServerProgram(const std::filesystem::path& data)
    : ChildProcess({BuiltProgram("devserver"), "--data", data, "--port", "0"}), settingsFile_(data / "client.json") {
  // Port 0 leaves the choice to the system, so this line is where the number becomes known.
  // std::stoi stops at the first character that is no digit.
  constexpr std::string_view Opening = "devserver is listening on port ";
  const std::string line = AwaitLine(Opening);
  port_ = std::stoi(line.substr(Opening.size()));
  // The base address is whatever follows the last space of that line.
  WriteFile(settingsFile_, fmt::format(R"({{"link": {{"port": {}}}, "storage": {{"baseAddress": "{}"}}}})", port_,
                                       line.substr(line.rfind(' ') + 1)));
}

std::vector<std::string> ServerProgram::ClientCommand(const std::filesystem::path& data, std::string_view videoDriver,
                                                      bool isHeard) const {
  const std::string video = fmt::format("SDL_VIDEODRIVER={}", videoDriver);
  return {"env",      isHeard ? "--unset=SDL_AUDIODRIVER" : "SDL_AUDIODRIVER=dummy",
          video,      BuiltProgram("qiluan"),
          "--data",   data,
          "--config", settingsFile_};
}

}  // namespace qiluan
