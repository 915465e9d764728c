#include "FrameWork/ui/MessagePlaces.h"

#include <limits>
#include <vector>

#include "FrameWork/ui/UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"

namespace qiluan {
namespace {

// Titles are bold and at least this large; the labels of controls are covered by the controls themselves.
constexpr float SmallestTitle = 36;
// Around an area, for the scale of its entrance and the outline of its text.
constexpr float Margin = 4;

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at == &ancestor) return true;
  }
  return false;
}

bool IsTitleOrControl(const Node& node) {
  if (const auto* control = node.FindComponent<Control>()) return control->highlights;
  const auto* text = node.FindComponent<Text>();
  return text && text->bold && text->fontSize >= SmallestTitle && !text->text.empty();
}

/// What an area must leave uncovered: the titles and controls of the interface, except those of windows under the top
/// one. The field's own texts are no titles.
std::vector<Rect> KeptClear(const Stage& stage, const Node& layer) {
  const UIManager& windows = UIManager::Instance();
  const Handle<Node> top = MessagePlaces::TopWindow();
  std::vector<Rect> kept;
  for (const Handle<Node>& node : stage.Nodes()) {
    if (IsWithin(*node, layer) || !IsTitleOrControl(*node)) continue;
    if (windows.uiRoot && !IsWithin(*node, *windows.uiRoot)) continue;
    if (windows.uiWindRoot && IsWithin(*node, *windows.uiWindRoot) && !(top && IsWithin(*node, *top))) continue;
    kept.push_back(stage.VisibleBoundsOf(*node));
  }
  return kept;
}

float Covered(const Rect& area, const std::vector<Rect>& kept) {
  float covered = 0;
  for (const Rect& rect : kept) {
    const Vector2 overlap = Intersection(area, rect).Size();
    if (overlap.x > 0 && overlap.y > 0) covered += overlap.x * overlap.y;
  }
  return covered;
}

/// Where the area would lie at that place, in screen units, as the layer's own units are.
Rect RectAt(const Node& place, const Rect& layer, Vector2 size) {
  const Vector2 pivot = layer.min + place.anchorMin * layer.Size() + Vector2(place.anchoredPosition);
  return {pivot - place.pivot * size - Margin, pivot + (1.0f - place.pivot) * size + Margin};
}

}  // namespace

void MessagePlaces::Place(const Node& layer, Node& area, const Node& places, std::span<const Handle<Node>> areas) {
  const Stage stage;
  std::vector<Rect> kept = KeptClear(stage, layer);
  for (const Handle<Node>& other : areas) {
    if (other && other.Get() != &area && other->IsActiveInHierarchy()) kept.push_back(stage.BoundsOf(*other));
  }
  const Rect layerRect = stage.BoundsOf(layer);
  const Vector2 size = stage.BoundsOf(area).Size();

  const Node* best = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (const Node* place : places.Children()) {
    const float covered = Covered(RectAt(*place, layerRect, size), kept);
    if (covered < least) std::tie(best, least) = std::pair(place, covered);
    if (covered == 0) break;
  }
  if (!best) return;
  area.anchorMin = best->anchorMin;
  area.anchorMax = best->anchorMax;
  area.pivot = best->pivot;
  area.anchoredPosition = best->anchoredPosition;
}

Handle<Node> MessagePlaces::TopWindow() {
  const Handle<Node>& root = UIManager::Instance().uiWindRoot;
  if (!root) return nullptr;
  const auto windows = root->Children();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    if ((*window)->IsActiveSelf() && !(*window)->IsDoomed()) return *window;
  }
  return nullptr;
}

}  // namespace qiluan
