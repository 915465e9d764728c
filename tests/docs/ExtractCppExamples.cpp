// Writes the `cpp` blocks of docs/ into one translation unit of the tests, so that an example that no longer compiles
// fails the build, and names the markdown line. Each block goes into a namespace of its own, its includes before all.
// Every block sees engine/script/ScriptApi.h, so that a fragment such as that of one header and one binding compiles.
//
//     ExtractCppExamples OUTPUT DOCS_FOLDER

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <regex>

#include "docs/MarkdownBlocks.h"

using qiluan::docs::MarkdownBlock;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ExtractCppExamples OUTPUT DOCS_FOLDER\n";
    return 1;
  }
  const std::filesystem::path docs = argv[2];
  const std::regex binding(R"(\bvoid\s+(\w+)\s*\(\s*ScriptApi\s*&\s*\w+\s*\))");
  std::string includes = "#include \"docs/CppExamples.h\"\n#include \"engine/script/ScriptApi.h\"\n";
  std::string bodies;
  std::string list;
  int count = 0;
  for (const MarkdownBlock& block : qiluan::docs::ReadAllMarkdownBlocks(docs)) {
    if (block.language != "cpp" || !qiluan::docs::QuotedFile(block).empty()) continue;
    const std::string file = (docs.parent_path() / block.file).string();
    std::string body;
    std::istringstream lines(block.code);
    int number = block.line;
    for (std::string line; std::getline(lines, line); ++number) {
      if (line.rfind("#include", 0) == 0) {
        includes += fmt::format("#line {} \"{}\"\n{}\n", number, file, line);
        body += "\n";
      } else {
        body += line + "\n";
      }
    }
    std::smatch found;
    const std::string bind = std::regex_search(block.code, found, binding)
                                 ? fmt::format("&doc_example_{}::{}", count, found[1].str())
                                 : "nullptr";
    bodies +=
        fmt::format("namespace qiluan::doc_example_{} {{\n#line {} \"{}\"\n{}}}\n", count, block.line, file, body);
    list += fmt::format("      {{\"{}:{}\", {}}},\n", block.file, block.line, bind);
    ++count;
  }
  std::ofstream out(argv[1]);
  out << "// Made by tests/docs/ExtractCppExamples.cpp from the cpp blocks of docs/: edit those instead.\n"
      << includes << bodies << "namespace qiluan::docs {\nconst std::vector<CppExample>& CppExamples() {\n"
      << "  static const std::vector<CppExample> all = {\n"
      << list << "  };\n  return all;\n}\n}  // namespace qiluan::docs\n";
  return out ? 0 : 1;
}
