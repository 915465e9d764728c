#include "Hot/UIHotfixPanel.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/AESTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "Hot/HotManager.h"
#include "Hot/HotPatchManager.h"
#include "Hot/UpdateSettings.h"
#include "net/NetWorkTools.h"
#include "platform/Device.h"
#include "services/account/UserLoginManager.h"
#include "services/account/UserSettingData.h"

namespace qiluan {
namespace {

constexpr double RetryInterval = 3;
constexpr double QuitDelay = 3;
constexpr int MaxRetries = 5;
constexpr const char* CheckingStatus = "正在检查更新的资源...";
constexpr const char* UnpackingStatus = "正在解压资源文件...";

HotPatchManager& Patcher() { return HotPatchManager::Instance(); }

bool IsOnMobileData() {
  const auto& [platform, mobileData] = UpdateSettings::Current();
  return mobileData && (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone);
}

}  // namespace

void UIHotfixPanel::Init() {
  HotPatchManager& patcher = Patcher();
  patcher.ServerInfoError.Add(this, &UIHotfixPanel::ServerLoadError);
  patcher.DownLoadError.Add(this, &UIHotfixPanel::DownLoadError);
  patcher.LoadOver.Add(this, &UIHotfixPanel::DownLoadOver);
  patcher.DowningOne.Add(this, &UIHotfixPanel::DownIng);
  patcher.UnpackHandler.Add(this, &UIHotfixPanel::OnUnpack);
  patcher.BigVersionError.Add(this, &UIHotfixPanel::BigVersionError);

  btnDown->onClick.Add(this, &UIHotfixPanel::OnDownClick);
  btnQuit->onClick.Add(this, &UIHotfixPanel::OnQuitClick);
  btnReturn2->onClick.Add(this, &UIHotfixPanel::OnQuitClick);
  btnMiMa->onClick.Add(this, &UIHotfixPanel::OnbtnMiMaClick);

  proTx->text = CheckingStatus;
  if (AESTools::IsEncrypt() && patcher.ComputeUnPackFile()) {
    proTx->text = UnpackingStatus;
    patcher.StarUnpackFile([self = Handle(this)] { self->UnPackCallBack(); });
  } else {
    Hotfix();
  }
}

void UIHotfixPanel::OnUnpack(float progress) {
  proSlider->SetValue(progress);
  proTx->text = UnpackingStatus;
}

void UIHotfixPanel::UnPackCallBack() {
  proTx->text = CheckingStatus;
  Hotfix();
}

void UIHotfixPanel::Hotfix() {
  if (NetWorkTools::GetNetWorkState()) {
    CheckVersion();
  } else {
    CheckNetwork();
  }
}

void UIHotfixPanel::CheckNetwork() { StartRoutine(LoadCheck()); }

Routine UIHotfixPanel::LoadCheck() {
  ++countConnect;
  co_await Seconds(RetryInterval);
  Toast(fmt::format("网络错误,重新尝试连接网络中,重连次数:{}", countConnect));
  if (countConnect > MaxRetries) {
    Toast("网络连接失败,三秒后将会退出游戏");
    StartRoutine(Quit());
  }
  Hotfix();
}

Routine UIHotfixPanel::Quit() {
  co_await Seconds(QuitDelay);
  Device::Instance().RequestQuit();
}

void UIHotfixPanel::CheckVersion() {
  Patcher().CheckVersion([self = Handle(this)](bool hot) { self->CheckCallBack(hot); });
}

void UIHotfixPanel::CheckCallBack(bool hot) {
  if (!hot) {
    Toast("资源检查完毕,无需更新资源...");
    return HandOver();
  }
  if (IsOnMobileData()) Toast("当前网络属于移动网络,是否需要继续下载?");
  downShowObj->SetActive(true);
  showDownTx->text = fmt::format("当前版本:{}; 需要更新的资源:{:.2f}m;是否下载?", Patcher().mCurrentVersion,
                                 Patcher().LoadSumSize / 1024);
}

void UIHotfixPanel::OnDownClick() {
  if (Patcher().mStarDownLoad) return;
  StartRoutine(Patcher().StartDownLoadAB(callBack));
  downShowObj->SetActive(false);
  hotMsgObj->SetActive(true);
  hotShowTx->text = Patcher().CurrentPatches.Des;
  proTx->text = "下载中...";
}

void UIHotfixPanel::callBack() { LogInfo("资源下载完成"); }

void UIHotfixPanel::DownIng(float progress, float speed) {
  proSlider->SetValue(progress);
  proTx->text = fmt::format("下载速度:{}m/s", std::round(speed * 100) / 100);
  LogInfo("progress:{}_speed:{}", progress, speed);
}

void UIHotfixPanel::DownLoadOver() {
  Toast("更新完成...");
  HandOver();
}

void UIHotfixPanel::HandOver() {
  OnClose();
  GameStartManager::Instance()->GameCheckInstallStart();
  HotManager::Instance().Destroy();
}

void UIHotfixPanel::DownLoadError(const std::string& names) {
  LogError("{}", names);
  ShowFailure("服务器资源下载失败,请联系开发者反馈此问题,下载失败的资源名:" + names);
}

void UIHotfixPanel::ServerLoadError() {
  const std::string failure = "服务器列表下载异常...";
  LogInfo("{}", failure);
  ShowFailure(failure);
}

void UIHotfixPanel::ShowFailure(const std::string& failure) {
  Toast(failure);
  // The toast is gone in a second, and the status line would go on claiming that work is under way.
  proTx->text = failure;
}

void UIHotfixPanel::BigVersionError() { bigVersionPanel->SetActive(true); }

void UIHotfixPanel::OnQuitClick() {
  OnClose();
  for (const auto& button : {btnDown, btnQuit, btnReturn2, btnMiMa}) button->onClick.Clear();
  Device::Instance().RequestQuit();
}

void UIHotfixPanel::OnClose() {
  showDownTx->text = "";
  downShowObj->SetActive(false);
  hotMsgObj->SetActive(false);
  HotPatchManager& patcher = Patcher();
  for (AnyEvent* event :
       std::initializer_list<AnyEvent*>{&patcher.ServerInfoError, &patcher.DownLoadError, &patcher.LoadOver,
                                        &patcher.DowningOne, &patcher.UnpackHandler, &patcher.BigVersionError}) {
    event->Remove(this);
  }
}

void UIHotfixPanel::OnbtnMiMaClick() {
  if (const auto saved = UserLoginManager::Instance().ReadUserLoginSetting()) {
    Toast("账户:    " + saved->Account, 5);
  } else {
    Toast("账户和密码数据为空...", 2);
  }
}

}  // namespace qiluan
