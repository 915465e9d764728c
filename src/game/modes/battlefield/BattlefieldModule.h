#pragma once

namespace qiluan {

class ScriptApi;

void RegisterBattlefieldTypes();
/// Has combat ask the battlefield while the fight mode is `MoLing`.
void RegisterBattlefieldMode();
void BindBattlefield(ScriptApi& api);

}  // namespace qiluan
