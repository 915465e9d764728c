#pragma once

namespace qiluan {

class ScriptApi;

void RegisterSkillTypes();
void BindSkills(ScriptApi& api);

}  // namespace qiluan
