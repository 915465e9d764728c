#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qiluan::docs {

/// A fenced block of a markdown file: "```lua" to "```".
struct MarkdownBlock {
  std::string file;      ///< As "docs/scripting.md".
  int line = 0;          ///< Of its first line of code, counting from 1.
  std::string language;  ///< What follows the opening fence; empty when nothing does.
  std::string code;
};

/// The file that a block quotes, as its first line names it ("// src/net/NetMsgCenter.cpp" in C++,
/// "<!-- content/tabs/UIQLWanFaPanel.xml -->" in XML), or empty for a block of its own. A quotation is checked against
/// its file rather than run.
inline std::string QuotedFile(const MarkdownBlock& block) {
  const std::string first = block.code.substr(0, block.code.find('\n'));
  std::string path;
  if (block.language == "cpp" && first.rfind("// ", 0) == 0) path = first.substr(3);
  const std::string open = "<!-- ", close = " -->";
  if (block.language == "xml" && first.rfind(open, 0) == 0 && first.size() > open.size() + close.size() &&
      first.compare(first.size() - close.size(), close.size(), close) == 0)
    path = first.substr(open.size(), first.size() - open.size() - close.size());
  for (const char* root : {"src/", "tools/", "content/"}) {
    if (path.rfind(root, 0) == 0) return path;
  }
  return {};
}

/// The blocks of one file, in order. An unclosed fence runs to the end of the file.
inline std::vector<MarkdownBlock> ReadMarkdownBlocks(const std::filesystem::path& path, const std::string& shownAs) {
  std::ifstream in(path);
  std::vector<MarkdownBlock> blocks;
  bool inside = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (!inside) blocks.push_back({shownAs, number + 1, line.substr(3), ""});
      inside = !inside;
    } else if (inside) {
      blocks.back().code += line + "\n";
    }
  }
  return blocks;
}

/// The blocks of every `*.md` of the folder, the files in the order of their names.
inline std::vector<MarkdownBlock> ReadAllMarkdownBlocks(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".md") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<MarkdownBlock> blocks;
  for (const auto& file : files) {
    const std::string shownAs = (folder.filename() / file.filename()).string();
    for (MarkdownBlock& block : ReadMarkdownBlocks(file, shownAs)) blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace qiluan::docs
