/*
 * Implements the drawing calls on a bitmap in ordinary memory. Uploaded pictures and fill colours
 * are premultiplied first, then laid over the opaque pixels row by row. `Copy` handles plain
 * one-to-one copies itself and hands turned, mirrored or stretched ones to `Transform`, which
 * samples a row into a buffer and blends that. `Fill`, `Copy` and `Transform` limit their loops to
 * `clip_`, which is kept within the bitmap so that the row functions need no bounds checks.
 */
#include "engine/draw/MemoryTarget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qiluan {
namespace {

/// The pictures keep their colours with the opacity multiplied in, which makes blending a multiply and an add.
struct Premultiplied : DrawTarget::Picture {
  Bitmap pixels;
};

/// x / 255, rounded, for x up to 255 × 255.
int Divide255(int x) {
  const int rounded = x + 128;
  // The second term corrects dividing by 256 instead of 255: for 128 × 255 = 32640, `rounded` is
  // 32768, and (32768 + 128) >> 8 gives 128.
  return (rounded + (rounded >> 8)) >> 8;
}

Pixel Premultiply(Pixel color) {
  return {static_cast<uint8_t>(Divide255(color.b * color.a)), static_cast<uint8_t>(Divide255(color.g * color.a)),
          static_cast<uint8_t>(Divide255(color.r * color.a)), color.a};
}

/// A premultiplied pixel over an opaque one.
Pixel Over(Pixel top, Pixel bottom) {
  // The sums cannot overflow: a premultiplied channel is at most `top.a`, and what shows through
  // is at most 255 - `top.a`.
  const int through = 255 - top.a;
  return {static_cast<uint8_t>(top.b + Divide255(bottom.b * through)),
          static_cast<uint8_t>(top.g + Divide255(bottom.g * through)),
          static_cast<uint8_t>(top.r + Divide255(bottom.r * through)), 255};
}

// The colour channels fade along with the alpha, which keeps them no greater than it, as `Over`
// needs.
Pixel Faded(Pixel pixel, int opacity) {
  return {static_cast<uint8_t>(Divide255(pixel.b * opacity)), static_cast<uint8_t>(Divide255(pixel.g * opacity)),
          static_cast<uint8_t>(Divide255(pixel.r * opacity)), static_cast<uint8_t>(Divide255(pixel.a * opacity))};
}

#ifdef __SSE2__
/// Of each 16-bit lane.
__m128i Divide255(__m128i x) {
  // The largest lane, 255 × 255 + 128 = 65153, still fits 16 bits without a sign, so the shifts
  // must be logical ones.
  const __m128i rounded = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
}

/// Two premultiplied pixels over two others, a channel to a 16-bit lane.
__m128i Over(__m128i top, __m128i bottom) {
  // Alpha is the last of a pixel's four lanes; the shuffles copy it into the other three. Over an
  // opaque pixel the alpha lane adds up to 255 again, as in the scalar version.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(top, 0xFF), 0xFF);
  return _mm_add_epi16(top, Divide255(_mm_mullo_epi16(bottom, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
}
#endif

/// Blends premultiplied pixels, faded by `opacity`, over a row.
void BlendRow(Pixel* out, const Pixel* in, int count, int opacity) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000));
  const __m128i fade = _mm_set1_epi16(static_cast<int16_t>(opacity));
  // Four pixels at a time, the rest one by one below: a row of 10 takes two rounds here and leaves
  // two pixels.
  for (; i + 4 <= count; i += 4) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i alpha = _mm_and_si128(top, alphas);
    // Four transparent pixels leave the row as it is, and four opaque ones replace it without
    // reading it. Both are shortcuts; the general path gives the same result.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    __m128i* const at = reinterpret_cast<__m128i*>(out + i);
    if (opacity == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xFFFF) {
      _mm_storeu_si128(at, top);
      continue;
    }
    __m128i low = _mm_unpacklo_epi8(top, zero);
    __m128i high = _mm_unpackhi_epi8(top, zero);
    if (opacity != 255) {
      low = Divide255(_mm_mullo_epi16(low, fade));
      high = Divide255(_mm_mullo_epi16(high, fade));
    }
    const __m128i bottom = _mm_loadu_si128(at);
    _mm_storeu_si128(
        at, _mm_packus_epi16(Over(low, _mm_unpacklo_epi8(bottom, zero)), Over(high, _mm_unpackhi_epi8(bottom, zero))));
  }
#endif
  for (; i < count; ++i) {
    const Pixel top = opacity == 255 ? in[i] : Faded(in[i], opacity);
    if (top.a != 0) out[i] = Over(top, out[i]);
  }
}

// The colour must already be premultiplied.
void FillRow(Pixel* out, int count, Pixel color) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_set1_epi32(std::bit_cast<int>(color)), zero);
  for (; i + 4 <= count; i += 4) {
    __m128i* const at = reinterpret_cast<__m128i*>(out + i);
    const __m128i bottom = _mm_loadu_si128(at);
    _mm_storeu_si128(
        at, _mm_packus_epi16(Over(top, _mm_unpacklo_epi8(bottom, zero)), Over(top, _mm_unpackhi_epi8(bottom, zero))));
  }
#endif
  for (; i < count; ++i) out[i] = Over(color, out[i]);
}

/// The picture's pixel nearest to a point, within a part of it.
Pixel Nearest(const Bitmap& picture, const PixelRect& part, Vector2 point) {
  // Clamping to the part, not to the picture, keeps pixels beside the part from showing at its
  // edges.
  const int x = std::clamp(static_cast<int>(std::floor(point.x)), part.x, part.x + part.w - 1);
  const int y = std::clamp(static_cast<int>(std::floor(point.y)), part.y, part.y + part.h - 1);
  return picture.At(x, y);
}

/// Weighs the four pixels around a point, within a part of the picture.
Pixel Smooth(const Bitmap& picture, const PixelRect& part, Vector2 point) {
  // Pixel centres lie at halves. A point at 2.5 gives 2 with no weight on its neighbour, so pixel
  // 2 comes back unchanged; a point at 3 mixes pixels 2 and 3 equally. Mixing premultiplied
  // colours keeps the hidden colour of transparent pixels out of the result.
  const Vector2 centred = point - 0.5f;
  const Vector2 low = glm::floor(centred);
  const Vector2 weight = centred - low;
  const auto at = [&](int dx, int dy) {
    const int x = std::clamp(static_cast<int>(low.x) + dx, part.x, part.x + part.w - 1);
    const int y = std::clamp(static_cast<int>(low.y) + dy, part.y, part.y + part.h - 1);
    const Pixel pixel = picture.At(x, y);
    return glm::vec4(pixel.b, pixel.g, pixel.r, pixel.a);
  };
  const glm::vec4 mixed =
      glm::mix(glm::mix(at(0, 0), at(1, 0), weight.x), glm::mix(at(0, 1), at(1, 1), weight.x), weight.y) + 0.5f;
  return {static_cast<uint8_t>(mixed.x), static_cast<uint8_t>(mixed.y), static_cast<uint8_t>(mixed.z),
          static_cast<uint8_t>(mixed.w)};
}

}  // namespace

void MemoryTarget::Resize(glm::ivec2 size) {
  if (size == Size()) return;
  pixels_ = Bitmap(size.x, size.y, {0, 0, 0, 255});
  // The old clip belonged to the old size, so it opens to the whole bitmap.
  clip_ = {0, 0, size.x, size.y};
}

void MemoryTarget::Clip(const PixelRect& area) { clip_ = Intersection(area, {0, 0, pixels_.width, pixels_.height}); }

void MemoryTarget::Fill(const PixelRect& area, Pixel color) {
  const PixelRect seen = Intersection(area, clip_);
  if (seen.IsEmpty() || color.a == 0) return;
  const Pixel top = Premultiply(color);
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    Pixel* const row = &pixels_.At(seen.x, y);
    if (color.a == 255) {
      std::fill_n(row, seen.w, top);
    } else {
      FillRow(row, seen.w, top);
    }
  }
}

std::unique_ptr<DrawTarget::Picture> MemoryTarget::Upload(Bitmap bitmap) {
  auto made = std::make_unique<Premultiplied>();
  made->pixels = std::move(bitmap);
  for (Pixel& pixel : made->pixels.pixels) pixel = Premultiply(pixel);
  return made;
}

void MemoryTarget::Copy(const Picture& picture, const Copying& asked) {
  // The cast is unchecked: the picture must come from this class's `Upload`.
  const Bitmap& source = static_cast<const Premultiplied&>(picture).pixels;
  // A part that reaches beyond the picture is cut to it.
  Copying copying = asked;
  copying.from = Intersection(asked.from, {0, 0, source.width, source.height});
  if (copying.from.IsEmpty() || copying.to.IsEmpty()) return;
  const PixelRect& from = copying.from;
  PixelRect& to = copying.to;
  // An unscaled copy loses the same strip from its area. With `from` starting at -2, 10 wide, and
  // `to` at 50, they become 0 and 52, both 8 wide; the pivot moves back by 2 and so stays at the
  // same place on the target. A stretched copy keeps its area.
  if (from != asked.from && asked.from.w == to.w && asked.from.h == to.h) {
    const glm::ivec2 cut(from.x - asked.from.x, from.y - asked.from.y);
    to = {to.x + cut.x, to.y + cut.y, from.w, from.h};
    copying.pivot -= cut;
  }
  if (copying.degrees != 0 || copying.mirrored || from.w != to.w || from.h != to.h) {
    Transform(source, copying);
    return;
  }
  const PixelRect seen = Intersection(to, clip_);
  if (seen.IsEmpty() || copying.opacity == 0) return;
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    // Starts as far into the part as the clip cuts into the area.
    const Pixel* const in = &source.At(from.x + seen.x - to.x, from.y + y - to.y);
    Pixel* const out = &pixels_.At(seen.x, y);
    if (copying.blends || copying.opacity != 255) {
      BlendRow(out, in, seen.w, copying.opacity);
    } else {
      std::copy_n(in, seen.w, out);
    }
  }
}

// Works backwards: for each target pixel it finds the source point that lands there, so the result
// has no holes. It blends whatever `copying.blends` says, since the area's turned corners leave
// uncovered pixels.
void MemoryTarget::Transform(const Bitmap& picture, const Copying& copying) {
  const PixelRect& from = copying.from;
  const PixelRect& to = copying.to;
  const float radians = copying.degrees * std::numbers::pi_v<float> / 180;
  const Vector2 pivot = Vector2(to.x + copying.pivot.x, to.y + copying.pivot.y);
  // Turning the area clockwise on the screen, whose y runs down, turns each pixel back the other way.
  const glm::mat2 back{std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
  const Vector2 scale(static_cast<float>(from.w) / to.w, static_cast<float>(from.h) / to.h);
  const auto sourceOf = [&](Vector2 pixel) {
    // Undoes the steps in reverse order: the turn about the pivot, then the mirroring, then the
    // stretch.
    Vector2 local = back * (pixel - pivot) + pivot - Vector2(to.x, to.y);
    if (copying.mirrored) local.y = to.h - local.y;
    return Vector2(from.x, from.y) + local * scale;
  };

  // The turned area's bounds.
  Vector2 low(INFINITY);
  Vector2 high(-INFINITY);
  const glm::mat2 turn = glm::inverse(back);
  for (const Vector2& corner : {Vector2(to.x, to.y), Vector2(to.x + to.w, to.y), Vector2(to.x, to.y + to.h),
                                Vector2(to.x + to.w, to.y + to.h)}) {
    const Vector2 placed = turn * (corner - pivot) + pivot;
    low = glm::min(low, placed);
    high = glm::max(high, placed);
  }
  // Rounding outwards takes in pixels that the turned edges touch only partly.
  const glm::ivec2 first = glm::floor(low);
  const PixelRect seen = Intersection(
      {first.x, first.y, static_cast<int>(std::ceil(high.x)) - first.x, static_cast<int>(std::ceil(high.y)) - first.y},
      clip_);
  if (seen.IsEmpty() || copying.opacity == 0) return;

  // Where one pixel lands on one of the source's, as it does when only mirrored or half-turned, nothing need be mixed.
  const Vector2 step = sourceOf(Vector2(1, 0)) - sourceOf(Vector2(0, 0));
  const Vector2 origin = sourceOf(Vector2(0.5f));
  const Vector2 fraction = origin - glm::floor(origin);
  const bool exact = glm::all(glm::lessThan(glm::abs(fraction - 0.5f), Vector2(0.01f))) &&
                     (std::abs(std::abs(step.x) - 1) + std::abs(step.y) < 0.001f);
  std::vector<Pixel> row(static_cast<size_t>(seen.w));
  const Rect inside{Vector2(from.x, from.y), Vector2(from.x + from.w, from.y + from.h)};
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    // Only the pixels between where the row enters the picture and where it leaves it, and a margin for rounding,
    // are looked at one by one.
    const Vector2 first = sourceOf(Vector2(seen.x, y) + 0.5f);
    float low = 0;
    float high = static_cast<float>(seen.w);
    for (const int axis : {0, 1}) {
      // Along this axis the row hardly moves, so it has no useful crossing point; the test for
      // each pixel decides.
      if (std::abs(step[axis]) < 1e-4f) continue;
      // With the part from 0 to 100, `first` at -20 and a step of 0.5, the crossings are at 40 and
      // 240, and the margin makes them 38 and 242. A negative step swaps `a` and `b`, hence the
      // min and max.
      const float a = (inside.min[axis] - first[axis]) / step[axis];
      const float b = (inside.max[axis] - first[axis]) / step[axis];
      low = std::max(low, std::min(a, b) - 2);
      high = std::min(high, std::max(a, b) + 2);
    }
    const int begin = std::max(static_cast<int>(std::floor(low)), 0);
    const int end = std::min(static_cast<int>(std::ceil(high)), seen.w);
    if (begin >= end) continue;
    for (int x = seen.x + begin; x < seen.x + end; ++x) {
      const Vector2 point = sourceOf(Vector2(x, y) + 0.5f);
      const bool covered =
          point.x >= inside.min.x && point.x < inside.max.x && point.y >= inside.min.y && point.y < inside.max.y;
      // The buffer is reused from row to row; just the span from `begin` to `end` is written here
      // and read below.
      row[x - seen.x] = !covered ? Pixel{} : exact ? Nearest(picture, from, point) : Smooth(picture, from, point);
    }
    BlendRow(&pixels_.At(seen.x + begin, y), row.data() + begin, end - begin, copying.opacity);
  }
}

}  // namespace qiluan
