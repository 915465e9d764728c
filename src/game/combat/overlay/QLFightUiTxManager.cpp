#include "game/combat/overlay/QLFightUiTxManager.h"

#include <array>

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "base/Type.h"
#include "engine/animation/Animator.h"

namespace qiluan {
namespace {

constexpr std::array StatesByKind{"idle", "idle2", "idle3", "idle4", "idle5"};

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

void QLFightUiTxPanel::OnUiDispose() {
  ShowTx("");
  QLFightUiTxManager::Instance().RecycleObj(GetNode().Parent());
}

}  // namespace qiluan
