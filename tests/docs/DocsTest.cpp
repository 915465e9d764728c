// Runs every fenced block of docs/ the way that fits its language, so that an example that stops being true fails:
//  - `lua` with `Window.define` is a window script: a real client loads it in place of that window's own, and opens it;
//  - other `lua` is a scenario, played as tests/scenarios/*.lua are;
//  - `xml` is a template, or with a `<widgets>` root a widgets file, and `tsv` a table whose first line names its class
//    ("... QLMoLingGKAtrConfig.tsv ..."): all are packed together with the real content;
//  - `cpp` is compiled into this program by ExtractCppExamples, and a binding function it defines is called here;
//  - `sh` and `text` are not run, and are listed as skipped.
// An error names the markdown file, and the line where it can.

#include <regex>

#include "Hot/script/ScriptRuntimeManager.h"
#include "app/Features.h"
#include "docs/CppExamples.h"
#include "docs/MarkdownBlocks.h"
#include "engine/script/EngineBindings.h"
#include "engine/script/ScriptApi.h"
#include "pack/Pack.h"
#include "platform/Files.h"
#include "play/Scenario.h"
#include "support/ClientTest.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

namespace fs = std::filesystem;
using docs::MarkdownBlock;
using testing::IsEmpty;

const fs::path Project = PROJECT_FOLDER;

enum class Kind { Scenario, WindowScript, Template, Widgets, Table, Cpp, Quotation, Skipped, Unknown };

/// How a block is run, and why one that is not isn't.
struct Way {
  Kind kind;
  std::string whyNot;
};

Way WayOf(const MarkdownBlock& block) {
  const std::string& language = block.language;
  if (language == "lua")
    return {block.code.find("Window.define(") == std::string::npos ? Kind::Scenario : Kind::WindowScript};
  if (!docs::QuotedFile(block).empty()) return {Kind::Quotation};
  if (language == "xml") return {block.code.starts_with("<widgets>") ? Kind::Widgets : Kind::Template};
  if (language == "tsv") return {Kind::Table};
  if (language == "cpp") return {Kind::Cpp};
  if (language == "sh") return {Kind::Skipped, "a shell command"};
  if (language == "text") return {Kind::Skipped, "a listing"};
  return {Kind::Unknown};
}

std::string Where(const MarkdownBlock& block) { return fmt::format("{}:{}", block.file, block.line); }

const std::vector<MarkdownBlock>& AllBlocks() {
  static const std::vector<MarkdownBlock> blocks = docs::ReadAllMarkdownBlocks(Project / "docs");
  return blocks;
}

std::vector<MarkdownBlock> BlocksOf(std::initializer_list<Kind> kinds) {
  std::vector<MarkdownBlock> found;
  for (const MarkdownBlock& block : AllBlocks()) {
    if (std::ranges::find(kinds, WayOf(block).kind) != kinds.end()) found.push_back(block);
  }
  return found;
}

/// The code below as many empty lines as come before it in its file, so that a line number is the markdown's.
std::string AtItsLine(const MarkdownBlock& block) { return std::string(block.line - 1, '\n') + block.code; }

TEST(Docs, EveryBlockIsRunOrSaysWhyNot) {
  for (const MarkdownBlock& block : AllBlocks()) {
    const Way way = WayOf(block);
    EXPECT_NE(way.kind, Kind::Unknown) << Where(block) << ": no way to run a block of \"" << block.language
                                       << "\"; a block that is not meant to run is marked `text` or `sh`";
    if (way.kind == Kind::Skipped) fmt::print("skipped {}: {}\n", Where(block), way.whyNot);
  }
  // A reader that found nothing would pass everything.
  const std::pair<Kind, const char*> kinds[] = {{Kind::Scenario, "scenario"}, {Kind::WindowScript, "window script"},
                                                {Kind::Template, "template"}, {Kind::Table, "table"},
                                                {Kind::Cpp, "C++"},           {Kind::Quotation, "quotation"}};
  for (const auto& [kind, name] : kinds) EXPECT_FALSE(BlocksOf({kind}).empty()) << "no " << name << " block was found";
  std::vector<std::string> compiled;
  for (const docs::CppExample& example : docs::CppExamples()) compiled.push_back(example.where);
  std::vector<std::string> written;
  for (const MarkdownBlock& block : BlocksOf({Kind::Cpp})) written.push_back(Where(block));
  EXPECT_EQ(compiled, written) << "the compiled examples are not those of docs/";
}

TEST(Docs, QuotationsAreWhatTheirFilesSay) {
  for (const MarkdownBlock& block : BlocksOf({Kind::Quotation})) {
    const std::string quoted = docs::QuotedFile(block);
    std::ifstream in(Project / quoted);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string code = block.code.substr(block.code.find('\n') + 1);
    EXPECT_NE(source.find(code), std::string::npos) << Where(block) << " no longer quotes " << quoted;
  }
}

class DocsEngineTest : public EngineTest {
 protected:
  DocsEngineTest() { RegisterFeatures(); }
};

TEST_F(DocsEngineTest, BindingExamplesBindInARealInterpreter) {
  int bound = 0;
  for (const docs::CppExample& example : docs::CppExamples()) {
    if (!example.bind) continue;
    ScriptApi own;
    example.bind(own);
    ScriptApi api;
    BindEngine(api);
    example.bind(api);
    Interpreter lua({.instructionLimit = 1'000'000, .memoryLimit = 4 << 20});
    ASSERT_NO_THROW(lua.Bind(std::move(api))) << example.where;
    // What the example binds is there under its names, constants with their values.
    for (const auto& [name, bound] : own.Classes()) {
      for (const auto& [function, overloads] : bound.functions) {
        EXPECT_TRUE(lua.Compile({"case.lua", fmt::format("return {}.{} ~= nil", name, function)})().As<bool>())
            << example.where << ": " << name << "." << function;
      }
      for (const NamedConstant& constant : bound.constants) {
        EXPECT_EQ(lua.Compile({"case.lua", fmt::format("return {}.{}", name, constant.name)})().As<int>(),
                  constant.value)
            << example.where << ": " << name << "." << constant.name;
      }
    }
    ++bound;
  }
  EXPECT_GT(bound, 0);
}

/// The table class that the first line of a table block names.
std::string TableClassOf(const MarkdownBlock& block) {
  std::smatch found;
  const std::string first = block.code.substr(0, block.code.find('\n'));
  if (!first.starts_with("#") || !std::regex_search(first, found, std::regex(R"((\w+)\.tsv\b)"))) return "";
  return found[1];
}

/// A template that uses each widget that the block defines, with its defaults, since a widget is checked where used.
std::string UsesOfWidgets(const MarkdownBlock& block) {
  const std::regex definition(R"re(<widget name="([\w-]+)"(?: style="([\w-]+)")?)re");
  std::string uses = "<column>\n";
  for (std::sregex_iterator found(block.code.begin(), block.code.end(), definition), end; found != end; ++found) {
    const std::string style = (*found)[2].matched ? fmt::format(" style=\"{}\"", (*found)[2].str()) : "";
    uses += fmt::format("  <{}{}/>\n", (*found)[1].str(), style);
  }
  return uses + "</column>\n";
}

TEST_F(DocsEngineTest, TemplatesWidgetsAndTablesPackWithTheRealContent) {
  const TemporaryFolder content;
  fs::copy(Project / "content", content.Path(), fs::copy_options::recursive);
  // Each block is a feature of its own, whose folder says where it comes from.
  std::string legend;
  for (const MarkdownBlock& block : BlocksOf({Kind::Template, Kind::Widgets, Kind::Table})) {
    const std::string folder = fmt::format("docs_{}_{}", fs::path(block.file).stem().string(), block.line);
    legend += fmt::format("\n  {} is {}", folder, Where(block));
    const Kind kind = WayOf(block).kind;
    std::string file = "Example.xml";
    if (kind == Kind::Widgets) file = "example.widgets.xml";
    if (kind == Kind::Table) {
      const std::string table = TableClassOf(block);
      ASSERT_FALSE(table.empty()) << Where(block) << ": its first line is to name the table, as \"# ... Class.tsv\"";
      file = table + ".tsv";
    }
    WriteFile(content / folder / file, kind == Kind::Table ? block.code : AtItsLine(block));
    if (kind == Kind::Widgets) WriteFile(content / folder / "Uses.xml", UsesOfWidgets(block));
  }
  try {
    Pack({.content = content.Path(), .cache = PACK_CACHE});
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what() << legend;
  }
}

TEST(Docs, ScenarioExamplesPlay) {
  for (const MarkdownBlock& block : BlocksOf({Kind::Scenario})) {
    const TemporaryFolder folder;
    fs::create_directory_symlink(Project / "tests/scenarios/support", folder / "support");
    const fs::path file = folder / fs::path(block.file).filename();
    WriteFile(file, AtItsLine(block));
    // Its pictures go to the folder too.
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    const std::vector<std::string> problems = play::RunScenario(file, {});
    fs::current_path(before);
    EXPECT_THAT(problems, IsEmpty()) << Where(block);
  }
}

class DocsClientTest : public ClientTest {
 protected:
  static ScriptValue Lua(const std::string& file, const std::string& code) {
    return ScriptRuntimeManager::Instance().AppDomain()->Compile({file, code})();
  }
};

TEST_F(DocsClientTest, WindowScriptExamplesTakeTheirWindowsPlace) {
  const std::vector<MarkdownBlock> scripts = BlocksOf({Kind::WindowScript});
  for (const MarkdownBlock& block : scripts) {
    std::smatch found;
    ASSERT_TRUE(std::regex_search(block.code, found, std::regex(R"re(Window\.define\("(\w+)")re"))) << Where(block);
    const std::string window = found[1];
    // The window's own controller gives way to the example's.
    Lua("replace.lua", fmt::format("HotScript.{}Window = nil", window));
    Lua(block.file, AtItsLine(block));
    Lua("open.lua", fmt::format("Window.open(\"{}\")", window));
    WaitFor(window);
    Run(2);  // so that its timers run too
    EXPECT_THAT(errors.Take(), IsEmpty()) << Where(block);
    Lua("close.lua", fmt::format("Window.close(\"{}\")", window));
    Run(1);
  }
}

}  // namespace
}  // namespace qiluan
