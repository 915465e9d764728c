/*
 * Decides once, on waking, whether the group button shows, by the address in the settings, which
 * `OpenUi` reads again when called.
 */
#include "FrameWork/ui/UIQLHomePanel.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qiluan {

HomeSettings& HomeSettings::Current() { return Settings::Instance().Section<HomeSettings>("home"); }

void UIQLHomePanel::Awake() { btnQQ->GetNode().SetActive(!HomeSettings::Current().groupAddress.empty()); }

void UIQLHomePanel::OpenUi() const { Device::Instance().OpenUrl(HomeSettings::Current().groupAddress); }

}  // namespace qiluan
