#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/SpriteManager.h"
#include "base/Event.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// One of the five slots of the expedition's party: a partner's portrait, or an empty place that opens the picker.
class QLXianLvSelectItem : public Component {
 public:
  static constexpr int Filled = 0;

  /// `seleLv` is `Filled` for a partner, anything else for an empty slot.
  void Init(int seleLv, int idM, std::string pathImg, int pingZhiLv, int count, int indexM);
  /// Shows the partner's objects for `Filled`, else the empty slot's.
  void SetPanel(int seleLv);
  void SetSelectObj(bool isSet);
  /// Gives the pictures back and lets go of the button.
  void Dispose();

  Handle<Button> btn;
  Handle<Image> manImg;
  HeldSprite manSp;
  const std::string& manPath = manSp.Path();
  Handle<Image> pingZhiImg;  ///< Tinted with the partner's quality.
  Handle<Image> kuangImg;    ///< The quality's frame.
  HeldSprite kuangSp;
  const std::string& kuangPath = kuangSp.Path();
  Handle<Node> selectObj;
  std::vector<Handle<Node>> showObjs;   ///< Shown while the slot holds a partner.
  std::vector<Handle<Node>> emptyObjs;  ///< Shown while it is empty.
  Handle<Text> countTx;
  Event<int> OnSelectNow;  ///< The slot's partner id, when it is tapped.
  int index = 0;           ///< 0 to 4.
  int id = 0;              ///< 0 for an empty slot.

  DESCRIBE(QLXianLvSelectItem, (Component), btn, manImg, pingZhiImg, kuangImg, selectObj, showObjs, emptyObjs, countTx,
           OnSelectNow, index, id)

 private:
  void OnDisable() override { Dispose(); }
  void OnClick();
};

}  // namespace qiluan
