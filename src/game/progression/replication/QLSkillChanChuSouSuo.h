#pragma once

#include "engine/scene/Node.h"

namespace qiluan {

/// The marker that roams the search area while a search runs: it glides toward a point in one of the area's four
/// quarters, and on reaching it picks a point in another.
class QLSkillChanChuSouSuo : public Component {
 public:
  /// A quarter of the area, in the marker's parent: from `low` included to `high` excluded.
  struct Quadrant {
    Vector2 low;
    Vector2 high;
  };
  static const Quadrant Quadrants[4];

  /// 1 sets it moving toward a new point; anything else stops it where it is.
  void SetState(int lv);
  /// A whole-numbered point in one of the three quarters that do not hold the marker.
  void PickTarget();
  /// The quarter that holds `position`, from 1; 1 for a place outside them all.
  static int QuadrantOf(Vector3 position);

  bool isCanMove = false;
  Vector3 targetVC{0, 0, 0};
  float speedF = 0.01f;  ///< The part of the way covered in a frame.
  DESCRIBE(QLSkillChanChuSouSuo, (Component), isCanMove, targetVC, speedF)

 private:
  void Update() override;
};

}  // namespace qiluan
