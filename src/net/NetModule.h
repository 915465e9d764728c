#pragma once

namespace qiluan {

class ScriptApi;

void BindNet(ScriptApi& api);

}  // namespace qiluan
