/*
 * Lays out the active scene when constructed and flattens its trees of boxes into one list of
 * actors, ordered from back to front. Painting walks that list forwards and hit testing backwards,
 * so what is drawn last is hit first. Each actor carries the placement, clip and other state
 * gathered on the way down from its root, so the queries need no further walk through the boxes.
 */
#include "engine/ui/Stage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Canvas.h"

namespace qiluan {
namespace {

glm::mat4 ToParent(const Node& node) {
  glm::mat4 matrix = glm::mat4_cast(node.localRotation);
  // Scaling the columns of the rotation applies the scale first, then the rotation; the last
  // column adds the position.
  for (const int axis : {0, 1, 2}) matrix[axis] *= node.localScale[axis];
  matrix[3] = glm::vec4(node.LocalPosition(), 1);
  return matrix;
}

bool IsHitTarget(const Box& box) {
  const Node& node = *box.node;
  return std::ranges::any_of(box.widgets, &Widget::IsHitTarget) || HasRunning<PressHandler>(node) ||
         HasRunning<DragHandler>(node) || HasRunning<HoverHandler>(node);
}

bool PassesFilters(const Node& node, Vector2 screenPoint) {
  for (const HitFilter* filter : RunningOn<HitFilter>(node)) {
    if (!filter->IsRaycastLocationValid(screenPoint)) return false;
  }
  // A filter on an ancestor can refuse the point as well.
  return !node.Parent() || PassesFilters(*node.Parent(), screenPoint);
}

}  // namespace

Stage::Stage(const std::vector<const Node*>& leftOut) {
  const auto roots = Engine::Current().GetScene().Roots();
  for (Node* root : std::vector(roots.begin(), roots.end())) {
    if (root->IsActiveSelf()) roots_.emplace_back(*root, leftOut.empty() ? nullptr : &leftOut).LayOut();
  }
  // Actors keep pointers to boxes, so this waits until roots_ has stopped growing.
  for (const Box& root : roots_) Enter(root, {});
  // The second part of the order is the position in the walk. Within one canvas order, parents
  // thus come before their children and earlier siblings before later ones, and no two actors tie.
  if (!std::ranges::is_sorted(actors_, {}, &Actor::order)) std::ranges::sort(actors_, {}, &Actor::order);
}

DrawList Stage::Paint(std::vector<const Node*>* owners) const {
  DrawList list;
  list.reserve(actors_.size());
  for (const Actor& actor : actors_) {
    Painter painter(list, actor.state);
    for (Widget* widget : actor.box->widgets) widget->Draw(*actor.box, painter);
    // Names the node as owner of just the entries its widgets have added. If the list grew from 5
    // to 8, entries 5 to 7 get this node.
    if (owners) owners->resize(list.size(), actor.box->node);
  }
  return list;
}

std::vector<const Node*> Stage::HiddenBy(const Node& cover) const {
  const auto found = std::ranges::find(actors_, &cover, [](const Actor& actor) { return actor.box->node; });
  if (found == actors_.end()) return {};
  const auto holds = [](const Node& subtree, const Node* node) {
    for (; node; node = node->Parent().Get()) {
      if (node == &subtree) return true;
    }
    return false;
  };
  std::vector<const Node*> hidden;
  // Climbs from the cover to its root and collects the siblings that come before each node on the
  // way. It goes by drawing order, not by rectangles.
  for (const Node* node = &cover; node->Parent(); node = node->Parent().Get()) {
    const Node& parent = *node->Parent();
    for (const Node* sibling : parent.Children()) {
      if (sibling == node) break;
      // One actor drawn after the cover, perhaps on a canvas of higher order, is enough to keep
      // the whole sibling out of the result.
      const bool isAbove =
          std::any_of(found + 1, actors_.end(), [&](const Actor& actor) { return holds(*sibling, actor.box->node); });
      if (sibling->IsActiveSelf() && !isAbove) hidden.push_back(sibling);
    }
  }
  return hidden;
}

Handle<Node> Stage::HitTest(Vector2 screenPoint) const {
  const auto hit = std::find_if(actors_.rbegin(), actors_.rend(), [&](const Actor& actor) {
    const Rect rect = actor.box->LocalRect();
    // The clip is tested in screen coordinates, the rectangle in the node's own, so that turned or
    // scaled nodes are hit where they appear. The walk up through the filters comes last, for
    // points that pass all else.
    return actor.takesClicks && actor.state.clip.Contains(screenPoint) && !IsEmpty(rect) &&
           rect.Contains(actor.state.placement.Invert(screenPoint)) && IsHitTarget(*actor.box) &&
           PassesFilters(*actor.box->node, screenPoint);
  });
  return hit == actors_.rend() ? nullptr : hit->box->node;
}

Rect Stage::BoundsOf(const Node& node) const {
  const Actor* actor = Find(node);
  // A node without an actor, such as an inactive one, gets an empty rectangle.
  return actor ? actor->state.placement.Bounds(actor->box->LocalRect()) : Rect();
}

Rect Stage::VisibleBoundsOf(const Node& node) const {
  const Actor* actor = Find(node);
  return actor ? Intersection(BoundsOf(node), actor->state.clip) : Rect();
}

std::vector<Handle<Node>> Stage::Nodes() const {
  std::vector<Handle<Node>> nodes;
  for (const Actor& actor : actors_) nodes.emplace_back(actor.box->node);
  return nodes;
}

// The appearance is taken by value, so what a node changes reaches its descendants but not its
// siblings.
void Stage::Enter(const Box& box, Appearance appearance) {
  appearance.toWorld *= ToParent(*box.node);
  appearance.Project();
  // Runs after the projection and before the actor is stored, so a node's own widgets affect it
  // too: a scroll view's clip also holds for its bars.
  for (const Widget* widget : box.widgets) widget->Affect(box, appearance);
  // Without a canvas a box gets no actor, but its children are still entered, as one of them may
  // bring a canvas.
  if (appearance.canvas)
    actors_.push_back({&box, appearance, {appearance.canvas->order, actors_.size()}, appearance.takesClicks});
  for (const Box& child : box.children) Enter(child, appearance);
}

const Stage::Actor* Stage::Find(const Node& node) const {
  const auto found = std::ranges::find(actors_, &node, [](const Actor& actor) { return actor.box->node; });
  return found == actors_.end() ? nullptr : &*found;
}

}  // namespace qiluan
