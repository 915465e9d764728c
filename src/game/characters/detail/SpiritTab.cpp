/*
 * Shows the spirit of the character selected in the partner manager, and passes clicks on to the
 * spirit manager, the mall or the server. `SetPanelNow` redraws the page from scratch, on `Init`
 * and whenever the spirit data changes. It also leaves the shown spirit's id in `CurShowIdIndex`,
 * which the detach request and the pick of a free spirit read back. `Dispose` undoes the listeners
 * that `Init` added.
 */
#include "game/characters/detail/SpiritTab.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/spirits/QLYuanShengManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

QLYuanShengManager& Spirits() { return QLYuanShengManager::Instance(); }
int ShownId() { return QLHuoBanSelectManager::Instance().CurMainHuoBanId; }

}  // namespace

void QLHuoBanXQItemF::Init() {
  QLShangChengManager::Instance().OnOneItemClick.Add(this, &QLHuoBanXQItemF::OnOneItemClick);
  Spirits().OnAllDataChange.Add(this, &QLHuoBanXQItemF::OnAllDataChange);
  itemShow->OnSelectNow.Add(this, &QLHuoBanXQItemF::OnSelectNow);
  btnQingKong->onClick.Add(this, &QLHuoBanXQItemF::OnbtnQingKongClick);
  SetPanelNow();
}

void QLHuoBanXQItemF::SetPanelNow() {
  const int id = ShownId();
  const QLHuoBanData* row = QLHuoBanDataManager::Instance().FindRow(id);
  if (!row) return;
  // Quality 3 ends here with panel 0; quality 4 goes on to the spirit's panel.
  if (row->PingZhiLv < LeastQuality) return SetPanel(0);
  SetPanel(1);
  const auto spirit = Spirits().GetYuanShengByData(id);
  if (!spirit) {
    txNum1->text.clear();
    txNum2->text.clear();
    // The id -1 marks the empty cell: `OnSelectNow` gets it back on a click and then offers the
    // free spirits instead of viewing one.
    itemShow->Init(1, -1, QLYuanShengManager::SpiritImage, 1, 1);
    objQingKong->SetActive(false);
    return;
  }
  itemShow->Init(0, spirit->YuanShengId, QLYuanShengManager::SpiritImage, spirit->PingZhiLv, 1);
  const auto values = SplitExactly<4>(spirit->SiWeiShuXing, ',');  // logs a text that doesn't fit
  if (!values) return;
  // The order in the text is fixed: "10,20,30,40" puts 10 and 20 into `txNum1` as the attacks, 30
  // and 40 into `txNum2` as the defences.
  const auto [physical, magic, physicalDefence, magicDefence] = ParseInts(*values);
  txNum1->text = fmt::format("物理攻击: {}\n\n法术攻击: {}", physical, magic);
  txNum2->text = fmt::format("物理防御: {}\n\n法术防御: {}", physicalDefence, magicDefence);
  Spirits().curSelectData = spirit;
  // Set before the detach button appears, since its click sends this id.
  Spirits().CurShowIdIndex = spirit->YuanShengId;
  objQingKong->SetActive(true);
}

void QLHuoBanXQItemF::SetPanel(int index) {
  for (size_t i = 0; i < objMap.size(); ++i) objMap[i]->SetActive(static_cast<int>(i) == index);
}

void QLHuoBanXQItemF::OnbtnQingKongClick() {
  SendUserFields(op::Mall, mall::DetachSpirit, ShownId(), Spirits().CurShowIdIndex);
}

void QLHuoBanXQItemF::OnSelectNow(int id) {
  if (id == -1) {
    if (Spirits().GetYongYouYuanShengKongXianData().empty()) return Toast("当前缺少元神...");
    return UIManagerTools::Instance().OpenUIQLYuanShengSelectPanel();
  }
  Spirits().CurShowIdIndex = id;
  // Looked up by the character shown, not by the clicked `id`.
  const auto spirit = Spirits().GetYuanShengByData(ShownId());
  if (!spirit) return;
  Spirits().curSelectData = spirit;
  Spirits().ShowOwned(*spirit);
}

void QLHuoBanXQItemF::OnSelectYuanShengAct() {
  const auto free = Spirits().GetYongYouYuanShengKongXianData();
  const auto picked = std::ranges::find(free, Spirits().CurShowIdIndex, &QLYuanShengData::YuanShengId);
  if (picked == free.end()) return;
  // `picked` points into the local list `free`, which ends with this call, so the manager gets a
  // record of its own.
  Spirits().curSelectData = MakeRef<QLYuanShengData>(*picked);
  Spirits().ShowOwned(*picked);
}

void QLHuoBanXQItemF::OnOneItemClick() { UIManagerTools::Instance().OpenUIQLShangChengItemPanel(); }

void QLHuoBanXQItemF::Dispose() {
  itemShow->Dispose();
  QLShangChengManager::Instance().OnOneItemClick.Remove(this);
  Spirits().OnAllDataChange.Remove(this);
  itemShow->OnSelectNow.Remove(this);
  if (btnQingKong) btnQingKong->onClick.Remove(this);
}

}  // namespace qiluan
