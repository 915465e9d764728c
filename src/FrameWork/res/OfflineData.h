#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qiluan {

class Animator;

/// On a template's root: what its nodes were like when the clone was made, so that a reused clone looks new.
class OfflineDataBase : public Component {
 public:
  /// Restores the nodes, and destroys the children they have gained, except those that the object pool made.
  virtual void ResetProp();
  /// Records the nodes as they are. The object pool calls it for each new clone.
  virtual void BindData();

  std::vector<Handle<Node>> mAllTransforms;  ///< The lists below have an entry for each of these.
  std::vector<int> mAllPointChildCount;
  std::vector<bool> mAllPointActive;
  std::vector<Vector3> mAllPos;
  std::vector<Vector3> mAllSize;  ///< Local scales.
  std::vector<Quaternion> mAllRot;

  DESCRIBE(OfflineDataBase, (Component))

 protected:
  virtual void RestorePlacement(Node& node, size_t index) const;
};

/// The recorded state of a window or a list cell, with its rectangles and active effects.
class UIOfflineData : public OfflineDataBase {
 public:
  void ResetProp() override;
  void BindData() override;

  std::vector<Vector2> mAnchorMax;
  std::vector<Vector2> mAnchorMin;
  std::vector<Vector2> mPoint;  ///< Pivots.
  std::vector<Vector2> mSizeDelta;
  std::vector<Vector3> mAnchoredPos;
  std::vector<Handle<Animator>> mParticle;

  DESCRIBE(UIOfflineData, (OfflineDataBase))

 private:
  void RestorePlacement(Node& node, size_t index) const override;
};

/// The recorded state of an effect, which plays from the start when it is reused.
class EffectOfflineData : public OfflineDataBase {
 public:
  void ResetProp() override;
  void BindData() override;

  std::vector<Handle<Animator>> mParticle;

  DESCRIBE(EffectOfflineData, (OfflineDataBase))
};

}  // namespace qiluan
