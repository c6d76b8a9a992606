// The axis lookup: the first axis item of a given axis value.
#include "document/znDocFindEquivalentAxisVisitor.h"

#include "document/items/znLine.h"

void znDoc::FindEquivalentAxisVisitor::VisitLineAxis(znLineAxis& item, const znItemHandle& self) {
  if (found_.expired() && item.GetAxis() == axis_) found_ = self;
}
