/*
 * Measures what a frame costs, from plain quad copies up to a full tree of nodes. `BareQuads` and
 * `BareSdl` copy one backdrop and 100 quads as baselines. `Frame` runs the whole path over a
 * `BusyScreen`, from the engine's step through the stage's draw list to the renderer, while
 * `FrameWithoutDisplay` stops after the step and `StampPicture` times the scaling of one picture.
 * The verdicts in bench/main.cpp look up `BareQuads`, `BareSdl` and the `Frame` runs by name and
 * pass over a missing one, so renaming a benchmark drops its check without an error.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/Sdl.h"
#include "engine/draw/Stamps.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"
#include "support/UiParts.h"

// A busy screen's frame should cost at most twice `BareQuads`, and little more than `BareSdl`; an unchanged screen
// should draw nothing.

namespace qiluan {
namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int QuadSide = 112;  // In pixels: an item cell.
constexpr Color Paper = Color::FromBytes(243, 234, 211);
constexpr Color Jade = Color::FromBytes(29, 58, 60);
constexpr Color Gold = Color::FromBytes(176, 123, 42);

/// White, with smooth round corners.
Bitmap Rounded(int side, float radius) {
  // Alpha falls with the distance from an inner square that ends `radius` before each edge. For
  // side 48 and radius 18 that square reaches 6 from the centre: the pixel (24, 0) lies 17.5 past
  // it and gets 18.5 - 17.5 = 1, while the corner (0, 0) lies 24.7 past it and gets a negative
  // value. Values outside 0 to 1 are left to `Pixel::From`.
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vector2 past = glm::max(glm::abs(Vector2(x, y) + 0.5f - side / 2.0f) - (side / 2.0f - radius), 0.0f);
      bitmap.At(x, y) = Pixel::From({.a = radius + 0.5f - glm::length(past)});
    }
  }
  return bitmap;
}

/// A backdrop with a dozen fighters, under a dialog that lists 60 items.
class BusyScreen : public UiParts {
 public:
  BusyScreen() {
    Picture(root, ScreenSize(), MakeSprite(Bitmap(1920, 1080, Pixel::From(Jade))), {});
    for (int i = 0; i < 12; ++i) {
      fighter = Picture(root, {100, 100}, disc_, Gold);
      // Even numbers stand on the left and odd ones on the right, in six rows 160 apart: number 5
      // gets (860, 2 * 160 - 400) = (860, -80).
      fighter->anchoredPosition = {i % 2 == 0 ? -860 : 860, i / 2 * 160 - 400, 0};
      Picture(fighter, {90, 10}, round_, Paper)->anchoredPosition.y = 60;
      Label(fighter, "魔狼", Paper);
    }
    const auto view = Add<ScrollView>(Picture(root, {1520, 880}, round_, Paper), {1440, 800});
    const auto grid = Add<GridLayout>(NodeOf(view));
    grid->spacing = 20;
    // Must be set before the items are added, as they take `view->content` as their parent.
    view->content = NodeOf(grid);
    for (int i = 0; i < 60; ++i) AddItem(view->content, i);
  }

  // Overwritten for each fighter, so it ends as the twelfth, at (860, 400). `Frame` moves this one
  // to change the screen.
  Handle<Node> fighter;

 private:
  void AddItem(const Handle<Node>& grid, int number) {
    const auto cell = NodeOf(Add<ColumnLayout>(grid));
    cell->AddComponent<Button>();
    const auto frame = Picture(cell, {160, 160}, round_, Gold);
    // The counts differ from cell to cell, from 0, 37 and 74 up to 2183, while the name below is
    // the same in all 60.
    Label(Picture(frame, {104, 104}, disc_, Jade), std::to_string(number * 37), Paper);
    Label(cell, "<color=#2A75B0>筑基丹</color>", Jade);
  }

  Handle<Node> Picture(const Handle<Node>& parent, Vector2 size, const Handle<Sprite>& sprite, Color color) {
    const auto image = Add<Image>(parent, size);
    image->sprite = sprite;
    image->color = color;
    return NodeOf(image);
  }

  void Label(const Handle<Node>& parent, std::string words, Color color) {
    const auto text = Add<Text>(parent);
    text->text = std::move(words);
    text->color = color;
  }

  Handle<Sprite> round_ = MakeSprite(Rounded(48, 18), 20);
  // A radius of half the side shrinks the inner square to a point, which leaves a disc.
  Handle<Sprite> disc_ = MakeSprite(Rounded(192, 96));
};

void BareQuads(benchmark::State& state) {
  MemoryTarget target(Width, Height);
  // Uploaded before the loop, so that only the copying is timed.
  const auto backdrop = target.Upload(Bitmap(Width, Height, Pixel::From(Jade)));
  const auto quad = target.Upload(Rounded(QuadSide, 12));
  for (auto _ : state) {
    // Covers all of the previous iteration's picture, so each one starts from the same pixels.
    target.Copy(*backdrop, {.from = {0, 0, Width, Height}, .to = {0, 0, Width, Height}, .blends = false});
    for (int i = 0; i < 100; ++i) {
      // Ten columns and ten rows: quad 37 goes to (875, 195). The last one ends at (1237, 697), so
      // nothing is clipped, but each row overlaps the one before by 47 pixels, which makes
      // blending over earlier quads part of the cost.
      target.Copy(*quad, {.from = {0, 0, QuadSide, QuadSide}, .to = {i % 10 * 125, i / 10 * 65, QuadSide, QuadSide}});
    }
    benchmark::DoNotOptimize(target.Pixels().pixels.data());
  }
}

/// The same with SDL's own software renderer, into a surface of the window's format.
void BareSdl(benchmark::State& state) {
  // The order of declaration matters: the textures go first, then the renderer that they belong
  // to, and last the surface that it draws into.
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_XRGB8888), "make a surface");
  const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "draw into memory");
  const auto upload = [&](const Bitmap& bitmap) {
    auto texture = Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                         bitmap.height),
                       "make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    return texture;
  };
  const auto backdrop = upload(Bitmap(Width, Height, Pixel::From(Jade)));
  const auto quad = upload(Rounded(QuadSide, 12));
  SDL_SetTextureBlendMode(quad.get(), SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
    for (int i = 0; i < 100; ++i) {
      const SDL_Rect area{i % 10 * 125, i / 10 * 65, QuadSide, QuadSide};
      SDL_RenderCopy(renderer.get(), quad.get(), nullptr, &area);
    }
    // SDL may queue the copies, and the flush makes it carry them out within the iteration that is
    // timed.
    SDL_RenderFlush(renderer.get());
    benchmark::DoNotOptimize(surface->pixels);
  }
}

/// The step, the layout, the draw list and, if that has changed, the drawing: of what changed, or of the whole screen.
void Frame(benchmark::State& state, bool moves, bool whole = false) {
  Engine engine;
  BusyScreen screen;
  MemoryTarget target(Width, Height);
  Renderer renderer(target);
  // The first picture is drawn outside the loop. Otherwise even the unchanged screen would count
  // one drawn frame.
  renderer.Draw(Stage().Paint());
  int drawn = 0;
  for (auto _ : state) {
    // `drawn` also serves as the phase: each frame drawn flips its parity, so y goes 400, 403, 400
    // and the fighter never drifts away.
    if (moves) screen.fighter->anchoredPosition.y += drawn % 2 == 0 ? 3 : -3;
    engine.Step();
    // Makes the renderer forget what it has drawn, so that the next draw covers the whole screen,
    // as the bare benchmarks do.
    if (whole) renderer.Invalidate();
    drawn += renderer.Draw(Stage().Paint());
  }
  // An average per iteration: 1 when every frame was drawn, and 0 when none was, which is what the
  // verdict on `Frame/Unchanged` demands.
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
  state.counters["nodes"] = engine.GetScene().NodeCount();
}

/// Stamping a picture at the size it is drawn: a backdrop made smaller, and a nine-slice panel stretched.
void StampPicture(benchmark::State& state, glm::ivec2 source, glm::ivec2 size, float border) {
  // Only the width of `source` counts, as `Rounded` makes a square.
  const Sprite sprite("picture", Rounded(source.x, 18).ToPng(), Insets{border, border, border, border});
  // Asked for once before the loop, so that any decoding of the PNG on first use is not timed.
  benchmark::DoNotOptimize(sprite.Pixels());
  for (auto _ : state) benchmark::DoNotOptimize(StampSprite(sprite, size, border > 0 ? 1 : 0, Paper, Look::Normal));
  state.counters["pixels"] = size.x * size.y;
}

void FrameWithoutDisplay(benchmark::State& state) {
  Engine engine;
  const BusyScreen screen;
  // The same screen as in `Frame/Unchanged`, so the difference between the two is the price of the
  // draw list and of finding nothing to draw.
  for (auto _ : state) engine.Step();
}

BENCHMARK(BareQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Busy, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, Whole, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithoutDisplay)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StampPicture, Backdrop, {1080, 1080}, {720, 720}, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StampPicture, Panel, {96, 96}, {1000, 600}, 30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qiluan
