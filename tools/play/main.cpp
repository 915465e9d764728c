/*
 * Reads the command line, then either lists the globals for a linter or plays one scenario.
 * Problems go to the error stream one per line, and the exit code tells whether there were any.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "base/Log.h"
#include "base/Strings.h"
#include "play/Scenario.h"

int main(int argc, char** argv) {
  using namespace qiluan;

  play::SessionOptions options;
  std::filesystem::path scenario;
  std::string globals;
  bool verbose = false;

  CLI::App app("Plays a scenario on the real client and a development server, in simulated time.");
  app.add_option("--seed", options.seed, "The same seed gives the same run");
  app.add_option("--data", options.data,
                 "The folder of the client's and the server's data; without it both start empty");
  app.add_option("--capture", options.capture, "Write every frame of both directions to this file");
  app.add_flag("--watch", options.watch, "Show it in a window, at the real speed");
  app.add_flag("--verbose", verbose, "Print the client's whole log");
  // Exactly one of the two is required: a scenario to play or `--globals`. Giving both or neither
  // is a parse error.
  auto* task = app.add_option_group("task")->require_option(1);
  task->add_option("scenario", scenario, "A Lua file; see docs/scripting.md")->check(CLI::ExistingFile);
  task->add_option("--globals", globals, "Only list the globals that such a file has")
      ->check(CLI::IsMember({"script", "scenario"}));
  // The macro returns from `main` by itself, after `--help` as well as after an error.
  CLI11_PARSE(app, argc, argv);

  if (!globals.empty()) {
    fmt::print("{}\n", Join(play::GlobalNames(globals == "scenario"), "\n"));
    return EXIT_SUCCESS;
  }
  // Set before the run, because the client logs from its start.
  if (!verbose) SetConsoleLogLevel(LogLevel::Warning);
  const auto problems = play::RunScenario(scenario, options);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
