#pragma once

namespace qiluan {

class ScriptApi;

void RegisterPartnerViewTypes();
void BindPartnerViews(ScriptApi& api);

}  // namespace qiluan
