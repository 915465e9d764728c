#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// Plays one named state at a time on its node and those below it. The first state is the default one, which starts
/// afresh whenever the animator is switched on. A state that has ended keeps its last values; one that is left or
/// switched off gives back the values it found. An effect is a node with animators.
class Animator : public Component {
 public:
  /// From its start. Throws when there is no such state, or it names a node or a control that isn't there.
  void Play(std::string_view stateName);
  /// Stops, and undoes what the state changed.
  void Clear();
  /// Plays the default state from its start.
  void Replay();

  /// Empty when none plays, also once it has ended.
  std::string_view CurrentState() const { return playing_ ? std::string_view(state_->name) : ""; }

  std::string states;  ///< As `ParseAnimation` reads them.
  DESCRIBE(Animator, (Component), states)

 private:
  /// A track together with the node or control that it changes.
  struct Binding {
    const AnimationTrack* track;
    Handle<Object> target;
    glm::vec4 original;
  };

  void OnEnable() override { Replay(); }
  void OnDisable() override { Clear(); }
  void Update() override;

  std::span<const AnimationState> States() const;
  void Enter(const AnimationState& state);
  void Pose();
  /// Tells whether the state still plays afterwards.
  bool CallDueEvents();
  Handle<Node> NodeAt(const std::string& path) const;

  const AnimationState* state_ = nullptr;
  std::vector<Binding> bindings_;
  double time_ = 0;
  size_t nextEvent_ = 0;
  int run_ = 0;  ///< Changes when a state is left, which an event's action may bring about.
  bool playing_ = false;
};

}  // namespace qiluan
