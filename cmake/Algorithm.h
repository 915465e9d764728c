#pragma once

// The first of the precompiled headers. std::stable_sort of libstdc++ 12 calls a function that the same library has
// deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma GCC diagnostic pop
