/*
 * Checks the run-time descriptions of types that DESCRIBE and DESCRIBE_ENUM set up. Through a
 * View, members are found by name and set from text; a derived record takes over its base's
 * members and storage settings.
 */
#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/Geometry.h"
#include "base/TypeOf.h"
#include "base/Value.h"

namespace qiluan {
namespace {

enum class Element { Fire, Water = 7 };
DESCRIBE_ENUM(Element, Fire, Water)

struct Named {
  // Set on the base only; the test of inheritance looks for the effect on age, which Beast
  // declares.
  static void Annotate(Type& type) {
    type.StoreAsProperties();
    type.StoreAsXmlAttributes();
  }

  std::string name;
  DESCRIBE(Named, (), name)
};

struct Beast : Named {
  Element element{};
  Color tint;
  std::vector<Vector2> path;
  std::optional<int> age;
  // The type refers to itself, so describing it has to cope with a cycle.
  std::vector<Ref<Beast>> young;
  DESCRIBE(Beast, (Named), element, tint, path, age, young)
};

TEST(Type, MembersAreSetFromTextByName) {
  Beast beast;
  const View view = View::Of(beast);
  view["name"].Parse("狼");
  view["element"].Parse("Water");
  view["tint"].Parse("#FF000000");
  view["path"].Parse("1,2;3,4.5");
  view["age"].Parse("3");

  EXPECT_EQ(beast.name, "狼");
  EXPECT_EQ(beast.element, Element::Water);
  EXPECT_EQ(view["element"].ToText(), "Water");
  EXPECT_EQ(beast.tint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(beast.path, (std::vector<Vector2>{{1, 2}, {3, 4.5}}));
  EXPECT_EQ(beast.age, 3);

  // "legs" fails when the member is looked up, the others when their text is parsed.
  const std::pair<const char*, const char*> bad[] = {
      {"legs", "4"}, {"element", "Air"}, {"tint", "#FF00"}, {"path", "1,2,3"}, {"age", "old"}};
  for (auto [member, text] : bad) EXPECT_THROW(view[member].Parse(text), Error) << member;
}

TEST(Type, ADerivedRecordInheritsMembersAndStorageAndPassesForItsBase) {
  const Type& type = TypeOf<Beast>();
  EXPECT_EQ(FindType("Beast"), &type);
  // Members of the base come before those of the derived type.
  EXPECT_EQ(type.members.front().name, "name");
  EXPECT_EQ(type.FindMember("age")->binaryName, "<age>k__BackingField");
  EXPECT_TRUE(type.FindMember("age")->xmlAttribute);

  const auto beast = MakeRef<Beast>();
  EXPECT_EQ(Value(beast).AsRecord<Named>().Get(), beast.Get());
  // The cast works towards the base only: a plain Named gives nothing as a Beast.
  EXPECT_FALSE(Value(MakeRef<Named>()).AsRecord<Beast>());
}

}  // namespace
}  // namespace qiluan
