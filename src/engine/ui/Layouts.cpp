/*
 * Measures and places children in rows, columns, stacks and grids, one axis at a time. Measuring
 * adds up or compares what the children prefer; arranging divides the length the box was given and
 * sets each child through Place. Ignored children are left out of the counts, sums and placing
 * alike. A grid without a fixed number of columns derives it from the box's width, so that width
 * has to be settled before its rows are measured or arranged.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/ui/Box.h"

namespace qiluan {
namespace {

int MemberCount(const Box& box) { return static_cast<int>(std::ranges::count(box.children, false, &Box::ignored)); }

/// Calls `visit` for each child that the layout places.
template <class AnyBox, class Visit>
void ForEachMember(AnyBox& box, Visit visit) {
  for (auto& child : box.children) {
    if (!child.ignored) visit(child);
  }
}

float LargestMember(const Box& box, int axis) {
  float largest = 0;
  ForEachMember(box, [&](const Box& child) { largest = std::max(largest, child.Preferred(axis)); });
  return largest;
}

// An empty layout has no gaps, rather than minus one.
float Gaps(int count, float spacing) { return std::max(count - 1, 0) * spacing; }

/// Shares out the length of a row or column among its children.
class Shares {
 public:
  // Children that don't grow are served first. If 80 and a yielding 40 must fit into 100, the
  // excess of 20 halves the yielding one to 20. If they leave 200 over, children with grow 1 and 3
  // get 50 and 150. Bounds are applied only in Of, so the shares need not add up to the room.
  Shares(const Box& box, int axis, float room) : axis_(axis) {
    float taken = 0;
    float yielding = 0;
    float totalGrow = 0;
    ForEachMember(box, [&](const Box& child) {
      totalGrow += child.grow;
      if (child.grow > 0) return;
      taken += child.Preferred(axis);
      if (Yields(child)) yielding += child.Preferred(axis);
    });
    if (taken > room && yielding > 0) shrink_ = std::max(1 - (taken - room) / yielding, 0.0f);
    if (taken < room && totalGrow > 0) perGrow_ = (room - taken) / totalGrow;
  }

  float Of(const Box& child) const {
    if (child.grow > 0) return child.Bounded(axis_, child.grow * perGrow_);
    return Yields(child) ? child.Bounded(axis_, child.Preferred(axis_) * shrink_) : child.Preferred(axis_);
  }

 private:
  // Only widths give way; a column that is too tall keeps its children's heights and overflows.
  bool Yields(const Box& child) const { return axis_ == 0 && !child.HasOwnSize(axis_); }

  int axis_;
  float shrink_ = 1;
  float perGrow_ = 0;
};

}  // namespace

void LayoutItem::Configure(Box& box) {
  box.grow = std::max(grow, 0.0f);
  box.align = align;
  box.ignored = ignored;
  box.minSize = minSize;
  box.maxSize = maxSize;
}

void Layout::Configure(Box& box) { box.layout = this; }

float Layout::MeasureAcross(const Box& box, int axis) const { return LargestMember(box, axis) + padding.Sum(axis); }

void Layout::ArrangeAcross(Box& box, int axis, Align fallback) const {
  const float room = box.size[axis] - padding.Sum(axis);
  ForEachMember(box, [&](Box& child) {
    const Align chosen = child.align.value_or(fallback);
    float length = child.Preferred(axis);
    const bool tooWide = axis == 0 && length > room;
    // A size of the child's own is kept even under Stretch. Other children are also cut to the
    // room when too wide, whatever their alignment.
    if (!child.HasOwnSize(axis) && (chosen == Align::Stretch || tooWide)) length = child.Bounded(axis, room);
    const float share = LeadingShare(chosen == Align::Stretch ? Align::Center : chosen);
    box.Place(child, axis, padding.Leading(axis) + (room - length) * share, length);
  });
}

float LinearLayout::Measure(const Box& box, int axis) {
  if (axis != direction_) return MeasureAcross(box, axis);
  float length = padding.Sum(axis) + Gaps(MemberCount(box), spacing);
  float totalGrow = 0;
  float perGrow = 0;  // Enough for the neediest of those that grow.
  ForEachMember(box, [&](const Box& child) {
    totalGrow += child.grow;
    if (child.grow > 0) {
      // The lengths must keep the ratio of the grow values. Grow 1 wanting 50 and grow 2 wanting
      // 60 need 50 and 30 per unit; the larger counts, which makes 3 * 50 = 150.
      perGrow = std::max(perGrow, child.Preferred(axis) / child.grow);
    } else {
      length += child.Preferred(axis);
    }
  });
  return length + totalGrow * perGrow;
}

void LinearLayout::Arrange(Box& box, int axis) {
  if (axis != direction_) return ArrangeAcross(box, axis, align);
  const int count = MemberCount(box);
  float spare = box.size[axis] - padding.Sum(axis) - Gaps(count, spacing);
  const Shares shares(box, axis, spare);
  // What is left after bounds, which may be negative when the children overflow.
  ForEachMember(box, [&](const Box& child) { spare -= shares.Of(child); });

  // A spare 60 among four children widens each of the three gaps by 20. Overflow never narrows the
  // gaps, and a single child has none to divide by.
  const float gap = spacing + (justify == Align::Stretch && count > 1 ? std::max(spare, 0.0f) / (count - 1) : 0);
  float offset = padding.Leading(axis) + spare * LeadingShare(justify);
  ForEachMember(box, [&](Box& child) {
    box.Place(child, axis, offset, shares.Of(child));
    offset += child.size[axis] + gap;
  });
}

float GridLayout::Measure(const Box& box, int axis) {
  const int members = MemberCount(box);
  // Rows are rounded up: 7 members in 3 columns make (7 + 2) / 3 = 3. Without a fixed number of
  // columns, the natural width is that of all members side by side.
  const int count = axis == 0 ? (columns > 0 ? columns : members) : (members + ColumnCount(box) - 1) / ColumnCount(box);
  return padding.Sum(axis) + count * CellSize(box, axis) + Gaps(count, spacing);
}

void GridLayout::Arrange(Box& box, int axis) {
  const int columnCount = ColumnCount(box);
  const float cell = CellSize(box, axis);
  float start = padding.Leading(axis);
  float step = cell + spacing;
  if (axis == 0) {
    const float spare = box.size.x - padding.Sum(0) - columnCount * cell - Gaps(columnCount, spacing);
    start += spare * LeadingShare(justify);
    if (justify == Align::Stretch && columnCount > 1) step += spare / (columnCount - 1);
  }
  int index = 0;
  ForEachMember(box, [&](Box& child) {
    // Filled row by row: in 3 columns, index 7 goes to column 1 of row 2, both counted from 0.
    box.Place(child, axis, start + step * (axis == 0 ? index % columnCount : index / columnCount), cell);
    ++index;
  });
}

float GridLayout::CellSize(const Box& box, int axis) const {
  return cellSize[axis] > 0 ? cellSize[axis] : LargestMember(box, axis);
}

int GridLayout::ColumnCount(const Box& box) const {
  if (columns > 0) return columns;
  constexpr float Slack = 0.5f;
  // The last column has no gap behind it, so one spacing is added to the width. Cells of 100 with
  // gaps of 10 in a width of 320 give 330.5 / 110, thus 3 columns; the slack absorbs rounding
  // errors. The lower bound on the divisor keeps empty cells from dividing by zero.
  const float fitting = (box.size.x - padding.Sum(0) + spacing + Slack) / std::max(CellSize(box, 0) + spacing, 1.0f);
  // At least one, since the callers divide by it.
  return std::max(TruncateToInt(fitting), 1);
}

}  // namespace qiluan
