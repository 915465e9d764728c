/*
 * Copies, creates and empties files and folders on disk. The folder operations run inside Logged,
 * so a failure reaches the log and then the caller, and whatever was copied or deleted before it
 * stays that way. Copying a whole tree recurses through CopyFolderInto, while ConfigJsonData is a
 * coroutine that does its work a frame after it starts.
 */
#include "FrameWork/tools/FileTools.h"

#include <algorithm>

#include "FrameWork/tools/Logged.h"
#include "FrameWork/tools/PathManager.h"
#include "base/Error.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;

/// Whether `path` is `folder` or lies in it, however the two are spelled or linked.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path outer = fs::canonical(folder);
  // The target may not exist yet, which weakly_canonical accepts and canonical would not.
  const fs::path inner = fs::weakly_canonical(fs::absolute(path));
  // Compares whole path components, so "/a/bc" does not count as lying in "/a/b".
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

bool CheckSource(const fs::path& oldPath) {
  const bool isFolder = fs::is_directory(oldPath);
  if (!isFolder) LogError("oldpath is null");
  return isFolder;
}

void PrepareTarget(const fs::path& newPath) {
  if (fs::create_directories(newPath)) LogInfo("没找到新路径文件夹,已经为你创建了新的路径文件夹:{}", newPath.string());
}

fs::path LastName(const fs::path& folder) {
  // Appending an empty name makes "x/data" and "x/data/" alike, and parent_path then drops the
  // trailing separator; both give "data".
  return (fs::absolute(folder) / "").lexically_normal().parent_path().filename();
}

void CopyFileInto(const fs::path& file, const fs::path& folder) {
  fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
}

void CopyFolderInto(const fs::path& oldPath, const fs::path& newPath) {
  const fs::path destination = newPath / LastName(oldPath) / "";
  // Checked before anything is created; otherwise the loop could keep descending into the copy it
  // is making.
  if (IsWithin(destination, oldPath)) throw Error("a folder cannot be copied into itself");
  PrepareTarget(newPath);
  if (fs::create_directory(destination)) LogInfo("创建了新的文件夹{}", destination.string());
  for (const fs::directory_entry& entry : fs::directory_iterator(oldPath)) {
    entry.is_directory() ? CopyFolderInto(entry, destination) : CopyFileInto(entry, destination);
  }
}

}  // namespace

// The strings and the callback are taken by value because they are used after the suspension, when
// the caller's own may be gone.
Routine FileTools::ConfigJsonData(std::string fileStremingName, std::string filePerName,
                                  std::function<void()> OnFinish) {
  co_await NextFrame();
  Guarded("copying the packaged " + fileStremingName, [&] {
    const std::string text = Device::Instance().ReadPackagedFile("ConfigData/" + fileStremingName);
    const std::string target = PathManager::mApplicationPerConfigPath() + "/" + filePerName;
    LogInfo("开始写入新内容...{}", target);
    WriteFile(target, text);
  });
  if (OnFinish) OnFinish();
}

void FileTools::CreateFile(const fs::path& filePath, std::string_view bytes) { WriteFile(filePath, bytes); }

void FileTools::CopyFileToNewPath(const fs::path& oldPath, const fs::path& newPath) {
  Logged(oldPath, [&] {
    if (CheckSource(oldPath)) CopyFolderInto(oldPath, newPath);
  });
}

void FileTools::CopyOnlyFileToNewPath(const fs::path& oldPath, const fs::path& newPath) {
  Logged(oldPath, [&] {
    if (!CheckSource(oldPath)) return;
    PrepareTarget(newPath);
    // Comes after PrepareTarget because equivalent needs both folders to exist.
    if (fs::equivalent(oldPath, newPath)) throw Error("a folder cannot be copied into itself");
    for (const fs::directory_entry& entry : fs::directory_iterator(oldPath)) {
      if (!entry.is_directory()) CopyFileInto(entry, newPath);
    }
  });
}

void FileTools::DelectFileDir(const fs::path& dirFilePath) {
  Logged(dirFilePath, [&] {
    if (!fs::is_directory(dirFilePath)) return LogError("传入了一个空文件夹路径:{}", dirFilePath.string());
    // Deletes the entries with all they contain, but keeps the folder itself.
    for (const fs::directory_entry& entry : fs::directory_iterator(dirFilePath)) fs::remove_all(entry);
  });
}

bool FileTools::ExistsOrCreate(const fs::path& filePath, bool isCreateFile, bool isDelect) {
  return Logged(filePath, [&] {
    // Read before the write, so a file made by this call is still reported as not having existed.
    const bool existed = fs::is_regular_file(filePath);
    if (isCreateFile && (isDelect || !existed)) WriteFile(filePath, "");
    return existed;
  });
}

}  // namespace qiluan
