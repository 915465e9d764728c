#pragma once

namespace qiluan {

class ScriptApi;

void RegisterSpiritPoolTypes();
void BindSpiritPool(ScriptApi& api);

}  // namespace qiluan
