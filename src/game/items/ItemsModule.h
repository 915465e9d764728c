#pragma once

namespace qiluan {

class ScriptApi;

void RegisterItemTypes();
void BindItems(ScriptApi& api);

}  // namespace qiluan
