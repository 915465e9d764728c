#include "game/combat/overlay/FigureSpacing.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/ui/Box.h"
#include "engine/ui/Layouts.h"
#include "game/combat/overlay/UIFightCom.h"

namespace qiluan {
namespace {

// Each frame, a figure moves this fraction of the way back to its fighter before it is pushed out of overlaps.
constexpr float ReturnPace = 0.03f;
// Pushing one figure out of another may push it into a third.
constexpr int Passes = 3;

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

/// A rectangle of that size around the node's origin. A text is measured anew, since the last layout may not have seen
/// what it says now.
Rect OwnRect(const Node& node, Vector2 size) { return {-node.pivot * size, (1.0f - node.pivot) * size}; }

Vector2 TextSize(Text& text) {
  const Box box(text.GetNode());
  return {text.Measure(box, 0), text.Measure(box, 1)};
}

/// The realm line is a row around its text.
Vector2 RealmSize(const UIFightCom& bar) {
  Vector2 size = TextSize(*bar.jingJieTx);
  if (const auto* row = bar.objJingJie->FindComponent<Layout>()) {
    size += Vector2(row->padding.Sum(0), row->padding.Sum(1));
  }
  return size;
}

}  // namespace

std::vector<UIFightCom*> FigureSpacing::ShownBars() const {
  std::vector<UIFightCom*> bars;
  for (const Node* child : GetNode().Children()) {
    UIFightCom* bar = child->IsActiveSelf() ? child->FindComponent<UIFightCom>() : nullptr;
    if (bar && bar->objPar && bar->IsPlaced()) bars.push_back(bar);
  }
  return bars;
}

std::vector<Rect> FigureSpacing::Parts(const UIFightCom& bar, bool withPortrait) const {
  const auto inPlane = [&](const Node& node, Vector2 size) {
    const Rect own = OwnRect(node, size);
    const Vector2 one(node.ToAncestor(GetNode(), Vector3(own.min, 0)));
    const Vector2 other(node.ToAncestor(GetNode(), Vector3(own.max, 0)));
    return Rect{glm::min(one, other), glm::max(one, other)};
  };
  std::vector<Rect> parts;
  if (withPortrait) parts.push_back(inPlane(bar.selectImg->GetNode(), bar.selectImg->GetNode().Size()));
  for (const Image* fill : {bar.imgXueTiao.Get(), bar.lingLiImg.Get()}) {
    const Node& gauge = *fill->GetNode().Parent();
    parts.push_back(inPlane(gauge, gauge.Size()));
  }
  if (!bar.nameTx->text.empty()) parts.push_back(inPlane(bar.nameTx->GetNode(), TextSize(*bar.nameTx)));
  if (bar.objJingJie->IsActiveSelf()) parts.push_back(inPlane(*bar.objJingJie, RealmSize(bar)));
  return parts;
}

Rect FigureSpacing::Outline(const UIFightCom& bar) const {
  const std::vector<Rect> parts = Parts(bar, true);
  Rect outline = parts.front();
  for (const Rect& part : parts) outline = Union(outline, part);
  return outline;
}

// A skill's name starts above its caster's figure, so a text that lies in no figure belongs to the nearest one below.
std::vector<Rect> FigureSpacing::LabelsAround(Vector3 own) const {
  const Vector2 point(GetNode().ToLocal(own));
  const std::vector<UIFightCom*> bars = ShownBars();
  const UIFightCom* owner = nullptr;
  float below = std::numeric_limits<float>::infinity();
  for (const UIFightCom* bar : bars) {
    const Rect outline = Outline(*bar);
    if (outline.Contains(point)) {
      owner = bar;
      break;
    }
    const bool spans = outline.min.x <= point.x && point.x <= outline.max.x && outline.max.y <= point.y;
    if (spans && point.y - outline.max.y < below) {
      below = point.y - outline.max.y;
      owner = bar;
    }
  }
  std::vector<Rect> labels;
  for (const UIFightCom* bar : bars) {
    if (bar == owner) continue;
    for (const Rect& part : Parts(*bar, false)) {
      labels.push_back(
          {Vector2(GetNode().ToWorld(Vector3(part.min, 0))), Vector2(GetNode().ToWorld(Vector3(part.max, 0)))});
    }
  }
  return labels;
}

// The bars follow their fighters first, whichever of them is updated first. Outlines are measured once a frame, and
// move with their figures.
void FigureSpacing::Update() {
  for (const Node* child : GetNode().Children()) {
    if (auto* bar = child->IsActiveSelf() ? child->FindComponent<UIFightCom>() : nullptr) bar->Follow();
  }
  std::vector<Spaced> figures;
  for (const UIFightCom* bar : ShownBars()) {
    bar->scalRectTs->anchoredPosition *= 1 - ReturnPace;
    figures.push_back({bar, Outline(*bar)});
  }
  const std::optional<Rect> room = FieldRect();
  for (int pass = 0; pass < Passes; ++pass) {
    for (size_t i = 0; i < figures.size(); ++i) {
      for (size_t j = i + 1; j < figures.size(); ++j) PushApart(figures[i], figures[j]);
    }
    if (!room) continue;
    for (Spaced& figure : figures) {
      Shift(figure, glm::max(room->min - figure.outline.min, Vector2(0)) +
                        glm::min(room->max - figure.outline.max, Vector2(0)));
    }
  }
}

std::optional<Rect> FigureSpacing::FieldRect() const {
  if (!field) return std::nullopt;
  const Rect own = field->LocalRect();
  return Rect{Vector2(GetNode().ToLocal(field->ToWorld(Vector3(own.min, 0)))),
              Vector2(GetNode().ToLocal(field->ToWorld(Vector3(own.max, 0))))};
}

void FigureSpacing::Shift(Spaced& figure, Vector2 step) {
  // The figure moves within its bar, which may be scaled.
  figure.bar->scalRectTs->anchoredPosition += Vector3(step / Vector2(figure.bar->GetNode().localScale), 0);
  figure.outline = {figure.outline.min + step, figure.outline.max + step};
}

// Each figure takes half of the shorter way out of the overlap, so that one push parts them.
void FigureSpacing::PushApart(Spaced& one, Spaced& other) const {
  const Rect a = Grown(one.outline, gap / 2);
  const Rect b = Grown(other.outline, gap / 2);
  const Vector2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  if (overlap.x <= 0 || overlap.y <= 0) return;
  const int axis = overlap.x < overlap.y ? 0 : 1;
  const float side = a.Centre()[axis] < b.Centre()[axis] ? -1.0f : 1.0f;
  Vector2 step(0);
  step[axis] = side * overlap[axis] / 2;
  Shift(one, step);
  Shift(other, -step);
}

}  // namespace qiluan
