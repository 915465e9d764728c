#pragma once

#include <string>
#include <vector>

namespace qiluan {

class ScriptApi;

namespace docs {

/// A `cpp` block of docs/, compiled into the tests by ExtractCppExamples.
struct CppExample {
  std::string where;         ///< As "docs/scripting.md:17".
  void (*bind)(ScriptApi&);  ///< The binding function that it defines; null if it defines none.
};

const std::vector<CppExample>& CppExamples();

}  // namespace docs
}  // namespace qiluan
