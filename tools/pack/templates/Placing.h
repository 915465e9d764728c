#pragma once

#include <string>
#include <string_view>

#include "engine/assets/TemplateData.h"

namespace qiluan {

/// Applies `width`, `height`, `size`, `at`, `offset`, `fill`, `scale`, `rotation` or a member of `NodePlacement`.
/// False for any other attribute.
bool ApplyPlacing(NodePlacement& placement, std::string_view attribute, std::string_view value);

/// The full text form of what a template may write briefly: one number for a whole vector, two for a point in the
/// plane, one or two for insets, an enumerator in lower case, and "left", "top", "right" or "bottom" for an alignment.
std::string SpellOut(const Type& type, std::string_view text);

}  // namespace qiluan
