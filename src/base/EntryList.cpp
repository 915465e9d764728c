/*
 * Splits a text into entries, checks each one's field count and passes it to the caller's reader;
 * the list's policies decide how a failure affects the walk.
 */
#include "base/EntryList.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

/// Whether the list goes on after a bad entry.
bool GoesOn(BadEntry policy, const EntryList& list, std::string_view entry) {
  if (policy == BadEntry::Log) LogError("{}{}", list.complaint, entry);
  return policy == BadEntry::Skip || policy == BadEntry::Log;
}

}  // namespace

bool ReadEachEntry(std::string_view text, const EntryList& list, const std::function<bool(EntryFields)>& read) {
  if (list.none && text == *list.none) return true;
  std::vector<std::string_view> fields;
  for (const std::string_view entry : Split(text, list.entries)) {
    if (list.most == 1) {
      fields.assign(1, entry);
    } else {
      fields = Split(entry, list.fields);
    }
    // With `most` at 1 and `least` left at its default 2, the lower bound becomes 1, so unsplit
    // entries fit.
    const bool fits = fields.size() >= std::min(list.least, list.most) && fields.size() <= list.most;
    const BadEntry* failure = !fits ? &list.misshapen : !read(fields) ? &list.unreadable : nullptr;
    if (!failure || GoesOn(*failure, list, entry)) continue;
    // Stop counts as success and Refuse as failure, though `read` may already have seen earlier
    // entries.
    return *failure == BadEntry::Stop;
  }
  return true;
}

}  // namespace qiluan
