#pragma once

namespace qiluan {

class ScriptApi;

/// The adaptors, the value types, the host itself and its samples: what a script has whatever the client adds.
void BindScriptHost(ScriptApi& api);

}  // namespace qiluan
