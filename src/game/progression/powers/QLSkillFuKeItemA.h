#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/CellPool.h"
#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The replication (FuKe) window: a partner, its skill slots, the materials that copying the chosen skill takes, and
/// the chance shown. It reacts to its own buttons and to the picks; no script drives it.
class QLSkillFuKeItemA : public Component {
 public:
  static constexpr int maxCaiLiaoPoolCount = 6;  ///< A material cell is parked unless more than this many are.

  Handle<Node> imgManObj;  ///< The portrait.
  Handle<Image> imgMan;
  HeldSprite spMan;
  const std::string& spManPath = spMan.Path();
  Handle<Node> addImgObj;  ///< Stands for the portrait until a partner is chosen.
  Handle<Image> imgBg;     ///< Takes the partner's quality colour.
  Handle<Node> bianKuangObj;
  Handle<Image> bianKuangImg;  ///< The quality's frame.
  HeldSprite spBianKuang;
  const std::string& spBianKuangPath = spBianKuang.Path();
  Handle<Button> btnSelectMan;
  Handle<Node> skillsObj;
  std::vector<Handle<Node>> allPoint;      ///< The skill slots, each with a `UIQLSkillChanChuItem`.
  std::vector<Handle<Node>> allMapSelect;  ///< The highlight of each slot, in the same order.
  Handle<Node> softTF;                     ///< The parent of the material cells shown.
  Handle<Node> hideTF;                     ///< The parent of the parked ones.
  Handle<Text> txGaiLv;                    ///< The chance.
  Handle<Button> btnReturn;
  Handle<Button> btnYes;
  CellPool caiLiaoCells{"Assets/GameCS/QiluanXianlv/Res/qlfight/UiDuanZaoCaiLiaoItem.prefab", maxCaiLiaoPoolCount + 1};
  std::vector<Handle<Node>>& allCaiLiaoItemPool = caiLiaoCells.poolMap;
  std::vector<Handle<Node>>& allCaiLiaoRedayLoadItem = caiLiaoCells.allLoad;
  int huoBanId = 0;  ///< The partner that the window last accepted; 0 for none.
  DESCRIBE(QLSkillFuKeItemA, (Component), imgManObj, imgMan, addImgObj, imgBg, bianKuangObj, bianKuangImg, btnSelectMan,
           skillsObj, allPoint, allMapSelect, softTF, hideTF, txGaiLv, btnReturn, btnYes, huoBanId)

  /// Takes the partner, unless it is the player or one not owned, and shows its skills. The first becomes the one to
  /// copy.
  void OnMainIdChange(int obj);
  /// Marks the slot, and shows what copying its skill takes.
  void OnSelectShow(int obj);

 private:
  void Start() override;
  void OnDestroy() override { Unsubscribe(); }

  void ShowSkills();
  void ShowMaterials();
  void OnConfirm();
  void OnReturn();
  void Unsubscribe();
};

/// The controls of the replication window, whose insides are `QLSkillFuKeItemA`'s.
class UIQLChanChuJiNengPanel : public Component {
 public:
  Handle<Button> btnReturn;
  std::vector<Handle<Node>> objMap;
  DESCRIBE(UIQLChanChuJiNengPanel, (Component), btnReturn, objMap)
};

}  // namespace qiluan
