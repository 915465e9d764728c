#pragma once

namespace qiluan {

class ScriptApi;

void RegisterProductionTypes();
void BindProduction(ScriptApi& api);

}  // namespace qiluan
