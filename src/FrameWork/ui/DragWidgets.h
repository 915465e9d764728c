#pragma once

#include "base/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Makes a cell draggable. While it is dragged the pointer passes through it, to the slots beneath.
class UIDragMono : public Component, public DragHandler, public HitFilter {
 public:
  /// Starts nothing unless `OnMyDragStart` has a listener.
  void OnBeginDrag(const PointerEvent& event) override;
  bool IsRaycastLocationValid(Vector2) const override { return !isDrag; }

  bool isDrag = false;
  Event<> OnMyDraging;  ///< In each frame of the drag, the last one too.
  Event<> OnMyDragEnd;
  Event<> OnMyDragStart;
  DESCRIBE(UIDragMono, (Component), isDrag, OnMyDraging, OnMyDragEnd, OnMyDragStart)

 private:
  void Update() override;
  void OnDisable() override { isDrag = false; }
};

/// An item of a panel that lets one item be dragged at a time.
class PanelDragLock {
 public:
  virtual ~PanelDragLock() = default;
  virtual bool GetPanelDrag() const = 0;
  virtual void SetPanelDrag(bool dragging) = 0;
};

/// A `UIDragMono` for a node with a `PanelDragLock`. It takes the lock; the item's own end listener gives it back.
class UIDragA : public Component, public DragHandler, public HitFilter {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  bool IsRaycastLocationValid(Vector2) const override { return !propItem || !propItem->GetPanelDrag(); }

  Event<> OnMyBeginDrag;
  Event<> OnMyEndDrag;
  Event<> OnMyDrag;
  bool isDraging = false;
  PanelDragLock* propItem = nullptr;  ///< On the same node, so it lives as long.
  DESCRIBE(UIDragA, (Component), OnMyBeginDrag, OnMyEndDrag, OnMyDrag, isDraging)

 private:
  void Start() override;
  void Update() override;
};

/// Tells when the pointer is over a drop slot. A finger that lifts on or near the slot counts as over it for a moment.
class UIPointMono : public Component, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { OnMyPointEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { OnMyPointExit.Raise(); }

  Event<> OnMyPointEnter;
  Event<> OnMyPointExit;
  // Its size and its place on the screen, as they were when it started.
  float _mapWidth = 0;
  float _mapHight = 0;
  Vector3 posSelf;
  DESCRIBE(UIPointMono, (Component), OnMyPointEnter, OnMyPointExit)

 private:
  void Start() override;
  void Update() override;

  bool Catches(Vector2 touch) const;
  Routine Linger();
};

/// Lets the pointer pass through its node.
class UIPointHideEnter : public Component, public HitFilter {
 public:
  bool IsRaycastLocationValid(Vector2) const override { return !isCanCe; }

  bool isCanCe = true;
  DESCRIBE(UIPointHideEnter, (Component), isCanCe)
};

/// Lets a control switch `Input::gesturesYieldToUi`.
class UICompatibility : public Component {
 public:
  void SetCompatibility(bool value);

  DESCRIBE(UICompatibility, (Component))
};

}  // namespace qiluan
