// The plot box: a box showing named results plotted over one of the figure's variables.
#include "document/items/znPlotBox.h"

#include <wx/intl.h>

znPlotBox::znPlotBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
                     const gobject_ptr& object)
    : znResultDataBox(box, data, object) {}

wxString znPlotBox::GetTypeName() const {
  return _("plot");
}
