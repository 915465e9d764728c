/*
 * Compiles the Lua sources into one script and adds its code and symbols as two assets. They go in
 * at fixed paths and in a bundle of their own, not through PackJob::AddAsset, so they get no short
 * names.
 */
#include "pack/Scripts.h"

#include "Hot/script/ScriptRuntimeManager.h"
#include "engine/script/ScriptAssembly.h"

namespace qiluan {
namespace {

constexpr std::string_view ScriptBundle = "hotscript";

void AddPart(Package& package, std::string_view path, std::string bytes) {
  package.Add(std::string(path),
              {.where = "the script", .bundle = std::string(ScriptBundle), .bytes = std::move(bytes)});
}

}  // namespace

void AddScripts(PackJob& job) {
  std::vector<ScriptSource> scripts;
  for (const Source* source : job.sources.OfKind(SourceKind::Script)) {
    // The name starts with "content" wherever the real folder lies, such as
    // "content/shop/open.lua".
    scripts.push_back({"content" / source->name, source->bytes});
    // Each file is checked by itself, so that one run can report several faulty scripts.
    job.problems.Check(source->where, [&] { CheckScript(scripts.back()); });
  }
  job.problems.Check("the script", [&] {
    ScriptAssembly assembly = ScriptAssembly::Write(scripts);
    AddPart(job.package, ScriptRuntimeManager::abDllPath, std::move(assembly.code));
    AddPart(job.package, ScriptRuntimeManager::abPBDPath, std::move(assembly.symbols));
  });
}

}  // namespace qiluan
