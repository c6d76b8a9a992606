// Named results collected from a figure: by result name, in name order; a later result of one
// name replaces the earlier.
#pragma once

#include <map>

#include <wx/string.h>

#include "document/results/znResult.h"

using znOutputMap = std::map<wxString, znResult>;
