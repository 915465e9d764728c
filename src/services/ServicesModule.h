#pragma once

namespace qiluan {

class ScriptApi;

// The outside services: the app store, the real-name check, text messages and the object storage.
void RegisterServicesTypes();
void BindServices(ScriptApi& api);

}  // namespace qiluan
