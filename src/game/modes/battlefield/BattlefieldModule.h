#pragma once

namespace qiluan {

class ScriptApi;

void RegisterBattlefieldTypes();
void BindBattlefield(ScriptApi& api);

}  // namespace qiluan
