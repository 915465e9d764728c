#pragma once

#include <string>

#include "FrameWork/ui/DragWidgets.h"
#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// A cell that a `CellPool` clears before it parks or releases it.
class PooledCell : public Component {
 public:
  /// Removes every listener and gives every sprite back.
  virtual void Dispose() = 0;

  DESCRIBE(PooledCell, (Component))
};

/// A picture in a quality's frame, which can be marked, clicked and dragged. The widget `<item-cell>` binds it. By
/// itself it only shows; a derived class says what a click and a drag do.
class ItemCell : public PooledCell {
 public:
  /// Clears the cell and fills it. It takes over `spM`, which the caller got from the `SpriteManager` for `spMPath`.
  void Init(Handle<Sprite> spM, std::string spMPath, int lv, Handle<Node> overlay);
  void Dispose() override;
  void SetSelect(bool isSet);
  /// In the quality's colour.
  void SetName(std::string name, int lv);

  virtual void OnSelectClick() {}
  virtual void OnMyDragStart() {}
  virtual void OnMyDraging() {}
  virtual void OnMyDragEnd() {}

  Handle<Image> manImg;
  Handle<Image> shouImg;  ///< Takes the quality's colour; may be none.
  Handle<Node> onSelectObj;
  Handle<UIDragMono> dragMono;
  Handle<Node> onDragObj;  ///< What follows the pointer.
  Handle<Button> btnSelect;
  Handle<Node> imgManParentTF;  ///< The home of `onDragObj`.
  Handle<Image> bgImg;          ///< The frame.
  Handle<Text> nameTx;
  HeldSprite spBgImg;
  const std::string& spBgImgPath = spBgImg.Path();  ///< Where the sprite came from, and goes back to.
  HeldSprite spMan;
  Vector2 imgManPos;   ///< The pointer's, at the last step of the drag.
  Handle<Node> ui2Tf;  ///< Above the lists.
  const std::string& spPath = spMan.Path();
  DESCRIBE(ItemCell, (PooledCell), manImg, shouImg, onSelectObj, dragMono, onDragObj, btnSelect, imgManParentTF, bgImg,
           nameTx)

 protected:
  void LiftVisual();
  void MoveVisual();
  void ReturnVisual();

 private:
  void OnDisable() override;

  bool lifted_ = false;
};

/// A place to drop a cell on: a picture on its quality's colour, or a plus sign. The widget `<item-slot>` binds it.
class ItemSlot : public Component {
 public:
  void ShowPicture(std::string pathImg, int pingZhiLv);
  void ClearImg();
  virtual void Dispose() { spMan.Clear(); }

  virtual void OnPointEnter() {}
  virtual void OnPointExit() {}

  Handle<Image> uiBgImg;
  Handle<Image> imgMan;
  Handle<Node> imgManObj;
  Handle<Node> addImgObj;
  Handle<UIPointMono> pointMono;
  HeldSprite spMan;
  const std::string& imgPath = spMan.Path();
  DESCRIBE(ItemSlot, (Component), uiBgImg, imgMan, imgManObj, addImgObj, pointMono)

 protected:
  void Start() override;
  void OnDestroy() override { Dispose(); }
};

}  // namespace qiluan
