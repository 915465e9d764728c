#pragma once

#include <map>
#include <string>
#include <vector>

#include "FrameWork/res/AssetBundleConfig.h"
#include "FrameWork/res/ResourceItem.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace qiluan {

/// A fixture with the resource managers and nothing above them, over a few bundles that the test makes up.
class PackageTest : public EngineTest {
 protected:
  void AddAsset(const std::string& bundle, const std::string& path, std::string bytes = "",
                std::vector<std::string> dependencies = {});
  /// A root named "root" with the component of that class, if any, and the child "child".
  void AddTemplate(const std::string& bundle, const std::string& path, const std::string& component = "");
  /// Writes the package and starts the managers on it.
  void Install();

  /// The cached asset's references; -1 when it isn't cached.
  static int References(std::string_view path);

  TemporaryFolder package;
  AssetBundleConfig config;
  Handle<Node> host = Node::Create("host");
  Handle<Node> recycleRoot = Node::Create("recycled", nullptr, false);

 private:
  std::map<std::string, std::map<std::string, std::string>> bundles_;
};

}  // namespace qiluan
