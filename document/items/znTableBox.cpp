// The table box: a box tabulating named results over one of the figure's variables.
#include "document/items/znTableBox.h"

#include <wx/intl.h>

znTableBox::znTableBox(const wxRealRect& box, const std::shared_ptr<znPlotData>& data,
                       const gobject_ptr& object)
    : znResultDataBox(box, data, object) {}

void znTableBox::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitTableBox(*this, self);
}

wxString znTableBox::GetTypeName() const {
  return _("table");
}
