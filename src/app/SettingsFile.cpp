#include "app/SettingsFile.h"

#include "FrameWork/tools/AESTools.h"
#include "Hot/UpdateSettings.h"
#include "game/modes/battlefield/UIQLMLFightPanel.h"
#include "net/LinkSettings.h"
#include "platform/Settings.h"
#include "platform/StoreKit.h"
#include "services/account/AccountPanels.h"
#include "services/identity/AutiManager.h"
#include "services/identity/SMSTools.h"
#include "services/storage/OSSTools.h"
#include "services/storage/PublishingTools.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {

void LoadSettingsFile(const std::filesystem::path& file) {
  Settings::Instance().Load(file);
  BattlefieldSettings::Current();
  CipherSettings::Current();
  LinkSettings::Current();
  OSSConfig::Current();
  PrivacySettings::Current();
  PublishingSettings::Current();
  RealNameSettings::Current();
  SMSConfig::Current();
  StorageSettings::Current();
  StoreSettings::Current();
  UpdateSettings::Current();
  Settings::Instance().RefuseUnreadSections();
}

}  // namespace qiluan
