/*
 * Searches the Lua scripts for bare numbers that the C++ code has names for. The names come from
 * the constants bound to the script API, so a newly bound item or sound is covered without a
 * change here. The scanner is first tried on a small sample, then run over the content and
 * scenario folders.
 */
#include <gmock/gmock.h>

#include <regex>

#include "app/Features.h"
#include "engine/script/ScriptApi.h"
#include "platform/Files.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

/// The places in `code` where a script writes a number that C++ names. Two kinds are told apart from chance: the ids
/// of items and sounds, which are large, and any number as the opcode or subcode of a message.
std::vector<std::string> NamedNumbersIn(const std::string& code, const std::map<int, std::string>& ids) {
  // A digit run next to a letter, underscore or dot doesn't count, so "x2003" and "2003.5" are
  // passed over. The lookahead leaves the separator unread, so it can open the next match: in
  // "3;2003,7" all three numbers are seen.
  static const std::regex Number(R"((^|[^\w.])(\d+)(?![\w.]))");
  static const std::regex Message(R"(\b(reply|SendMsg|count_sent)\(\s*-?\d|\b(op|sub)\s*==?\s*-?\d)");
  std::vector<std::string> found;
  std::istringstream lines(code);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Drops a Lua comment; with none, `find` gives npos and the whole line stays.
    line = line.substr(0, line.find("--"));
    if (std::regex_search(line, Message)) found.push_back(fmt::format("{}: a message by number", number));
    for (auto match = std::sregex_iterator(line.begin(), line.end(), Number); match != std::sregex_iterator();
         ++match) {
      const std::string digits = (*match)[2].str();
      // At most 8 digits reach std::stoi, so the value always fits an int.
      const auto id = digits.size() < 9 ? ids.find(std::stoi(digits)) : ids.end();
      if (id != ids.end()) found.push_back(fmt::format("{}: {} for {}", number, id->first, id->second));
    }
  }
  return found;
}

TEST(NamedNumbers, NoScriptWritesANumberThatTheCodeNames) {
  ScriptApi api;
  BindFeatures(api);
  std::map<int, std::string> ids;
  for (const auto& [space, bound] : api.Classes()) {
    if (space != "item" && space != "sound") continue;
    for (const NamedConstant& constant : bound.constants) {
      // Smaller values would match ordinary counts by chance. Where two constants share a value,
      // emplace keeps the first name.
      if (constant.value >= 1000) ids.emplace(constant.value, fmt::format("{}.{}", space, constant.name));
    }
  }
  // Proves that the names were collected; with an empty map the search for ids would pass without
  // checking anything.
  ASSERT_EQ(ids.at(2003), "item.FoundationPill");

  EXPECT_THAT(
      NamedNumbersIn("reply(6, 13, '3;2003,7') -- not 16002\nif message.op == 5 then end", ids),
      testing::ElementsAre("1: a message by number", "1: 2003 for item.FoundationPill", "2: a message by number"));
  for (const char* folder : {"../../content", "../scenarios"}) {
    // The iterator throws if the folder doesn't exist, so a wrong path can't pass as an empty one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestData(folder))) {
      if (entry.path().extension() != ".lua") continue;
      EXPECT_THAT(NamedNumbersIn(ReadFile(entry.path()), ids), testing::IsEmpty()) << entry.path();
    }
  }
}

}  // namespace
}  // namespace qiluan
