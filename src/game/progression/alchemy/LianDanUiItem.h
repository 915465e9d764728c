#pragma once

#include <string>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"

namespace qiluan {

/// A slot of the furnace in the alchemy window. A click on one that the furnace has opens the pill selection.
class LianDanUiItem : public Component {
 public:
  static constexpr int EmptyLook = 1;
  static constexpr int LockedLook = 2;
  static constexpr int PillLook = 3;

  void SetIndex(int setV) { setIndex = setV; }
  /// Takes the look `lvs`. Only `PillLook` uses the picture.
  void ShouImg(std::string path, int mDanYaoId, int lvs);
  /// Gives the picture back.
  void Dispose() { manSp.Clear(); }

  Handle<Image> addImg, sockImg, manImg;
  Handle<Node> addObj, sockObj, manObj;  ///< The three looks.
  HeldSprite manSp;
  const std::string& manPath = manSp.Path();  ///< Where `manSp` came from, and goes back to.
  int danYaoId = 0;
  int lvsMap = 0;    ///< The last look.
  int setIndex = 0;  ///< Counts from 0.
  Handle<Button> btnClick;
  DESCRIBE(LianDanUiItem, (Component), addImg, sockImg, manImg, addObj, sockObj, manObj, danYaoId, lvsMap, setIndex,
           btnClick)

 private:
  void Start() override;
  void ShowLook(int lvs);
  void OnClick();
};

}  // namespace qiluan
