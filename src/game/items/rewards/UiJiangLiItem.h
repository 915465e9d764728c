#pragma once

#include "FrameWork/ui/ItemCell.h"
#include "base/Ref.h"
#include "game/items/rewards/QLJiangLiData.h"

namespace qiluan {

/// The cell of one reward (JiangLi), which shines the more the higher its quality is.
class UiJiangLiItem : public PooledCell {
 public:
  /// None changes nothing.
  void Init(Ref<QLJiangLiData> data);
  void Dispose() override;

  Handle<Node> objBg;
  Handle<Image> imgMan;
  Handle<Image> imgBgColor;   ///< Takes the quality's colour; may be none.
  Handle<Node> objBianKuang;  ///< The quality's frame.
  Handle<Image> imgBianKuang;
  Handle<Node> objJiNengShu;  ///< A skill book's label.
  Handle<Text> txJiNengShuName;
  Handle<Node> objNumber, objNumberBg;
  Handle<Text> txNumber;
  Handle<Text> txName;
  Handle<Node> objFxBG, objFX01, objFX02, objFX03, objFX04;
  Ref<QLJiangLiData> curData;
  HeldSprite spMan;
  const std::string& pathImg = spMan.Path();
  HeldSprite spBK;
  const std::string& pathBK = spBK.Path();
  DESCRIBE(UiJiangLiItem, (PooledCell), objBg, imgMan, imgBgColor, objBianKuang, imgBianKuang, objJiNengShu,
           txJiNengShuName, objNumber, objNumberBg, txNumber, txName, objFxBG, objFX01, objFX02, objFX03, objFX04)

 private:
  void ShowEffects(int quality);
};

}  // namespace qiluan
