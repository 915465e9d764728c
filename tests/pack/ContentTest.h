#pragma once

#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiModule.h"
#include "pack/Pack.h"
#include "pack/Preview.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace qiluan {

/// A fixture that packs a few files of its own.
class ContentTest : public EngineTest {
 protected:
  using Files = std::map<std::string, std::string>;

  static constexpr const char* Dot = R"(<svg width="8" height="8" data-border="2"><rect width="8" height="8"/></svg>)";

  ContentTest() { RegisterUiTypes(); }

  static Package PackFiles(const Files& files) {
    const TemporaryFolder folder;
    for (const auto& [name, text] : files) WriteFile(folder / name, text);
    return Pack({.content = folder.Path()});
  }

  /// What the packer says is wrong; empty when nothing is.
  static std::string Complaint(const Files& files) {
    try {
      PackFiles(files);
      return "";
    } catch (const Error& failure) {
      return failure.what();
    }
  }

  void Open(const Files& files) {
    package = PackFiles(files);
    OpenPackage(package);
  }

  Package package;
};

}  // namespace qiluan
