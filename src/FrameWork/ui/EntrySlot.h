#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace qiluan {

/// Marks the button on its node as a way into a feature. The window wires it when it wakes, from what the features
/// have declared (WindowEntries.h); a slot that no feature claims stays greyed and, tapped, says that it is not open.
class EntrySlot : public Widget {
 public:
  /// Greys the node and all below it while the slot is closed.
  void Affect(const Box& box, Appearance& appearance) const override;

  /// Shows `closedMark` exactly while the slot is closed.
  void SetOpen(bool open);
  /// The holder field that the slot is: `field`, or else the node's name, which is its first bound field.
  std::string Field() const;

  std::string field;
  Handle<Node> closedMark;  ///< Shown while no feature claims the slot; may be none.
  bool isOpen = false;      ///< A feature claims it. Until the window is wired, no one does.
  DESCRIBE(EntrySlot, (Widget), field, closedMark, isOpen)

 private:
  void Awake() override { SetOpen(isOpen); }
};

}  // namespace qiluan
