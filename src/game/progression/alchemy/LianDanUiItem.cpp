/*
 * Drives one furnace slot of the alchemy window. The look it is given decides which of three nodes
 * is visible, and a click passes its pill and index to the selection manager before the selection
 * window opens.
 */
#include "game/progression/alchemy/LianDanUiItem.h"

#include "FrameWork/ui/UIManagerTools.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "game/progression/alchemy/QLLianDanUIManager.h"

namespace qiluan {

void LianDanUiItem::Start() {
  btnClick = GetNode().GetComponent<Button>();
  btnClick->onClick.Add(this, &LianDanUiItem::OnClick);
}

void LianDanUiItem::ShouImg(std::string path, int mDanYaoId, int lvs) {
  lvsMap = lvs;
  ShowLook(lvs);
  // The locked look leaves `danYaoId` as it was.
  if (lvs == EmptyLook && mDanYaoId == 0) danYaoId = 0;
  if (lvs != PillLook) return;
  danYaoId = mDanYaoId;
  manSp.Show(manImg, std::move(path));
}

void LianDanUiItem::ShowLook(int lvs) {
  if (!addObj || !sockObj || !manObj || lvs < EmptyLook || lvs > PillLook) return;
  addObj->SetActive(lvs == EmptyLook);
  sockObj->SetActive(lvs == LockedLook);
  manObj->SetActive(lvs == PillLook);
}

void LianDanUiItem::OnClick() {
  // With three slots in the furnace, indexes 0 to 2 open the selection and 3 does nothing.
  if (!HasIndex(QLLianDanManager::Instance().danLuPropMap, setIndex)) return;
  auto& selection = QLLianDanUIManager::Instance();
  selection.currentSelectId = danYaoId;
  selection.currentSelectIndex = setIndex;
  UIManagerTools::Instance().OpenUIQLDanYaoSelectPanel();
}

}  // namespace qiluan
