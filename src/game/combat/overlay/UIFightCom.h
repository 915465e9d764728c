#pragma once

#include <string>

#include "FrameWork/res/NodePool.h"
#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// A fighter's bar, which follows it and is all that one sees of it: portrait, name, realm (JingJie), life (XueTiao)
/// and spirit (LingLi).
class UIFightCom : public Component {
 public:
  /// What `PlayerState` shows.
  static constexpr int Hurt = 1;

  /// `lv` is the quality, and `idHB` the id of a character (`isHuoBan`) or of an enemy's row.
  void Init(Handle<Node> obj, int lv, std::string path, int idHB, bool isHuoBan);
  void Dispose();

  // Each from 0 to 1.
  void SetXueTiao(float fill);
  void SetLingLiTiao(float fill);

  /// How far the figure has stepped aside from its fighter, in world units.
  Vector3 FigureOffset() const;
  /// Moves over its fighter, as it does each frame.
  void Follow();
  /// Whether it has been over its fighter since `Init`; before that it lies where its pool left it.
  bool IsPlaced() const { return isPlaced_; }

  void PlayerState(int lv);
  void SetJingJieUiActive(bool isSet);
  /// Opens the attributes of one of the player's own characters.
  void OnSelectClick() const;

  Handle<Image> imgXueTiao;
  Handle<Node> scalRectTs;  ///< What the fighter scales.
  Handle<Image> selectImg;  ///< The portrait.
  Handle<Text> jingJieTx;
  Handle<Text> nameTx;
  Handle<Node> objJingJie;
  Handle<Image> lingLiImg;
  Handle<Image> bgMan;  ///< Takes the quality's colour; may be none.
  Handle<Node> objPar;  ///< The fighter.
  bool isMove = false;
  Handle<Node> localRectTF;  ///< The bar's own rect, which `Init` takes and the bar moves to follow its fighter.
  HeldSprite imgSP;
  Handle<Button> btnClick;
  int id = 0;
  Handle<Node> objWaiBiao;  ///< The outer frame of a character of the highest quality.
  Handle<Node> objMap;      ///< Carries the hurt animation.
  Color friendLifeColor;
  Color enemyLifeColor;
  DESCRIBE(UIFightCom, (Component), imgXueTiao, scalRectTs, selectImg, jingJieTx, nameTx, objJingJie, lingLiImg, bgMan,
           btnClick, id, objWaiBiao, objMap, friendLifeColor, enemyLifeColor)

 private:
  void Update() override { Follow(); }

  bool isPlaced_ = false;
};

/// The pool of bars.
class QLFigthUiManager : public Singleton<QLFigthUiManager> {
 public:
  /// An inactive bar. Only a new one is put under `tf`.
  Handle<Node> GetObj(Handle<Node> tf) { return uiPools.Take(tf, false); }
  void RecycleObj(Handle<Node> obj) { uiPools.Recycle(obj); }
  void Dispose() { uiPools.Clear(); }

  static constexpr int maxCount = 12;
  NodePool uiPools{"Assets/GameCS/QiluanXianlv/Res/qlfight/uiFightObj.prefab", maxCount, Vector3(-2000, 2000, 0)};
};

}  // namespace qiluan
