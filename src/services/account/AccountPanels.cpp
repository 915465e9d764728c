#include "services/account/AccountPanels.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qiluan {

void UILoginPanel::OpenUi() const {
  const std::string& address = Settings::Instance().Section<PrivacySettings>("privacy").agreementAddress;
  if (!address.empty()) Device::Instance().OpenUrl(address);
}

}  // namespace qiluan
