#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "platform/ObjectStorage.h"

namespace qiluan {

/// The settings section "oss": a publisher's access to the object storage (OSS).
struct OSSConfig {
  static OSSConfig& Current();

  std::string ossAccessKeyId;
  std::string ossAccessKeySecret;
  std::string ossAccessEndPoint;
  std::string ossAccessBucketName;
  std::string region;
  DESCRIBE(OSSConfig, (), ossAccessKeyId, ossAccessKeySecret, ossAccessEndPoint, ossAccessBucketName, region)
};

/// The publisher's uploads, downloads and deletions. Failures are logged, and a download replaces its file only when
/// it is whole. The operations named "Async" call back on their own thread, from where nothing of this class may be
/// called; starting one cancels the one that runs in the same direction.
class OSSTools : public Singleton<OSSTools> {
 public:
  using Path = std::filesystem::path;
  using Action = std::function<void()>;
  /// Gets steps of 0.01, and 1 only once the transfer has succeeded.
  using ProgressAction = std::function<void(float progress)>;

  void Init(Handle<Component> host);
  /// Cancels the running transfers and forgets the client.
  void Disposs();

  void PutObjFromLocal(const std::string& fileName, const Path& localPath);
  void PutObjWithStr(const std::string& fileName, const std::string& txtStr);
  void AsyncPutObjFromLocal(std::string fileName, Path localPath, Action action);
  void AsyncPutObjectByProgress(std::string fileName, Path localPath, ProgressAction action);

  void GetObjectSimple(const std::string& filePath, const Path& savePath);
  void AsyncGetObject(std::string filePath, Path savePath, Action action);
  void AsyncGetObjectByProgress(std::string filePath, Path savePath, ProgressAction action);

  // Public downloads, which need no key and call back on the main thread. The first also logs its progress.
  void WWWDownLoadAssets(std::string filePath, Path savePath, Action action);
  void WebRequstDownLoadAssets(std::string filePath, Path savePath, Action action);

  std::vector<std::string> GetAllFileName();
  void DelectObj(const std::string& filePath);
  void DelectObjs(const std::vector<std::string>& filePathList);

  /// Whole hundredths of `total`, as a fraction.
  static float ProgressValue(int64_t transferred, int64_t total);

  std::atomic<float> putProgress = 0;
  std::atomic<float> getProgressBar = 0;
  float wwwProgress = 0;

 private:
  /// Throws when `Init` has made none.
  const ObjectStorage& Client() const;
  void Upload(const std::string& fileName, const Path& localPath, const std::stop_token& stop, const Action& action);
  Routine PublicDownload(std::string filePath, Path savePath, Action action, bool logsProgress);

  std::optional<ObjectStorage> client;
  Handle<Component> mono;
  // Last, so that they end before what they use.
  std::jthread thread;
  std::jthread threadGet;
};

}  // namespace qiluan
