#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The part of the seal window that picks an immortal partner and the mode of its cultivation.
class QLHongYinItemA : public Component {
 public:
  /// Wires the buttons, follows the partner picker, and shows the partner picked before, if any.
  void Init();
  /// Ends what `Init` began, and gives the portrait back.
  void Dispose();
  void OnBtnReturnClick();

  Handle<Button> btnReturn, btnPuTong, btnLianYu, btnXianLing;  ///< Return, and the normal, purgatory and spirit modes.
  Handle<Button> btnSelect;                                     ///< Opens the partner picker.
  Handle<Node> huoBanTf;                                        ///< Holds the portrait.
  Handle<Image> manImg;
  HeldSprite manSp;
  const std::string& manPath = manSp.Path();
  Handle<Image> bgImg;    ///< Takes the colour of the partner's quality.
  Handle<Node> kuangObj;  ///< The frame.
  Handle<Node> nullObj;   ///< Shown while no partner is picked.
  DESCRIBE(QLHongYinItemA, (Component), btnReturn, btnPuTong, btnLianYu, btnXianLing, btnSelect, huoBanTf, manImg,
           bgImg, kuangObj, nullObj)

 private:
  void OnSelectClick();
  void OnMainIdChange(int id);
  void ShowPartner(int id);
  void StartCultivation(int mode);
};

/// The part of the seal window that shows a running cultivation, with its shortening, its claim and the way to the
/// combining of seals.
class QLHongYinItemB : public Component {
 public:
  /// Shows the cultivation of the manager's partner and counts it down; nothing for a partner without a table row.
  void Init();
  void Dispose();
  void OnMoveTimeChange();

  Handle<Image> manImg;
  HeldSprite manSp;
  const std::string& manPath = manSp.Path();
  Handle<Text> txState, txBeiLv, txTime;                        ///< The status, the multiplier and the time left.
  int nowTime = 1000;                                           ///< Seconds left, as shown.
  Handle<Button> btnReturn, btnSuoDuan, btnLingQu, btnHeCheng;  ///< Return, shorten, claim and combine.
  Handle<Node> lingQuObj, suoDuanObj;                           ///< The claim and shorten groups.
  DESCRIBE(QLHongYinItemB, (Component), manImg, txState, txBeiLv, txTime, nowTime, btnReturn, btnSuoDuan, btnLingQu,
           btnHeCheng, lingQuObj, suoDuanObj)

 private:
  void ShowGroups();
  void ShowTime();
  Routine CountDown();
  void OnReturnClick();
  void OnShortenClick();
  void OnClaimClick();
  void OnCombineClick();

  RoutineId countDown_ = RoutineId::None;
};

/// The raising part of the combining window, whose logic is the window's script.
class QLHongYinAddItemA : public Component {
 public:
  void Init() {}
  void Dispose() {}
  DESCRIBE(QLHongYinAddItemA, (Component))
};

/// The controls of the seal window: part A while the player is idle, part B while a partner cultivates.
struct UIQLHongYinPanel : Component {
  Handle<QLHongYinItemA> itemA;
  Handle<QLHongYinItemB> itemB;
  Handle<Button> btnShengJi;  ///< Opens the raising of seal levels.
  Handle<Text> txCounts;      ///< The seals held.
  DESCRIBE(UIQLHongYinPanel, (Component), itemA, itemB, btnShengJi, txCounts)
};

/// The controls of the combining window: `objA` raises a partner's seal level, `objB` combines seals.
struct UIQLHongYinAddPanel : Component {
  Handle<Button> btnClose;
  Handle<Button> btnTabA, btnTabB;
  Handle<Node> objA, objB;
  Handle<QLHongYinAddItemA> itemA;
  // Raising.
  Handle<Button> btnSelect, btnShengJi;
  Handle<Node> huoBanTf;
  Handle<Text> txName, txLevel, txNeed;
  // Combining.
  std::vector<Handle<Button>> levelButtons;  ///< Levels 1 to 3.
  Handle<Text> txHave, txCost;
  Handle<Button> btnHeCheng;
  DESCRIBE(UIQLHongYinAddPanel, (Component), btnClose, btnTabA, btnTabB, objA, objB, itemA, btnSelect, btnShengJi,
           huoBanTf, txName, txLevel, txNeed, levelButtons, txHave, txCost, btnHeCheng)
};

}  // namespace qiluan
