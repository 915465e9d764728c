#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "platform/Http.h"

namespace qiluan {

/// Whether `name` names a file in a folder, and can't lead out of it.
bool IsPlainFileName(std::string_view name);

/// A job that downloads one file into a folder.
class DownLoadItem {
 public:
  /// The file is called `fileName`, or else as the address ends.
  DownLoadItem(std::string url, std::filesystem::path path, std::optional<std::string> fileName = std::nullopt);
  virtual ~DownLoadItem() = default;

  virtual Routine DownLoad(std::function<void()> callBack);
  virtual float GetProgress() const = 0;
  virtual int64_t GetCurLength() const = 0;
  virtual int64_t GetLength() const = 0;
  virtual void Destroy() = 0;

  const std::string& Url() const { return mUrl; }
  const std::filesystem::path& SavePath() const { return mSavePath; }
  const std::string& FileName() const { return mFileName; }
  const std::string& FileNameWithOutExt() const { return mFileNameWithOutExt; }
  const std::string& FileExt() const { return mFileExt; }  ///< With its dot; empty for none.
  const std::filesystem::path& SaveFilePath() const { return mSaveFilePath; }
  int64_t FileLength() const { return GetLength(); }
  int64_t CurLength() const { return GetCurLength(); }
  bool StartDownLoad() const { return mStartDownLoad; }

 protected:
  std::string mUrl;
  std::filesystem::path mSavePath;
  std::string mFileNameWithOutExt;
  std::string mFileExt;
  std::string mFileName;
  std::filesystem::path mSaveFilePath;
  bool mStartDownLoad = false;
};

/// Downloads one bundle. It saves whatever body comes; the hot update verifies it afterwards.
class DownLoadAssetBundle final : public DownLoadItem {
 public:
  using DownLoadItem::DownLoadItem;

  /// Calls back only when it has saved the file.
  Routine DownLoad(std::function<void()> callBack) override;
  float GetProgress() const override { return webRequest ? webRequest->Progress() : 0; }
  int64_t GetCurLength() const override { return webRequest ? webRequest->BytesReceived() : 0; }
  int64_t GetLength() const override { return 0; }
  void Destroy() override { webRequest.reset(); }

 private:
  std::shared_ptr<HttpTransfer> webRequest;
};

}  // namespace qiluan
