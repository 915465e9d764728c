/*
 * Plays parsed states on nodes and controls. Enter binds each track to its target, swapping the
 * track's first value in and keeping the one it found. Update then moves the time on, poses the
 * targets and calls the events that are due, and Clear swaps the found values back. The bindings
 * and `state_` point into the shared library, whose entries are not removed here. An event's
 * action may itself play or clear a state, which Update learns from `run_`.
 */
#include "engine/animation/Animator.h"

#include <ranges>
#include <unordered_map>

#include "base/Error.h"
#include "base/Singleton.h"
#include "engine/Engine.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qiluan {
namespace {

using Property = AnimationTrack::Property;

/// The parsed states of all animators, so that a template's clones share theirs.
struct AnimationLibrary : Singleton<AnimationLibrary> {
  // Rehashing doesn't move the entries, so pointers to their states hold while more texts are
  // added.
  std::unordered_map<std::string, std::vector<AnimationState>> byText;
};

/// The node, or the control on it, that has the property.
Handle<Object> TargetOf(Property property, Node& node) {
  // Opacity needs a Group. One added here stays on the node after the state is left.
  if (property == Property::Opacity) {
    const auto group = node.GetComponent<Group>();
    return group ? group : node.AddComponent<Group>();
  }
  if (property != Property::Color && property != Property::Fill) return &node;
  if (const auto image = node.GetComponent<Image>()) return image;
  if (const auto text = node.GetComponent<Text>(); text && property == Property::Color) return text;
  throw Error("\"{}\" has no control to animate", node.name);
}

/// Puts `value` into the property and returns what was there, in a form that can be put back.
glm::vec4 Exchange(Property property, Object& target, glm::vec4 value) {
  // The casts here and below are unchecked: the target must be the one that TargetOf chose for the
  // same property.
  const auto node = [&]() -> Node& { return static_cast<Node&>(target); };
  const auto swap = [&](float& number) { return glm::vec4(std::exchange(number, value.x)); };
  switch (property) {
    case Property::X:
      return swap(node().anchoredPosition.x);
    case Property::Y:
      return swap(node().anchoredPosition.y);
    case Property::PivotX:
      return swap(node().pivot.x);
    case Property::Scale:
      // Both axes are returned, so that a node scaled 1 by 2 gets its own proportions back.
      return {std::exchange(node().localScale.x, value.x), std::exchange(node().localScale.y, value.y), 0, 0};
    case Property::ScaleX:
      return swap(node().localScale.x);
    case Property::ScaleY:
      return swap(node().localScale.y);
    case Property::Rotation:
      return glm::vec4(glm::degrees(glm::roll(std::exchange(node().localRotation, EulerDegrees({0, 0, value.x})))));
    case Property::Opacity:
      return swap(static_cast<Group&>(target).opacity);
    case Property::Fill:
      return swap(static_cast<Image&>(target).fillAmount);
    case Property::Color: {
      auto* image = dynamic_cast<Image*>(&target);
      Color& color = image ? image->color : static_cast<Text&>(target).color;
      const Color old = std::exchange(color, {value.x, value.y, value.z, value.w});
      return {old.r, old.g, old.b, old.a};
    }
  }
}

}  // namespace

void Animator::Play(std::string_view stateName) {
  const auto all = States();
  // Looked up before Enter, so an unknown name leaves the present state playing.
  const auto state = std::ranges::find(all, stateName, &AnimationState::name);
  if (state == all.end()) throw Error("\"{}\" has no animation state {}", GetNode().name, stateName);
  Enter(*state);
}

void Animator::Clear() {
  // Backwards, because two tracks may share a property. With x at 5 and tracks starting at 0 and
  // 10, the originals are 5 and 0; undoing the last first ends at 5.
  for (; !bindings_.empty(); bindings_.pop_back()) {
    const auto& [track, target, original] = bindings_.back();
    // A target that was destroyed meanwhile has nothing to get back.
    if (target) Exchange(track->property, *target, original);
  }
  playing_ = false;
  ++run_;
}

void Animator::Replay() {
  if (const auto all = States(); !all.empty()) Enter(all.front());
}

void Animator::Update() {
  if (!playing_) return;
  time_ += DeltaTime();
  // Settled before the events run, since an action may change the state and the time. The
  // tolerance keeps rounding from adding a frame.
  const bool ends = time_ + TimeTolerance >= state_->length;
  Pose();
  // False means that an action left this state; what follows would then spoil the new one.
  if (!CallDueEvents() || !ends) return;

  playing_ = state_->loops;
  if (!playing_) return;
  // Carries the excess over: in a loop of 2 seconds, 2.05 becomes 0.05. Events up to there are
  // called by the next Update.
  time_ = std::fmod(time_ - state_->length, state_->length);
  nextEvent_ = 0;
  Pose();
}

std::span<const AnimationState> Animator::States() const {
  auto& library = AnimationLibrary::Instance().byText;
  auto entry = library.find(states);
  // Parsing comes before the insertion, so a faulty text is not stored and throws again at the
  // next use.
  if (entry == library.end()) entry = library.emplace(states, ParseAnimation(states)).first;
  return entry->second;
}

void Animator::Enter(const AnimationState& state) {
  // Comes first, so that the values found below are the node's own and not those of the former
  // state. If a binding then throws, nothing plays, and the next Clear undoes the bindings made so
  // far.
  Clear();
  for (const AnimationTrack& track : state.tracks) {
    const Handle<Object> target = TargetOf(track.property, *NodeAt(track.path));
    bindings_.push_back({&track, target, Exchange(track.property, *target, track.ValueAt(0))});
  }
  state_ = &state;
  time_ = 0;
  nextEvent_ = 0;
  playing_ = true;
}

void Animator::Pose() {
  for (const auto& [track, target, original] : bindings_) {
    if (target) Exchange(track->property, *target, track->ValueAt(static_cast<float>(time_)));
  }
}

bool Animator::CallDueEvents() {
  const int run = run_;
  while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time_ + TimeTolerance) {
    // Counted on before the call, so an action that fails is not repeated.
    const AnimationEvent& event = state_->events[nextEvent_++];
    Guarded(event.action, [&] { CallAction(*NodeAt(event.path), event.action); });
    if (run != run_) return false;
  }
  return true;
}

Handle<Node> Animator::NodeAt(const std::string& path) const {
  const Handle<Node> node = path.empty() ? &GetNode() : GetNode().Find(path);
  if (!node) throw Error("\"{}\" has no node {} to animate", GetNode().name, path);
  return node;
}

}  // namespace qiluan
