// Items to their renderers for the view's visitors.
#include "view/znImageVisitor.h"

#include "view/znDrawView.h"
#include "view/znRendererTable.h"

void znImageVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  if (!view) return;
  if (znItemImage* renderer = view->images.GetFor(item)) VisitImage(self, *renderer);
}
