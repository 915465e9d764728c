/*
 * Moves files between the local disk and the object storage, on the calling thread or on one
 * worker thread per direction. Init builds the client that the keyed operations share, so it has
 * to come before them; Disposs ends both workers and then drops the client. The keyed operations
 * do their transfers inside Attempt, which turns their exceptions into log lines. The public
 * downloads use no client: they run as a routine on the host component that Init was given.
 */
#include "services/storage/OSSTools.h"

#include "base/TypeOf.h"
#include "engine/WebWait.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {
namespace {

constexpr const char* StoragePrefix = "oss:";
constexpr const char* ClientPrefix = "client:";

/// Logs a failure after `prefix`, or else after the prefix of the side that failed. Being cancelled is no failure.
void Attempt(const char* prefix, const std::stop_token& stop, const std::function<void()>& operation) {
  // On a worker thread, an exception that left the thread's function would end the program. The
  // catch therefore covers the caller's callback as well, which runs inside the operation.
  try {
    operation();
  } catch (const std::exception& failure) {
    if (!prefix) prefix = dynamic_cast<const StorageError*>(&failure) ? StoragePrefix : ClientPrefix;
    if (!stop.stop_requested()) LogError("{}{}", prefix, failure.what());
  }
}

bool CheckUploadExists(const std::filesystem::path& localPath) {
  std::error_code ignored;
  // The overload with an error code does not throw, so a path that cannot be examined counts as
  // missing, and so does a directory.
  const bool exists = std::filesystem::is_regular_file(localPath, ignored);
  if (!exists) LogError("上传的文件不存在:{}", localPath.string());
  return exists;
}

/// Ends the thread's work before the next begins, which assigning a new thread would not.
void Restart(std::jthread& thread, std::function<void(std::stop_token)> work) {
  // Assigning an empty thread requests a stop and joins, so the caller waits here until the old
  // work has returned. Called from that same thread, it would wait for itself.
  thread = {};
  thread = std::jthread(std::move(work));
}

/// Keeps a transfer's progress and passes on each change of it.
struct ProgressReporter {
  void Report(int64_t transferred, int64_t total) const {
    const float value = OSSTools::ProgressValue(transferred, total);
    // Passes on a value only when it differs from the kept one: of 1000 bytes, 501 and then 509
    // both give 0.5, and the second is dropped. A value of 1 is left to Finish, since having moved
    // all bytes does not yet mean that the operation succeeded.
    if (value < 1 && kept.exchange(value) != value && action) action(value);
  }
  void Finish() const {
    kept = 1;
    if (action) action(1);
  }

  std::atomic<float>& kept;
  OSSTools::ProgressAction action;
};

}  // namespace

OSSConfig& OSSConfig::Current() { return Settings::Instance().Section<OSSConfig>("oss"); }

void OSSTools::Init(Handle<Component> host) {
  // A running transfer still uses the old client, so both workers must end before it is replaced.
  Disposs();
  mono = std::move(host);
  // If this fails, the client stays empty, and later operations fail in Client() instead of here.
  Attempt(nullptr, {}, [this] {
    const OSSConfig& config = OSSConfig::Current();
    client.emplace(BucketAccess{config.ossAccessEndPoint, config.ossAccessBucketName, config.region,
                                config.ossAccessKeyId, config.ossAccessKeySecret, StorageSettings::Current().caFile});
  });
}

void OSSTools::Disposs() {
  // The threads go first because their work reads the client; resetting it earlier would pull it
  // from under them.
  thread = {};
  threadGet = {};
  client.reset();
}

const ObjectStorage& OSSTools::Client() const {
  if (!client) throw Error("there is no storage client");
  return *client;
}

void OSSTools::Upload(const std::string& fileName, const Path& localPath, const std::stop_token& stop,
                      const Action& action) {
  Attempt(nullptr, stop, [&] {
    // The file is read whole into memory before the transfer starts.
    Client().Put(fileName, ReadFile(localPath), stop);
    LogInfo("文件{}上传成功!!!", fileName);
    if (action) action();
  });
}

void OSSTools::PutObjFromLocal(const std::string& fileName, const Path& localPath) {
  // The empty stop token can never be triggered, so this upload blocks until it succeeds or fails.
  if (CheckUploadExists(localPath)) Upload(fileName, localPath, {}, nullptr);
}

void OSSTools::PutObjWithStr(const std::string& fileName, const std::string& txtStr) {
  Attempt(nullptr, {}, [&] {
    Client().Put(fileName, txtStr);
    LogInfo("{}上传文件成功", ClientPrefix);
  });
}

void OSSTools::AsyncPutObjFromLocal(std::string fileName, Path localPath, Action action) {
  // Checked before Restart, so a wrong path does not cancel an upload that is already running.
  if (!CheckUploadExists(localPath)) return;
  // The strings and the callback are moved into the lambda because the thread outlives this call.
  // Capturing this holds as long as the threads are joined before the client goes, as Disposs and
  // the member order ensure.
  Restart(thread, [this, fileThreadName = std::move(fileName), localThreadPath = std::move(localPath),
                   PutFinish = std::move(action)](const std::stop_token& stop) {
    Upload(fileThreadName, localThreadPath, stop, PutFinish);
  });
}

void OSSTools::AsyncPutObjectByProgress(std::string fileName, Path localPath, ProgressAction action) {
  if (!CheckUploadExists(localPath)) return;
  Restart(thread, [this, proFileName = std::move(fileName), proLocalPath = std::move(localPath),
                   OnFinishByProgressCallBack = std::move(action)](const std::stop_token& stop) {
    Attempt("带有进度的上传的异常:", stop, [&] {
      const ProgressReporter progress{putProgress, OnFinishByProgressCallBack};
      // Starts the comparison in Report afresh, so a first report of 0 is not passed on. Until the
      // thread gets here, readers still see the value of the previous upload.
      putProgress = 0;
      Client().Put(proFileName, ReadFile(proLocalPath), stop,
                   [&](const HttpProgress& bytes) { progress.Report(bytes.sent, bytes.toSend); });
      LogInfo("文件{}上传成功!!!", proFileName);
      progress.Finish();
    });
  });
}

void OSSTools::GetObjectSimple(const std::string& filePath, const Path& savePath) {
  // Get has to return the whole body before WriteFile is called; when it throws, the file at
  // savePath is left alone.
  Attempt("简单下载报错:", {}, [&] { WriteFile(savePath, Client().Get(filePath)); });
}

void OSSTools::AsyncGetObject(std::string filePath, Path savePath, Action action) {
  // Downloads have their own thread, so they cancel each other but never an upload.
  Restart(threadGet, [this, getFilePath = std::move(filePath), getSavePath = std::move(savePath),
                      GetFileCallBack = std::move(action)](const std::stop_token& stop) {
    Attempt("多线程下载报错:", stop, [&] {
      WriteFile(getSavePath, Client().Get(getFilePath, stop));
      if (GetFileCallBack) GetFileCallBack();
    });
  });
}

void OSSTools::AsyncGetObjectByProgress(std::string filePath, Path savePath, ProgressAction action) {
  Restart(threadGet, [this, getFilePathPro = std::move(filePath), getSavePathPro = std::move(savePath),
                      GetDownLoadCallback = std::move(action)](const std::stop_token& stop) {
    Attempt("多线程带有进度条下载报错:", stop, [&] {
      const ProgressReporter progress{getProgressBar, GetDownLoadCallback};
      getProgressBar = 0;
      const auto watcher = [&](const HttpProgress& bytes) { progress.Report(bytes.received, bytes.toReceive); };
      WriteFile(getSavePathPro, Client().Get(getFilePathPro, stop, watcher));
      progress.Finish();
    });
  });
}

void OSSTools::WWWDownLoadAssets(std::string filePath, Path savePath, Action action) {
  mono->StartRoutine(PublicDownload(std::move(filePath), std::move(savePath), std::move(action), true));
}

void OSSTools::WebRequstDownLoadAssets(std::string filePath, Path savePath, Action action) {
  mono->StartRoutine(PublicDownload(std::move(filePath), std::move(savePath), std::move(action), false));
}

// The parameters are taken by value because the routine is suspended at co_await and goes on after
// its caller has returned; references could dangle by then.
Routine OSSTools::PublicDownload(std::string filePath, Path savePath, Action action, bool logsProgress) {
  const HttpTransfer request(
      ServerConfig::DownloadRequest(ServerConfig::AddressOf(filePath), ServerConfig::MaxBundleBytes));
  co_await UntilDone(request);
  // Read once, after the wait, so this is the progress at which the transfer ended.
  wwwProgress = request.Progress();
  if (logsProgress) LogInfo("A:{}", wwwProgress);
  if (!request.Reply().IsSuccess()) {
    LogError("{}", request.Reply().Failure());
    co_return;
  }
  WriteFile(savePath, request.Reply().body);
  if (action) action();
}

std::vector<std::string> OSSTools::GetAllFileName() {
  std::vector<std::string> keys;
  // The list is assigned only when the call succeeds, so after a failure the caller gets an empty
  // one, just as for an empty storage.
  Attempt(nullptr, {}, [&] { keys = Client().List(); });
  for (const std::string& key : keys) LogInfo("{}", key);
  return keys;
}

void OSSTools::DelectObj(const std::string& filePath) {
  Attempt("删除文件的错误:", {}, [&] { Client().Delete(filePath); });
}

void OSSTools::DelectObjs(const std::vector<std::string>& filePathList) {
  Attempt("删除多个文件的错误:", {}, [&] { Client().Delete(filePathList); });
}

float OSSTools::ProgressValue(int64_t transferred, int64_t total) {
  // Multiplies before dividing, as the integer division would otherwise give 0 until the end. It
  // rounds down: 1999 of 2000 gives 99 and so 0.99. An unknown total of 0 counts as no progress.
  const int64_t percent = total > 0 ? transferred * 100 / total : 0;
  return static_cast<float>(percent) / 100;
}

}  // namespace qiluan
