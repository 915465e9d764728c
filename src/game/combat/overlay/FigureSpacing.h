#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace qiluan {

class UIFightCom;

/// Keeps the figures of the bars below its node from hiding each other. Fighters that chase one target end up on
/// much the same spot, so their figures step aside; the fighters themselves stay where they are.
class FigureSpacing : public Component {
 public:
  /// The outline of a bar's figure in this node's plane: its portrait, gauges, name and realm line.
  Rect Outline(const UIFightCom& bar) const;
  /// The gauges, names and realm lines of the shown figures in the world, but for those of the figure that a text
  /// shown at `own` belongs to.
  std::vector<Rect> LabelsAround(Vector3 own) const;

  float gap = 8;       ///< Kept between two figures, in this node's units.
  Handle<Node> field;  ///< Figures that step aside stay within its rectangle; may be none.
  DESCRIBE(FigureSpacing, (Component), gap, field)

 private:
  void Update() override;

  std::vector<UIFightCom*> ShownBars() const;
  /// Each part's rectangle in this node's plane.
  std::vector<Rect> Parts(const UIFightCom& bar, bool withPortrait) const;
  struct Spaced {
    const UIFightCom* bar;
    Rect outline;
  };

  /// The field's rectangle in this node's plane, if there is a field.
  std::optional<Rect> FieldRect() const;
  void PushApart(Spaced& one, Spaced& other) const;
  /// Moves the figure by `step` in this node's plane.
  static void Shift(Spaced& figure, Vector2 step);
};

}  // namespace qiluan
