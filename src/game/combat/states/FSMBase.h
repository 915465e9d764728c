#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/states/FSMState.h"

namespace qiluan {

class Fighter;

/// The state machine that steers the fighter on its node. All positions are local ones, under the fighters' parent.
class FSMBase : public Component {
 public:
  /// Starts a life, in the idle state. The states are built once, and keep their fields from life to life.
  void Init(float disFight);
  virtual void ConfigState() = 0;
  void ChangeActiveState(FSMStateType type);
  /// The nearest fighter with that tag, or none. The scan ends at the first one that is dead but still on the field.
  Handle<Node> GetTargetByTag(std::string_view tag) const;

  /// The fighter that it steers.
  Fighter& Owner() const;
  float DistanceTo(Vector3 point) const { return glm::distance(GetNode().LocalPosition(), point); }
  /// Moves that fraction of the way.
  void MoveTowards(Vector3 point, float fraction);

  std::vector<std::unique_ptr<FSMState>> states;
  FSMState* currentState = nullptr;
  FSMState* defultState = nullptr;
  float fightDistance = 1;  ///< It fights a target that is no farther.
  bool isCanRuning = false;
  Handle<Node> currentTargetTF;

  DESCRIBE(FSMBase, (Component), fightDistance, isCanRuning, currentTargetTF)

 protected:
  /// The names of its triggers' classes begin with `triggerFamily`.
  explicit FSMBase(std::string_view triggerFamily) : triggerFamily_(triggerFamily) {}

  /// The transitions are checked in this order.
  void AddState(std::unique_ptr<FSMState> state,
                std::initializer_list<std::pair<FSMTriggerType, FSMStateType>> transitions);

 private:
  void FixedUpdate() override;

  /// Throws when it has none.
  FSMState& StateOf(FSMStateType type) const;

  std::string_view triggerFamily_;
  Handle<Fighter> owner_;
};

/// Steers a character, which has a home slot to keep to.
class FSMPlayerBase : public FSMBase {
 public:
  FSMPlayerBase() : FSMBase("PlayerTrigger") {}
  void ConfigState() override;

  DESCRIBE(FSMPlayerBase, (FSMBase))
};

/// Steers an enemy, which hunts the nearest character wherever it is.
class FSMEnemyBase : public FSMBase {
 public:
  FSMEnemyBase() : FSMBase("EnemyTrigger") {}
  void ConfigState() override;

  DESCRIBE(FSMEnemyBase, (FSMBase))
};

// Of the character that the machine steers.
int CharacterIdOf(const FSMBase& fsm);
Vector3 HomeSlotOf(const FSMBase& fsm);

}  // namespace qiluan
