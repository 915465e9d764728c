#include "engine/draw/Stamps.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Font.h"

namespace qiluan {
namespace {

constexpr int LargestGlyph = 512;
constexpr int PixelsPerOutlinePixel = 18;
constexpr int WidestOutline = 3;

/// For each pixel along one axis of the stamp, the source pixels that it is the weighted sum of.
class Taps {
 public:
  struct Tap {
    friend bool operator==(const Tap&, const Tap&) = default;

    int source;
    float weight;
  };

  Taps(int sourceLength, int length, float leadingBorder, float trailingBorder, float borderScale) {
    const int leading = std::clamp(static_cast<int>(leadingBorder), 0, sourceLength - 1);
    const int trailing = std::clamp(static_cast<int>(trailingBorder), 0, sourceLength - 1 - leading);
    const float scale = std::min(borderScale, static_cast<float>(length) / std::max(leading + trailing, 1));
    const int head = static_cast<int>(std::lround(leading * scale));
    const int tail = std::min(static_cast<int>(std::lround(trailing * scale)), length - head);
    AddSlice(0, leading, head);
    AddSlice(leading, sourceLength - trailing, length - head - tail);
    AddSlice(sourceLength - trailing, sourceLength, tail);
  }

  std::span<const Tap> Of(int pixel) const {
    return {taps_.data() + starts_[pixel], taps_.data() + starts_[pixel + 1]};
  }

 private:
  /// Averages the area that a pixel covers, but never less than one source pixel, which blends when it enlarges.
  void AddSlice(int begin, int end, int length) {
    for (int i = 0; i < length; ++i) {
      const float step = static_cast<float>(end - begin) / length;
      const float width = std::max(step, 1.0f);
      const float low = begin + (i + 0.5f) * step - width / 2;
      for (float edge = std::floor(low); edge < low + width; ++edge) {
        const float overlap = std::min(edge + 1, low + width) - std::max(edge, low);
        taps_.push_back({std::clamp(static_cast<int>(edge), begin, end - 1), overlap / width});
      }
      starts_.push_back(taps_.size());
    }
  }

  std::vector<Tap> taps_;
  std::vector<size_t> starts_{0};
};

/// Red, green and blue multiplied by the opacity, so that clear pixels lend their neighbours no colour.
glm::vec4 Weighted(Pixel pixel) { return glm::vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a / (255.0f * 255.0f)); }

/// The rows of a picture, weighted as they are asked for. It keeps the last few, which the next output row will ask for
/// again.
class SourceRows {
 public:
  explicit SourceRows(const Bitmap& source)
      : source_(source), rows_(Kept * static_cast<size_t>(source.width)), keys_(Kept, -1) {}

  const glm::vec4* Of(int y) {
    glm::vec4* const row = &rows_[static_cast<size_t>(y % Kept) * source_.width];
    if (std::exchange(keys_[y % Kept], y) != y)
      std::ranges::transform(std::span(&source_.At(0, y), source_.width), row, Weighted);
    return row;
  }

 private:
  static constexpr int Kept = 8;

  const Bitmap& source_;
  std::vector<glm::vec4> rows_;
  std::vector<int> keys_;
};

int PixelSizeOf(const TextShape::Glyph& glyph, float scale) {
  return static_cast<int>(std::clamp<float>(std::round(glyph.fontSize * scale), 1, LargestGlyph));
}

/// The ink of all glyphs, with a clear margin around it.
Coverage InkOf(std::span<const TextShape::Glyph> run, float scale, int margin) {
  std::vector<Coverage> inks;
  glm::ivec2 low(0);
  glm::ivec2 high(0);
  for (const auto& glyph : run) {
    if (glyph.character <= U' ') continue;
    Coverage& ink =
        inks.emplace_back(Font::Instance().Rasterise(glyph.character, glyph.bold, PixelSizeOf(glyph, scale)));
    ink.corner.x += static_cast<int>(std::lround((glyph.pen.x - run.front().pen.x) * scale));
    low = glm::min(low, ink.corner);
    high = glm::max(high, ink.corner + ink.size);
  }

  Coverage all{.corner = low - margin, .size = high - low + 2 * margin};
  all.values.resize(static_cast<size_t>(all.size.x) * all.size.y);
  for (const Coverage& ink : inks) {
    const glm::ivec2 at = ink.corner - all.corner;
    for (int y = 0; y < ink.size.y; ++y) {
      for (int x = 0; x < ink.size.x; ++x)
        all.At(at.x + x, at.y + y) = std::max(all.At(at.x + x, at.y + y), ink.At(x, y));
    }
  }
  return all;
}

/// The ink spread by one pixel: sideways only, or across corners too. By turns, those make a round pen.
Coverage Spread(const Coverage& ink, bool corners) {
  Coverage spread = ink;
  for (int y = 1; y + 1 < ink.size.y; ++y) {
    for (int x = 1; x + 1 < ink.size.x; ++x) {
      uint8_t most = std::max({ink.At(x, y), ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1), ink.At(x, y + 1)});
      if (corners) {
        most = std::max({most, ink.At(x - 1, y - 1), ink.At(x + 1, y - 1), ink.At(x - 1, y + 1), ink.At(x + 1, y + 1)});
      }
      spread.At(x, y) = most;
    }
  }
  return spread;
}

Pixel Over(Pixel top, int topAlpha, Pixel bottom, int bottomAlpha) {
  const int through = bottomAlpha * (255 - topAlpha) / 255;
  const int alpha = topAlpha + through;
  if (alpha == 0) return {bottom.b, bottom.g, bottom.r, 0};
  const auto mix = [&](int over, int under) {
    return static_cast<uint8_t>((over * topAlpha + under * through) / alpha);
  };
  return {mix(top.b, bottom.b), mix(top.g, bottom.g), mix(top.r, bottom.r), static_cast<uint8_t>(alpha)};
}

}  // namespace

Stamp StampSprite(const Sprite& sprite, glm::ivec2 size, float borderScale, Color tint, Look look) {
  const Bitmap& source = sprite.Pixels();
  const Insets& border = sprite.Border();
  const Taps across(source.width, size.x, border.left, border.right, borderScale);
  const Taps down(source.height, size.y, border.top, border.bottom, borderScale);

  // The source rows that the last output rows were made of, weighted: each serves one to three output rows.
  SourceRows rows(source);
  Stamp stamp{Bitmap(size.x, size.y)};
  std::vector<glm::vec4> row(source.width);
  glm::vec4 lastSum(0);
  Pixel lastPixel;
  for (int y = 0; y < size.y; ++y) {
    Pixel* const out = &stamp.bitmap.At(0, y);
    // A stretched rim or middle often repeats the row above.
    if (y > 0 && std::ranges::equal(down.Of(y), down.Of(y - 1))) {
      std::copy_n(out - size.x, size.x, out);
      continue;
    }
    std::ranges::fill(row, glm::vec4(0));
    for (const auto [sourceY, weight] : down.Of(y)) {
      const glm::vec4* const line = rows.Of(sourceY);
      for (int x = 0; x < source.width; ++x) row[x] += line[x] * weight;
    }
    for (int x = 0; x < size.x; ++x) {
      glm::vec4 sum(0);
      for (const auto [sourceX, weight] : across.Of(x)) sum += row[sourceX] * weight;
      if (sum != lastSum) {
        const Vector3 rgb = sum.w > 0 ? Vector3(sum) / sum.w : Vector3();
        const Color color{rgb.x * tint.r, rgb.y * tint.g, rgb.z * tint.b, sum.w};
        lastPixel = Pixel::From(look == Look::Normal ? color : WithLook(color, look));
        lastSum = sum;
      }
      out[x] = lastPixel;
    }
  }
  return stamp;
}

Stamp StampRun(std::span<const TextShape::Glyph> run, float scale, Pixel ink, std::optional<Pixel> outline) {
  const int width = outline ? std::clamp(PixelSizeOf(run.front(), scale) / PixelsPerOutlinePixel, 1, WidestOutline) : 0;
  const Coverage letters = InkOf(run, scale, width + 1);
  Coverage halo = letters;
  for (int i = 0; i < width; ++i) halo = Spread(halo, i % 2 == 0);

  Stamp stamp{Bitmap(letters.size.x, letters.size.y), letters.corner};
  for (size_t i = 0; i < letters.values.size(); ++i) {
    stamp.bitmap.pixels[i] = outline ? Over(ink, letters.values[i], *outline, halo.values[i])
                                     : Pixel{ink.b, ink.g, ink.r, letters.values[i]};
  }
  return stamp;
}

}  // namespace qiluan
