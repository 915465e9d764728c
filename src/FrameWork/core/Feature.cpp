/*
 * Turns a feature's chained registration calls into ranked entries of the registry's sequences,
 * and manages the life of the object that its routines hang on. Start steps fetch that owner when
 * they run, while shutdown steps are wrapped so that the last one ends it. The wrapped entries
 * hold `this`, so a feature must keep its address; the registry's deque grants that because it
 * grows at the end.
 */
#include "FrameWork/core/Feature.h"

#include <algorithm>

#include "FrameWork/core/GameStartManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace qiluan {
namespace {

// The game layer's disposal is one of the root's shutdown steps: the root steps after it come after every game
// step, and those before it before every one.
constexpr int RootShutdownOrder = 1000;

// Puts root ranks on one scale with the game layer's disposal ranks, which are used unshifted.
// With the game layer at rank 6, root rank 5 becomes -995 and root rank 7 becomes 1007. The scale
// holds while game ranks stay between -994 and 1005.
int RootShutdownStepOrder(int rank) {
  return rank < GameStartManager::GameLayerShutdownRank ? rank - RootShutdownOrder : RootShutdownOrder + rank;
}

}  // namespace

void FeatureOwner::End() {
  StopAllRoutines();
  GetNode().Destroy();
}

// Owner() is called inside the stored lambda, so the owner is made when the step runs and the root
// object exists, not while features are being registered. AtConfigStart and AtGameStart work the
// same way.
Feature& Feature::AtRootStart(int rank, Start step) {
  FeatureRegistry::Instance().rootStart.Add(rank, name_, [this, step = std::move(step)] { step(Owner()); });
  return *this;
}

Feature& Feature::AtRootShutdown(int rank, Step step) {
  FeatureRegistry::Instance().rootShutdown.Add(rank, name_, Finishing(RootShutdownStepOrder(rank), std::move(step)));
  return *this;
}

Feature& Feature::BeforeLinkCloses(Step report) {
  FeatureRegistry::Instance().beforeLinkCloses.push_back(std::move(report));
  return *this;
}

Feature& Feature::BeforeLogin(int rank, Step step) {
  FeatureRegistry::Instance().beforeLogin.Add(rank, name_, std::move(step));
  return *this;
}

Feature& Feature::EachFrame(int rank, Step call) {
  FeatureRegistry::Instance().frame.Add(rank, name_, std::move(call));
  return *this;
}

Feature& Feature::EachFixedStep(int rank, Step call) {
  FeatureRegistry::Instance().fixedStep.Add(rank, name_, std::move(call));
  return *this;
}

// Takes its place among the ordinary frame calls, so its rank is compared with theirs.
Feature& Feature::DeveloperKey(int rank, Key key, Step action) {
  return EachFrame(rank, [key, action = std::move(action)] {
    if (Input::Instance().WasKeyPressed(key)) action();
  });
}

Feature& Feature::AtConfigStart(int rank, Start step) {
  FeatureRegistry::Instance().configStart.Add(rank, name_, [this, step = std::move(step)] { step(Owner()); });
  return *this;
}

Feature& Feature::AtGameStart(int rank, Start step) {
  FeatureRegistry::Instance().gameStart.Add(rank, name_, [this, step = std::move(step)] { step(Owner()); });
  return *this;
}

Feature& Feature::AtGameEntry(int rank, Step step) {
  FeatureRegistry::Instance().gameEntry.Add(rank, name_, std::move(step));
  return *this;
}

Feature& Feature::EachGameFrame(int rank, Step call) {
  FeatureRegistry::Instance().gameFrame.Add(rank, name_, std::move(call));
  return *this;
}

Feature& Feature::AtGameDisposal(int rank, Step step) {
  FeatureRegistry::Instance().gameDisposal.Add(rank, name_, Finishing(rank, std::move(step)));
  return *this;
}

Feature& Feature::Settings(Step readSection) {
  readSettings_.push_back(std::move(readSection));
  return *this;
}

Feature& Feature::Bind(std::function<void(ScriptApi&)> bind) {
  binders_.push_back(std::move(bind));
  return *this;
}

Feature::Step Feature::Finishing(int order, Step step) {
  lastShutdown_ = std::max(lastShutdown_, order);
  // The comparison is made when the step runs, not when it is registered, so registration order
  // doesn't matter. With disposals registered at 8 and then 3, lastShutdown_ stays 8 and the step
  // at 3 leaves the owner alive.
  return [this, order, step = std::move(step)] {
    step();
    if (order == lastShutdown_) End();
  };
}

Handle<Component> Feature::Owner() {
  // The handle is kept until End clears it, so the start steps of one feature share one owner.
  if (owner_) return owner_;
  const auto& root = GameStartManager::Instance();
  const Handle<Node> node = Node::Create(fmt::format("feature {}", name_), root ? &root->GetNode() : nullptr);
  owner_ = node->AddComponent<FeatureOwner>();
  return owner_;
}

void Feature::End() {
  // The handle is cleared before the owner is ended, so a second call does nothing.
  if (const auto owner = std::exchange(owner_, nullptr)) owner->End();
}

Feature& FeatureRegistry::Add(std::string name) { return features_.emplace_back(std::move(name)); }

Feature* FeatureRegistry::Find(std::string_view name) {
  // Add accepts a name twice; the feature that was registered first is then the one found.
  const auto found = std::ranges::find(features_, name, &Feature::Name);
  return found == features_.end() ? nullptr : &*found;
}

void FeatureRegistry::BindAll(ScriptApi& api) const {
  for (const Feature& feature : features_) {
    for (const auto& bind : feature.binders_) bind(api);
  }
}

void FeatureRegistry::ReadAllSettings() const {
  for (const Feature& feature : features_) {
    for (const auto& read : feature.readSettings_) read();
  }
}

void FeatureRegistry::EndUnfinished() {
  for (Feature& feature : features_) {
    // Negative orders never raise lastShutdown_ above 0, so a feature whose only shutdown steps
    // are root steps before the game layer's is ended here too.
    if (feature.lastShutdown_ == 0) feature.End();
  }
}

}  // namespace qiluan
