/*
 * Greys a closed entry, keeps its mark in step with its state, and names the field it stands for.
 */
#include "FrameWork/ui/EntrySlot.h"

#include "engine/ui/Box.h"

namespace qiluan {

void EntrySlot::Affect(const Box&, Appearance& appearance) const {
  if (!isOpen) appearance.look = Look::Disabled;
}

void EntrySlot::SetOpen(bool open) {
  isOpen = open;
  if (closedMark) closedMark->SetActive(!open);
}

// An explicit name wins over the node's.
std::string EntrySlot::Field() const { return field.empty() ? std::string(GetNode().name) : field; }

}  // namespace qiluan
