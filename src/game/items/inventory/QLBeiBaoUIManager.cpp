/*
 * Shows one backpack tab as pooled cells, tracks the selected entry, and drives the detail views,
 * including the opening of partner chests. `LoadMap` takes entries from `QLBeiBaoManager`, sorts
 * them and fills the cells; a cell's click goes to `SetActiveSelect`, which stores `nowSelectData`
 * and raises `OnObjSelect`. The chest detail reads that same selection when its button is pressed.
 * `Init` must supply the parent nodes before a tab is loaded.
 */
#include "game/items/inventory/QLBeiBaoUIManager.h"

#include <algorithm>

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/Attributes.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengManager.h"

namespace qiluan {
namespace {

QLBeiBaoUIManager& List() { return QLBeiBaoUIManager::Instance(); }

}  // namespace

void QLBeiBaoUIManager::Init(Handle<Node> softTFM, Handle<Node> hideTFM) {
  softTF = std::move(softTFM);
  recycleTF = std::move(hideTFM);
}

void QLBeiBaoUIManager::LoadMap(int index) {
  ClearAllCatch();
  QLBeiBaoManager::Entries entries = QLBeiBaoManager::Instance().GetTab(index);
  if (entries.empty()) return;
  // Stable, so equal qualities keep the order in which they were built: qualities 2, 5, 2 become
  // 5, 2, 2 with the first 2 still ahead.
  std::ranges::stable_sort(entries, std::greater(), &QLBeiBaoData::pingZhiLv);
  for (Ref<QLBeiBaoData>& entry : entries) {
    if (const auto cell = AddCell<QLBeiBaoItem>(softTF)) cell->Init(std::move(entry));
  }
  // Goes through the click handler, so the first cell is marked, stored and announced exactly as
  // if the player had chosen it.
  if (const auto first = ShownCells<QLBeiBaoItem>(); !first.empty()) first.front()->OnSelectClick();
}

void QLBeiBaoUIManager::SetActiveSelect(Ref<QLBeiBaoData> data) {
  if (!data) return;
  nowSelectData = data;
  for (const auto& cell : ShownCells<QLBeiBaoItem>())
    cell->SetSelectObj(cell->baoData && cell->baoData->id == data->id);
  // Comes last, so that listeners read the new `nowSelectData`.
  OnObjSelect.Raise();
}

void QLBeiBaoUIManager::ClrearAllPool() {
  // The pool is emptied before the release, so it never lists a node that has been given back.
  for (const Handle<Node>& obj : std::exchange(poolMap, {})) ObjectManager::Instance().ReleaseObject(obj);
}

void QLBeiBaoUIManager::Dispose() {
  ReleaseAll();
  nowSelectData = nullptr;
}

void BeiBaoFace::Show(const QLBeiBaoData& data, Handle<Image> imgMan, Handle<Image> imgPZ, Handle<Image> imgBK) {
  Clear();
  spMan.Show(std::move(imgMan), data.pathImg);
  if (imgPZ) imgPZ->color = ColorTools::GerColor(data.pingZhiLv);
  spBK.Show(std::move(imgBK), ColorTools::GetXiangKuangImgPathForPingZhi(data.pingZhiLv));
}

void BeiBaoFace::Clear() {
  spMan.Clear();
  spBK.Clear();
}

void QLBeiBaoItem::Init(Ref<QLBeiBaoData> data) {
  // A pooled cell may still carry its previous entry, so its listener, sprites and mark are
  // removed first. `data` is held by value and survives the reset of `baoData`.
  Dispose();
  baoData = std::move(data);
  if (!baoData) return;
  btnSelect = GetNode().GetComponent<Button>();
  if (btnSelect) btnSelect->onClick.Add(this, &QLBeiBaoItem::OnSelectClick);
  face.Show(*baoData, imgMan, imgPZ, imgBK);
  if (txCount) txCount->text = baoData->count;
  if (txName) {
    txName->text = baoData->name;
    txName->color = ColorTools::GerColor(baoData->pingZhiLv);
  }
}

void QLBeiBaoItem::OnSelectClick() { List().SetActiveSelect(baoData); }

void QLBeiBaoItem::SetSelectObj(bool flag) {
  if (objSelect) objSelect->SetActive(flag);
}

void QLBeiBaoItem::Dispose() {
  if (btnSelect) btnSelect->onClick.Remove(this);
  face.Clear();
  baoData = nullptr;
  SetSelectObj(false);
}

void BeiBaoXiangQingItemA::Init(Ref<QLBeiBaoData> data) {
  // A virtual call: for a chest detail it also removes the button and partner listeners.
  Dispose();
  if (!data) return;
  face.Show(*data, imgMan, imgPZ, imgBK);
  txName->text = data->name;
  txCount->text = "拥有数量: " + ColorTools::GetColorMsg(data->count, ColorType::HuangSe);
  txDis->text = ColorTools::ExpandTags(data->dis);
}

void BeiBaoXiangQingItemB::Init(Ref<QLBeiBaoData> data) {
  BeiBaoXiangQingItemA::Init(std::move(data));
  // The listeners are added after the base `Init`, whose `Dispose` would remove them again. That
  // same `Dispose` keeps a repeated `Init` from adding them twice.
  btnOpen->onClick.Add(this, &BeiBaoXiangQingItemB::OnOpenClick);
  QLHuoBanSelectManager::Instance().OnMainIdChange.Add(this, &BeiBaoXiangQingItemB::OnMainIdChange);
}

void BeiBaoXiangQingItemB::Dispose() {
  BeiBaoXiangQingItemA::Dispose();
  if (btnOpen) btnOpen->onClick.Remove(this);
  QLHuoBanSelectManager::Instance().OnMainIdChange.Remove(this);
}

void BeiBaoXiangQingItemB::OnOpenClick() {
  AudioManager::Instance().PlayBtn(sound::Click);
  const Ref<QLBeiBaoData>& chest = List().nowSelectData;
  if (!chest) return;
  // This chest is not exchanged yet: the picker opens, and the pick arrives in `OnMainIdChange`.
  // The random chest needs no pick and is exchanged at once.
  if (chest->id == mall::ChosenChest) {
    UIManagerTools::Instance().OpenUIHuoBanSelectPanel();
  } else if (chest->id == mall::RandomChest) {
    QLShangChengManager::Instance().DuiHuanSuiJiHuoBanBaoXiang();
  }
}

void BeiBaoXiangQingItemB::OnMainIdChange(int id) {
  if (id == PlayerId) return Toast("无法选择我们拥有的伙伴......");
  const QLHuoBanData* partner = QLHuoBanDataManager::Instance().FindRow(id);
  // The row must be found before its quality can be read.
  if (!partner) return Toast("选择数据异常,请重新选择......");
  if (partner->PingZhiLv != ImmortalQuality) return Toast("只能选择仙品的伙伴......");
  // A partner not yet owned is exchanged on the first pick. For an owned one, `seldctMap` goes
  // from 0 to `Warned` with a message, and the next pick that gets this far is exchanged and sets
  // it back to 0.
  if (!QLHuoBanManager::Instance().IsYongYouThisHuoBan(id) || seldctMap == Warned) {
    QLShangChengManager::Instance().DuiHuanZhiDingHuoBanBaoXiang(id);
    seldctMap = 0;
    return;
  }
  seldctMap = Warned;
  Toast("当前伙伴已经拥有,如果再次选择将会兑换成别的道具......");
}

}  // namespace qiluan
