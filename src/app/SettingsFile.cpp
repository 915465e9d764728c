/*
 * Loads a settings file and refuses sections left unread by the registered features, so
 * `RegisterFeatures` must run first.
 */
#include "app/SettingsFile.h"

#include "FrameWork/core/Feature.h"
#include "platform/Settings.h"

namespace qiluan {

void LoadSettingsFile(const std::filesystem::path& file) {
  Settings::Instance().Load(file);
  FeatureRegistry::Instance().ReadAllSettings();
  Settings::Instance().RefuseUnreadSections();
}

}  // namespace qiluan
