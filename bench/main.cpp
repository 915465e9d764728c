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
