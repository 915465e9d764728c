#include "services/ServicesModule.h"

#include "engine/script/ScriptApi.h"
#include "services/identity/AutiManager.h"
#include "services/identity/SMSTools.h"
#include "services/identity/UIAutiPanel.h"
#include "services/storage/PublishingTools.h"
#include "services/store/TaptapLoginManager.h"
#include "services/store/TaptapManager.h"

namespace qiluan {

void RegisterServicesTypes() { RegisterTypes<UIAutiPanel, SMSDemo, PackeServerManager, OSSTest, ServerPackageTools>(); }

void BindServices(ScriptApi& api) {
  SCRIPT_CLASS(api, TaptapLoginManager, OnStartLogin);
  SCRIPT_CLASS(api, TaptapAuitManager, StartAuthentication, MayPlay);
  SCRIPT_CLASS(api, AutiManager, Load, Failed, Minor, Adult);
  api.Types<UIAutiPanel>();
}

}  // namespace qiluan
