#include "app/Features.h"

#include "FrameWork/core/CoreModule.h"
#include "FrameWork/ui/ShellModule.h"
#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/script/EngineBindings.h"

namespace qiluan {

void RegisterFeatureTypes() {
  RegisterTypes<Node>();
  RegisterCoreTypes();
  RegisterShellTypes();
}

void BindFeatures(ScriptApi& api) {
  BindEngine(api);
  BindCore(api);
  BindShell(api);
}

}  // namespace qiluan
