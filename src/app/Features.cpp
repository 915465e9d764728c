#include "app/Features.h"

#include "FrameWork/ui/ShellModule.h"
#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/script/EngineBindings.h"

namespace qiluan {

void RegisterFeatureTypes() {
  RegisterTypes<Node>();
  RegisterShellTypes();
}

void BindFeatures(ScriptApi& api) {
  BindEngine(api);
  BindShell(api);
}

}  // namespace qiluan
