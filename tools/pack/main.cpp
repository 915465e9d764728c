/*
 * Packs the content folder and then does one of three things with the result: writes it to the
 * package folder, publishes the changes against that folder, or draws one template into a PNG. The
 * options exclude each other so that at most one of preview and publish is given. Every
 * std::exception thrown while working ends as a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Features.h"
#include "app/SettingsFile.h"
#include "engine/Engine.h"
#include "pack/Pack.h"
#include "pack/Preview.h"
#include "pack/Publish.h"
#include "platform/Device.h"
#include "services/storage/ServerConfig.h"

using namespace qiluan;
namespace fs = std::filesystem;

int main(int argc, char** argv) {
  PackOptions options{.content = CONTENT_FOLDER, .cache = CACHE_FOLDER};
  fs::path out, config, preview;
  std::vector<std::string> shown;
  fs::path png = "preview.png";
  PublishOptions publish{.description = "修复若干问题"};

  CLI::App app("Packs the content into the package that the game loads.");
  app.add_option("--content", options.content, "The content folder")->capture_default_str();
  app.add_option("--out", out, "The package folder; by default the one beside this program");
  app.add_option("--config", config, "A settings file, for the cipher and the storage's base address");
  app.add_flag("--encipher", options.encipher, "Encipher the bundles");
  app.add_option("--preview", preview, "Draw this template instead of writing the package")
      ->check(CLI::ExistingFile)
      ->excludes("--encipher");
  app.add_option("--show", shown, "Inactive nodes to switch on in the preview, by name");
  app.add_option("--png", png, "Where the preview goes")->capture_default_str();
  app.add_option("--publish", publish.storage, "Leave the package as it is, and publish the changes into this folder")
      ->excludes("--preview");
  app.add_option("--description", publish.description, "What players read of the patch set")->needs("--publish");
  // Returns from main here after a parse error or --help, before the engine exists.
  CLI11_PARSE(app, argc, argv);

  try {
    const Engine engine;
    RegisterFeatures();
    // Must come before Pack and before the base address is read below, since the file supplies the
    // cipher and that address.
    if (!config.empty()) LoadSettingsFile(config);
    const Package package = Pack(options);
    if (out.empty()) out = Device::Instance().PackageFolder();
    if (!publish.storage.empty()) {
      publish.baseAddress = StorageSettings::Current().baseAddress;
      // Here the package folder is not written; it is what Publish is told is installed.
      publish.installed = out;
      fmt::print("{}\n", Publish(package, publish));
    } else if (preview.empty()) {
      package.WriteTo(out);
    } else {
      OpenPackage(package);
      // Turns the file's path into a name relative to the content folder: with the folder
      // "content", "content/ui/Bag.xml" becomes "ui/Bag.prefab".
      const fs::path name = fs::relative(preview, options.content).replace_extension(".prefab");
      SavePreview(package, package.Resolve(Sources(options.content).AssetPathOf(name)), shown, png);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
