#pragma once

namespace qiluan {

class ScriptApi;

void RegisterRewardTypes();
void BindRewards(ScriptApi& api);

}  // namespace qiluan
