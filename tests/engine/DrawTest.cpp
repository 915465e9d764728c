/*
 * Builds small trees of pictures, text, groups and buttons under a root node and checks the pixels
 * that come out. Stage().Paint() turns the tree into a list of draws, Renderer turns that list
 * into clips, fills and copies on a target, and the target holds the pixels. What is added later
 * lies on top unless a canvas raises something else, so the order of the Add calls is part of a
 * scene. Sizes and positions are in units of a 1920 by 1080 screen with its origin in the middle.
 * A few tests use the caches for stamps and decoded pictures directly.
 */
#include <SDL.h>

#include <algorithm>
#include <functional>

#include "engine/assets/DecodedPictures.h"
#include "engine/draw/ChangedAreas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/TextureTarget.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{0, 0, 255, 255};

/// White, with soft round corners, so that it blends at its edges.
Bitmap Rounded(int side, float radius) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // How far the pixel's centre lies past an inner square, zero inside it. With side 64 and
      // radius 20 that square reaches 12 from the middle: pixel (0, 0) is 19.5 past it on both
      // axes, about 27.6 in all, and gets alpha 0, while pixel (0, 32) is 19.5 past on one axis
      // and gets alpha 1.
      const Vector2 past = glm::max(glm::abs(Vector2(x, y) + 0.5f - side / 2.0f) - (side / 2.0f - radius), 0.0f);
      bitmap.At(x, y) = Pixel::From({.a = std::clamp(radius + 0.5f - glm::length(past), 0.0f, 1.0f)});
    }
  }
  return bitmap;
}

// PixelAt counts y upwards and the capture counts rows downwards, so (0, -120) is read at column
// 480, row 330.
class DrawTest : public EngineTest, public UiParts {
 protected:
  /// In a window of half the screen's size.
  static Pixel PixelAt(int x, int y) { return CaptureScreen(960, 540).At(480 + x / 2, 270 - y / 2); }
  static int Count(const Bitmap& bitmap, Pixel pixel) { return std::ranges::count(bitmap.pixels, pixel); }
};

// At 16:9 a window of 800 by 600 has room for 800 by 450, so row 74 is the last of the upper bar's
// 75. The tiles stand at a fraction of a unit, so their edges fall between pixels, and a single
// blended seam would spoil the exact count.
TEST_F(DrawTest, ScreenIsLetterboxedAndTilesLeaveNoSeams) {
  const auto image = Add<Image>(root, {4000, 4000}, {0.7f, 0.3f});
  image->sprite = MakeSprite(Bitmap(37, 37, White));
  image->tiled = true;
  const Bitmap shot = CaptureScreen(800, 600);
  EXPECT_EQ(Count(shot, White), 800 * 450);
  EXPECT_EQ(shot.At(400, 74), Black);
}

// The border of 20 must not stretch with the picture: 840 by 440 less 20 on each side leaves 800
// by 400 white, halved by the window.
TEST_F(DrawTest, BorderKeepsItsWidthAndFillCutsFromItsEdge) {
  Bitmap framed(60, 60, Red);
  for (int y = 20; y < 40; ++y) std::fill_n(&framed.At(20, y), 20, White);
  const auto image = Add<Image>(root, {840, 440});
  image->sprite = MakeSprite(framed, 20);
  EXPECT_EQ(Count(CaptureScreen(960, 540), White), 400 * 200);

  // The picture spans -220 to 220 in height, so a quarter from the bottom ends at -110, between
  // the two points read below.
  image->fillAmount = 0.25f;
  image->fillFrom = FillFrom::Bottom;
  EXPECT_EQ(PixelAt(0, -120), White);
  EXPECT_EQ(PixelAt(0, -100), Black);
}

TEST_F(DrawTest, PicturesTurnAndMirrorAboutTheirPivot) {
  const auto image = Add<Image>(root, {400, 100});
  image->sprite = MakeSprite(Bitmap(8, 8, White));
  const auto node = NodeOf(image);
  // With the pivot in the lower left corner the picture covers x 0 to 400 and y 0 to 100. A
  // quarter turn swings it to x -100 to 0 and y 0 to 400; mirrored instead, it covers x -400 to 0.
  node->pivot = {0, 0};
  node->localRotation = EulerDegrees({0, 0, 90});
  EXPECT_EQ(PixelAt(-50, 350), White);
  node->localRotation = {};
  node->localScale.x = -1;
  EXPECT_EQ(PixelAt(-350, 50), White);
}

TEST_F(DrawTest, GroupFadesAndClipsWhatIsBelowIt) {
  const auto group = Add<Group>(root, {100, 100});
  group->opacity = 0.5f;
  group->clips = true;
  Add<Image>(NodeOf(group), {400, 400});
  EXPECT_NEAR(PixelAt(0, 0).g, 128, 2);
  // This point is inside the child, which reaches 200 from the middle, but outside the group,
  // which reaches 50.
  EXPECT_EQ(PixelAt(100, 0), Black);
}

TEST_F(DrawTest, ButtonShowsHoverAndGreysOut) {
  const auto image = Add<Image>(root, {200, 200});
  image->color = Red.ToColor();
  const auto button = NodeOf(image)->AddComponent<Button>();
  MoveMouse({0, 0});
  EXPECT_GT(PixelAt(0, 0).g, 0);
  button->interactable = false;
  EXPECT_EQ(PixelAt(0, 0).r, PixelAt(0, 0).g);
}

TEST_F(DrawTest, TextIsOutlinedOnlyWhereItWouldVanish) {
  Add<Image>(root, ScreenSize());
  const auto text = Add<Text>(root);
  // The red text blended with white stays far above 100 in its red channel, so a dark pixel can
  // come from an outline alone.
  const auto darkPixels = [] {
    return std::ranges::count_if(CaptureScreen().pixels, [](Pixel p) { return p.r < 100; });
  };
  text->text = "<color=#E21014>红字</color>";
  EXPECT_EQ(darkPixels(), 0);
  text->text = "<color=#FFF9F9>白字</color>";
  EXPECT_GT(darkPixels(), 50);
}

TEST_F(DrawTest, LabelsOfOneTextInOtherSizesOrWeightsGetTheirOwnInk) {
  const auto label = [&](float x, float fontSize, bool bold) {
    const auto text = Add<Text>(root, {400, 200}, {x, 0});
    text->text = "道";
    text->fontSize = fontSize;
    text->bold = bold;
    return text;
  };
  const auto ink = [] { return std::ranges::count_if(CaptureScreen().pixels, [](Pixel p) { return p.g > 128; }); };
  label(-500, 32, false);
  const auto alone = ink();
  const auto large = label(0, 64, false);
  // Twice the size is about four times the area, so both labels together give about five times the
  // ink. If the small label's stamp were used again, it would be twice, and the same holds for the
  // bold label below.
  EXPECT_GT(ink(), alone * 3);
  NodeOf(large)->SetActive(false);
  label(500, 32, true);
  EXPECT_GT(ink(), alone * 2);
}

TEST_F(DrawTest, ShrunkTextStaysWithinItsRectangle) {
  const auto text = Add<Text>(root, {200, 50});
  text->text = "一二三四五六七八九十";
  text->wrap = false;
  text->shrinkToFit = true;
  EXPECT_NEAR(std::get<TextDraw>(Stage().Paint().at(0)).shape->size.x, 200, 1);
}

TEST_F(DrawTest, OnlyAChangedScreenIsDrawn) {
  // The fractions in the width and place test that a second layout comes to the same numbers;
  // otherwise an unchanged screen would count as changed.
  const auto text = Add<Text>(NodeOf(Add<ColumnLayout>(root, {333.3f, 0}, {0.1f, 0.7f})));
  text->text = "修炼时服用，用来产出修为。";
  MemoryTarget target(320, 180);
  Renderer renderer(target);
  EXPECT_TRUE(renderer.Draw(Stage().Paint()));
  engine.Step();
  EXPECT_FALSE(renderer.Draw(Stage().Paint()));
  text->text = "修为";
  EXPECT_TRUE(renderer.Draw(Stage().Paint()));
}

// One renderer keeps its target through all the changes and redraws parts of it, while a new
// renderer and target draw the same stage whole. Comparing them finds pixels left over from an old
// place or blended twice at an area's edge.
TEST_F(DrawTest, RedrawingWhatChangedGivesTheSamePixelsAsAWholeFrame) {
  const auto backdrop = Add<Image>(root, ScreenSize());
  backdrop->sprite = MakeSprite(Rounded(64, 20));
  backdrop->color = Color::FromBytes(29, 58, 60);
  const auto moving = Add<Image>(root, {160, 160}, {-500, 100});
  moving->sprite = MakeSprite(Rounded(48, 24));
  const auto turning = Add<Image>(root, {200, 60}, {300, -200});
  const auto label = Add<Text>(root, {400, 80}, {500, 300});
  label->text = "魔狼";
  Add<Text>(root, {400, 80}, {-500, -300})->text = "筑基丹";
  // The lambda returns by value, so each call gives a copy that later draws into the same target
  // do not alter.
  const auto frame = [](Renderer& renderer, MemoryTarget& target) {
    renderer.Draw(Stage().Paint());
    return target.Pixels();
  };
  MemoryTarget kept(640, 360);
  Renderer renderer(kept);
  frame(renderer, kept);
  // The changes add up, each starting from the stage the one before left. In this target, a third
  // of the screen's size, a move of 37 units is 12.33 pixels, so soft edges are sampled anew.
  const std::function<void()> changes[] = {
      [&] { NodeOf(moving)->anchoredPosition += Vector3(37, -11, 0); },
      [&] {
        NodeOf(turning)->localRotation = EulerDegrees({0, 0, 30});
      },
      [&] { label->text = "鬼火 -164"; },
      [&] { NodeOf(label)->SetActive(false); },
      [&] { moving->color.a = 0.4f; },
      [&] {
        NodeOf(moving)->anchoredPosition = {500, -250, 0};
        NodeOf(label)->SetActive(true);
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    engine.Step();
    const Bitmap partly = frame(renderer, kept);
    // A redraw of the whole screen is reported as one area, so a single area must be smaller than
    // that; none or several pass as 0.
    EXPECT_LT(renderer.Changed().size() == 1 ? renderer.Changed()[0].w * renderer.Changed()[0].h : 0, 640 * 360)
        << "change " << i << " redrew the whole screen";
    MemoryTarget fresh(640, 360);
    Renderer whole(fresh);
    EXPECT_TRUE(partly.pixels == frame(whole, fresh).pixels) << "change " << i;
  }

  // Beneath an opaque picture over the whole screen, nothing changes what shows.
  Add<Image>(root, ScreenSize())->color = Color::FromBytes(243, 234, 211);
  engine.Step();
  // The new picture is itself a change and has to be drawn once before changes beneath it can
  // count for nothing.
  EXPECT_TRUE(renderer.Draw(Stage().Paint()));
  NodeOf(moving)->anchoredPosition += Vector3(50, 50, 0);
  label->text = "山魈";
  engine.Step();
  EXPECT_FALSE(renderer.Draw(Stage().Paint()));
}

TEST_F(DrawTest, WhatAWindowOverTheWholeScreenHidesIsLeftOutOfTheStage) {
  const auto field = NodeOf(Add<Image>(root, {600, 400}));
  Add<Text>(field)->text = "魔狼";
  const auto raised = Add<Image>(NodeOf(Add<Image>(root, {100, 100})), {50, 50});
  const auto cover = Add<Image>(root, ScreenSize());
  cover->color = Color::FromBytes(243, 234, 211);
  Add<Text>(NodeOf(cover))->text = "灵池修炼";
  // Paint gives one owner for each draw, at the same index, so the node's first draw shows where
  // to cut. The node must have drawn something, or the whole list is erased.
  const auto paintedFrom = [&](const Stage& stage, const Node& first) {
    std::vector<const Node*> owners;
    DrawList list = stage.Paint(&owners);
    list.erase(list.begin(), list.begin() + (std::ranges::find(owners, &first) - owners.begin()));
    return list;
  };

  // A canvas of its own puts the second subtree above the window, so it is not hidden.
  NodeOf(raised)->AddComponent<Canvas>()->order = 1;
  const Stage whole;
  const auto hidden = whole.HiddenBy(*NodeOf(cover));
  // Only the top node of the hidden subtree is named, and its text goes with it. The raised
  // picture's parent is beneath the window too, but leaving it out would take its child along.
  EXPECT_EQ(hidden, std::vector<const Node*>{field.Get()});
  const DrawList seen = paintedFrom(whole, *NodeOf(cover));
  EXPECT_TRUE(paintedFrom(Stage(hidden), *NodeOf(cover)) == seen);
  EXPECT_EQ(Stage(hidden).Paint().size(), whole.Paint().size() - 2);  // The field's picture and text.

  MemoryTarget target(640, 360);
  Renderer renderer(target);
  const DrawList list = whole.Paint();
  renderer.Draw(list);
  ASSERT_TRUE(renderer.Cover().has_value());
  EXPECT_TRUE(renderer.HidesScreen(list[*renderer.Cover()]));
  EXPECT_FALSE(renderer.HidesScreen(list.back()));
}

// The first and third rectangles overlap and become one from 10 to 90; the fourth ends at -10, off
// the screen, and is dropped. The two large ones do not touch, but their 600,000 of 921,600 pixels
// are enough to make it one full redraw.
TEST(ChangedAreas, MergesWhatOverlapsAndTakesTheWholeScreenPastAShare) {
  ChangedAreas apart({1280, 720});
  apart.Add({10, 10, 50, 50});
  apart.Add({1000, 600, 50, 50});
  apart.Add({40, 40, 50, 50});
  apart.Add({-20, -20, 10, 10});
  EXPECT_EQ(apart.Areas(), (std::vector<PixelRect>{{1000, 600, 50, 50}, {10, 10, 80, 80}}));
  ChangedAreas large({1280, 720});
  large.Add({0, 0, 1000, 300});
  large.Add({0, 400, 1000, 300});
  EXPECT_EQ(large.Areas(), (std::vector<PixelRect>{{0, 0, 1280, 720}}));
}

TEST_F(DrawTest, OnlyAPictureThatHidesTheWholeScreenLeavesWhatIsBelowUndrawn) {
  Add<Image>(root, ScreenSize())->color = Red.ToColor();
  const auto top = Add<Image>(root);
  const auto node = NodeOf(top);
  Bitmap halfClear(8, 8, Black);
  for (int y = 0; y < 8; ++y) std::fill_n(&halfClear.At(4, y), 4, Pixel{});
  const struct {
    const char* what;
    std::function<void()> change;
    bool showsRed;
  } cases[] = {
      {"opaque", [] {}, false},
      {"translucent", [&] { top->color.a = 0.5f; }, true},
      {"smaller", [&] { node->sizeDelta -= Vector2(40); }, true},
      {"turned",
       [&] {
         node->localRotation = EulerDegrees({0, 0, 5});
       },
       true},
      {"clear in part", [&] { top->sprite = MakeSprite(halfClear); }, true},
      {"an opaque picture", [&] { top->sprite = MakeSprite(Bitmap(8, 8, Black)); }, false},
  };
  for (const auto& [what, change, showsRed] : cases) {
    // The cases share one picture, so what an earlier one changed is put back first; otherwise the
    // turn would carry over into the next case.
    node->sizeDelta = ScreenSize();
    node->localRotation = {};
    top->color = Black.ToColor();
    top->sprite = nullptr;
    change();
    EXPECT_EQ(std::ranges::count_if(CaptureScreen().pixels, [](Pixel p) { return p.r > 100; }) > 0, showsRed) << what;
  }
}

/// Counts the pixels that reach the target, clip and all.
class CountingTarget : public MemoryTarget {
 public:
  using MemoryTarget::MemoryTarget;

  void Clip(const PixelRect& area) override {
    clip_ = area;
    MemoryTarget::Clip(area);
  }
  void Fill(const PixelRect& area, Pixel color) override {
    drawn += Area(area);
    MemoryTarget::Fill(area, color);
  }
  void Copy(const Picture& picture, const Copying& copying) override {
    drawn += Area(copying.to);
    MemoryTarget::Copy(picture, copying);
  }

  int64_t drawn = 0;

 private:
  // A fill of 100 by 100 at (0, 0) under a clip of the same size at (50, 0) counts 50 * 100 =
  // 5000.
  int64_t Area(const PixelRect& area) const {
    const PixelRect seen = Intersection(area, clip_);
    return seen.IsEmpty() ? 0 : int64_t{seen.w} * seen.h;
  }

  PixelRect clip_;
};

TEST_F(DrawTest, WhatAnOpaquePanelHidesIsNotDrawn) {
  const auto image = [&](Vector2 size, Vector2 at, Pixel color) {
    const auto made = Add<Image>(root, size, at);
    made->sprite = MakeSprite(Bitmap(8, 8, color));
    return made;
  };
  image(ScreenSize(), {}, Red);
  image({400, 400}, {-100, 0}, White);                   // Wholly under the panel.
  image({400, 400}, {600, 0}, White);                    // Half under it.
  Add<Text>(root, {600, 100}, {0, 200})->text = "丹药";  // Under it.
  const auto panel = image({1200, 800}, {}, Black);

  // In a window of half the screen's size, the panel covers 600 by 400 pixels.
  const auto draw = [] {
    CountingTarget target(960, 540);
    Renderer(target).Draw(Stage().Paint());
    return std::pair(target.drawn, target.Pixels());
  };
  // The comma sets the opacity before the draw runs. At 0.99 what lies beneath shows through and
  // has to be drawn; at 1 at least the red under the panel must drop out of the count.
  const auto [translucent, seenThrough] = (panel->color.a = 0.99f, draw());
  const auto [opaque, hidden] = (panel->color.a = 1, draw());
  EXPECT_LE(opaque, translucent - 600 * 400);
  EXPECT_EQ(Count(hidden, Black), 600 * 400);
  EXPECT_EQ(hidden.At(480 + 350, 270), White);  // The half beside the panel.
  EXPECT_EQ(hidden.At(10, 10), Red);
}

TEST_F(DrawTest, SpritesOfOnePictureShareItsPixelsAfterTheFirstIsGone) {
  const std::string png = Bitmap(30, 20, Red).ToPng();
  const Bitmap* decoded = nullptr;
  {
    const Sprite first("first", png);
    decoded = &first.Pixels();
  }
  // Another name for the same bytes finds the same picture, so the content decides. The white one
  // has the same size and still gets its own pixels.
  const Sprite again("again", png);
  EXPECT_EQ(&again.Pixels(), decoded);
  const Sprite other("other", Bitmap(30, 20, White).ToPng());
  EXPECT_NE(&other.Pixels(), decoded);
  EXPECT_EQ(other.Pixels().At(29, 19), White);
}

// Without a graphics card the game blends by itself; it must show what SDL would.
TEST_F(DrawTest, MemoryShowsWhatSdlTexturesShow) {
  Bitmap shaded(64, 48);
  for (int y = 0; y < shaded.height; ++y) {
    for (int x = 0; x < shaded.width; ++x)
      shaded.At(x, y) = {uint8_t(x * 4), uint8_t(y * 5), 200, uint8_t(x * y % 256)};
  }
  const auto picture = [&](Handle<Node> parent, Vector2 size, Vector2 at,
                           Color color = Color::FromBytes(255, 255, 255)) {
    const auto image = Add<Image>(parent, size, at);
    image->sprite = MakeSprite(shaded);
    image->color = color;
    return NodeOf(image);
  };
  Add<Image>(root, ScreenSize())->sprite = MakeSprite(Bitmap(8, 8, Red));
  picture(root, {500, 300}, {-600, 250});
  Add<Image>(root, ScreenSize())->color = Color{0, 0, 0, 0.55f};
  picture(root, {400, 400}, {-100, 100}, {1, 1, 1, 0.63f});
  picture(root, {300, 200}, {500, 250})->localRotation = EulerDegrees({0, 0, 30});
  picture(root, {300, 200}, {-500, -250})->localScale.x = -1;
  const auto group = Add<Group>(root, {300, 300}, {400, -250});
  group->clips = true;
  picture(NodeOf(group), {500, 500}, {50, 0})->localScale = {1.5f, 0.7f, 1};
  Add<Text>(root, {600, 100}, {0, -450})->text = "<color=#FFF9F9>丹药</color>与灵池";

  const DrawList list = Stage().Paint();
  MemoryTarget memory(640, 360);
  Renderer(memory).Draw(list);
  // The renderer draws into the surface and the target uses the renderer, so they are declared in
  // this order and destroyed in reverse.
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_XRGB8888), "make a picture");
  const auto software = Own(SDL_CreateSoftwareRenderer(surface.get()), "draw into memory");
  TextureTarget textures(*software);
  Renderer(textures).Draw(list);
  // SDL may hold draws back in a batch; without the flush the surface could be read before they
  // reach it.
  SDL_RenderFlush(software.get());

  const Bitmap sdl = ToBitmap(*surface);
  const Bitmap& ours = memory.Pixels();
  int differing = 0;
  for (size_t i = 0; i < ours.pixels.size(); ++i) {
    const Pixel a = ours.pixels[i];
    const Pixel b = sdl.pixels[i];
    // A pixel counts once if any colour channel is more than 4 off. Alpha is left out, as the
    // surface's format has none.
    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 4;
  }
  // Turned edges and stretched pictures are sampled a little differently.
  EXPECT_LT(differing, static_cast<int>(ours.pixels.size() / 400)) << differing;
}

TEST(MemoryTarget, CutsAPartThatReachesBeyondThePicture) {
  MemoryTarget target(8, 8);
  const auto picture = target.Upload(Bitmap(4, 4, White));
  // Of the part asked for, 2 by 2 pixels exist. They keep their scale and land at the upper left
  // rather than being stretched over the 4 by 4 area.
  target.Copy(*picture, {.from = {2, 2, 4, 4}, .to = {0, 0, 4, 4}});
  EXPECT_EQ(std::ranges::count(target.Pixels().pixels, White), 2 * 2);
  EXPECT_EQ(target.Pixels().At(1, 1), White);
  // The picture lands on 2 to 6 on both axes, and a quarter turn about (4, 4) maps that square
  // onto itself.
  target.Copy(*picture, {.from = {-2, -2, 8, 8}, .to = {0, 0, 8, 8}, .degrees = 90, .pivot = {4, 4}});
  EXPECT_EQ(target.Pixels().At(4, 4), White);
}

// A stamp's age counts from the last frame that showed it. At 599 it is used again, which renews
// it; at 1200 it has gone 601 seconds unshown and is dropped, so the third show makes a new one.
TEST(StampCache, KeepsAStampForTenMinutesUnshown) {
  MemoryTarget target(8, 8);
  StampCache stamps(target);
  int made = 0;
  const auto show = [&](double time) {
    stamps.Get({.width = 2}, [&] {
      ++made;
      return Stamp{Bitmap(2, 2)};
    });
    stamps.EndFrame(time);
  };
  show(0);
  stamps.EndFrame(599);
  show(599);
  EXPECT_EQ(made, 1);
  stamps.EndFrame(1200);
  show(1200);
  EXPECT_EQ(made, 2);
}

TEST(DecodedPictures, DropsTheLongestUnusedOfThoseThatNoSpriteHolds) {
  DecodedPictures pictures;
  // Room for two pictures of 10 by 10. The held one does not count towards it, or the two kept
  // after it would not both fit.
  pictures.budget = 2 * 100 * sizeof(Pixel);
  const auto picture = [] { return std::make_shared<const Bitmap>(10, 10); };
  const auto held = picture();
  pictures.Keep({.hash = 1}, held);
  pictures.Keep({.hash = 2}, picture());
  pictures.Keep({.hash = 3}, picture());
  // Looking a picture up marks it as used, so when the fourth arrives, the third is the longest
  // unused and has to go.
  EXPECT_TRUE(pictures.Find({.hash = 2}));
  pictures.Keep({.hash = 4}, picture());
  EXPECT_EQ(pictures.Find({.hash = 1}), held);
  EXPECT_FALSE(pictures.Find({.hash = 3}));
  EXPECT_TRUE(pictures.Find({.hash = 2}));
  EXPECT_TRUE(pictures.Find({.hash = 4}));
}

TEST_F(DrawTest, DamagedPictureIsReportedOnceAndOnlyWhenDrawn) {
  EXPECT_ANY_THROW(Sprite("words", "no picture at all, just some words"));
  // A PNG's signature and header take 33 bytes, so 45 leave the size readable but the pixel data
  // cut off. That is enough to make a sprite, and the damage shows when the pixels are first
  // needed.
  Sprite cut("cut", Bitmap(50, 20, Red).ToPng().substr(0, 45));
  Add<Image>(root)->sprite = &cut;
  EXPECT_EQ(Stage().Paint().size(), 1);
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
  CaptureScreen();
  CaptureScreen();
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("cut")));
}

}  // namespace
}  // namespace qiluan
