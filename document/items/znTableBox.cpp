// The table box: a box tabulating named results over one of the figure's variables.
#include "document/items/znTableBox.h"

#include <wx/intl.h>

znTableBox::znTableBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
                       const gobject_ptr& object)
    : znResultDataBox(box, data, object) {}

wxString znTableBox::GetTypeName() const {
  return _("table");
}
