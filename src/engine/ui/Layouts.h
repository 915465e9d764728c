#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace qiluan {

/// How a node takes part in its parent's layout, where the defaults won't do.
class LayoutItem : public Widget {
 public:
  void Configure(Box& box) override;

  float grow = 0;              ///< Its share of the length that the others of its row or column leave.
  std::optional<Align> align;  ///< In place of the layout's `align`.
  bool ignored = false;        ///< Placed by its own anchors instead: a background, a badge.
  Vector2 minSize;             ///< Bounds on the size of its content, in a layout or not.
  Vector2 maxSize;             ///< 0 for no bound.
  DESCRIBE(LayoutItem, (Widget), grow, align, ignored, minSize, maxSize)
};

/// Places the active children of its node.
class Layout : public Widget {
 public:
  void Configure(Box& box) override;

  Insets padding;
  float spacing = 0;
  Align align = Align::Center;   ///< Across the direction of the layout. Children with a size are centred by `Stretch`.
  Align justify = Align::Start;  ///< Along it. `Stretch` spreads the spare length between the children.
  DESCRIBE(Layout, (Widget), padding, spacing, align, justify)

 protected:
  /// Each child on its own, in the whole space within the padding.
  float MeasureAcross(const Box& box, int axis) const;
  void ArrangeAcross(Box& box, int axis, Align fallback) const;
};

/// Children one after another.
class LinearLayout : public Layout {
 public:
  float Measure(const Box& box, int axis) override;
  void Arrange(Box& box, int axis) override;

  DESCRIBE(LinearLayout, (Layout))

 protected:
  explicit LinearLayout(int direction) : direction_(direction) {}

 private:
  int direction_;
};

/// From left to right. Where they don't fit, children without a width of their own give way.
class RowLayout : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
  DESCRIBE(RowLayout, (LinearLayout))
};

/// From top to bottom, stretched to its width unless `align` says otherwise.
class ColumnLayout : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) { align = Align::Stretch; }
  DESCRIBE(ColumnLayout, (LinearLayout))
};

/// Children over each other, placed by `justify` along x and by `align` along y; both stretch at first.
class StackLayout : public Layout {
 public:
  StackLayout() { align = justify = Align::Stretch; }
  float Measure(const Box& box, int axis) override { return MeasureAcross(box, axis); }
  void Arrange(Box& box, int axis) override { ArrangeAcross(box, axis, axis == 0 ? justify : align); }

  DESCRIBE(StackLayout, (Layout))
};

/// Equal cells, row by row from the top. `justify` places the columns within its width.
class GridLayout : public Layout {
 public:
  float Measure(const Box& box, int axis) override;
  void Arrange(Box& box, int axis) override;

  Vector2 cellSize;  ///< Along an axis where it is 0, that of the largest child.
  int columns = 0;   ///< 0 for as many as fit.
  DESCRIBE(GridLayout, (Layout), cellSize, columns)

 private:
  float CellSize(const Box& box, int axis) const;
  int ColumnCount(const Box& box) const;
};

}  // namespace qiluan
