#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <regex>
#include <thread>

#include "net/DetectHeartbeatManager.h"
#include "net/EncodeTool.h"
#include "net/LinkSettings.h"
#include "net/Opcodes.h"
#include "platform/Files.h"
#include "platform/Tcp.h"
#include "support/Programs.h"

// The program `qiluan` in a real window, against a game server that answers its connection with valid replies as fast
// as the socket takes them. `make bench` gives it a display under Xvfb.

namespace qiluan {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto FloodLength = 2s;

/// Floods the first connection that it gets for `FloodLength`, on a thread of its own, and then only listens.
class FloodServer final : TcpServer::Listener {
 public:
  FloodServer() : thread_([this] { Serve(); }) {}
  ~FloodServer() {
    stopping_ = true;
    thread_.join();
  }

  int Port() const { return port_; }
  bool HasFlooded() const { return flooded_; }
  int64_t BytesSent() const { return bytesSent_; }

 private:
  static constexpr int64_t Backlog = 64 << 10;  ///< Kept queued beyond what the socket has taken.

  void Serve() {
    const std::string frames = [] {
      std::string some;
      for (int count = 0; count < 1000; ++count) some += EncodeTool::EncodeFrame({op::Heartbeat, heartbeat::Answer});
      return some;
    }();
    while (!stopping_) {
      if (connection_ && Clock::now() < floodEnd_) {
        while (server_.Unsent(*connection_) < Backlog && server_.Send(*connection_, frames))
          bytesSent_ += frames.size();
      } else if (connection_) {
        flooded_ = true;
      }
      server_.Poll(1ms);
    }
  }

  void OnOpen(int connection) override {
    if (connection_) return;
    connection_ = connection;
    floodEnd_ = Clock::now() + FloodLength;
  }
  void OnBytes(int, std::string_view) override {}
  void OnClose(int) override {}

  TcpServer server_{BuiltInServers, 0, *this};
  const int port_ = server_.Port();
  std::optional<int> connection_;
  Clock::time_point floodEnd_;
  std::atomic<bool> flooded_ = false;
  std::atomic<int64_t> bytesSent_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;  ///< Last, so that it starts once all else is made.
};

/// The flood, then SIGTERM: the client's peak memory, and how long it takes to end once told to.
void Flood(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display");
  const TemporaryFolder folder;
  const ServerProgram updates(folder / "server");
  for (auto _ : state) {
    FloodServer flood;
    // The development server's settings for the client, with the game server replaced by the flood.
    std::vector<std::string> command = updates.ClientCommand(folder / "client", "x11");
    const std::filesystem::path settings = folder / "flooded.json";
    WriteFile(settings, std::regex_replace(ReadFile(command.back()), std::regex(R"("link": \{"port": \d+\})"),
                                           fmt::format(R"("link": {{"port": {}}})", flood.Port())));
    command.back() = settings.string();
    // Its log, a line a reply, goes to a file, so that a full pipe does not slow it down.
    command.insert(command.begin(),
                   {"sh", "-c", fmt::format("exec \"$0\" \"$@\" >'{}' 2>&1", (folder / "client.log").string())});
    ChildProcess client(command);
    for (const auto end = Clock::now() + 60s; !flood.HasFlooded(); std::this_thread::sleep_for(10ms)) {
      if (Clock::now() > end) return state.SkipWithError("the client did not connect");
    }

    const int64_t peak = client.PeakResidentMemory();
    const auto told = Clock::now();
    const int status = client.End(SIGTERM);
    const std::chrono::duration<double> quitting = Clock::now() - told;
    if (status != 0) state.SkipWithError(fmt::format("the client ended with {}", status).c_str());
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["quit_s"] = quitting.count();
    state.counters["flood_MB"] = static_cast<double>(flood.BytesSent()) / (1 << 20);
  }
  state.SetLabel("aims: under 150 MB, 1.5 s");
}
BENCHMARK(Flood)->Name("program/flood")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qiluan
