#pragma once

namespace qiluan {

/// Makes every class that a template or a table names known by that name. The client and the packer both call it.
void RegisterFeatureTypes();

}  // namespace qiluan
