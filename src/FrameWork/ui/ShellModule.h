#pragma once

namespace qiluan {

/// What all features share on the screen: sound, messages, the navigation bar, the popups, and cells and slots.
void RegisterShell();

}  // namespace qiluan
