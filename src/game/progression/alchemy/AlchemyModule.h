#pragma once

namespace qiluan {

class ScriptApi;

void RegisterAlchemyTypes();
void BindAlchemy(ScriptApi& api);

}  // namespace qiluan
