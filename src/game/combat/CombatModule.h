#pragma once

namespace qiluan {

class ScriptApi;

void RegisterCombatTypes();
void BindCombat(ScriptApi& api);

}  // namespace qiluan
