#include "Hot/HotModule.h"

#include "Hot/UIHotfixPanel.h"
#include "base/TypeOf.h"

namespace qiluan {

void RegisterHotTypes() { RegisterTypes<UIHotfixPanel>(); }

}  // namespace qiluan
