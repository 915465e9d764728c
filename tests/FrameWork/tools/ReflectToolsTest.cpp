#include "FrameWork/tools/ReflectTools.h"

#include "base/Error.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

enum class Taste { sweet, none };
DESCRIBE_ENUM(Taste, sweet, none)

struct Herb {
  int age = 1;
  bool dried = false;
  std::string name;
  Taste taste = Taste::sweet;
  std::vector<std::string> uses;
  DESCRIBE(Herb, (), age, dried, name, taste, uses)
};

class ReflectToolsTest : public EngineTest {
 protected:
  static const Member& Property(std::string_view name) { return *TypeOf<Herb>().FindMember(name); }

  Herb herb;
  View view = View::Of(herb);
};

TEST_F(ReflectToolsTest, SetsPropertiesFromText) {
  ReflectTools::SetRefVaue(Property("age"), view, "12", "int");
  ReflectTools::SetRefVaue(Property("dried"), view, "TRUE", "bool");
  ReflectTools::SetRefVaue(Property("name"), view, "12", "string");
  ReflectTools::SetRefVaue(Property("taste"), view, "none", "enum");
  ReflectTools::SetRefVaue(Property("age"), view, "old", "int");
  ReflectTools::SetRefVaue(Property("age"), view, "13", "string");
  EXPECT_THAT(errors.Take(), testing::SizeIs(2));
  EXPECT_THAT(herb, testing::FieldsAre(12, true, "12", Taste::none, testing::_));
  EXPECT_EQ(ReflectTools::SetNameToEnumProperty(Property("taste"), "sweet"), static_cast<int>(Taste::none));
}

TEST_F(ReflectToolsTest, MakesAndFillsARecordByName) {
  const Value made = ReflectTools::CreateRefInsObj("Herb");
  ReflectTools::SetRefParmValue(View::Of(made), "age", View::Of(7));
  EXPECT_EQ(made.AsRecord<Herb>()->age, 7);
  EXPECT_THROW(ReflectTools::SetRefParmValue(view, "age", View::Of(7.0f)), Error);
  EXPECT_TRUE(ReflectTools::CreateRefInsObj("Unknown").IsNone());
  EXPECT_FALSE(ReflectTools::GetRefMemberValue(view, "unknown"));
  EXPECT_FALSE(ReflectTools::GetRefMemberList(View::Of(Ref<Herb>()), "uses"));
}

TEST_F(ReflectToolsTest, WalksAndExtendsAList) {
  herb.uses = {"tea"};
  const View uses = *ReflectTools::GetRefMemberValue(view, "uses");
  ReflectTools::ListAddPara(uses, ReflectTools::GetRefMemberItem(uses, 0));
  EXPECT_EQ(ReflectTools::GetRefMemberList(view, "uses")->at(1).ToText(), "tea");
  EXPECT_THROW(ReflectTools::ListAddPara(uses, View::Of(1)), Error);
  EXPECT_THROW(ReflectTools::GetRefMemberItem(uses, 2), Error);
  EXPECT_THROW(ReflectTools::GetRefCount(view), Error);
}

}  // namespace
}  // namespace qiluan
