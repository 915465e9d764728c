#include "pack/templates/Templates.h"

#include "pack/templates/Compiler.h"
#include "pack/templates/Widgets.h"

namespace qiluan {
namespace {

/// `widgets` is a copy, since those that the file defines are its own.
Element ReadTemplate(const Source& source, Widgets widgets) {
  std::vector<Element> roots;
  for (Element& element : ParseElements(source.bytes, source.where)) {
    if (!widgets.Define(element)) roots.push_back(std::move(element));
  }
  if (roots.size() != 1) throw Error("has {} roots instead of one", roots.size());
  return widgets.Expand(roots.front());
}

}  // namespace

void AddTemplates(PackJob& job) {
  Widgets widgets;
  // The theme comes first, since the constants of a feature may be made of its own.
  auto libraries = job.sources.OfKind(SourceKind::Widgets);
  std::ranges::stable_partition(libraries, [](const Source* source) { return FeatureOf(source->name) == "theme"; });
  for (const Source* source : libraries) {
    job.problems.Check(source->where, [&] {
      for (const Element& element : ParseElements(source->bytes, source->where)) {
        if (!widgets.Define(element)) throw ContentError(element.where, "only widgets and constants belong here");
      }
    });
  }

  // All are named before any is compiled, since one may refer to another.
  std::vector<std::pair<const Source*, PackedAsset*>> templates;
  for (const Source* source : job.sources.OfKind(SourceKind::Template)) {
    job.problems.Check(source->where, [&] {
      const auto name = std::filesystem::path(source->name).replace_extension(".prefab");
      templates.emplace_back(source, &job.AddAsset(name, source->where));
    });
  }
  for (const auto& [source, asset] : templates) {
    job.problems.Check(source->where, [&] {
      CompiledTemplate compiled = CompileTemplate(ReadTemplate(*source, widgets), source->name.stem(), job.package);
      asset->bytes = compiled.data.ToBytes();
      asset->needs = std::move(compiled.needs);
    });
  }
}

}  // namespace qiluan
