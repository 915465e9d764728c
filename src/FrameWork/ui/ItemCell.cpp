/*
 * Fills, marks and drags the picture of a cell, and shows or clears that of a slot. Init adds
 * listeners and takes sprites, and Dispose undoes both, so a cell can be filled again and again. A
 * drag runs through LiftVisual, MoveVisual and ReturnVisual, which share the last pointer position
 * and the flag that the picture is away from home.
 */
#include "FrameWork/ui/ItemCell.h"

#include "FrameWork/ui/ColorTools.h"
#include "engine/input/Input.h"

namespace qiluan {
namespace {

constexpr Color EmptySlotColor = Color::FromBytes(92, 76, 98);

}  // namespace

void ItemCell::Init(Handle<Sprite> spM, std::string spMPath, int lv, Handle<Node> overlay) {
  // A cell may be filled while it still holds its last content. Without this its listeners would
  // be added twice, and one click would select twice.
  Dispose();
  btnSelect->onClick.Add(this, &ItemCell::OnSelectClick);
  if (dragMono) {
    dragMono->OnMyDragStart.Add(this, &ItemCell::OnMyDragStart);
    dragMono->OnMyDraging.Add(this, &ItemCell::OnMyDraging);
    dragMono->OnMyDragEnd.Add(this, &ItemCell::OnMyDragEnd);
  }
  ui2Tf = overlay;
  spMan.Adopt(manImg, spM, std::move(spMPath));
  if (shouImg) shouImg->color = ColorTools::GerColor(lv);
  spBgImg.Show(bgImg, ColorTools::GetXiangKuangImgPathForPingZhi(lv));
  onSelectObj->SetActive(false);
}

void ItemCell::Dispose() {
  // Drops the click listeners of others too, while the drag events below lose only this cell's.
  btnSelect->onClick.Clear();
  if (dragMono) {
    dragMono->OnMyDragStart.Remove(this);
    dragMono->OnMyDraging.Remove(this);
    dragMono->OnMyDragEnd.Remove(this);
  }
  ReturnVisual();
  spMan.Clear();
  spBgImg.Clear();
}

void ItemCell::SetSelect(bool isSet) {
  onSelectObj->SetActive(isSet);
  onSelectObj->SetAsLastSibling();
}

void ItemCell::SetName(std::string name, int lv) {
  if (!nameTx) return;
  nameTx->text = std::move(name);
  nameTx->color = ColorTools::GerColor(lv);
}

void ItemCell::OnDisable() {
  if (!GetNode().IsDoomed()) return ReturnVisual();
  // The overlay may outlive the cell.
  if (lifted_ && onDragObj) onDragObj->Destroy();
}

void ItemCell::LiftVisual() {
  lifted_ = true;
  imgManPos = Input::Instance().MousePosition();
  // Without an overlay the picture stays under its own parent and is dragged there.
  if (ui2Tf) onDragObj->SetParent(ui2Tf, true);
}

void ItemCell::MoveVisual() {
  const Vector2 pointer = Input::Instance().MousePosition();
  // Moves by the pointer's change since the last step and stores the new position in the same
  // expression: from (100, 50) to (110, 45) the picture shifts by (10, -5).
  onDragObj->anchoredPosition += Vector3(pointer - std::exchange(imgManPos, pointer), 0);
}

void ItemCell::ReturnVisual() {
  // Clearing the flag here makes a repeated call harmless, as the end of a drag, Dispose and
  // OnDisable can each come to this for the same lift.
  if (!std::exchange(lifted_, false) || !onDragObj) return;
  onDragObj->SetParent(imgManParentTF, true);
  onDragObj->anchoredPosition = {};
  onDragObj->SetAsFirstSibling();
}

void ItemSlot::ShowPicture(std::string pathImg, int pingZhiLv) {
  uiBgImg->color = ColorTools::GerColor(pingZhiLv);
  addImgObj->SetActive(false);
  if (spMan.Show(imgMan, std::move(pathImg))) imgManObj->SetActive(true);
}

void ItemSlot::ClearImg() {
  uiBgImg->color = EmptySlotColor;
  imgManObj->SetActive(false);
  addImgObj->SetActive(true);
  // Virtual, so a derived slot also forgets its record here.
  Dispose();
}

void ItemSlot::Start() {
  pointMono = GetNode().GetComponent<UIPointMono>();
  if (!pointMono) return;
  pointMono->OnMyPointEnter.Add(this, &ItemSlot::OnPointEnter);
  pointMono->OnMyPointExit.Add(this, &ItemSlot::OnPointExit);
}

}  // namespace qiluan
