#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/RankedCalls.h"
#include "base/Singleton.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

namespace qiluan {

class ScriptApi;

/// The object that a feature's routines and listeners belong to: ending it ends them all at once.
class FeatureOwner : public Component {
 public:
  /// Stops its routines now; its listeners are dropped when its node goes, at the end of the frame.
  void End();
  DESCRIBE(FeatureOwner, (Component))
};

/// One feature of the game, as its registration describes it to the client: its steps in the ordered sequences of
/// the root object and the game layer, each at its rank; its calls each frame and each fixed step; its developer
/// keys, settings section and script bindings. A step that starts something is given the feature's owner, which it
/// hosts routines on and listens with. The owner is made by the first such step, and ends after the feature's last
/// shutdown step, or, for a feature that has none, when the game layer is disposed.
class Feature {
 public:
  /// Given the feature's owner.
  using Start = std::function<void(Handle<Component> owner)>;
  using Step = std::function<void()>;

  explicit Feature(std::string name) : name_(std::move(name)) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  const std::string& Name() const { return name_; }

  // The root object's sequences: its start-up when it wakes and its shutdown when it is destroyed.
  Feature& AtRootStart(int rank, Start step);
  Feature& AtRootShutdown(int rank, Step step);
  /// A last report at a clean quit, made while the link to the server is still open; nothing when it is not.
  Feature& BeforeLinkCloses(Step report);
  /// The steps from the end of the first-start check to the login window.
  Feature& BeforeLogin(int rank, Step step);
  Feature& EachFrame(int rank, Step call);
  Feature& EachFixedStep(int rank, Step call);
  /// A frame call that runs in the frames in which `key` was pressed.
  Feature& DeveloperKey(int rank, Key key, Step action);
  /// The configuration start-up, which copies the packaged saved records.
  Feature& AtConfigStart(int rank, Start step);

  // The game layer's sequences: its start-up behind the wait window, its entry into the battlefield, its frame
  // calls and its disposal.
  Feature& AtGameStart(int rank, Start step);
  Feature& AtGameEntry(int rank, Step step);
  Feature& EachGameFrame(int rank, Step call);
  Feature& AtGameDisposal(int rank, Step step);

  /// Reads the feature's section of the settings file, so that a misspelt member is refused at load.
  Feature& Settings(Step readSection);
  Feature& Bind(std::function<void(ScriptApi&)> bind);

  /// The owner, made under the root object on first use. None without a root object.
  Handle<Component> Owner();
  /// Ends the owner; a later start-up step would make a new one.
  void End();

 private:
  friend class FeatureRegistry;

  /// Runs `step`, and ends the owner if it is the feature's last shutdown step.
  Step Finishing(int order, Step step);

  std::string name_;
  Handle<FeatureOwner> owner_;
  /// The order of the latest shutdown step, root steps after the game layer's disposal after game steps; 0 for none.
  int lastShutdown_ = 0;
  std::vector<Step> readSettings_;
  std::vector<std::function<void(ScriptApi&)>> binders_;
};

/// Every feature of the client and the sequences they fill. The root object and the game layer run the sequences;
/// src/app registers the features, in the order in which their bindings and settings are read.
class FeatureRegistry : public Singleton<FeatureRegistry> {
 public:
  using Step = Feature::Step;

  /// A new feature, whose reference stays valid.
  Feature& Add(std::string name);
  const std::deque<Feature>& All() const { return features_; }
  /// The feature of that name, or null.
  Feature* Find(std::string_view name);

  void BindAll(ScriptApi& api) const;
  void ReadAllSettings() const;
  /// Ends the owners of the features that have no shutdown step of their own.
  void EndUnfinished();

  RankedCalls<> rootStart;
  RankedCalls<> rootShutdown;
  std::vector<Step> beforeLinkCloses;
  RankedCalls<> beforeLogin;
  RankedCalls<> frame;
  RankedCalls<> fixedStep;
  RankedCalls<> configStart;
  RankedCalls<> gameStart;
  RankedCalls<> gameEntry;
  RankedCalls<> gameFrame;
  RankedCalls<> gameDisposal;

  /// The first-start check after the hot update: it sets the root's `newInstallCount`, then calls `done`.
  std::function<void(Handle<Component> host, std::function<void()> done)> checkInstall;
  /// Records a new installation, before the login.
  Step recordInstall;

  /// Set by src/app once the game's own features are in.
  bool isFilled = false;

 private:
  std::deque<Feature> features_;
};

}  // namespace qiluan
