/*
 * Answers questions about screen positions, mostly through a temporary Stage that lays the scene
 * out when it is built.
 */
#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"

namespace qiluan {
namespace {

Handle<Camera> CameraOf(const Node& node) {
  const auto canvas = node.GetComponent<Canvas>();
  // A canvas without a camera doesn't end the search; its ancestors are asked next.
  if (canvas && canvas->camera) return canvas->camera;
  return node.Parent() ? CameraOf(*node.Parent()) : nullptr;
}

}  // namespace

void UpdateLayout() { const Stage laidOut; }

Rect ScreenRect(const Node& node) { return Stage().BoundsOf(node); }

Handle<Node> HitTest(Vector2 screenPoint) { return Stage().HitTest(screenPoint); }

Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint) {
  const Handle<Camera> camera = CameraOf(node);
  // Without a camera, screen coordinates serve as world coordinates.
  const Vector2 world = camera ? Vector2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint;
  return node.ToLocal({world, node.Position().z});
}

}  // namespace qiluan
