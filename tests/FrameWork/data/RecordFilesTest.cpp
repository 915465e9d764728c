#include "FrameWork/data/BinaryTools.h"
#include "FrameWork/data/JsonTools.h"
#include "FrameWork/data/XMLTools.h"
#include "base/Error.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
  std::string entry;
  DESCRIBE(Diary, (), entry)
};

/// No format can carry its member.
struct Unstorable {
  Event<> event;
  DESCRIBE(Unstorable, (), event)
};

class RecordFilesTest : public EngineTest {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder / "diary.bytes";
  const Ref<Diary> diary = MakeRef<Diary>("闭关");
  const std::string olderContent = std::string(1000, 'x');
};

TEST_F(RecordFilesTest, EachFormatReplacesALongerFile) {
  WriteFile(file, olderContent);
  BinaryTools::BinarySer(*diary, file);
  EXPECT_EQ(BinaryTools::BinaryDeSerTxt<Diary>(file)->entry, "闭关");
  WriteFile(file, olderContent);
  XMLTools::XmlSer(diary, file);
  EXPECT_EQ(XMLTools::XmlDeSer<Diary>(file)->entry, "闭关");
  JsonTools::JsonSer(*diary, file);
  EXPECT_EQ(JsonTools::JsonDeSer<Diary>(file)->entry, "闭关");
}

TEST_F(RecordFilesTest, TheToolsOwnChecksWriteNothing) {
  BinaryTools::BinarySer(*diary, folder / "diary.xml");
  XMLTools::XmlSer(Ref<Diary>(), file);
  JsonTools::JsonSer(*diary, file);
  EXPECT_FALSE(JsonTools::JsonDeSer<Diary>(file));
  EXPECT_FALSE(BinaryTools::BinaryDeSer<Diary>(Handle<TextAsset>()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_THAT(errors.Take(),
              ElementsAre(HasSubstr("结尾不是.bytes无法序列化"), HasSubstr("文件为空"), "空TextAsset数据"));
}

TEST_F(RecordFilesTest, AFailureIsLoggedAndThrownAndKeepsTheOldFile) {
  WriteFile(file, olderContent);
  const std::function<void()> failures[] = {
      [&] { BinaryTools::BinaryDeSerTxt<Diary>(file); },
      [&] { XMLTools::XmlDeSer<Diary>(file); },
      [&] { XMLTools::XmlDeSer<Diary>(folder / "diary.missing"); },
      [&] { JsonTools::JsonDeSer<Diary>(file); },
      [&] { BinaryTools::BinarySer(Unstorable(), file); },
      [&] { XMLTools::XmlSer(MakeRef<Unstorable>(), file); },
      [&] { JsonTools::JsonSer(Unstorable(), file); },
  };
  for (const auto& failure : failures) {
    EXPECT_THROW(failure(), Error);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("diary.")));
    EXPECT_EQ(ReadFile(file), olderContent);
  }
}

}  // namespace
}  // namespace qiluan
