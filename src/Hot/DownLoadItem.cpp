/*
 * Fetches a file into memory and then writes it to its save path. The constructor settles name and
 * path; the bundle's `DownLoad` checks the name, fetches, saves and calls back, in that order. A
 * failure is logged and `callBack` does not run.
 */
#include "Hot/DownLoadItem.h"

#include <climits>

#include "FrameWork/tools/FileTools.h"
#include "base/Error.h"
#include "engine/WebWait.h"
#include "services/storage/ServerConfig.h"

namespace qiluan {

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

DownLoadItem::DownLoadItem(std::string url, std::filesystem::path path, std::optional<std::string> fileName)
    : mUrl(std::move(url)),
      mSavePath(std::move(path)),
      mFileName(std::move(fileName).value_or(mUrl.substr(mUrl.rfind('/') + 1))) {
  // Without a given name, a URL ending in `/b.tar.gz` yields the name `b.tar.gz`, the stem `b.tar`
  // and the extension `.gz`.
  const std::filesystem::path name(mFileName);
  mFileNameWithOutExt = name.stem();
  mFileExt = name.extension();
  mSaveFilePath = mSavePath / mFileName;
}

Routine DownLoadItem::DownLoad(std::function<void()>) { co_await NextFrame(); }

Routine DownLoadAssetBundle::DownLoad(std::function<void()> callBack) {
  if (!IsPlainFileName(mFileName)) {
    LogError("{} is no file name", mFileName);
    co_return;
  }
  // The local pointer keeps this transfer alive across the wait, even if `webRequest` is replaced.
  const auto request = webRequest =
      std::make_shared<HttpTransfer>(ServerConfig::DownloadRequest(mUrl, ServerConfig::MaxBundleBytes));
  mStartDownLoad = true;
  co_await UntilDone(*request);

  const HttpReply& reply = request->Reply();
  if (reply.IsNetworkError()) {
    LogError("{}", reply.error);
    co_return;
  }
  const bool saved = Guarded("Saving a download", [&] { FileTools::CreateFile(SaveFilePath(), reply.body); });
  if (saved && callBack) callBack();
}

}  // namespace qiluan
