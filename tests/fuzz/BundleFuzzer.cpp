#include "app/Features.h"
#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/ui/Stage.h"
#include "fuzz/Fuzzer.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

/// An archive's checksums would stop every change to an asset, so an input that is no archive is packed into one.
std::string AsBundle(std::string_view input) {
  if (input.starts_with("PK")) return std::string(input);
  return WriteArchive({{input.starts_with("\x89PNG") ? "a.png" : "a.prefab", std::string(input)}});
}

}  // namespace

// The seeds are the game's own bundles, templates and pictures.
void Fuzz(std::string_view input) {
  // Opening the font takes longer than an input, so the engine stays.
  static Engine& engine = *new Engine;
  RegisterFeatures();
  const LogCapture errors(LogLevel::Error);
  const Handle<Bundle> bundle = Bundle::LoadFromBytes(AsBundle(input));
  const UiParts parts;
  for (const std::string& name : bundle->AssetNames()) {
    try {
      const Handle<Asset> asset = bundle->Load(name);
      if (const auto sprite = asset.As<Sprite>()) sprite->Pixels();
      if (const auto made = asset.As<Template>()) made->Instantiate(parts.root);
    } catch (const Error&) {
      // The next asset may be sound.
    }
  }
  engine.Run(0.05);
  Stage().Paint();
  engine.GetScene().DestroyAll();
  bundle->Unload();
}

}  // namespace qiluan
