/*
 * Shows one party slot as a partner or as an empty place, and opens the partner picker on a tap.
 * `Init` sets everything and can be called again for a new partner. `OnDisable` runs `Dispose`, so
 * a slot that was hidden needs another `Init` before it reacts to taps.
 */
#include "game/characters/expeditions/QLXianLvSelectItem.h"

#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/expeditions/QLXianLvManager.h"

namespace qiluan {
namespace {

constexpr Color EmptyTint = Color::FromBytes(0x4D, 0x43, 0x60);

}  // namespace

void QLXianLvSelectItem::Init(int seleLv, int idM, std::string pathImg, int pingZhiLv, int count, int indexM) {
  // Drops the previous partner's pictures and the click listener; an empty slot returns early
  // below and relies on the pictures being gone.
  Dispose();
  btn = GetNode().GetComponent<Button>();
  if (btn) btn->onClick.Add(this, &QLXianLvSelectItem::OnClick);
  index = indexM;
  id = idM;
  SetPanel(seleLv);
  if (seleLv != Filled) {
    if (pingZhiImg) pingZhiImg->color = EmptyTint;
    return;
  }
  manSp.Show(manImg, std::move(pathImg));
  if (pingZhiImg) pingZhiImg->color = ColorTools::GerColor(pingZhiLv);
  kuangSp.Show(kuangImg, ColorTools::GetXiangKuangImgPathForPingZhi(pingZhiLv));
  if (countTx) countTx->text = "x" + std::to_string(count);
}

void QLXianLvSelectItem::SetPanel(int seleLv) {
  const bool isFilled = seleLv == Filled;
  for (const auto& shown : showObjs) {
    if (shown) shown->SetActive(isFilled);
  }
  for (const auto& empty : emptyObjs) {
    if (empty) empty->SetActive(!isFilled);
  }
}

void QLXianLvSelectItem::SetSelectObj(bool isSet) {
  if (selectObj) selectObj->SetActive(isSet);
}

void QLXianLvSelectItem::Dispose() {
  manSp.Clear();
  kuangSp.Clear();
  if (btn) btn->onClick.Remove(this);
}

void QLXianLvSelectItem::OnClick() {
  auto& expedition = QLXianLvManager::Instance();
  if (expedition.State == QLXianLvManager::Exploring) return Toast("队伍再探索中,不能选择伙伴...");
  OnSelectNow.Raise(int{id});
  // Must be stored before a partner is picked, because `QLXianLvLieDuiObj::OnMainIdChange` fills
  // the slot with this index.
  expedition.indexSele = index;
  UIManagerTools::Instance().OpenUIHuoBanSelectPanel();
}

}  // namespace qiluan
