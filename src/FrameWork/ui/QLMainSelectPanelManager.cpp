/*
 * Ties the five tab buttons and the fold button to their handlers and keeps one tab marked as
 * open. A tab click goes through its own small handler to `OnTabClick`, which swaps the windows
 * through `UIManagerTools` and then notes and marks the tab with `SetLvSelect`. `lvSelect` is the
 * state they share: it tells a click which window to close.
 */
#include "FrameWork/ui/QLMainSelectPanelManager.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/ui/Controls.h"

namespace qiluan {
namespace {

struct TabWindow {
  void (UIManagerTools::*open)();
  void (UIManagerTools::*close)();
};

// In tab order, so tab n is at index n - 1: tab 3 uses the third row. `TabButtons` and `tabMarks`
// follow the same order.
constexpr TabWindow TabWindows[] = {
    {&UIManagerTools::OpenQLUserPlayPanel, &UIManagerTools::CloseQLUserPlayPanel},
    {&UIManagerTools::OpenUIQLWanFaPanel, &UIManagerTools::CloseUIQLWanFaPanel},
    {&UIManagerTools::OpenQLMoLingFightPanel, &UIManagerTools::CloseQLMoLingFightPanel},
    {&UIManagerTools::OpenUIQLYuLePanel, &UIManagerTools::CloseUIQLYuLePanel},
    {&UIManagerTools::OpenUIQLFuLiPanel, &UIManagerTools::CloseUIQLFuLiPanel},
};

}  // namespace

void QLMainSelectPanelManager::Init() {
  btnSelect1->onClick.Add(this, &QLMainSelectPanelManager::Onbtn1Click);
  btnSelect2->onClick.Add(this, &QLMainSelectPanelManager::Onbtn2Click);
  btnSelect3->onClick.Add(this, &QLMainSelectPanelManager::Onbtn3Click);
  btnSelect4->onClick.Add(this, &QLMainSelectPanelManager::Onbtn4Click);
  btnSelect5->onClick.Add(this, &QLMainSelectPanelManager::Onbtn5Click);
  btnSuoXiao->onClick.Add(this, &QLMainSelectPanelManager::OnbtnSuoXiaoClick);
  SetLvSelect(lvSelect);
  bar->SetActive(true);
}

void QLMainSelectPanelManager::Dispose() {
  for (const Handle<Button>& button : TabButtons()) button->onClick.Clear();
  btnSuoXiao->onClick.Clear();
}

void QLMainSelectPanelManager::SetLvSelect(int lv) {
  lvSelect = lv;
  // Marks count from 1 like the tabs. With `lv` 3 only the third is active, and a number that fits
  // no tab turns them all off.
  for (int tab = 1; const Handle<Node>& mark : tabMarks) mark->SetActive(tab++ == lv);
}

std::array<Handle<Button>, QLMainSelectPanelManager::TabCount> QLMainSelectPanelManager::TabButtons() const {
  return {btnSelect1, btnSelect2, btnSelect3, btnSelect4, btnSelect5};
}

void QLMainSelectPanelManager::OnTabClick(int tab) {
  // The window that opens may itself call `SetLvSelect`.
  const int previous = lvSelect;
  // A click on the open tab swaps nothing, and the range check keeps `previous - 1` inside the
  // table.
  if (previous != tab && previous >= 1 && previous <= TabCount) {
    UIManagerTools& windows = UIManagerTools::Instance();
    (windows.*TabWindows[tab - 1].open)();
    (windows.*TabWindows[previous - 1].close)();
  }
  // Comes last, so the clicked tab wins over whatever the opened or closed window noted meanwhile.
  SetLvSelect(tab);
}

void QLMainSelectPanelManager::OnbtnSuoXiaoClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  isSetNow = !isSetNow;
  objPanel->SetActive(isSetNow);
}

}  // namespace qiluan
