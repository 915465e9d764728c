#pragma once

#include <string>

#include "FrameWork/res/NodePool.h"
#include "FrameWork/ui/SpriteManager.h"

namespace qiluan {

/// The icon of a dropped item (Prop), on a child of the icon's root. Its animation starts and ends its flight.
class PropItemUi : public Component {
 public:
  static void Annotate(Type& type);

  /// Takes over `sprite`, which the caller got from the `SpriteManager` for `path`. None changes nothing.
  void SetInit(int mid, std::string path, Handle<Sprite> sprite);
  void StarMove() { isCanMove = true; }
  /// Ends the flight and gives the icon back.
  void Recycle();
  /// Gives the sprite back.
  void Dispose();

  Handle<Image> uiImg;
  HeldSprite uiSprite;
  int id = 0;
  Handle<Node> targetTF;
  bool isCanMove = false;
  DESCRIBE(PropItemUi, (Component), uiImg, id, isCanMove)

 private:
  void Update() override;
  void OnDestroy() override { Dispose(); }
};

/// The pool of drop icons. An icon shows the same item all its life.
class QLPropUIManager : public Singleton<QLPropUIManager> {
 public:
  void Init(Handle<Node> parent) { uiTF = std::move(parent); }
  /// An icon for the caller to place and activate. Only a new one is put under `parent`, which may be none.
  Handle<Node> GetObj(int id, Handle<Node> parent);
  Handle<Node> LoadObj(int id, Handle<Node> parent);
  void RecycleObj(Handle<Node> obj) { objPoolMap.Recycle(obj); }
  void Dispose() { objPoolMap.Clear(); }

  static constexpr int maxCount = 20;
  NodePool objPoolMap{"Assets/GameCS/QiluanXianlv/Res/qlfight/PropItemUi.prefab", maxCount};
  Handle<Node> uiTF;  ///< The default parent; the window root while there is no other.
};

}  // namespace qiluan
