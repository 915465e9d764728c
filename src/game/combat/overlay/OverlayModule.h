#pragma once

namespace qiluan {

class ScriptApi;

void RegisterOverlayTypes();
void BindOverlay(ScriptApi& api);

}  // namespace qiluan
