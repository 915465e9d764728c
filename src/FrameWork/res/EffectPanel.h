#pragma once

#include "base/Event.h"
#include "base/Singleton.h"
#include "base/Type.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// An entry of the effect manager's pool.
struct EffectObj {
  int id = 0;
  Handle<Node> effectObj;
  int useCount = 0;
  DESCRIBE(EffectObj, (), id, effectObj, useCount)
};

/// Tells the effect manager, which lives in a higher layer, of effects that have ended.
class EffectRecycler : public Singleton<EffectRecycler> {
 public:
  Event<Handle<Node>> recycleEffect;
};

/// On a child of an effect's root. The effect's animation ends with its action "Dispose".
class EffectPanel : public Component {
 public:
  static void Annotate(Type& type) { type.AddAction("Dispose", &EffectPanel::Dispose); }

  /// Switches the effect off and hands it back.
  void Dispose() {
    const Handle<Node> effect = GetNode().Parent();
    effect->SetActive(false);
    EffectRecycler::Instance().recycleEffect.Raise(effect);
  }

  DESCRIBE(EffectPanel, (Component))
};

}  // namespace qiluan
