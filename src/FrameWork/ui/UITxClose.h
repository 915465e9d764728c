#pragma once

#include "base/Type.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Switches its node off, as the action "QLCloseUI" of a button or an animation on or below it.
class UITxClose : public Component {
 public:
  static void Annotate(Type& type) { type.AddAction("QLCloseUI", &UITxClose::QLCloseUI); }

  void QLCloseUI() { GetNode().SetActive(false); }

  DESCRIBE(UITxClose, (Component))
};

}  // namespace qiluan
