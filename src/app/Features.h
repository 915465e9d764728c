#pragma once

namespace qiluan {

class ScriptApi;

/// Makes every class that a template or a table names known by that name. The client and the packer both call it.
void RegisterFeatureTypes();

/// Lists all that scripts and scenarios may call.
void BindFeatures(ScriptApi& api);

}  // namespace qiluan
