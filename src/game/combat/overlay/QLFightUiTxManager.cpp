/*
 * Shows floating texts from a pool and finds each a free line. Show places the text's root, sets
 * the label and starts the motion of its kind; only then does the panel shift the label within
 * that root, away from other texts and the bars' labels. OnUiDispose ends the cycle by returning
 * the root to the pool.
 */
#include "game/combat/overlay/QLFightUiTxManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "base/Type.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Box.h"

namespace qiluan {
namespace {

// In the order of the kinds, which count from 1: SkillName is 3, so it plays index 2, "idle3".
constexpr std::array StatesByKind{"idle", "idle2", "idle3", "idle4", "idle5"};

/// The lines that a label tries, up from its own.
constexpr std::array LinesToTry{0.0f,  -0.5f, 0.5f,  -1.0f, 1.0f,  -1.5f, 1.5f,
                                -2.0f, 2.0f,  -2.5f, -3.0f, -3.5f, -4.0f, -4.5f};
constexpr float LineHeightInEms = 1.05f;

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only touch do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void QLFightUiTxManager::ShowUiTx(std::string msg, Vector3 pos, int type, float scal) {
  Show(std::move(msg), nullptr, CamerTools::GetWorldToScreenPos(pos), type, scal);
}

void QLFightUiTxManager::ShowUiTxUIPos(std::string msg, Vector3 pos, int type, float scal) {
  Show(std::move(msg), uiPosTf, pos, type, scal);
}

void QLFightUiTxManager::Show(std::string msg, Handle<Node> parent, Vector3 pos, int type, float scal) {
  const Handle<Node> obj = GetUITxObj();
  if (!obj) return;
  // A pooled text may still hang under the parent of its last use, so the parent is set each time,
  // before the local position that depends on it.
  obj->SetParent(parent ? parent : uiTxTf);
  obj->localScale = Vector3(scal);
  obj->SetLocalPosition(pos);
  const auto panel = obj->GetComponentInChildren<QLFightUiTxPanel>();
  const auto animator = obj->GetComponentInChildren<Animator>();
  if (!panel || !animator || type < floating::Value || type > floating::Attack) return;
  panel->ShowTx(std::move(msg));
  animator->Play(StatesByKind[type - floating::Value]);
  // A text at a UI position belongs to no fighter.
  panel->AvoidOthers(figures && !parent ? figures->LabelsAround(obj->Position()) : std::vector<Rect>());
}

Handle<Node> QLFightUiTxManager::GetUITxObj() {
  DefaultToWindowRoot();
  return uiPools.Take(uiTxTf);
}

void QLFightUiTxManager::SetUiTf(Handle<Node> tf) {
  // The pool is emptied under the old parent before the new one is stored. If `tf` is none, the
  // next text falls back to the window root.
  Dispose();
  uiTxTf = std::move(tf);
}

void QLFightUiTxManager::Dispose() {
  uiPools.Clear();
  DefaultToWindowRoot();
}

void QLFightUiTxManager::DefaultToWindowRoot() {
  if (const auto& root = GameStartManager::Instance(); root && !uiTxTf) uiTxTf = root->uiWindRoot;
}

void QLFightUiTxPanel::Annotate(Type& type) { type.AddAction("OnUiDispose", &QLFightUiTxPanel::OnUiDispose); }

void QLFightUiTxPanel::ShowTx(std::string msg) { uiTx->text = std::move(msg); }

// All kinds rise at one speed, so texts that start apart stay apart; the labels of the bars stand still, so a text
// must keep clear of them all the way up.
void QLFightUiTxPanel::AvoidOthers(const std::vector<Rect>& labels) {
  std::vector<Rect> taken;
  // The panel sits on a child of the text's root, so two steps up is the node that holds all the
  // roots, and its children are the texts to compare with.
  for (const Node* sibling : GetNode().Parent()->Parent()->Children()) {
    if (!sibling->IsActiveSelf() || sibling->ChildCount() == 0) continue;
    const auto* other = sibling->Children().front()->FindComponent<QLFightUiTxPanel>();
    if (other && other != this && !other->uiTx->text.empty()) taken.push_back(other->LabelBounds());
  }
  const auto isClear = [](const Rect& bounds, const std::vector<Rect>& others) {
    return std::ranges::none_of(others, [&](const Rect& other) { return Overlap(bounds, other); });
  };
  // A reference, so each try really moves the label and the bounds below are measured at that
  // line.
  float& height = uiTx->GetNode().anchoredPosition.y;
  std::optional<float> apartFromTexts;
  for (const float line : LinesToTry) {
    // At font size 20, the line -0.5 lies at -0.5 * 1.05 * 20 = -10.5.
    height = line * LineHeightInEms * uiTx->fontSize;
    if (!isClear(LabelBounds(), taken)) continue;
    if (isClear(PathBounds(), labels)) return;
    // The lines are tried from near to far, so the first one kept here is the nearest that is
    // clear of texts.
    if (!apartFromTexts) apartFromTexts = height;
  }
  // With every line taken, the label goes back to its own.
  height = apartFromTexts.value_or(0);
}

Rect QLFightUiTxPanel::LabelBounds() const {
  Text& text = *uiTx;
  const Box box(text.GetNode());
  const Vector2 size(text.Measure(box, 0), text.Measure(box, 1));
  const Node& label = text.GetNode();
  // The pivot is the origin: at pivot 0.5, a text 40 wide runs from -20 to 20.
  const Vector3 low = label.ToWorld(Vector3(-label.pivot * size, 0));
  const Vector3 high = label.ToWorld(Vector3((1.0f - label.pivot) * size, 0));
  return {glm::min(Vector2(low), Vector2(high)), glm::max(Vector2(low), Vector2(high))};
}

Rect QLFightUiTxPanel::PathBounds() const {
  Rect bounds = LabelBounds();
  // Subtracting the transformed origin leaves only the scaled rise, without the node's position:
  // 55 becomes 110 at a world scale of 2.
  bounds.max.y += (GetNode().Parent()->ToWorld(Vector3(0, rise, 0)) - GetNode().Parent()->ToWorld(Vector3(0))).y;
  return bounds;
}

void QLFightUiTxPanel::OnUiDispose() {
  // An empty text is ignored by AvoidOthers, so a text given back no longer takes up a line.
  ShowTx("");
  QLFightUiTxManager::Instance().RecycleObj(GetNode().Parent());
}

}  // namespace qiluan
