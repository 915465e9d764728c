#include "game/combat/overlay/FigureSpacing.h"

#include "game/combat/overlay/UIFightCom.h"

namespace qiluan {
namespace {

// Each frame, a figure moves this fraction of the way back to its fighter, and this fraction out of an overlap.
constexpr float ReturnPace = 0.03f;
constexpr float YieldPace = 0.25f;

Vector2 CentreOf(const Node& figure) {
  return figure.Parent()->anchoredPosition + figure.Parent()->localScale * figure.anchoredPosition;
}

}  // namespace

void FigureSpacing::Update() {
  std::vector<Node*> figures;
  for (const Node* child : GetNode().Children()) {
    const UIFightCom* bar = child->IsActiveSelf() ? child->FindComponent<UIFightCom>() : nullptr;
    if (!bar) continue;
    Node& figure = *bar->scalRectTs;
    figure.anchoredPosition *= 1 - ReturnPace;
    for (Node* other : figures) PushApart(figure, *other);
    figures.push_back(&figure);
  }
}

void FigureSpacing::PushApart(Node& figure, Node& other) const {
  const Vector2 apart = (CentreOf(figure) - CentreOf(other)) / room;
  const float distance = glm::length(apart);
  if (distance >= 1) return;
  const Vector2 direction = distance > 0 ? apart / distance : Vector2(1, 0);
  const Vector3 step(direction * room * (1 - distance) * YieldPace, 0);
  figure.anchoredPosition += step;
  other.anchoredPosition -= step;
}

}  // namespace qiluan
