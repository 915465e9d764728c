/*
 * Checks that the packer refuses table rows that a fight could not cope with. Each trap is a sound
 * row with a few cells changed, written as a table of its own into a copy of the game's content.
 * One call of Pack then has to fail with an error whose lines name every trap's file and the
 * reason.
 */
#include <ranges>

#include "app/Features.h"
#include "base/Strings.h"
#include "pack/ContentTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using CombatTables = ContentTest;
using Row = std::map<std::string, std::string>;

TEST_F(CombatTables, ThePackerRefusesRowsThatWouldBreakAFight) {
  constexpr auto Skills = "QLSkillDataConfig", Enemies = "QLEnemyAtrConfig", Partners = "QLHuoBanDataConfig";
  // Only the columns that the checks need are given. The rows have to pass as they stand, so that
  // a complaint can come only from the cells a trap changes.
  const std::map<std::string, Row> soundRows{
      {Skills,
       {{"AttackDistance", "3"},
        {"LengQueJianGe", "1"},
        {"SkillXuanQuClassName", "CircleAttackSelector"},
        {"SkillImpactTeXingMap", "17002,1"},
        {"ImpactClassList", "SKImpactAddFaShuGongJiFanBei"}}},
      {Enemies, {{"SkillMap", "3501;3511"}, {"WuLiBaoJiShangHaiValue", "50"}, {"FaShuBaoJiShangHaiValue", "50"}}},
      {Partners, {{"SkillStrMap", "3001"}, {"WuLiBaoJiShangHaiValue", "50"}, {"FaShuBaoJiShangHaiValue", "50"}}},
  };
  const struct {
    std::string table;
    Row change;
    const char* reason;
  } traps[] = {
      {Skills, {{"AttackDistance", "0"}}, "never gets within 0"},
      {Skills, {{"LengQueJianGe", "0"}}, "steps of 0"},
      {Skills, {{"SkillImpactTeXingMap", "17002,0;17001,1"}}, "the attack is divided"},
      {Skills, {{"IsPlayOne", "true"}, {"PerfabPath", "ShengMingShu"}, {"PlayAllCount", "1"}}, "cast already"},
      {Skills, {{"SkillXuanQuClassName", "SectorAttackSelector"}, {"AttackAngle", "120"}}, "nothing turns"},
      {Skills, {{"SkillType", "3"}, {"LingLiSPValue", "1"}}, "a basic attack is always"},
      {Enemies, {{"SkillMap", "3521;3511"}}, "would stand idle"},
      {Enemies, {{"SkillMap", "3501;3512"}}, "no fight stalls"},
      {Enemies, {{"FaShuBaoJiShangHaiValue", "150"}}, "a critical blow is divided"},
      {Partners, {{"SkillStrMap", "1,3001/3002;2,3002/3003"}}, "would stand idle"},
      {Partners, {{"SkillStrMap", "3001/3999"}}, "names 3999"},
  };

  // Each trap is a feature of its own beside the game's, so that one run of the packer meets them all.
  const TemporaryFolder content;
  // The traps go into a copy, so the real content is never written to.
  std::filesystem::copy(TestData("../../content"), content.Path(), std::filesystem::copy_options::recursive);
  std::vector<testing::Matcher<std::string_view>> complaints;
  for (int id = 9001; const auto& [table, change, reason] : traps) {
    Row row = change;
    // Inserting into a map keeps the keys it already has, so the cells of the trap win over those
    // of the sound row.
    row.insert(soundRows.at(table).begin(), soundRows.at(table).end());
    row[table == Skills ? "SkillId" : "Id"] = std::to_string(id);
    // The id is raised only after it was written into the row, so row 9001 lies in folder
    // trap9001.
    const std::string file = fmt::format("trap{}/{}.tsv", id++, table);
    // Keys and values come out of the map in the same order, which keeps each value under its
    // column.
    WriteFile(content / file, Join(std::views::keys(row), "\t") + "\n" + Join(std::views::values(row), "\t"));
    complaints.push_back(testing::ContainsRegex(file + ".*" + reason));
  }

  RegisterFeatures();
  try {
    Pack({.content = content.Path()});
    FAIL() << "the traps were packed";
  } catch (const Error& failure) {
    // Other complaints are allowed beside the expected ones, and their order does not matter.
    EXPECT_THAT(Split(failure.what(), '\n'), testing::IsSupersetOf(complaints));
  }
}

}  // namespace
}  // namespace qiluan
