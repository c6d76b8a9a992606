// The perpendicular items' base.
#include "document/items/znPerpendicular.h"

#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"

// Holds the two line references and the default line style that the perpendicular items share.
// GetParents passes the handles on as they are, while GetLineItem1 and GetLineItem2 lock and cast
// them, so their callers must test for null.
znPerpendicular::znPerpendicular(const znItemHandle& line1, const znItemHandle& line2)
    : line1_(line1), line2_(line2) {
  displayProperties.SetLineStyle(100);
  displayProperties.SetLineWidth(1);
}

znPerpendicular::~znPerpendicular() = default;

void znPerpendicular::GetParents(std::list<znItemHandle>& parents, const znItemLookup*) const {
  // Whatever the caller's list held is dropped.
  parents.clear();
  parents.push_back(line1_);
  parents.push_back(line2_);
}

wxString znPerpendicular::GetTypeName() const {
  return _("perpendicular");
}

std::shared_ptr<znLine> znPerpendicular::GetLineItem1() const {
  return AsPtr<znLine>(line1_.lock());
}

std::shared_ptr<znLine> znPerpendicular::GetLineItem2() const {
  return AsPtr<znLine>(line2_.lock());
}
