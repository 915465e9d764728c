#pragma once

namespace qiluan {

/// The root object, scenes, the resource cache, the object pool and the cipher settings.
void RegisterCore();

}  // namespace qiluan
