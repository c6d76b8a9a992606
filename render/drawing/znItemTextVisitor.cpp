// The copied text of the items that are text: the name a label shows.
#include "render/drawing/znItemTextVisitor.h"

#include "document/items/znLabel.h"

void znItemTextVisitor::VisitLabel(znLabel& item, const znItemHandle&) {
  text = item.GetParentName();
}
