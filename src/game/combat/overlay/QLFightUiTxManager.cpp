#include "game/combat/overlay/QLFightUiTxManager.h"

#include <algorithm>
#include <array>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "base/Type.h"
#include "engine/animation/Animator.h"

namespace qiluan {
namespace {

constexpr std::array StatesByKind{"idle", "idle2", "idle3", "idle4", "idle5"};

/// The lines that a label tries, up from its own.
constexpr std::array LinesToTry{0.0f,  -0.5f, 0.5f,  -1.0f, 1.0f,  -1.5f, 1.5f,
                                -2.0f, 2.0f,  -2.5f, -3.0f, -3.5f, -4.0f, -4.5f};
constexpr float LineHeightInEms = 1.05f;
constexpr float EmsPerByte = 0.45f;

bool Overlap(const Rect& a, const Rect& b) {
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
  obj->SetParent(parent ? parent : uiTxTf);
  obj->localScale = Vector3(scal);
  obj->SetLocalPosition(pos);
  const auto panel = obj->GetComponentInChildren<QLFightUiTxPanel>();
  const auto animator = obj->GetComponentInChildren<Animator>();
  if (!panel || !animator || type < floating::Value || type > floating::Attack) return;
  panel->ShowTx(std::move(msg));
  animator->Play(StatesByKind[type - floating::Value]);
  panel->AvoidOthers();
}

Handle<Node> QLFightUiTxManager::GetUITxObj() {
  DefaultToWindowRoot();
  return uiPools.Take(uiTxTf);
}

void QLFightUiTxManager::SetUiTf(Handle<Node> tf) {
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

void QLFightUiTxPanel::ShowTx(std::string msg) {
  uiTx->text = std::move(msg);
  plainBytes_ = static_cast<int>(uiTx->PlainText().size());
}

// All kinds rise at one speed, so texts that start apart stay apart.
void QLFightUiTxPanel::AvoidOthers() {
  std::vector<Rect> taken;
  for (const Node* sibling : GetNode().Parent()->Parent()->Children()) {
    if (!sibling->IsActiveSelf() || sibling->ChildCount() == 0) continue;
    const auto* other = sibling->Children().front()->FindComponent<QLFightUiTxPanel>();
    if (other && other != this) taken.push_back(other->LabelBounds());
  }
  float& height = uiTx->GetNode().anchoredPosition.y;
  for (const float line : LinesToTry) {
    height = line * LineHeightInEms * uiTx->fontSize;
    const Rect bounds = LabelBounds();
    if (std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(bounds, other); })) return;
  }
  height = 0;
}

Rect QLFightUiTxPanel::LabelBounds() const {
  const Node& label = uiTx->GetNode();
  const Vector2 size = Vector2(EmsPerByte * plainBytes_, 1) * uiTx->fontSize;
  const Vector2 corner = Vector2(label.anchoredPosition) - label.pivot * size;
  return {GetNode().ToWorld(Vector3(corner, 0)), GetNode().ToWorld(Vector3(corner + size, 0))};
}

void QLFightUiTxPanel::OnUiDispose() {
  ShowTx("");
  QLFightUiTxManager::Instance().RecycleObj(GetNode().Parent());
}

}  // namespace qiluan
