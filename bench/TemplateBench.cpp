/*
 * Times the two halves of opening a window: reading its template from a bundle, and cloning that
 * template into a scene.
 */
#include <benchmark/benchmark.h>

#include "app/Features.h"
#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

constexpr std::string_view LoginWindow = "Assets/FrameWork/Res/UIPrefabs/uilow/UILoginPanel.prefab";

// Registers the features on every call, so `LoadTemplate` times that as well.
Handle<Bundle> OpenBundle(std::string_view name) {
  RegisterFeatures();
  return Bundle::LoadFromFile(Device::Instance().PackageFolder() / "GameData" / name);
}

/// From the bundle's file to a template that is ready to be cloned.
void LoadTemplate(benchmark::State& state) {
  const Engine engine;
  for (auto _ : state) {
    const Handle<Bundle> bundle = OpenBundle("account");
    benchmark::DoNotOptimize(bundle->Load<Template>(LoginWindow)->name);
    // Without this the next iteration might find the bundle still open and not read the file
    // again.
    bundle->Unload();
  }
}
BENCHMARK(LoadTemplate)->Name("template/load")->Unit(benchmark::kMicrosecond);

/// A clone and its destruction.
void CloneTemplate(benchmark::State& state) {
  Engine engine;
  OpenBundle("theme");
  const auto window = OpenBundle("account")->Load<Template>(LoginWindow);
  const Handle<Node> parent = Node::Create("parent", nullptr, false);
  for (auto _ : state) {
    window->Instantiate(parent)->Destroy();
    // Counted while the destroyed clone is still in the scene, less one for `parent`.
    state.counters["nodes"] = engine.GetScene().NodeCount() - 1;
    // `Destroy` leaves the nodes pending, and without this step they would pile up from one
    // iteration to the next.
    engine.GetScene().DestroyPending();
  }
}
BENCHMARK(CloneTemplate)->Name("template/clone")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiluan
