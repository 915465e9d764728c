#pragma once

#include <set>
#include <string>

#include "engine/assets/TemplateData.h"
#include "pack/Package.h"
#include "pack/templates/Element.h"

namespace qiluan {

struct CompiledTemplate {
  TemplateData data;
  std::set<std::string> needs;  ///< The paths of the assets it names.
};

/// Turns a template whose widgets have been expanded into what a bundle stores. A root without a name gets `name`.
CompiledTemplate CompileTemplate(const Element& root, const std::string& name, const Package& package);

}  // namespace qiluan
