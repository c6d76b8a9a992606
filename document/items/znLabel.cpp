// The name label of an item: shows the symbol name of its parent's graph object beside it.
#include "document/items/znLabel.h"

#include <wx/intl.h>

znLabel::znLabel() = default;
znLabel::~znLabel() = default;

wxString znLabel::GetTypeName() const {
  return _("label");
}

gobject_ptr znLabel::GetParentGeometry() const {
  const auto parent = GetParent(0).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}
