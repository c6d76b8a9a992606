// The geometric constraint engine's version, as the About box and generated code name it.
#pragma once

#include "engine/core/Version.h"

constexpr Version kEngineVersion{2, 5, 56};
