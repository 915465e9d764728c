/*
 * Moves a marker about four boxes while it is switched on. `SetState` picks the first target,
 * `Update` glides toward it frame by frame, and each arrival picks the next in a different box.
 */
#include "game/progression/replication/QLSkillChanChuSouSuo.h"

#include "engine/Engine.h"

namespace qiluan {
namespace {

/// Close enough to the target to pick the next.
constexpr float Reached = 0.05f;

}  // namespace

const QLSkillChanChuSouSuo::Quadrant QLSkillChanChuSouSuo::Quadrants[4] = {
    {{0, -100}, {417, 78}},
    {{0, -332}, {417, -100}},
    {{-421, -332}, {0, -100}},
    {{-421, -100}, {0, 84}},
};

void QLSkillChanChuSouSuo::SetState(int lv) {
  isCanMove = lv == 1;
  if (isCanMove) PickTarget();
}

int QLSkillChanChuSouSuo::QuadrantOf(Vector3 position) {
  for (int i = 0; i < 4; ++i) {
    const Quadrant& box = Quadrants[i];
    // Low edges count and high edges do not, so a shared edge has one owner: (10, -100) lies in
    // box 1, not box 2.
    const bool inside =
        position.x >= box.low.x && position.x < box.high.x && position.y >= box.low.y && position.y < box.high.y;
    if (inside) return i + 1;
  }
  return 1;
}

void QLSkillChanChuSouSuo::PickTarget() {
  const int current = QuadrantOf(GetNode().LocalPosition());
  int next = RandomRange(1, 4);  // one of the other three
  // Skips the current box: from box 2, the draws 1, 2 and 3 become 1, 3 and 4.
  if (next >= current) ++next;
  const Quadrant& box = Quadrants[next - 1];
  const auto x = static_cast<float>(RandomRange(static_cast<int>(box.low.x), static_cast<int>(box.high.x)));
  const auto y = static_cast<float>(RandomRange(static_cast<int>(box.low.y), static_cast<int>(box.high.y)));
  targetVC = {x, y, 0};
}

void QLSkillChanChuSouSuo::Update() {
  if (!isCanMove) return;
  Node& node = GetNode();
  // Each step is a share of what remains, so the steps shrink: at 0.01 and 100 units away, the
  // first covers 1 and the next 0.99. Arrival is therefore judged by `Reached`, not by equality.
  const Vector3 position = Lerp(node.LocalPosition(), targetVC, speedF);
  node.SetLocalPosition(position);
  if (glm::distance(position, targetVC) <= Reached) PickTarget();
}

}  // namespace qiluan
