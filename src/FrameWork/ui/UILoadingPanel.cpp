/*
 * Shows the percentage of a scene load on a slider and a label, fed by two events of
 * `GameSceneManager`. The window listens from `OnShow` until it is hidden or closed.
 */
#include "FrameWork/ui/UILoadingPanel.h"

#include "FrameWork/core/GameSceneManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

void UILoadingPanelWindow::OnAwake(const Value& parms) {
  Window::OnAwake(parms);
  panel = MyGameObj->GetComponent<UILoadingPanel>();
  if (!panel) LogError("无法找到UILoadingPanel");
}

void UILoadingPanelWindow::OnShow(const Value& /*parms*/) {
  // Drops the handlers of an earlier show, so they don't pile up when the window is shown again.
  StopListening();
  auto& scenes = GameSceneManager::Instance();
  scenes.OnLoadProBarChange.Add(this, &UILoadingPanelWindow::OnBarValueChange);
  scenes.OnLoadFinishedCallBack.Add(this, &UILoadingPanelWindow::OnLoadingFinish);
  // Resets the bar, which may still show the end of the last load.
  OnBarValueChange(0);
}

void UILoadingPanelWindow::OnHide() {
  Window::OnHide();
  StopListening();
}

void UILoadingPanelWindow::OnClose() {
  Window::OnClose();
  StopListening();
}

void UILoadingPanelWindow::OnBarValueChange(int percent) {
  if (!panel) return;
  // The cast comes before the division, so 45 gives 0.45 and not 0.
  if (panel->mSlider) panel->mSlider->value = static_cast<float>(percent) / 100;
  if (panel->mShowTx) panel->mShowTx->text = fmt::format("{}%", percent);
}

void UILoadingPanelWindow::OnLoadingFinish() { UIManagerTools::Instance().HideLoadingPanel(); }

void UILoadingPanelWindow::StopListening() {
  auto& scenes = GameSceneManager::Instance();
  scenes.OnLoadProBarChange.Remove(this);
  scenes.OnLoadFinishedCallBack.Remove(this);
}

}  // namespace qiluan
