#include "game/modes/battlefield/UIQLMLFightPanel.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qiluan {
namespace {

const BattlefieldSettings& Links() { return Settings::Instance().Section<BattlefieldSettings>("battlefield"); }

}  // namespace

void UIQLMLFightPanel::Awake() {
  btnJiaQun->GetNode().SetActive(!Links().groupAddress.empty());
  btnSheQu->GetNode().SetActive(!Links().reviewAddress.empty());
}

void UIQLMLFightPanel::OpenJiaQun() const { Device::Instance().OpenUrl(Links().groupAddress); }

void UIQLMLFightPanel::OpenSheQu() const { Device::Instance().OpenUrl(Links().reviewAddress); }

}  // namespace qiluan
