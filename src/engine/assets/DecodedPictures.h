#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/Singleton.h"
#include "engine/draw/Bitmap.h"

namespace qiluan {

/// The pixels of the pictures decoded lately, shared by the sprites made from the same bytes. A window's bundle is
/// opened anew each time the window opens, and decoding its pictures again would cost more than drawing them.
class DecodedPictures : public Singleton<DecodedPictures> {
 public:
  /// What tells one picture's bytes from another's.
  struct Key {
    friend auto operator<=>(const Key&, const Key&) = default;

    size_t hash = 0;
    size_t bytes = 0;
  };

  /// The pixels kept for those bytes, or none.
  std::shared_ptr<const Bitmap> Find(const Key& key);
  /// Keeps the pixels, and drops the longest unused of those that no sprite holds, once they take more than the
  /// budget.
  void Keep(const Key& key, std::shared_ptr<const Bitmap> pixels);

  /// In bytes of pixels.
  size_t budget = size_t{32} << 20;

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> pixels;
    int64_t lastUsed = 0;
  };

  void DropUnheld();

  std::map<Key, Entry> entries_;
  int64_t uses_ = 0;
};

}  // namespace qiluan
