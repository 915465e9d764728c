#pragma once

// What all features share on the screen: sound, messages, the navigation bar, the popups, and cells and slots.

namespace qiluan {

class ScriptApi;

void RegisterShellTypes();
void BindShell(ScriptApi& api);

}  // namespace qiluan
