#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/DrawTarget.h"
#include "engine/draw/StampCache.h"

namespace qiluan {

class Background;

/// Where the screen lies in a window: as large as fits, in the middle.
class Letterbox {
 public:
  explicit Letterbox(glm::ivec2 windowSize = {1, 1});

  Vector2 ToPixels(Vector2 screenPoint) const { return centre_ + screenPoint * Vector2(scale_, -scale_); }
  Vector2 ToScreen(Vector2 pixel) const { return (pixel - centre_) / Vector2(scale_, -scale_); }
  /// Pixels to a unit.
  float Scale() const { return scale_; }

 private:
  Vector2 centre_;
  float scale_;
};

/// Turns draw lists into pixels on a target, which must outlive it.
class Renderer {
 public:
  explicit Renderer(DrawTarget& target) : target_(target), stamps_(target) {}

  /// Draws the list unless the target shows it already, and tells whether it drew anything. Where the target keeps its
  /// picture, only the parts that differ from the last list, and that no opaque picture hides, are drawn again.
  bool Draw(DrawList list);
  /// What the last `Draw` that drew changed, in pixels.
  const std::vector<PixelRect>& Changed() const { return changed_; }
  /// The topmost item of the list last given that hides the whole screen, if one does: nothing below it shows.
  std::optional<size_t> Cover() const { return cover_; }
  /// Whether an item of a list to come would hide the whole screen, at the size last drawn.
  bool HidesScreen(const DrawList::value_type& item);
  /// The target has lost its picture.
  void Invalidate() { stale_ = true; }
  /// It has lost its textures too.
  void Reset();

 private:
  struct Frame;
  struct Placed;

  /// For each item of the list, and first for the black under it all: the largest area that a picture above it covers
  /// and lets nothing through, where it need not be drawn.
  std::vector<PixelRect> FindCovers(const DrawList& list);
  /// Where the new list, with its covers, differs from the one shown: around what either holds and the other lacks.
  std::vector<PixelRect> FindChanges(const DrawList& list, const std::vector<PixelRect>& covers) const;
  /// All that an item may touch, in pixels.
  PixelRect Footprint(const DrawList::value_type& item) const;
  void DrawArea(const PixelRect& area, const std::vector<PixelRect>& covers);
  /// What the picture hides whatever is below, in pixels; empty where that is not worth knowing.
  PixelRect SolidPart(const PictureDraw& picture);
  PixelRect PixelsOf(const Rect& screenRect) const;
  void SetClip(const PixelRect& pixels);
  const StampCache::Entry& SpriteStamp(const PictureDraw& picture, const Placed& placed);
  void DrawPicture(const PictureDraw& picture);
  void DrawText(const TextDraw& text, const Background& background);
  void DrawRun(const TextDraw& text, std::span<const TextShape::Glyph> run, const Background& background);
  /// Copies a part of the stamp, in fractions from its top left, to that part of an area of the frame.
  void Copy(const StampCache::Entry& stamp, const Frame& frame, const Rect& area, const Rect& part, float opacity);

  DrawTarget& target_;
  StampCache stamps_;
  DrawList shown_;
  std::vector<PixelRect> shownCovers_;
  glm::ivec2 size_;
  Letterbox letterbox_;
  std::optional<PixelRect> clip_;
  std::vector<PixelRect> changed_;
  std::optional<size_t> cover_;
  bool stale_ = true;
};

}  // namespace qiluan
