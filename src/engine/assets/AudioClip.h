#pragma once

#include "engine/assets/Asset.h"

namespace qiluan {

/// A sound file, still encoded.
class AudioClip : public Asset {
 public:
  AudioClip(std::string assetName, std::string content) : Asset(std::move(assetName)), bytes(std::move(content)) {}

  std::string bytes;
  DESCRIBE(AudioClip, (Asset))
};

}  // namespace qiluan
