/*
 * Draws a `DrawList` on a `DrawTarget`, touching as few pixels as it can. `Draw` compares the new
 * list with the one shown, finds the areas that differ and has `DrawArea` repaint those from back
 * to front. Covers, the solid rectangles of opaque pictures, let it skip what lies hidden beneath
 * them. Sprites and runs of text are rendered once as stamps, kept in `stamps_`, and then copied,
 * turned or stretched into place by `Copy`; upright plain colours are filled directly.
 */
#include "engine/draw/Renderer.h"

#include <bit>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/ChangedAreas.h"
#include "engine/draw/Contrast.h"

namespace qiluan {
namespace {

using Glyph = TextShape::Glyph;

constexpr float LargestStamp = 4096;  // A larger picture is stretched from a stamp of this size.
constexpr float LargestArea = 1 << 15;
constexpr float SmallPicture = 256;
constexpr size_t LongestRun = 24;
constexpr float LargestRunGlyph = 1024;
constexpr float ScaleSteps = 256;

/// Smaller pictures are not worth looking behind.
constexpr float SmallestCover = 128 * 128;
/// What a label's ink may reach beyond its glyphs' boxes, with an outline.
constexpr int InkMargin = 4;

const Rect Whole{Vector2(0.0f), Vector2(1.0f)};

PixelRect Rounded(const Rect& pixels) {
  // Adding a half and rounding down treats halves alike on both sides of zero, so an area keeps
  // its size when moved by whole pixels. Rectangles that share an edge round it to the same pixel.
  const glm::ivec2 low = glm::floor(pixels.min + 0.5f);
  const glm::ivec2 high = glm::floor(pixels.max + 0.5f);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

PixelRect Widened(const PixelRect& area, int margin = 1) {
  return {area.x - margin, area.y - margin, area.w + 2 * margin, area.h + 2 * margin};
}

/// Calls `draw` with the parts of the area that lie outside the cover: the area itself, or up to four strips.
template <class Draw>
void ForEachOutside(const PixelRect& area, const PixelRect& cover, Draw draw) {
  const PixelRect inner = Intersection(area, cover);
  if (inner.IsEmpty()) {
    draw(area);
    return;
  }
  const int innerBottom = inner.y + inner.h;
  const int innerRight = inner.x + inner.w;
  // The strips do not overlap, so nothing see-through is blended twice. An area of 100 × 100 with
  // a cover at (20, 30) of 50 × 40 gives two strips of 100 × 30 above and below, then 20 × 40 and
  // 30 × 40 at the sides.
  for (const PixelRect& strip : {PixelRect{area.x, area.y, area.w, inner.y - area.y},
                                 PixelRect{area.x, innerBottom, area.w, area.y + area.h - innerBottom},
                                 PixelRect{area.x, inner.y, inner.x - area.x, inner.h},
                                 PixelRect{innerRight, inner.y, area.x + area.w - innerRight, inner.h}}) {
    if (!strip.IsEmpty()) draw(strip);
  }
}

/// The boxes of all glyphs, in the label's plane.
Rect ExtentOf(const TextDraw& text) {
  // A label without glyphs keeps these inverted bounds, which is why callers test for an empty
  // extent before using it.
  Rect extent{Vector2(INFINITY), Vector2(-INFINITY)};
  for (const Glyph& glyph : text.shape->glyphs) {
    const Vector2 pen = text.topLeft + glyph.pen;
    // A third of the font size is left below the baseline: for a size of 30 the box runs from 10
    // below the pen to 30 above it.
    extent.min = glm::min(extent.min, pen - Vector2(0, glyph.fontSize / 3));
    extent.max = glm::max(extent.max, pen + Vector2(glyph.advance, glyph.fontSize));
  }
  return extent;
}

Color Opaque(Color color) { return {color.r, color.g, color.b}; }
uint32_t Bits(Color color) { return std::bit_cast<uint32_t>(Pixel::From(color)); }

/// The glyphs from the first on that can share a stamp.
std::span<const Glyph> FirstRun(std::span<const Glyph> glyphs) {
  const Glyph& first = glyphs.front();
  size_t length = 1;
  // Font sizes may differ within a run. The first glyph always belongs to it, so `DrawText` moves
  // on with each round; the span must not be empty.
  while (length < std::min(glyphs.size(), LongestRun) && glyphs[length].pen.y == first.pen.y &&
         glyphs[length].color == first.color) {
    ++length;
  }
  return glyphs.first(length);
}

}  // namespace

/// A node's plane as the window sees it around one point: scaled, then perhaps mirrored top to bottom, then turned.
struct Renderer::Frame {
  Frame(const Letterbox& letterbox, const Placement& placement, Vector2 localOrigin)
      : origin(letterbox.ToPixels(placement.Apply(localOrigin))) {
    const float length = glm::length(placement.right);
    const float area = glm::determinant(glm::mat2(placement.right, placement.up));
    // The area divided by the width is the height at right angles to `right`. With `right` (2, 0)
    // and `up` (0, -3), the area is -6: the scale is (2, 3) before the letterbox, and the plane is
    // mirrored.
    scale = Vector2(length, std::abs(area) / length) * letterbox.Scale();
    mirrored = area < 0;
    // The plane's y runs up and the window's runs down, so the angle changes sign to count
    // clockwise.
    degrees = -glm::degrees(std::atan2(placement.right.y, placement.right.x));
  }

  bool IsUpright() const { return !mirrored && std::abs(degrees) < 0.01f; }

  Vector2 origin;  ///< In pixels.
  Vector2 scale;   ///< Pixels to a unit of the plane.
  float degrees;   ///< Clockwise.
  bool mirrored;
};

/// Where a picture lands, in whole pixels.
struct Renderer::Placed {
  Placed(const Letterbox& letterbox, const PictureDraw& picture)
      : frame(letterbox, picture.state.placement, {picture.rect.min.x, picture.rect.max.y}),
        exact(picture.rect.Size() * frame.scale),
        corner(glm::floor(frame.origin + 0.5f)) {
    // Rounding each edge leaves no seam between neighbours. Rounding the size keeps a small picture steady as it
    // moves.
    const bool roundsEdges = picture.isTile || !picture.sprite || std::max(exact.x, exact.y) > SmallPicture;
    // With the origin at 10.4 and an exact width of 20.3, rounding edges gives 21, from 10 to 31,
    // while rounding the size gives 20 wherever the picture is. The lower limit of 1 keeps a very
    // thin picture visible.
    size = glm::max(glm::floor((roundsEdges ? frame.origin - corner : Vector2()) + exact + 0.5f), 1.0f);
  }

  bool IsShown() const { return exact.x > 0 && exact.y > 0 && exact.x < LargestArea && exact.y < LargestArea; }

  Frame frame;
  Vector2 exact;   ///< Its size before rounding.
  Vector2 corner;  ///< The top left.
  Vector2 size;
};

Letterbox::Letterbox(glm::ivec2 windowSize)
    : centre_(Vector2(windowSize) / 2.0f), scale_(std::min(windowSize.x / ScreenWidth, windowSize.y / ScreenHeight)) {}

bool Renderer::Draw(DrawList list) {
  const glm::ivec2 size = target_.Size();
  if (!stale_ && size == size_ && list == shown_) return false;
  const bool whole = stale_ || size != size_ || !target_.KeepsPicture();
  size_ = size;
  // `FindCovers` places pictures through `letterbox_` and `size_`, so both must be up to date
  // before it runs.
  letterbox_ = Letterbox(size);
  std::vector<PixelRect> covers = FindCovers(list);
  if (whole) {
    changed_.assign(1, {0, 0, size.x, size.y});
  } else {
    // This still needs the previous list and covers, so it must come before they are replaced
    // below.
    changed_ = FindChanges(list, covers);
  }
  stale_ = false;
  shown_ = std::move(list);
  shownCovers_ = std::move(covers);
  // Forgets the last clip, so that the first `SetClip` of the frame reaches the target even if the
  // area is the same.
  clip_.reset();

  for (const PixelRect& area : changed_) DrawArea(area, shownCovers_);
  stamps_.EndFrame(Engine::Current().Time());
  // False also when the lists differ but the differences are hidden behind covers.
  return !changed_.empty();
}

std::vector<PixelRect> Renderer::FindChanges(const DrawList& list, const std::vector<PixelRect>& covers) const {
  // The items both lists hold in the same order draw the same pixels wherever nothing else lies. They are matched in
  // one pass that looks a little ahead in either list, and an item that matches neither way is taken as replaced.
  constexpr size_t LookAhead = 16;
  const auto find = [](const DrawList& in, size_t from, const DrawList::value_type& item) {
    const size_t end = std::min(in.size(), from + LookAhead);
    while (from < end && !(in[from] == item)) ++from;
    return from < end ? from : in.size();
  };
  ChangedAreas changes(size_);
  // What an opaque picture above it hides changes nothing.
  const auto addNew = [&](size_t i) {
    // `covers[i + 1]` belongs to the items above item i. When a cover itself comes or goes, its
    // own footprint brings in what it hid or now hides.
    if (const PixelRect area = Footprint(list[i]); !Contains(covers[i + 1], area)) changes.Add(area);
  };
  const auto addOld = [&](size_t i) {
    if (const PixelRect area = Footprint(shown_[i]); !Contains(shownCovers_[i + 1], area)) changes.Add(area);
  };
  size_t old = 0;
  for (size_t now = 0; now < list.size();) {
    // From A B C to A C, the C is found one further on in the old list, so B counts as removed and
    // its area is redrawn. The branch after it does the same for items that were put in.
    if (const size_t found = find(shown_, old, list[now]); found < shown_.size()) {
      for (; old < found; ++old) addOld(old);
      ++old;
      ++now;
    } else if (const size_t later = old < shown_.size() ? find(list, now, shown_[old]) : list.size();
               later < list.size()) {
      for (; now < later; ++now) addNew(now);
    } else {
      addNew(now++);
      if (old < shown_.size()) addOld(old++);
    }
  }
  for (; old < shown_.size(); ++old) addOld(old);
  return changes.Areas();
}

PixelRect Renderer::Footprint(const DrawList::value_type& item) const {
  // The margins here are twice those in `DrawArea`, so an area marked as changed reaches past what
  // drawing the item may touch.
  if (const auto* picture = std::get_if<PictureDraw>(&item)) {
    return Intersection(Widened(PixelsOf(picture->state.placement.Bounds(picture->rect)), 2),
                        PixelsOf(picture->state.clip));
  }
  const auto& text = std::get<TextDraw>(item);
  const Rect extent = ExtentOf(text);
  if (IsEmpty(extent)) return {};
  return Intersection(Widened(PixelsOf(text.state.placement.Bounds(extent)), 2 * InkMargin), PixelsOf(text.state.clip));
}

void Renderer::DrawArea(const PixelRect& area, const std::vector<PixelRect>& covers) {
  // Black goes wherever the largest cover does not, as the letterbox bars and anything see-through
  // need a fresh ground.
  ForEachOutside(area, covers.front(), [&](const PixelRect& strip) {
    SetClip(strip);
    target_.Fill(strip, {0, 0, 0, 255});
  });
  Background background;
  for (size_t i = 0; i < shown_.size(); ++i) {
    const PixelRect& cover = covers[i + 1];
    if (const auto* picture = std::get_if<PictureDraw>(&shown_[i])) {
      // Hidden pictures are added too, before any skipping, because `DrawRun` asks the background
      // for the colour behind its text.
      background.Add(*picture);
      const PixelRect clip = Intersection(PixelsOf(picture->state.clip), area);
      const PixelRect seen = Intersection(Widened(PixelsOf(picture->state.placement.Bounds(picture->rect))), clip);
      if (seen.IsEmpty() || Contains(cover, seen)) continue;
      ForEachOutside(seen, cover, [&](const PixelRect& strip) {
        // A picture that is not cut keeps its ordinary clip. Neighbouring items often share that
        // one, and `SetClip` then has nothing to do.
        SetClip(strip == seen ? clip : strip);
        DrawPicture(*picture);
      });
    } else {
      const auto& text = std::get<TextDraw>(shown_[i]);
      const PixelRect clip = Intersection(PixelsOf(text.state.clip), area);
      const Rect extent = ExtentOf(text);
      if (IsEmpty(extent) || clip.IsEmpty() ||
          Contains(cover, Intersection(Widened(PixelsOf(text.state.placement.Bounds(extent)), InkMargin), clip))) {
        continue;
      }
      // Text is not split around its cover: it is drawn within the clip, and the cover is painted
      // over it later.
      SetClip(clip);
      DrawText(text, background);
    }
  }
}

bool Renderer::HidesScreen(const DrawList::value_type& item) {
  const auto* picture = std::get_if<PictureDraw>(&item);
  return picture && Contains(SolidPart(*picture), {0, 0, size_.x, size_.y});
}

// Walks from front to back, so `covers[i + 1]` is the largest solid rectangle among the items
// above i, and the first entry is the largest of all. If just the last of three items fills the
// screen, entries 0 to 2 hold the screen and entry 3 is empty. `cover_` ends as the index of the
// topmost item that hides the whole screen.
std::vector<PixelRect> Renderer::FindCovers(const DrawList& list) {
  std::vector<PixelRect> covers(list.size() + 1);
  PixelRect largest;
  cover_.reset();
  for (size_t i = list.size(); i-- > 0;) {
    covers[i + 1] = largest;
    const auto* picture = std::get_if<PictureDraw>(&list[i]);
    if (!picture) continue;
    const PixelRect solid = SolidPart(*picture);
    if (!cover_ && Contains(solid, {0, 0, size_.x, size_.y})) cover_ = i;
    if (int64_t{solid.w} * solid.h > int64_t{largest.w} * largest.h) largest = solid;
  }
  covers.front() = largest;
  return covers;
}

// Returns the area where the picture surely hides what is below, or an empty one when in doubt: if
// it is turned, mirrored, partly shown, see-through or small.
PixelRect Renderer::SolidPart(const PictureDraw& picture) {
  const Placed placed(letterbox_, picture);
  const Vector2 size = placed.size;
  const float opacity = picture.color.a * picture.state.opacity;
  if (!placed.IsShown() || !placed.frame.IsUpright() || picture.part != Whole || opacity < 1 ||
      size.x * size.y < SmallestCover) {
    return {};
  }
  PixelRect solid{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  if (picture.sprite) {
    const StampCache::Entry& stamp = SpriteStamp(picture, placed);
    // The stamp's solid part is measured in its own pixels, so it holds only for a copy at the
    // same size. A picture wider than 4096 pixels is stretched and gives no cover.
    if (stamp.size != glm::ivec2(size)) return {};
    solid = stamp.solid;
  }
  solid.x += static_cast<int>(placed.corner.x);
  solid.y += static_cast<int>(placed.corner.y);
  return Intersection(solid, PixelsOf(picture.state.clip));
}

PixelRect Renderer::PixelsOf(const Rect& screenRect) const {
  // The top of the screen has the largest y but the smallest pixel row, so the corners swap their
  // y.
  return Rounded({letterbox_.ToPixels({screenRect.min.x, screenRect.max.y}),
                  letterbox_.ToPixels({screenRect.max.x, screenRect.min.y})});
}

void Renderer::Reset() {
  stamps_.Clear();
  Invalidate();
}

void Renderer::SetClip(const PixelRect& pixels) {
  if (clip_ == pixels) return;
  clip_ = pixels;
  target_.Clip(pixels);
}

const StampCache::Entry& Renderer::SpriteStamp(const PictureDraw& picture, const Placed& placed) {
  const Sprite& sprite = *picture.sprite;
  const Color tint = Opaque(picture.color);
  const Look look = picture.state.look;
  const glm::ivec2 stampSize = glm::min(placed.size, LargestStamp);
  // Without a border the scale makes no difference, and 0 lets such sprites share a stamp. The
  // opacity is not part of the key either: it is applied when copying, so a fading picture keeps
  // its stamp.
  const float borderScale =
      sprite.Border() == Insets() ? 0 : std::min(placed.frame.scale.x, placed.frame.scale.y) / sprite.PixelsPerUnit();
  const StampCache::Key key{.sprite = sprite.Fingerprint(),
                            .width = stampSize.x,
                            .height = stampSize.y,
                            .scale = std::round(borderScale * ScaleSteps) / ScaleSteps,
                            .color = Bits(tint),
                            .look = look};
  // The stamp is made from the rounded `key.scale`, so its content depends on the key and not on
  // which caller came first.
  return stamps_.Get(key, [&] { return StampSprite(sprite, stampSize, key.scale, tint, look); });
}

void Renderer::DrawPicture(const PictureDraw& picture) {
  const Placed placed(letterbox_, picture);
  if (!placed.IsShown()) return;
  const Frame& frame = placed.frame;
  const Vector2 size = placed.size;
  // Fractions count from the bottom, pixels from the top: the lowest quarter, 0 to 0.25, becomes
  // 0.75 to 1.
  const Rect part{{picture.part.min.x, 1 - picture.part.max.y}, {picture.part.max.x, 1 - picture.part.min.y}};
  const float opacity = picture.color.a * picture.state.opacity;
  const Color tint = Opaque(picture.color);
  const Look look = picture.state.look;

  if (picture.sprite) {
    Copy(SpriteStamp(picture, placed), frame, {Vector2(), size}, part, opacity);
  } else if (frame.IsUpright()) {
    const Pixel color = Pixel::From(WithLook({tint.r, tint.g, tint.b, opacity}, look));
    const PixelRect area = Rounded(PartOf({placed.corner, placed.corner + size}, part));
    if (!area.IsEmpty()) target_.Fill(area, color);
  } else {
    // `Fill` cannot turn an area, so a small stamp of the colour is stretched over it and turned.
    const auto make = [&] { return Stamp{Bitmap(2, 2, Pixel::From(WithLook(tint, look)))}; };
    Copy(stamps_.Get({.color = Bits(tint), .look = look}, make), frame, PartOf({Vector2(), size}, part), Whole,
         opacity);
  }
}

void Renderer::DrawText(const TextDraw& text, const Background& background) {
  for (std::span<const Glyph> rest = text.shape->glyphs; !rest.empty();) {
    const auto run = FirstRun(rest);
    DrawRun(text, run, background);
    rest = rest.subspan(run.size());
  }
}

// Draws one run as a single stamp, placed from the pen of its first glyph. Runs too small to read
// or too large to stamp are left out.
void Renderer::DrawRun(const TextDraw& text, std::span<const Glyph> run, const Background& background) {
  const float fontSize = std::ranges::max(run, {}, &Glyph::fontSize).fontSize;
  const Vector2 pen = text.topLeft + run.front().pen;
  const Rect extent{pen - Vector2(0, fontSize / 3),
                    text.topLeft + run.back().pen + Vector2(run.back().advance, fontSize)};
  const Rect visible = Intersection(text.state.placement.Bounds(extent), text.state.clip);
  const Frame frame(letterbox_, text.state.placement, pen);
  const float exactScale = std::max(frame.scale.x, frame.scale.y);
  if (IsEmpty(visible) || !(fontSize * exactScale >= 1 && fontSize * exactScale < LargestRunGlyph)) return;

  const Color color = run.front().color.value_or(Opaque(text.color));
  const Color ink = WithLook(Opaque(color), text.state.look);
  const Vector2 middle = text.state.placement.Apply(extent.Centre());
  // The label's middle may be clipped away, so the nearest point that can be seen stands for the
  // whole run.
  const Color behind = background.ColorAt(glm::clamp(middle, visible.min, visible.max));
  // The test uses the colour before the look is applied, so hovering or pressing does not by
  // itself change this choice.
  const bool outlined = text.outline || IsTooNear(color, behind);
  // The stamp's width is kept near 4096 pixels: an extent of 2000 units with a font size of 48
  // allows a scale of 2 at most.
  const float scale =
      std::round(std::min(exactScale, LargestStamp / (extent.Size().x + fontSize)) * ScaleSteps) / ScaleSteps;
  StampCache::Key key{.scale = scale, .color = Bits(ink), .outline = outlined ? Bits(OutlineFor(color)) : 0};
  if (scale <= 0) return;
  key.run.reserve(run.size());
  for (const Glyph& glyph : run) {
    // Pens are stored relative to the first glyph, so the same words elsewhere find the same
    // stamp.
    key.run.push_back({glyph.character, glyph.fontSize, glyph.bold, glyph.pen.x - run.front().pen.x});
  }
  const StampCache::Entry& stamp = stamps_.Get(key, [&] {
    return StampRun(run, scale, Pixel::From(ink),
                    outlined ? std::optional(Pixel::From(OutlineFor(color))) : std::nullopt);
  });

  // A difference within the rounding step is ignored, so ordinary text is copied pixel for pixel
  // and stays sharp. Otherwise the stamp is stretched: a scale held at 2 where 4 is needed gives a
  // stretch of 2.
  const bool fits = glm::distance(frame.scale, Vector2(scale)) < 1 / ScaleSteps;
  const Vector2 stretch = fits ? Vector2(1) : frame.scale / scale;
  const Rect area{Vector2(stamp.corner) * stretch, Vector2(stamp.corner + stamp.size) * stretch};
  Copy(stamp, frame, area, Whole, color.a * text.color.a * text.state.opacity);
}

void Renderer::Copy(const StampCache::Entry& stamp, const Frame& frame, const Rect& area, const Rect& part,
                    float opacity) {
  DrawTarget::Copying copying{.from = Rounded(PartOf({Vector2(), stamp.size}, part)),
                              .to = Rounded(PartOf(area, part))};
  PixelRect& to = copying.to;
  if (copying.from.IsEmpty() || to.IsEmpty()) return;
  // Mirrors the box about the origin while it is still relative to it: one from -30 to 10 becomes
  // -10 to 30.
  if (frame.mirrored) to.y = -to.y - to.h;
  // The pivot is the frame's origin seen from the box's top left, so it must be taken before the
  // origin is added to `to`.
  copying.pivot = {-to.x, -to.y};
  to.x += static_cast<int>(std::floor(frame.origin.x + 0.5f));
  to.y += static_cast<int>(std::floor(frame.origin.y + 0.5f));

  copying.opacity = Pixel::From({.a = opacity}).a;
  // Plain replacing needs an opaque stamp, full opacity and an upright frame, as a turned area
  // does not fill its bounds.
  copying.blends = !(stamp.IsOpaque() && copying.opacity == 255 && frame.IsUpright());
  if (!frame.IsUpright()) {
    copying.degrees = frame.degrees;
    copying.mirrored = frame.mirrored;
  }
  target_.Copy(*stamp.picture, copying);
}

}  // namespace qiluan
