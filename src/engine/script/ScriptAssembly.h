#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qiluan {

/// One Lua file.
struct ScriptSource {
  std::string file;  ///< As error messages are to name it: "content/login/UILoginPanel.lua".
  std::string text;
};

/// Compiles the source without running it; throws an error that names the file and the line.
void CheckScript(const ScriptSource& source);

/// All of a game's scripts, as the two assets that they ship in.
struct ScriptAssembly {
  /// Throws when two files have the same `ModuleName`.
  static ScriptAssembly Write(const std::vector<ScriptSource>& sources);
  /// Throws when either part is damaged, or when they don't belong together.
  std::vector<ScriptSource> Read() const;

  std::string code;     ///< A heading line, then each source as its length in bytes on a line, and its text.
  std::string symbols;  ///< The file of each source, one a line.
};

/// The name that a script imports a file by: its own, without folders and extension.
std::string ModuleName(std::string_view file);

}  // namespace qiluan
