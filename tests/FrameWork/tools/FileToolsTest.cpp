#include "FrameWork/tools/FileTools.h"

#include "base/Error.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class FileToolsTest : public EngineTest {
 protected:
  FileToolsTest() {
    WriteFile(folder / "a/b/top", "1");
    WriteFile(folder / "a/b/sub/deep", "2");
  }

  void CopyDefault(const std::string& name, std::function<void()> onFinish) {
    Device::Instance().SetPackageFolder(folder / "package");
    Device::Instance().SetDataFolder(folder / "data");
    for (Routine copy = FileTools::ConfigJsonData(name, "Saved.xml", onFinish); !copy.IsDone();) copy.Resume();
  }

  TemporaryFolder folder;
};

TEST_F(FileToolsTest, APackagedDefaultIsCompleteWhenTheFinishActionRuns) {
  WriteFile(folder / "package/ConfigData/Default.xml", "<a/>");
  std::string seen;
  CopyDefault("Default.xml", [&] { seen = ReadFile(folder / "data/ConfigData/Saved.xml"); });
  EXPECT_EQ(seen, "<a/>");
}

TEST_F(FileToolsTest, AMissingDefaultIsLoggedAndStillFinishes) {
  bool finished = false;
  CopyDefault("Missing.xml", [&] { finished = true; });
  EXPECT_TRUE(finished);
  EXPECT_FALSE(fs::exists(folder / "data/ConfigData/Saved.xml"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Missing.xml")));
}

TEST_F(FileToolsTest, CopiesAFolderOrOnlyItsFiles) {
  WriteFile(folder / "c/b/top", "older and longer");
  FileTools::CopyFileToNewPath(folder / "a/b/", folder / "c");
  EXPECT_EQ(ReadFile(folder / "c/b/top"), "1");
  EXPECT_EQ(ReadFile(folder / "c/b/sub/deep"), "2");

  FileTools::CopyOnlyFileToNewPath(folder / "a/b", folder / "d");
  EXPECT_EQ(ReadFile(folder / "d/top"), "1");
  EXPECT_FALSE(fs::exists(folder / "d/sub"));

  FileTools::CopyFileToNewPath(folder / "missing", folder / "e");
  EXPECT_THAT(errors.Take(), ElementsAre("oldpath is null"));
  EXPECT_FALSE(fs::exists(folder / "e"));
}

TEST_F(FileToolsTest, RefusesToCopyAFolderIntoItself) {
  fs::create_directory_symlink(folder / "a/b", folder / "link");
  for (const char* target : {"a", "a/b", "a/b/new", "link"}) {
    EXPECT_THROW(FileTools::CopyFileToNewPath(folder / "a/b", folder / target), Error) << target;
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("into itself")));
  }
  EXPECT_FALSE(fs::exists(folder / "a/b/new"));
}

TEST_F(FileToolsTest, EmptiesAFolderAndKeepsIt) {
  FileTools::DelectFileDir(folder / "a/b");
  EXPECT_TRUE(fs::is_empty(folder / "a/b"));
  FileTools::DelectFileDir(folder / "missing");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("传入了一个空文件夹路径:")));
}

TEST_F(FileToolsTest, ExistsOrCreateEmptiesOnlyWithBothFlags) {
  const fs::path file = folder / "a/b/top";
  EXPECT_TRUE(FileTools::ExistsOrCreate(file, true, false) && FileTools::ExistsOrCreate(file, false, true));
  EXPECT_EQ(ReadFile(file), "1");
  EXPECT_TRUE(FileTools::ExistsOrCreate(file, true, true));
  EXPECT_EQ(ReadFile(file), "");
  EXPECT_FALSE(FileTools::ExistsOrCreate(folder / "new", false, true));
  EXPECT_FALSE(FileTools::ExistsOrCreate(folder / "new", true, false));
  EXPECT_EQ(ReadFile(folder / "new"), "");
}

}  // namespace
}  // namespace qiluan
