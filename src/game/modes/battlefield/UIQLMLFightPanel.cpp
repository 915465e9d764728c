/*
 * Shows the group and community buttons only while their addresses are set, and hands those
 * addresses to the device on request. Visibility is settled in Awake, whereas each opening reads
 * the settings afresh.
 */
#include "game/modes/battlefield/UIQLMLFightPanel.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qiluan {

BattlefieldSettings& BattlefieldSettings::Current() {
  return Settings::Instance().Section<BattlefieldSettings>("battlefield");
}

void UIQLMLFightPanel::Awake() {
  btnJiaQun->GetNode().SetActive(!BattlefieldSettings::Current().groupAddress.empty());
  btnSheQu->GetNode().SetActive(!BattlefieldSettings::Current().reviewAddress.empty());
}

void UIQLMLFightPanel::OpenJiaQun() const { Device::Instance().OpenUrl(BattlefieldSettings::Current().groupAddress); }

void UIQLMLFightPanel::OpenSheQu() const { Device::Instance().OpenUrl(BattlefieldSettings::Current().reviewAddress); }

}  // namespace qiluan
