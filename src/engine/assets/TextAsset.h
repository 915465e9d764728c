#pragma once

#include "engine/assets/Asset.h"

namespace qiluan {

/// A file as it is: a text, a table, the script.
class TextAsset : public Asset {
 public:
  TextAsset(std::string assetName, std::string content) : Asset(std::move(assetName)), bytes(std::move(content)) {}

  std::string bytes;
  DESCRIBE(TextAsset, (Asset), bytes)
};

}  // namespace qiluan
