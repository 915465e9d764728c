#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Features.h"
#include "engine/Engine.h"
#include "pack/Pack.h"
#include "pack/Preview.h"
#include "platform/Device.h"
#include "platform/Settings.h"

using namespace qiluan;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
  PackOptions options{.content = CONTENT_FOLDER, .cache = CACHE_FOLDER};
  fs::path out, config, preview;
  fs::path png = "preview.png";

  CLI::App app("Packs the content into the package that the game loads.");
  app.add_option("--content", options.content, "The content folder")->capture_default_str();
  app.add_option("--out", out, "The package folder; by default the one beside this program");
  app.add_option("--config", config, "A settings file, for the cipher's section");
  app.add_flag("--encipher", options.encipher, "Encipher the bundles");
  app.add_option("--preview", preview, "Draw this template instead of writing the package")
      ->check(CLI::ExistingFile)
      ->excludes("--encipher");
  app.add_option("--png", png, "Where the preview goes")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    const Engine engine;
    if (!config.empty()) Settings::Instance().Load(config);
    RegisterFeatureTypes();
    const Package package = Pack(options);
    if (preview.empty()) {
      package.WriteTo(out.empty() ? Device::Instance().PackageFolder() : out);
    } else {
      OpenPackage(package);
      const fs::path name = fs::relative(preview, options.content).replace_extension(".prefab");
      SavePreview(package, package.Resolve(Sources(options.content).AssetPathOf(name)), png);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
