#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// Components for a developer's own scene; the game uses none of them.

namespace qiluan {

/// The settings section "publishing": files on the developer's machine.
struct PublishingSettings {
  static PublishingSettings& Current();

  std::string manifestFile;
  std::string testUploadFile;
  std::string testDownloadFile;
  std::string patchFile;
  DESCRIBE(PublishingSettings, (), manifestFile, testUploadFile, testDownloadFile, patchFile)
};

/// A button that uploads a new update manifest.
class PackeServerManager : public Component {
 public:
  Handle<Button> btnUpdateServerInfo;
  DESCRIBE(PackeServerManager, (Component), btnUpdateServerInfo)

 private:
  void Start() override;
  void OnDestroy() override;
};

/// Tries an upload and a download, with their progress.
class OSSTest : public Component {
 public:
  static void OnGetFinish();

  Handle<Button> btnUpload;
  Handle<InputField> inputPath;
  Handle<Slider> progressBar;
  Handle<Text> proTx;
  Handle<Button> btnDownload;
  DESCRIBE(OSSTest, (Component), btnUpload, inputPath, progressBar, proTx, btnDownload)

 private:
  /// Shared with the upload thread, which may outlive the component.
  struct UploadState {
    void FinishEnd(float progress);

    std::atomic<bool> isUpdateTx = false;
    std::atomic<float> bar = 0;
  };

  void Start() override;
  void Update() override;
  void Upload();
  void Download();

  std::shared_ptr<UploadState> upload_ = std::make_shared<UploadState>();
  bool isTest = false;
};

/// A component that does nothing.
class ServerPackageTools : public Component {
 public:
  DESCRIBE(ServerPackageTools, (Component))
};

}  // namespace qiluan
