/*
 * Packs script sources into two strings and unpacks them again. `Write` adds a length-prefixed
 * record to the code and a line to the symbols for each source; `Read` walks both in step, so they
 * must keep the same order.
 */
#include "engine/script/ScriptAssembly.h"

#include <filesystem>
#include <map>

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/script/Interpreter.h"

namespace qiluan {
namespace {

constexpr std::string_view Heading = "qiluan script 1";

std::string_view Take(std::string_view& rest, size_t length) {
  if (length > rest.size()) throw Error("the script assembly or its symbol file is cut short");
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(length);
  return taken;
}

std::string_view TakeLine(std::string_view& rest) {
  // Without a newline `find` gives `npos`, which exceeds every size, so `Take` throws instead of
  // returning part of a line.
  const std::string_view line = Take(rest, rest.find('\n'));
  rest.remove_prefix(1);
  return line;
}

}  // namespace

void CheckScript(const ScriptSource& source) { Interpreter().Compile(source); }

ScriptAssembly ScriptAssembly::Write(const std::vector<ScriptSource>& sources) {
  ScriptAssembly assembly{.code = fmt::format("{}\n", Heading)};
  std::map<std::string, std::string_view> files;
  for (const auto& [file, text] : sources) {
    const auto [first, isNew] = files.emplace(ModuleName(file), file);
    if (!isNew) throw Error("{}: the module {} is {} already", file, first->first, first->second);
    // The length lets a text hold newlines itself: `a = 1` becomes `5`, a newline and those five
    // bytes.
    assembly.code += fmt::format("{}\n{}", text.size(), text);
    assembly.symbols += file + '\n';
  }
  return assembly;
}

std::vector<ScriptSource> ScriptAssembly::Read() const {
  std::string_view texts = code;
  std::string_view files = symbols;
  if (!texts.starts_with(Heading) || TakeLine(texts) != Heading) throw Error("this is no script assembly");
  std::vector<ScriptSource> sources;
  // Running while either part has data left makes a surplus on one side throw instead of being
  // dropped.
  while (!texts.empty() || !files.empty()) {
    const auto length = Parse<uint32_t>(TakeLine(texts));
    sources.push_back({std::string(TakeLine(files)), std::string(Take(texts, length))});
  }
  return sources;
}

std::string ModuleName(std::string_view file) { return std::filesystem::path(file).stem(); }

}  // namespace qiluan
