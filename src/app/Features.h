#pragma once

namespace qiluan {

class ScriptApi;

/// Registers every feature of the game, once: its types, which templates and tables name, its reply handlers, its
/// steps in the client's sequences and its script bindings. The client, the packer and the tests call it.
void RegisterFeatures();

/// Lists all that scripts and scenarios may call.
void BindFeatures(ScriptApi& api);

}  // namespace qiluan
