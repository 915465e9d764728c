/*
 * Reads the options, then runs the game's server and the update server in one process until SIGINT
 * or SIGTERM sets a flag that the polling loop checks.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "devserver/DevServer.h"
#include "devserver/UpdateServer.h"
#include "net/LinkSettings.h"

namespace {

using namespace std::chrono_literals;

// A type that a signal handler may write; `volatile` makes the loop read it anew.
volatile std::sig_atomic_t stopRequested = 0;

void Run(const qiluan::devserver::DevServerOptions& options) {
  qiluan::devserver::DevServer server(options);
  // Port 0 stays 0, so both servers take free ones.
  const qiluan::devserver::UpdateServer updates(options.StorageFolder(), options.port == 0 ? 0 : options.port + 1);
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
  fmt::print("devserver is listening on port {}, and serves updates at {}\n", server.Port(), updates.BaseAddress());
  // Output to a pipe is buffered, and whoever started the server may be waiting for the port.
  std::fflush(stdout);
  while (!stopRequested) server.Poll(200ms);
}

}  // namespace

int main(int argc, char** argv) {
  qiluan::devserver::DevServerOptions options{
      .data = "devserver-data", .port = qiluan::LinkSettings().port, .seed = std::random_device()()};
  CLI::App app("The game's server for development. It listens on loopback only.");
  app.add_option("--data", options.data, "The folder of its accounts, players and published updates")
      ->capture_default_str();
  // The limit of 65534 leaves room for the update server at 65535.
  app.add_option("--port", options.port, "The game's port; updates are served on the next. 0 takes free ones")
      ->capture_default_str()
      ->check(CLI::Range(0, 65534));
  app.add_flag("--real-name", options.asksRealName, "Ask for a real-name check at a password login");
  CLI11_PARSE(app, argc, argv);
  return qiluan::Guarded("devserver", [&] { Run(options); }) ? 0 : 1;
}
