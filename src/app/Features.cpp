#include "app/Features.h"

#include "base/TypeOf.h"
#include "engine/scene/Node.h"

namespace qiluan {

void RegisterFeatureTypes() { RegisterTypes<Node>(); }

}  // namespace qiluan
