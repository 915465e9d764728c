#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "play/EnterGame.h"

namespace qiluan {
namespace {

/// The whole client and its server, with a full line-up that climbs as far as it can. Nothing is drawn.
void PlayAnHour(benchmark::State& state) {
  constexpr int Minutes = 60;
  SetConsoleLogLevel(LogLevel::Error);
  play::Session session({});
  play::EnterGame(session);
  QLHuoBanManager::Instance().UpdateHuoBanList({1009, 1005, 1006, 1013, 1017});
  auto& field = QLMoLingZhanChangManager::Instance();
  for (auto _ : state) {
    for (int minute = 0; minute < Minutes; ++minute) {
      field.SetIsNextZiDong(true);
      Engine::Current().Run(60);
    }
  }
  state.counters["game_seconds"] = benchmark::Counter(Minutes * 60, benchmark::Counter::kIsRate);
  state.SetLabel("target: 200 game seconds a second");
  state.counters["floor"] = field.GetCengShu();
  state.counters["nodes"] = Engine::Current().GetScene().NodeCount();
}
BENCHMARK(PlayAnHour)->Name("battlefield/hour")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// From a floor to its production row, as for every kill.
void LookUpFloor(benchmark::State& state) {
  SetConsoleLogLevel(LogLevel::Error);
  play::Session session({});
  play::EnterGame(session);
  QLMoLingZhanChangManager::Instance().currentCengShu = static_cast<int>(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(QLMoLingLvDaoJuDataManager::Instance().GetMianData()->Lv);
}
BENCHMARK(LookUpFloor)->Name("battlefield/look-up")->Arg(FirstFloor)->Arg(TopFloor)->Iterations(1'000'000);

}  // namespace
}  // namespace qiluan
