/*
 * Builds a camera with a canvas beneath it as the root for test nodes, and owns the sprites made
 * for them.
 */
#include "support/UiParts.h"

#include "engine/ui/Canvas.h"

namespace qiluan {

UiParts::UiParts() {
  const auto camera = Add<Camera>(nullptr, {}, {20, -10});
  const auto canvas = Add<Canvas>(NodeOf(camera));
  canvas->camera = camera;
  root = NodeOf(canvas);
  // 100 canvas units span one unit of the parent.
  root->localScale = Vector3(0.01f);
}

Handle<Sprite> UiParts::MakeSprite(const Bitmap& bitmap, float border) {
  const Insets insets{border, border, border, border};
  // Owning by pointer keeps each sprite's address when the vector grows.
  return sprites_.emplace_back(std::make_unique<Sprite>("sprite", bitmap.ToPng(), insets)).get();
}

}  // namespace qiluan
