// The interface a mode's view implements.
#include "view/modes/znModeHost.h"

znModeHost::~znModeHost() = default;
