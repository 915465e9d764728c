#include "app/Features.h"

#include "FrameWork/core/CoreModule.h"
#include "FrameWork/ui/ShellModule.h"
#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/script/EngineBindings.h"
#include "engine/ui/UiModule.h"
#include "net/NetModule.h"
#include "services/account/AccountModule.h"
#include "services/announcements/AnnouncementsModule.h"

namespace qiluan {

void RegisterFeatureTypes() {
  RegisterTypes<Node>();
  RegisterUiTypes();
  RegisterCoreTypes();
  RegisterShellTypes();
  RegisterAccountTypes();
  RegisterAnnouncementsTypes();
}

void BindFeatures(ScriptApi& api) {
  BindEngine(api);
  BindCore(api);
  BindShell(api);
  BindNet(api);
  BindAccount(api);
  BindAnnouncements(api);
}

}  // namespace qiluan
