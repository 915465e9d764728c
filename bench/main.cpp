#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <string>

namespace {

/// Prints as the command line asks, and keeps each benchmark's run for the verdicts at the end.
class Reporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void Finalize() override { shown_->Finalize(); }
  void ReportRuns(const std::vector<Run>& runs) override {
    shown_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.error_occurred) measured.insert_or_assign(run.benchmark_name(), run);
    }
  }

  std::map<std::string, Run> measured;

 private:
  BenchmarkReporter* shown_ = benchmark::CreateDefaultDisplayReporter();  // The library's own, never freed.
};

/// A frame of the busy screen may cost at most twice the backdrop and 100 bare quads; a screen that stands still draws
/// nothing. False when either is measured and fails.
bool Verdicts(const Reporter& reporter) {
  bool holds = true;
  const auto& measured = reporter.measured;
  // In seconds, whatever unit each benchmark is shown in.
  const auto seconds = [&](const std::string& name) {
    const auto& run = measured.at(name);
    return run.real_accumulated_time / static_cast<double>(run.iterations);
  };
  if (measured.contains("BareQuads") && measured.contains("Frame/Busy")) {
    const double ratio = seconds("Frame/Busy") / seconds("BareQuads");
    holds &= ratio <= 2;
    fmt::print("A busy frame costs {:.2f} times the backdrop and 100 bare quads (at most 2): {}\n", ratio,
               ratio <= 2 ? "holds" : "FAILS");
  }
  // Drawn whole, the busy frame does what the bare ones do.
  for (const auto& [bare, what] : {std::pair("BareSdl", "bare SDL2"), std::pair("BareQuads", "bare quads in memory")}) {
    if (!measured.contains(bare) || !measured.contains("Frame/Whole")) continue;
    const double ratio = seconds("Frame/Whole") / seconds(bare);
    fmt::print("A busy frame drawn whole costs {:.2f} times {} doing the same (aim 1.2): {}\n", ratio, what,
               ratio <= 1.2 ? "meets it" : "misses it");
  }
  // Aims that are reported, not enforced: a share of a core depends on the machine.
  const auto aim = [&](const std::string& name, const std::string& what, double aim) {
    if (!measured.contains(name)) return;
    const auto& counters = measured.at(name).counters;
    if (!counters.contains("percent_of_a_core")) return;
    const double percent = counters.at("percent_of_a_core").value;
    fmt::print("The idle fight {} takes {:.1f} % of a core (aim {} %): {}\n", what, percent, aim,
               percent <= aim ? "meets it" : "misses it");
  };
  aim("program/idle-fight", "with the field open", 6);
  aim("program/idle-fight-under-tab", "under the 玩法 tab", 1);
  aim("program/idle-fight-under-pool", "under the spirit pool, which moves itself,", 1);
  if (measured.contains("Frame/Unchanged")) {
    const auto& counters = measured.at("Frame/Unchanged").counters;
    const double drawn = counters.contains("drawn") ? counters.at("drawn").value : -1;
    holds &= drawn == 0;
    fmt::print("An unchanged screen draws {} frames in a hundred (none): {}\n", drawn * 100,
               drawn == 0 ? "holds" : "FAILS");
  }
  // A benchmark of a fixed count of iterations has it in its name.
  if (const auto flood = measured.lower_bound("program/flood");
      flood != measured.end() && flood->first.starts_with("program/flood")) {
    const auto& counters = flood->second.counters;
    const double peak = counters.at("peak_MB").value, quitting = counters.at("quit_s").value;
    const bool floodHolds = peak < 150 && quitting <= 1.5;
    holds &= floodHolds;
    fmt::print("Under a flood the client peaks at {:.0f} MB (under 150) and quits {:.2f} s after SIGTERM (1.5): {}\n",
               peak, quitting, floodHolds ? "holds" : "FAILS");
  }
  return holds;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return Verdicts(reporter) ? 0 : 1;
}
