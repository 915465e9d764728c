#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/CellPool.h"
#include "FrameWork/ui/ItemCell.h"
#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/mall/QLShangChengData.h"

namespace qiluan {

/// An item's picture in its quality's frame, with a count and a mark, or the look of an empty slot.
class QLShowItem : public Component {
 public:
  /// `seleLv` 0 fills the icon; any other value shows the empty look. `id` is the caller's, raised on a click.
  void Init(int seleLv, int idM, std::string pathImg, int pingZhiLv, int count);
  void SetPanel(int seleLv);
  void OnSelectClick();
  void SetSelectObj(bool isSet);
  /// Gives the sprites back and drops the click listeners.
  void Dispose();

  Handle<Button> btnSelect;
  Handle<Image> imgMan;
  HeldSprite spMan;
  const std::string& pathMan = spMan.Path();
  Handle<Image> imgPZ;  ///< Takes the quality's colour.
  Handle<Image> imgBK;  ///< The quality's frame.
  HeldSprite spBK;
  const std::string& pathBK = spBK.Path();
  Handle<Node> objSelect;
  std::vector<Handle<Node>> allObjShow;  ///< Shown while filled.
  std::vector<Handle<Node>> allObjHide;  ///< Shown while empty.
  int id = 0;
  Handle<Text> txNum;
  Event<int> OnSelectNow;
  DESCRIBE(QLShowItem, (Component), btnSelect, imgMan, imgPZ, imgBK, objSelect, allObjShow, allObjHide, id, txNum,
           OnSelectNow)

 private:
  void OnDisable() override { Dispose(); }
};

/// A card of a mall page.
class QLShangChengObjItem : public PooledCell {
 public:
  void Init(const QLShangChengData& row);
  void OnMapClick();
  void Dispose() override;

  Handle<Button> btnOnMapClick;
  Handle<Image> imgMan;
  HeldSprite manSp;
  const std::string& manPath = manSp.Path();
  Handle<Text> txWuNum, txGMCount, txName;
  Handle<Image> imgGM;
  HeldSprite gmSP;
  const std::string& gmPath = gmSP.Path();
  QLShangChengData mData;
  DESCRIBE(QLShangChengObjItem, (PooledCell), btnOnMapClick, imgMan, txWuNum, txGMCount, imgGM, mData, txName)
};

/// The cards of the mall page on show, and up to ten parked for the next.
class QLShangChengUiManager : public Singleton<QLShangChengUiManager>, public CellPool {
 public:
  static constexpr int maxCount = 10;

  QLShangChengUiManager();
  void Init(Handle<Node> scroll, Handle<Node> hidden);
  /// Shows the cards of a page, in its order.
  void LoadSC(int idMap);
  void CleraAllLoad() { ClearAllCache(); }
  void Dispose();

  Handle<Node> uiScolTF;
  std::vector<Handle<Node>>& objAllLoad = allLoad;
  std::vector<Handle<Node>>& objPool = poolMap;
  DESCRIBE(QLShangChengUiManager, ())
};

/// The primordial spirits' pool page: three on offer, the paid refresh and the time to the next refill.
class QLShangChengObj2 : public Component {
 public:
  /// Replaces whatever an earlier `Init` began; everything ends with `Dispose` or the page.
  void Init();
  void InitA();
  void OnShuaXingClick();
  void OnClickA(int index);
  void OnOneItemClick();
  void OnAllDataChange() { InitA(); }
  /// Empties the slots and leaves the managers' events.
  void Dispose();
  void Update() override;
  /// The price of a refresh with that many left.
  static int RefreshPrice(int left);

  std::vector<Handle<QLShowItem>> objMap;
  Handle<Text> txTime, txCount, txCiShu;
  Handle<Button> btnShuaXing;
  float timeA = 0;
  DESCRIBE(QLShangChengObj2, (Component), objMap, txTime, txCount, txCiShu, btnShuaXing, timeA)

 private:
  void ClearSlots();
  void WriteTexts();
  void OnDisable() override { Dispose(); }
};

/// The mall window's controls: the three page tabs, the cards' list and the pool page.
struct UIQLShangChenPanel : Component {
  Handle<Button> btnClose, btnLie01, btnLie02, btnLie03;
  Handle<Node> uiScolTF, uiHideTF;
  Handle<Node> objCards;
  Handle<QLShangChengObj2> obj2;
  Handle<Text> txHeld;          ///< What the player holds of the prices.
  Handle<Button> btnYuanSheng;  ///< Opens the spirits owned.
  DESCRIBE(UIQLShangChenPanel, (Component), btnClose, btnLie01, btnLie02, btnLie03, uiScolTF, uiHideTF, objCards, obj2,
           txHeld, btnYuanSheng)
};

}  // namespace qiluan
