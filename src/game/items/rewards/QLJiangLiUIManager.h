#pragma once

#include <vector>

#include "FrameWork/ui/CellPool.h"
#include "base/Singleton.h"
#include "game/items/rewards/QLJiangLiData.h"

namespace qiluan {

class Button;
class UiJiangLiItem;
class Text;

/// The reward popup, with one layout (UI1) for a single entry and another (UI2) for several.
class UIQLChouJiangShowPanel : public Component {
 public:
  Handle<Button> btnUI1Return, btnUI2Return;
  Handle<Node> oneTF, twoTF;  ///< The parents of the cells.
  Handle<Node> ui1TF;         ///< The parent of idle cells.
  Handle<Node> objUI1, objUI2;
  Handle<Text> txUI1Name, txUI2Name;    ///< The captions.
  Handle<Node> obj1Return, obj2Return;  ///< Shown once the popup may be closed.
  Handle<Text> txGuanBi;                ///< The countdown until then.
  DESCRIBE(UIQLChouJiangShowPanel, (Component), btnUI1Return, btnUI2Return, oneTF, twoTF, ui1TF, objUI1, objUI2,
           txUI1Name, txUI2Name, obj1Return, obj2Return, txGuanBi)
};

/// Puts the cells of the queued rewards (JiangLi) into the popup.
class QLJiangLiUIManager : public Singleton<QLJiangLiUIManager> {
 public:
  void InitMono(Handle<Component> host) { mono = std::move(host); }
  /// The parents of the single cell, of the several cells and of the idle ones.
  void Init(Handle<Node> mOneTF, Handle<Node> mTwoTF, Handle<Node> mrectTF);

  /// Shows the first queued entry.
  void LoadOne();
  /// Shows all that are queued now, one after another.
  void LoadAll();

  /// Dismisses the entries shown so far. The others stay queued.
  void DisposeId();
  /// Releases all cells and forgets the popup.
  void Dispose();

  /// Starts showing the entry of `dataJL` at `nowIndex`, 0.3 s from now.
  void ShowAll();
  /// A cell under `parent`, or none.
  Handle<UiJiangLiItem> LoadOneObj(Handle<Node> parent);

  static constexpr int maxCount = 10;
  Handle<Component> mono;
  Handle<Node> oneTf, twoTf;
  CellPool cells{"Assets/GameCS/QiluanXianlv/Res/qlfight/UiJiangLiItem.prefab", maxCount};
  Handle<Node>& rectTf = cells.recycleTF;  ///< The parent of idle cells.
  std::vector<Handle<Node>>& allLoadObj = cells.allLoad;
  std::vector<Handle<Node>>& allObjPool = cells.poolMap;
  std::vector<int> allTempId;         ///< Of the entries on show, in their order.
  std::vector<QLJiangLiData> dataJL;  ///< What `LoadAll` shows.
  int nowIndex = 0;                   ///< The entry of `dataJL` to show next.
  DESCRIBE(QLJiangLiUIManager, (), allTempId)

 private:
  Routine ShowJiangLi(QLJiangLiData data);
  void ShowCell(const QLJiangLiData& entry, Handle<Node> parent);
  void StopPacing();

  RoutineId pacing_ = RoutineId::None;
};

}  // namespace qiluan
