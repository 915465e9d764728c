#pragma once

namespace qiluan {

class ScriptApi;

/// The root object, the scenes, the resource cache and the object pool.
void RegisterCoreTypes();
void BindCore(ScriptApi& api);

}  // namespace qiluan
