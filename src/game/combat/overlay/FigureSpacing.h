#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

/// Keeps the figures of the bars below its node from hiding each other. Fighters that chase one target end up on
/// much the same spot, so their figures step aside; the fighters themselves stay where they are.
class FigureSpacing : public Component {
 public:
  Vector2 room{110, 142};  ///< The axes of the ellipse that a figure keeps clear of the others' centres.
  DESCRIBE(FigureSpacing, (Component), room)

 private:
  void Update() override;

  void PushApart(Node& figure, Node& other) const;
};

}  // namespace qiluan
