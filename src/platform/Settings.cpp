/*
 * Combines JSON settings files with the sections that features ask for, in whichever order the two
 * arrive. `Load` keeps the text of each section and applies it at once if the section exists;
 * otherwise `Section` applies it when it creates the section. `RefuseUnreadSections` makes sense
 * only after all sections have been asked for.
 */
#include "platform/Settings.h"

#include <ranges>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace qiluan {

void Settings::Load(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  std::map<std::string, std::string> members;
  try {
    members = SplitJsonObject(text);
  } catch (const Error& failure) {
    throw Error("the settings file {}: {}", file.string(), failure.what());
  }
  for (auto& [name, json] : members) {
    // Entries of the same name keep the order in which they were loaded.
    const Source& source = sources_.emplace(name, Source{file, std::move(json)})->second;
    if (const auto* section = FindValue(sections_, name)) Apply(name, source, *section);
  }
}

void Settings::RefuseUnreadSections() const {
  for (const auto& [name, source] : sources_) {
    if (sections_.contains(name)) continue;
    throw Error("the settings file {}: there is no section {}, only {}", source.file.string(), Quoted(name),
                Join(std::views::keys(sections_), ", "));
  }
}

void* Settings::Section(const std::string& name, const Type& type) {
  if (const auto* section = FindValue(sections_, name)) {
    if (section->type != &type)
      throw Error("the settings \"{}\" are a {}, no {}", name, section->type->name, type.name);
    return section->data.get();
  }
  const Value::Record section{&type, type.create()};
  // Later files win member by member: after {"a":1,"b":2} and {"a":3}, `a` is 3 and `b` still 2.
  for (auto [entry, end] = sources_.equal_range(name); entry != end; ++entry) Apply(name, entry->second, section);
  // Stored only once every source has fitted, so a section that failed is not handed out by a
  // later call.
  sections_.emplace(name, section);
  return section.data.get();
}

void Settings::Apply(const std::string& name, const Source& source, const Value::Record& section) {
  try {
    ReadJson(source.json, {section.type, section.data.get()}, UnknownMembers::Refuse);
  } catch (const Error& failure) {
    throw Error("the settings file {}, section \"{}\": {}", source.file.string(), name, failure.what());
  }
}

}  // namespace qiluan
