#pragma once

namespace qiluan {

class ScriptApi;

/// `Vector3`, `Quaternion`, `Vector2` and `Color`, which cross by value.
void BindValueTypes(ScriptApi& api);

/// The scene, the controls, time, input and the log.
void BindEngine(ScriptApi& api);

}  // namespace qiluan
