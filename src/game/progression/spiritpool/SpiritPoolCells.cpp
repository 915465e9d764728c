/*
 * Fills and empties the pooled cells of the pool's windows. A portrait listens for breakthroughs
 * from `Init` to `Dispose`, takes its mark down by itself, and on a click passes its character on
 * to the breakthrough window.
 */
#include "game/progression/spiritpool/SpiritPoolCells.h"

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/progression/spiritpool/QLLingChiManager.h"

namespace qiluan {

void QLLCXiuLianItem::Init(int partnerId, std::string name, int place, Vector3 scale) {
  id = partnerId;
  count = place;
  nameTx->text = std::move(name);
  scaleTf->localScale = scale;
}

void QLLCXiuLianItem::Dispose() {
  // No character has this id, so a returned figure matches no gain text.
  id = -1;
  nameTx->text.clear();
}

void UILingChiTouXiangItem::Init(std::string spMPath, int lv, Handle<Node> overlay, Ref<QLHuoBanData> data) {
  const Handle<Sprite> picture = SpriteManager::Instance().GetSprite(spMPath);
  // Clears what an earlier use left behind, so `Shows` matches nobody.
  if (!picture) return Dispose();
  ItemCell::Init(picture, std::move(spMPath), lv, overlay);
  huoBanData = data;
  auto& pool = QLLingChiManager::Instance();
  pool.OnHuoBanUp.Add(this, &UILingChiTouXiangItem::OnHuoBanUp);
  SetTouXiangUp(pool.IsXiuWeiUp(data->Id));
}

void UILingChiTouXiangItem::Dispose() {
  ItemCell::Dispose();
  // The event outlives the cell's use, so a cell still registered would go on being called after
  // its return.
  QLLingChiManager::Instance().OnHuoBanUp.Remove(this);
  huoBanData = nullptr;
  SetTouXiangUp(false);
}

void UILingChiTouXiangItem::SetTouXiangUp(bool isSet) {
  if (objManJiUp) objManJiUp->SetActive(isSet);
}

void UILingChiTouXiangItem::OnSelectClick() {
  // An emptied cell can still be clicked, but has no character to open.
  if (!huoBanData) return;
  AudioManager::Instance().PlayBtn(sound::Click);
  QLLingChiUiManager::Instance().OnTouXiangSelectClick(huoBanData->Id);
  // The character is set before the panel opens, as the call that opens it carries no id.
  QLHuoBanSelectManager::Instance().SetMainId(huoBanData->Id);
  UIManagerTools::Instance().OpenUIQLHuoBanShengJiPanel();
}

void UILingChiTouXiangItem::OnHuoBanUp(int id) {
  if (Shows(id)) SetTouXiangUp(false);
}

}  // namespace qiluan
