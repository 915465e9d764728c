#include <benchmark/benchmark.h>

#include <vector>

#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/CMapList.h"
#include "FrameWork/tools/Crc32.h"

namespace qiluan {
namespace {

/// Parking an asset that is parked already, and taking the least recent one off: both should stay constant in the
/// number of parked assets, of which the cache keeps at most `ResourceManager::maxCacheCount`.
void RecencyList(benchmark::State& state) {
  std::vector<Ref<int>> assets;
  CMapList<int> parked;
  for (int i = 0; i < state.range(0); ++i) parked.InsertToHead(assets.emplace_back(MakeRef<int>(i)));
  size_t next = 0;
  for (auto _ : state) {
    parked.InsertToHead(assets[next]);
    const Ref<int> oldest = parked.GetBack();
    parked.Pop();
    parked.InsertToHead(oldest);
    next = (next + 7) % assets.size();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(RecencyList)
    ->Name("cache/recency")
    ->Arg(100)
    ->Arg(ResourceManager::maxCacheCount)
    ->Arg(10000)
    ->Complexity(benchmark::o1);

/// The key of a typical window template's path.
void PathKey(benchmark::State& state) {
  const std::string path = "Assets/FrameWork/Res/UIPrefabs/uilow/UILoginPanel.prefab";
  for (auto _ : state) benchmark::DoNotOptimize(Crc32::GetCrc32(path));
}
BENCHMARK(PathKey)->Name("cache/key");

}  // namespace
}  // namespace qiluan
