#pragma once

namespace qiluan {

class ScriptApi;

void RegisterScriptTypes();

/// The adaptors, the value types, the host itself and its samples: what a script has whatever the client adds.
void BindScriptHost(ScriptApi& api);

/// The window manager and its tools.
void BindWindows(ScriptApi& api);

}  // namespace qiluan
