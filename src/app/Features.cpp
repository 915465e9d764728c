#include "app/Features.h"

#include "FrameWork/core/Feature.h"
#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/script/EngineBindings.h"
#include "engine/ui/UiModule.h"

namespace qiluan {

// Every feature of the game, a line each, in the order in which their bindings and settings are read; their steps in
// the client's sequences go by rank. Register<Name>() lies in the feature's own <Name>Module.cpp.
// clang-format off
#define FOR_EACH_FEATURE(FEATURE) \
  FEATURE(Core) \
  FEATURE(ScriptHost) \
  FEATURE(Shell) \
  FEATURE(Net) \
  FEATURE(Account) \
  FEATURE(Announcements) \
  FEATURE(Characters) \
  FEATURE(PartnerViews) \
  FEATURE(Seals) \
  FEATURE(Spirits) \
  FEATURE(Adverts) \
  FEATURE(Items) \
  FEATURE(Equipment) \
  FEATURE(Backpack) \
  FEATURE(Rewards) \
  FEATURE(Mall) \
  FEATURE(Stage) \
  FEATURE(Overlay) \
  FEATURE(Alchemy) \
  FEATURE(Production) \
  FEATURE(Powers) \
  FEATURE(DetailTabs) \
  FEATURE(Skills) \
  FEATURE(Enemies) \
  FEATURE(Combat) \
  FEATURE(Battlefield) \
  FEATURE(SecretRealm) \
  FEATURE(Dungeon) \
  FEATURE(SpiritPool) \
  FEATURE(Replication) \
  FEATURE(OutsideServices) \
  FEATURE(Hot)
// clang-format on

#define DECLARE_REGISTER(name) void Register##name();
FOR_EACH_FEATURE(DECLARE_REGISTER)
#undef DECLARE_REGISTER

namespace {

/// The engine knows no features; its types and bindings come first.
void RegisterEngine() {
  RegisterTypes<Node>();
  RegisterUiTypes();
  FeatureRegistry::Instance().Add("engine").Bind(BindEngine);
}

}  // namespace

void RegisterFeatures() {
  if (FeatureRegistry::Instance().isFilled) return;
  RegisterEngine();
#define CALL_REGISTER(name) Register##name();
  FOR_EACH_FEATURE(CALL_REGISTER)
#undef CALL_REGISTER
  FeatureRegistry::Instance().isFilled = true;
}

void BindFeatures(ScriptApi& api) {
  RegisterFeatures();
  FeatureRegistry::Instance().BindAll(api);
}

}  // namespace qiluan
