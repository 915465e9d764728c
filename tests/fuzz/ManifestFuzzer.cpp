/*
 * Feeds the input to the updater as its manifest and checks that a file outside the update
 * survives. A loopback server hands out the manifest and the bundles. The version check reads the
 * one, its callback starts downloads of the others, and the names are then looked up as bundles.
 * Folder and server last across inputs, while the engine is made anew.
 */
#include <cstdlib>

#include "Hot/HotPatchManager.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "fuzz/Fuzzer.h"
#include "platform/Archive.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/storage/ServerConfig.h"
#include "support/LoopbackServer.h"

namespace qiluan {
namespace {

/// Serves the manifest, and the same few bytes as every bundle.
struct Storage {
  // Locked, since the server's handler may read the manifest at the same time.
  void Publish(std::string_view text) {
    const std::scoped_lock lock(mutex);
    manifest = text;
  }

  TemporaryFolder folder;
  std::mutex mutex;
  std::string manifest;
  // Declared last, so it is destroyed first: its handler uses the mutex and the manifest above.
  LoopbackServer server{LoopbackServer::Scheme::Http, [this](const LoopbackServer::Request& request) {
                          const std::scoped_lock lock(mutex);
                          return HttpReply{200, request.path.ends_with(".xml") ? manifest : "payload"};
                        }};
};

}  // namespace

// The input is the update manifest. Whatever it names, the player's other files must stay as they are.
void Fuzz(std::string_view input) {
  constexpr size_t MostDownloads = 3;
  static Storage storage;
  const auto kept = storage.folder / "kept";
  if (!std::filesystem::exists(kept)) WriteFile(kept, "kept");
  storage.Publish(input);

  const LogCapture errors(LogLevel::Error);
  Engine engine;
  Device::Instance().SetDataFolder(storage.folder.Path());
  StorageSettings::Current().baseAddress = storage.server.Address();
  Resources::Instance().Use(Bundle::LoadFromBytes(WriteArchive({{"Resources/Version.txt", "v|1.2.3;n|game"}})));
  const auto host = Node::Create("host")->AddComponent<Component>();
  HotPatchManager& patcher = HotPatchManager::Instance();
  patcher.Init(host);

  patcher.CheckVersion([&](bool hasDownloads) {
    // A copy, so the addresses are changed for the download only. The manager's own list keeps
    // what the manifest said.
    auto patches = patcher.CurrentPatches.AllPathces;
    patches.resize(std::min(patches.size(), MostDownloads));
    // Nothing here may leave the machine.
    for (Patch& patch : patches) patch.Url = storage.server.Address() + "/bundle";
    if (hasDownloads) host->StartRoutine(patcher.StartDownLoadAB([] {}, patches));
  });
  engine.Run(0.1);
  for (const Patch& patch : patcher.CurrentPatches.AllPathces) patcher.LocateBundle(patch.Name);
  storage.server.Take();
  // Aborts instead of throwing, since an `Error` would pass for a refusal of the input.
  if (!std::filesystem::exists(kept) || ReadFile(kept) != "kept") std::abort();
}

}  // namespace qiluan
