#include <benchmark/benchmark.h>

#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Log.h"
#include "play/Session.h"

namespace qiluan {
namespace {

void WaitForLogin(play::Session& session) {
  session.WaitUntil("the login window", [] { return bool(UIManager::Instance().FindWindowByName("UILoginPanel")); });
}

/// A shutdown, and a start up to the login window, on simulated time and without drawing.
void Restart(benchmark::State& state) {
  SetConsoleLogLevel(LogLevel::Error);
  play::Session session({});
  for (auto _ : state) {
    session.Restart();
    WaitForLogin(session);
  }
}
BENCHMARK(Restart)->Name("client/restart")->Unit(benchmark::kMillisecond);

/// A scripted dialog whose bundle is open already, without drawing.
void OpenAndCloseWindow(benchmark::State& state) {
  SetConsoleLogLevel(LogLevel::Error);
  play::Session session({});
  WaitForLogin(session);
  for (auto _ : state) {
    UIManagerTools::Instance().OpenUIQLSetPanel();
    UIManagerTools::Instance().CloseUIQLSetPanel();
    Engine::Current().Step();
  }
}
BENCHMARK(OpenAndCloseWindow)->Name("client/open-and-close-window")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiluan
