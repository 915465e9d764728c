#include <benchmark/benchmark.h>

#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "platform/Files.h"
#include "support/Programs.h"

// The program `qiluan` in a real window; `make bench` gives it one under Xvfb.

namespace qiluan {
namespace {

using namespace std::chrono_literals;

constexpr const char* IdleFightScenario = BENCH_FOLDER "/watched/idle_fight.lua";

bool HasDisplay(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) state.SkipWithError("there is no display");
  return !state.error_occurred();
}

/// A first start. The program draws the login window before it looks at a signal, so its end is an upper bound.
void StartToLoginWindow(benchmark::State& state) {
  if (!HasDisplay(state)) return;
  const TemporaryFolder folder;
  const ServerProgram server(folder / "server");
  for (auto _ : state) {
    const TemporaryFolder data;
    ChildProcess client(server.ClientCommand(data.Path(), "x11"));
    client.AwaitLine(LoginWindowLine);
    client.End(SIGTERM);
  }
  state.SetLabel("target: 1000 ms");
}
BENCHMARK(StartToLoginWindow)
    ->Name("program/start-to-login-window")
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void UnchangedScreen(benchmark::State& state) {
  constexpr auto Watched = 10s;
  if (!HasDisplay(state)) return;
  const TemporaryFolder folder;
  const ServerProgram server(folder / "server");
  ChildProcess client(server.ClientCommand(folder / "client", "x11"));
  client.AwaitLine(LoginWindowLine);
  std::this_thread::sleep_for(3s);
  for (auto _ : state) {
    const auto before = client.ProcessorTime();
    std::this_thread::sleep_for(Watched);
    state.counters["percent_of_a_core"] = 100 * (client.ProcessorTime() - before) / Watched;
  }
  state.SetLabel("target: 2");
}
BENCHMARK(UnchangedScreen)->Name("program/unchanged-screen")->Iterations(1)->Unit(benchmark::kSecond);

/// The fight left alone at the real speed in a window, with the field open or a full-screen window over it.
void IdleFight(benchmark::State& state, const std::string& cover, double target) {
  constexpr auto Watched = 10s;
  if (!HasDisplay(state)) return;
  ChildProcess play(
      {"env", "SDL_AUDIODRIVER=dummy", "COVER=" + cover, BuiltProgram("play"), "--watch", IdleFightScenario});
  const std::string ready = play.AwaitLine("watch: ");
  for (auto _ : state) {
    const auto before = play.ProcessorTime();
    std::this_thread::sleep_for(Watched);
    state.counters["percent_of_a_core"] = 100 * (play.ProcessorTime() - before) / Watched;
  }
  state.SetLabel(fmt::format("{}; target: {}", ready.substr(ready.find(": ") + 2), target));
  play.End(SIGKILL);
}
BENCHMARK_CAPTURE(IdleFight, Open, "", 6)->Name("program/idle-fight")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleFight, Tab, "tab", 1)
    ->Name("program/idle-fight-under-tab")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleFight, Pool, "pool", 1)
    ->Name("program/idle-fight-under-pool")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qiluan
