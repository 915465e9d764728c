#pragma once

#include <string>
#include <utility>

#include "base/Describe.h"
#include "base/Object.h"

namespace qiluan {

/// Something loaded from a bundle. The bundle owns it, so its handles go false when that is unloaded.
class Asset : public Object {
 public:
  explicit Asset(std::string assetName) : name(std::move(assetName)) {}

  std::string name;  ///< Its file name, without folder and extension.
  DESCRIBE(Asset, (), name)
};

}  // namespace qiluan
