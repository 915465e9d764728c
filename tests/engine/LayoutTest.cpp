/*
 * Checks where row, column and grid layouts, and a canvas with a camera, put their children on the
 * screen. The tests build a small tree, set the layout's fields and compare rectangles through
 * `ExpectAt`. A part added without a position lies centred on 0, 0, so its left and bottom are
 * negative. No frame is stepped between a change and its check, so reading a rectangle must
 * already give the new layout.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class LayoutTest : public EngineTest, public UiParts {
 protected:
  /// Left, bottom, width and height on the screen.
  static void ExpectAt(const Handle<Component>& component, std::vector<float> expected) {
    const Rect rect = ScreenRect(component->GetNode());
    EXPECT_THAT((std::vector{rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}),
                Pointwise(FloatNear(0.01f), expected));
  }
};

TEST_F(LayoutTest, RowSkipsInactiveChildrenAndGivesTheRestToThoseThatGrow) {
  const auto row = Add<RowLayout>(root, {1000, 100});
  row->padding = {20, 0, 30, 0};
  row->spacing = 10;
  const auto first = Add<Image>(NodeOf(row), {100, 40});
  const auto second = Add<Image>(NodeOf(row), {200, 40});
  const auto rest = Add<LayoutItem>(NodeOf(row));
  // Takes what is left: 1000 less 50 of padding, 300 for the images and two gaps of 10 is 630.
  rest->grow = 1;
  rest->align = Align::Stretch;
  const auto badge = Add<LayoutItem>(NodeOf(row), {10, 10}, {5, 5});
  badge->ignored = true;

  ExpectAt(first, {-480, -20, 100, 40});
  ExpectAt(rest, {-160, -50, 630, 100});
  ExpectAt(badge, {0, 0, 10, 10});
  NodeOf(second)->SetActive(false);
  // The hidden image gives back its 200 and one gap of 10, so 630 becomes 840.
  ExpectAt(rest, {-370, -50, 840, 100});
}

TEST_F(LayoutTest, ColumnWithoutAHeightFollowsItsWrappedTextBothWays) {
  const auto column = Add<ColumnLayout>(root, {420, 0});
  column->padding = {10, 10, 10, 10};
  const auto text = Add<Text>(NodeOf(column));
  text->fontSize = 100;

  text->text = "一二三四五六七八九";
  // Padding leaves 400, or four characters of size 100, so nine need three lines of 130.
  ExpectAt(column, {-210, -205, 420, 3 * 130 + 20});
  text->text = "一二三四";
  ExpectAt(column, {-210, -75, 420, 130 + 20});
}

TEST_F(LayoutTest, GridTakesAsManyColumnsAsFit) {
  const auto grid = Add<GridLayout>(root, {340, 0});
  grid->spacing = 20;
  std::vector<Handle<Image>> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(Add<Image>(NodeOf(grid), {100, 50}));

  // Three cells and two gaps are exactly 340, so an exact fit must count as fitting. The fourth
  // cell starts a second row.
  ExpectAt(grid, {-170, -60, 340, 120});
  ExpectAt(cells[2], {70, 10, 100, 50});
  ExpectAt(cells[3], {-170, -60, 100, 50});
}

TEST_F(LayoutTest, CanvasShowsWorldUnitsThroughItsOwnCamera) {
  const auto camera = Add<Camera>(nullptr, {}, {3, 0});
  camera->orthographicSize = 10.8f;
  const auto world = Add<Canvas>(nullptr);
  world->camera = camera;
  const auto thing = Add<Image>(NodeOf(world), {2, 2}, {5, 1});

  // A world unit covers 50 on the screen and the camera stands at x = 3, so the centre is at (5 -
  // 3) * 50 = 100.
  ExpectAt(thing, {50, 0, 100, 100});
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({5, 1, 0}), {100, 50, 0}), 0.01f);
  EXPECT_LT(glm::distance(ScreenToLocal(thing->GetNode(), {150, 50}), {1, 0}), 0.01f);
}

}  // namespace
}  // namespace qiluan
