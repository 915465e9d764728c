/*
 * Connects buttons and a key in a developer's scene to OSSTools. Each Start makes its component
 * the host and rebuilds the client, which cancels transfers that an earlier Init left running.
 * Progress of the test upload travels from the worker thread through the shared UploadState to
 * Update, which alone touches the controls.
 */
#include "services/storage/PublishingTools.h"

#include "base/TypeOf.h"
#include "engine/input/Input.h"
#include "platform/Settings.h"
#include "services/storage/OSSTools.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {
namespace {

constexpr const char* TestKey = "TestA/Test1/launcher-release1.apk";

}  // namespace

PublishingSettings& PublishingSettings::Current() {
  return Settings::Instance().Section<PublishingSettings>("publishing");
}

void PackeServerManager::Start() {
  btnUpdateServerInfo->onClick.Add(this, [] {
    LogInfo("更新服务器ServerInfo按下了");
    OSSTools::Instance().PutObjFromLocal(ServerConfig::serverInfoXmlAndroidPath,
                                         PublishingSettings::Current().manifestFile);
  });
  OSSTools::Instance().Init(this);
}

void PackeServerManager::OnDestroy() {
  if (btnUpdateServerInfo) btnUpdateServerInfo->onClick.Clear();
}

void OSSTest::Start() {
  OSSTools::Instance().Init(this);
  if (btnUpload) btnUpload->onClick.Add(this, &OSSTest::Upload);
  if (btnDownload) btnDownload->onClick.Add(this, &OSSTest::Download);
}

void OSSTest::Upload() {
  // Binding the shared pointer gives the callback its own share of the state, so it stays valid
  // when the component is destroyed during the upload.
  OSSTools::Instance().AsyncPutObjectByProgress(TestKey, PublishingSettings::Current().testUploadFile,
                                                std::bind_front(&UploadState::FinishEnd, upload_));
}

void OSSTest::UploadState::FinishEnd(float progress) {
  LogInfo("{}", progress);
  // Stored before the flag, so that Update, which reads the flag first, finds a value at least
  // this recent.
  bar = progress;
  isUpdateTx = progress < 1;
}

void OSSTest::Download() {
  OSSTools::Instance().AsyncGetObjectByProgress(TestKey, PublishingSettings::Current().testDownloadFile,
                                                [](float progress) { LogInfo("下载进度:{:g}", progress * 100); });
}

void OSSTest::OnGetFinish() { LogInfo("下载完成"); }

void OSSTest::Update() {
  // isTest is never reset, so only the first press of D uploads. The upload blocks this frame.
  if (!isTest && Input::Instance().WasKeyPressed(Key::D)) {
    isTest = true;
    LogInfo("D按下了");
    LogInfo("创建了");
    OSSTools::Instance().PutObjFromLocal("Patch.xml", PublishingSettings::Current().patchFile);
  }
  if (upload_->isUpdateTx) {
    // Read once, because the worker may store a new value between the two uses, and the text and
    // the bar would then disagree.
    const float bar = upload_->bar;
    proTx->text = fmt::format("上传的进度{:g}%", bar * 100);
    progressBar->SetValue(bar);
  }
}

}  // namespace qiluan
