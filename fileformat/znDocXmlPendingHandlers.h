// The element handlers whose elements the reader recognises but does not act on yet: each is
// registered under its element name and does nothing, so its element is passed over and its
// children are read.
#pragma once

#include "fileformat/znDocXmlHandler.h"

#define ZN_DXH_PENDING(handler)             \
  class handler : public znDocXmlHandler {  \
   public:                                  \
    using znDocXmlHandler::znDocXmlHandler; \
  };
// clang-format off
ZN_DXH_PENDING(DXH_Plot)
ZN_DXH_PENDING(DXH_PlotLayer)
ZN_DXH_PENDING(DXH_PlotLayerProperties)
ZN_DXH_PENDING(DXH_PlotProperties)
ZN_DXH_PENDING(DXH_Table)
ZN_DXH_PENDING(DXH_TableColumn)
ZN_DXH_PENDING(DXH_TableProperties)
ZN_DXH_PENDING(DXH_TableRow)
// clang-format on
#undef ZN_DXH_PENDING
