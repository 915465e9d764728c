#pragma once

#include <string>

#include "FrameWork/res/NodePool.h"
#include "base/NamedConstants.h"
#include "base/Singleton.h"
#include "engine/ui/Text.h"
#include "game/combat/overlay/FigureSpacing.h"

namespace qiluan {

/// The kinds of floating text, each with a motion of its own.
NAMED_CONSTANTS(floating, (Value, 1), (Drop, 2), (SkillName, 3), (Notice, 4), (Attack, 5))

/// Shows the rich texts (Tx) that float up over a fight. A kind that is none of `floating` shows nothing.
class QLFightUiTxManager : public Singleton<QLFightUiTxManager> {
 public:
  /// Over a position of the world.
  void ShowUiTx(std::string msg, Vector3 pos, int type, float scal);
  /// At a position of the UI.
  void ShowUiTxUIPos(std::string msg, Vector3 pos, int type, float scal);

  Handle<Node> GetUITxObj();
  Handle<Node> LoadObj(Handle<Node> parent) { return uiPools.Load(parent); }
  void RecycleObj(Handle<Node> obj) { uiPools.Recycle(obj); }

  /// Empties the pool, so that texts appear under `tf` from now on.
  void SetUiTf(Handle<Node> tf);
  void Dispose();

  static constexpr int maxCount = 20;
  NodePool uiPools{"Assets/GameCS/QiluanXianlv/Res/qlfight/uiAnimTx.prefab", maxCount};
  Handle<Node> uiTxTf;   ///< The parent of new texts; the window root while there is no other.
  Handle<Node> uiPosTf;  ///< If set, takes the texts at UI positions: for a window that covers a running fight.
  Handle<FigureSpacing> figures;  ///< The bars whose labels texts over the world keep clear of; may be none.
  DESCRIBE(QLFightUiTxManager, (), uiTxTf, uiPosTf, figures)

 private:
  void Show(std::string msg, Handle<Node> parent, Vector3 pos, int type, float scal);
  void DefaultToWindowRoot();
};

/// The label of a floating text, on a child of the text's root.
class QLFightUiTxPanel : public Component {
 public:
  static void Annotate(Type& type);

  void ShowTx(std::string msg);
  /// Moves the label to the nearest line that no other text takes up and from which it rises past none of the
  /// `labels`, if there is one; else to the nearest that no other text takes up.
  void AvoidOthers(const std::vector<Rect>& labels = {});
  /// Gives the text back. Each state of its animation ends with this.
  void OnUiDispose();

  Handle<Text> uiTx;
  float rise = 55;  ///< How far the animations carry the label up, in the text's units.
  DESCRIBE(QLFightUiTxPanel, (Component), uiTx, rise)

 private:
  /// In the world.
  Rect LabelBounds() const;
  /// Also the way up that the label takes.
  Rect PathBounds() const;
};

}  // namespace qiluan
