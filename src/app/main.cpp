/*
 * Runs the game as a program: reads the command line, builds a client on the real clock and a
 * random seed, and lets the display run its engine. Standard exceptions from `Play` end as a
 * message on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <random>

#include "app/Client.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Display.h"

namespace qiluan {
namespace {

EngineOptions RealWorld() {
  using Clock = std::chrono::steady_clock;
  return {.seed = std::random_device()(),
          .startDate = std::chrono::system_clock::now(),
          .realClock = [start = Clock::now()] { return std::chrono::duration<double>(Clock::now() - start).count(); }};
}

void Play(const ClientOptions& options) {
  Client client(options);
  Display display("栖鸾仙旅");
  AudioDevice::Instance().Open();
  client.Start();
  display.Run(client.GetEngine());
  // Start-up continues during the run, so a failure there is turned into an exception here.
  client.CheckStart();
  // Done explicitly because the display, declared later, is destroyed before the client.
  client.Shutdown();
}

}  // namespace
}  // namespace qiluan

int main(int argc, char** argv) {
  qiluan::ClientOptions options{.engine = qiluan::RealWorld()};
  CLI::App commandLine("The client of the game.", "qiluan");
  commandLine.add_option("--data", options.dataFolder, "Folder of the player's files [~/.local/share/qiluan]")
      ->type_name("DIR");
  commandLine.add_option("--config", options.settingsFile, "JSON settings file")->type_name("FILE");
  // Returns from `main` on `--help` or a bad argument, before a client exists.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    qiluan::Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "qiluan: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
