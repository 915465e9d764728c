#pragma once

#include <optional>
#include <vector>

#include "engine/draw/DrawList.h"

namespace qiluan {

/// The pictures drawn so far in a frame, for telling what a text is written on.
class Background {
 public:
  /// The picture must outlive this object.
  void Add(const PictureDraw& picture);
  Color ColorAt(Vector2 screenPoint) const;

 private:
  struct Layer {
    Rect bounds;
    const PictureDraw* picture;
  };

  std::vector<Layer> layers_;
};

/// Whether text of this colour is hard to read on that background.
bool IsTooNear(Color ink, Color background);

/// Dark for light ink, light for dark.
Color OutlineFor(Color ink);

}  // namespace qiluan
