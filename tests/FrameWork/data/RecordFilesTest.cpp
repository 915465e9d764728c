/*
 * Writes records to a temporary folder through the binary, XML and JSON tools and reads them back.
 * Two kinds of refusal are told apart: the tools' own checks return without throwing, while a
 * failed read or write is logged and thrown as an Error. In both cases the disk must stay as it
 * was, so its contents are compared afterwards.
 */
#include "FrameWork/data/BinaryTools.h"
#include "FrameWork/data/JsonTools.h"
#include "FrameWork/data/XMLTools.h"
#include "base/Error.h"
#include "engine/scene/Node.h"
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

/// A component whose members are stored.
class Lamp : public Component {
 public:
  int brightness = 3;
  DESCRIBE(Lamp, (Component), brightness)
};

/// A component that nothing describes.
class Shadow : public Component {};

class RecordFilesTest : public EngineTest {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder / "diary.bytes";
  const Ref<Diary> diary = MakeRef<Diary>("闭关");
  // Far longer than a stored diary, so a write that did not cut the file would leave a tail of x
  // behind.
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

TEST_F(RecordFilesTest, AnEngineObjectIsStoredAsItsClass) {
  RegisterTypes<Lamp>();
  const Handle<Node> node = Node::Create("lamp");
  XMLTools::XmlSer(node->AddComponent<Lamp>(), file);
  EXPECT_THAT(ReadFile(file), testing::AllOf(HasSubstr("<Lamp"), HasSubstr("<brightness>3</brightness>")));

  WriteFile(file, olderContent);
  // Shadow has no description to write from, and the failure must come before the file is touched.
  EXPECT_THROW(XMLTools::XmlSer(node->AddComponent<Shadow>(), file), Error);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Shadow")));
  EXPECT_EQ(ReadFile(file), olderContent);
}

TEST_F(RecordFilesTest, TheToolsOwnChecksWriteNothing) {
  BinaryTools::BinarySer(*diary, folder / "diary.xml");
  XMLTools::XmlSer(Ref<Diary>(), file);
  // In the first test JsonSer replaced a file that existed; here there is none, and it must not
  // create one.
  JsonTools::JsonSer(*diary, file);
  EXPECT_FALSE(JsonTools::JsonDeSer<Diary>(file));
  EXPECT_FALSE(BinaryTools::BinaryDeSer<Diary>(Handle<TextAsset>()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  // Five calls leave three messages, so at least two of them decline silently.
  EXPECT_THAT(errors.Take(),
              ElementsAre(HasSubstr("结尾不是.bytes无法序列化"), HasSubstr("文件为空"), "空TextAsset数据"));
}

TEST_F(RecordFilesTest, AFailureIsLoggedAndThrownAndKeepsTheOldFile) {
  WriteFile(file, olderContent);
  // The first four read content that is not a record, or a file that is missing; the last three
  // store a type that no format can carry.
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
    // Both file names begin with "diary.", so one pattern covers them.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("diary.")));
    EXPECT_EQ(ReadFile(file), olderContent);
  }
}

}  // namespace
}  // namespace qiluan
