#pragma once

#include <string>
#include <vector>

#include "FrameWork/ui/SpriteManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/mall/MallPanels.h"

namespace qiluan {

/// The exchange dialog: a slider picks how many goods, up to what the price items held afford.
class QLShowSCItemA : public Component {
 public:
  /// `mbiLi` is not read: the rate is the mall's. `maxGouMaiCountM` is the price items held.
  void Init(int idSCM, int wpIDM, int gmIdM, std::string name, std::string wuPathM, int wuCount, std::string txWuDisM,
            std::string gmPathM, float mbiLi, int maxGouMaiCountM);
  void OnWuSliderChange(float v);
  void OnbtnGouMaiClick();
  void OnReturnClick();
  void Dispose();

  Handle<Button> btnReturn, btnGouMai;
  Handle<Text> txBT;
  Handle<Image> imgWu;
  HeldSprite wuSP;
  const std::string& wuPath = wuSP.Path();
  Handle<Text> txWuCount, txWuDis;
  Handle<Slider> txWuCountSlider;
  Handle<Text> txGouMaiCount;
  Handle<Image> imgGM;
  HeldSprite gmSP;
  const std::string& gmPath = gmSP.Path();
  Handle<Text> txGMCount, txBiLi;
  int maxGouMaiCount = 0;
  int wuMaxCount = 0;
  float biLi = 0;  ///< Goods for one price item.
  int idSC = 0;
  int wuC = 0;  ///< Goods picked.
  int gmId = 0;
  std::string gmYYCount;  ///< Price items held, as shown.
  DESCRIBE(QLShowSCItemA, (Component), btnReturn, btnGouMai, txBT, imgWu, txWuCount, txWuDis, txWuCountSlider,
           txGouMaiCount, imgGM, txGMCount, txBiLi, maxGouMaiCount, wuMaxCount, biLi, idSC, wuC, gmId, gmYYCount)
};

/// The chest dialog: one chest for its price in soul jade.
class QLShowSCItemB : public Component {
 public:
  void Init(int idM, std::string path, std::string name, std::string dis, std::string xhPath, int wuCount, int xhCount,
            std::string yongYouCountStr, bool isHaveCiShu, int countCiShu);
  void OnGouMaiClick();
  void OnReturnClick();
  void Dispose();

  Handle<Image> imgMan;
  HeldSprite spMan;
  const std::string& pathMan = spMan.Path();
  Handle<Text> txName, txDis;
  Handle<Image> imgXH;
  HeldSprite spXH;
  const std::string& pathXH = spXH.Path();
  Handle<Text> txWuCount, txXHCount, txCiShu;
  Handle<Button> btnReturn, btnGouMai;
  int id = 0;
  DESCRIBE(QLShowSCItemB, (Component), imgMan, txName, txDis, imgXH, txWuCount, txXHCount, txCiShu, btnReturn,
           btnGouMai, id)
};

/// The primordial spirit dialog: a pool spirit to buy, or an owned one to view, with its affixes and values.
class QLShowSCItemC : public Component {
 public:
  void Init();
  void LoadAllCiTiao();
  void OnSelectAction(int id);
  void SetDis(int id, std::string_view stats);
  void OnBuyClick();
  void OnCloseA();
  void OnCloseB();
  void DisposeItem();
  void Dispose();

  Handle<QLShowItem> showItem;
  Handle<Node> softTF;  ///< Holds the affix lines.
  Handle<Button> btnCloseA, btnBuy, btnCloseB;
  Handle<Text> disTx, pzTx, shuJuATx, shuJuBTx, goldTx;
  std::vector<Handle<Node>> objPanel;  ///< The purchase panel, then the view panel.
  std::vector<Handle<Node>> allObjLoad;
  DESCRIBE(QLShowSCItemC, (Component), showItem, softTF, btnCloseA, btnBuy, btnCloseB, disTx, pzTx, shuJuATx, shuJuBTx,
           goldTx, objPanel)

 private:
  void Close();
};

/// The mall item window: one of the three dialogs, after the row picked last.
struct UIQLShangChengItemPanel : Component {
  Handle<QLShowSCItemA> itemA;
  Handle<QLShowSCItemB> itemB;
  Handle<QLShowSCItemC> itemC;
  Handle<Button> btnClose;  ///< Leaves the dialog shown as its own return button does.
  DESCRIBE(UIQLShangChengItemPanel, (Component), itemA, itemB, itemC, btnClose)
};

}  // namespace qiluan
