#pragma once

namespace qiluan {

class ScriptApi;

void RegisterCharacterTypes();
void BindCharacters(ScriptApi& api);

}  // namespace qiluan
