/*
 * Fetches the privacy settings and opens the agreement page from them; with an empty address
 * OpenUi does nothing.
 */
#include "services/account/AccountPanels.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qiluan {

PrivacySettings& PrivacySettings::Current() { return Settings::Instance().Section<PrivacySettings>("privacy"); }

void UILoginPanel::OpenUi() const {
  const std::string& address = PrivacySettings::Current().agreementAddress;
  if (!address.empty()) Device::Instance().OpenUrl(address);
}

}  // namespace qiluan
