/*
 * Registers the types of the login, real-name, SMS and storage services, then hands the feature
 * registry callbacks for the script bindings, the settings sections and the start of
 * TaptapManager. BindServices decides what the script can reach, so a method it should call has to
 * be named there.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "platform/StoreKit.h"
#include "services/identity/AutiManager.h"
#include "services/identity/SMSTools.h"
#include "services/identity/UIAutiPanel.h"
#include "services/storage/OSSTools.h"
#include "services/storage/PublishingTools.h"
#include "services/storage/ServerConfig.h"
#include "services/store/TaptapLoginManager.h"
#include "services/store/TaptapManager.h"

namespace qiluan {
namespace {

void RegisterServicesTypes() { RegisterTypes<UIAutiPanel, SMSDemo, PackeServerManager, OSSTest, ServerPackageTools>(); }

void BindServices(ScriptApi& api) {
  SCRIPT_CLASS(api, TaptapLoginManager, OnStartLogin);
  SCRIPT_CLASS(api, TaptapAuitManager, StartAuthentication, MayPlay);
  SCRIPT_CLASS(api, AutiManager, Load, Failed, Minor, Adult);
  api.Types<UIAutiPanel>();
}

}  // namespace

void RegisterOutsideServices() {
  RegisterServicesTypes();
  FeatureRegistry::Instance()
      .Add("outside services")
      .Bind(BindServices)
      .Settings([] {
        // The returned references are dropped; the calls are here only to ask for each section in
        // one place, apart from its later use.
        OSSConfig::Current();
        PublishingSettings::Current();
        RealNameSettings::Current();
        SMSConfig::Current();
        StorageSettings::Current();
        StoreSettings::Current();
      })
      .AtRootStart(13, [](Handle<Component>) { TaptapManager::Instance().Init(); });
}

}  // namespace qiluan
