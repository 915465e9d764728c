/*
 * Fills the list of owned pieces and handles dragging a card onto a slot. Load joins the owned ids
 * with the equipment table and hands the rows to the list, whose cards show them. A slot records
 * itself in QLZhuangBeiManager while the pointer is over it, and a card reads that record when its
 * drag ends. The drop only sends a request; the slot changes its picture when ShowImg is called.
 */
#include "game/items/equipment/QLZhuangBeiUiManager.h"

#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

constexpr Color EmptySlotColor = Color::FromBytes(62, 49, 66);

QLZhuangBeiManager& Equipment() { return QLZhuangBeiManager::Instance(); }

}  // namespace

QLZhuangBeiUiManager::QLZhuangBeiUiManager()
    : CellList("Assets/GameCS/QiluanXianlv/Res/qlfight/UiZhuangBeiItem.prefab", maxPoolCount) {}

void QLZhuangBeiUiManager::LoadAllZBItem(Handle<Node> tf) { Load(std::move(tf), std::nullopt); }

void QLZhuangBeiUiManager::LoadOneZBItem(Handle<Node> tf, int lv) { Load(std::move(tf), lv); }

void QLZhuangBeiUiManager::Load(Handle<Node> tf, std::optional<int> kind) {
  Records pieces;
  for (const auto& [id, count] : Equipment().allYongYouMap) {
    auto piece = QLZhuangBeiDataManager::Instance().GetData(id);
    // Ids that the table lacks are left out. With no kind given, every other owned piece passes.
    if (piece && (!kind || piece->ZhuangBeiType == *kind)) pieces.push_back(std::move(piece));
  }
  Fill(std::move(tf), std::move(pieces));
}

void QLZhuangBeiUiManager::SetActiveSelect(int idZB) {
  const auto cards = ShownCells<UiZhuangBeiItem>();
  // curIdSelect moves only to a piece that has a card on show; for any other id it keeps the
  // former selection.
  if (std::ranges::any_of(cards, [&](const auto& card) { return card->zbId == idZB; })) curIdSelect = idZB;
  CellList::SetActiveSelect(idZB);
}

void UiZhuangBeiItem::Init(int idZB, int countM, std::string spMPath, int lv, Handle<Node> overlay) {
  ItemCell::Init(SpriteManager::Instance().GetSprite(spMPath), spMPath, lv, overlay);
  zbId = idZB;
  count = countM;
  nuTx->text = fmt::format("x{}", countM);
  zhuangBeiData = QLZhuangBeiDataManager::Instance().GetData(idZB);
  if (zhuangBeiData) SetName(zhuangBeiData->ZhuangBeiName, lv);
}

void UiZhuangBeiItem::Show(Ref<QLZhuangBeiData> record, Handle<Node> overlay) {
  Init(record->ZhuangBeiId, Equipment().GetYongYouZBCount(record->ZhuangBeiId), record->ImgPath, record->PingZhiLv,
       std::move(overlay));
}

void UiZhuangBeiItem::OnSelectClick() { QLZhuangBeiUiManager::Instance().SetActiveSelect(zbId); }

void UiZhuangBeiItem::OnMyDragStart() {
  LiftVisual();
  Equipment().CurDragUiZhuangBeiItem = this;
  // Starting a drag also selects the piece.
  OnSelectClick();
}

// A refused drop keeps the drag record; only a sent request clears it.
void UiZhuangBeiItem::OnMyDragEnd() {
  // Comes before the checks, so that the picture goes back however the drop ends.
  ReturnVisual();
  auto& manager = Equipment();
  // The record holds a plain Component, so the cast finds out whether it is a slot; it gives null
  // when the pointer is over none.
  const auto* slot = dynamic_cast<UIZBMapSelectItem*>(manager.CurPointEnterItem.Get());
  if (!slot) return;
  const auto piece = QLZhuangBeiDataManager::Instance().GetData(zbId);
  // A drop is refused when the piece has no table row, is of another kind than the slot, or is
  // already there: a piece of type 2 does nothing on slot 3.
  if (!piece || piece->ZhuangBeiType != slot->indexSelf || slot->curZBId == zbId) return;
  SendUserFields(op::Equipment, equipment::Wear, manager.mainId, slot->indexSelf, zbId);
  manager.CurDragUiZhuangBeiItem = nullptr;
}

void UIZBMapSelectItem::ShowImg(std::string pathImg, int pingZhiLv, int lv, int zbId) {
  // Clears the former picture whatever the new state is. This leaves curZBId alone, so the lines
  // below set it for the two known states.
  Dispose();
  if (lv == Empty) curZBId = 0;
  if (lv != Worn) return;
  curZBId = zbId;
  ShowPicture(std::move(pathImg), pingZhiLv);
}

void UIZBMapSelectItem::ClearImg() {
  uiBgImg->color = EmptySlotColor;
  imgManObj->SetActive(false);
  addImgObj->SetActive(true);
  spMan.Clear();
}

void UIZBMapSelectItem::Dispose() { ClearImg(); }

void UIZBMapSelectItem::OnPointEnter() { Equipment().CurPointEnterItem = this; }

void UIZBMapSelectItem::OnPointExit() {
  auto& target = Equipment().CurPointEnterItem;
  // Entering the next slot may be reported before leaving this one, so the record is cleared only
  // while it still names this slot. OnDisable comes here too, which keeps a hidden slot from
  // staying the drop target.
  if (target.Get() == this) target = nullptr;
}

void UIZBMapSelectItem::OnClick() {
  // An empty slot has no detail to open.
  if (curZBId == 0) return;
  if (const auto piece = QLZhuangBeiDataManager::Instance().GetData(curZBId)) {
    QLObjXiangQingManager::Instance().OpenDetail(QLObjXiangQingManager::ItemLayout, piece->ZhuangBeiName,
                                                 piece->ImgPath, piece->Dis);
  }
}

void UIZBMapSelectItem::Start() {
  ItemSlot::Start();
  btnClick = GetNode().GetComponent<Button>();
  if (btnClick) btnClick->onClick.Add(this, &UIZBMapSelectItem::OnClick);
}

void UIZBMapSelectItem::OnDestroy() {
  Dispose();
  // Takes back the click listener added in Start, which is absent if the node has no button.
  if (btnClick) btnClick->onClick.Remove(this);
  if (pointMono) {
    pointMono->OnMyPointEnter.Remove(this);
    pointMono->OnMyPointExit.Remove(this);
  }
}

}  // namespace qiluan
