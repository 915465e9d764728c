#pragma once

namespace qiluan {

class ScriptApi;

void RegisterAccountTypes();
void BindAccount(ScriptApi& api);

}  // namespace qiluan
