// A typed formula given to an annotation as its new label.
#include "document/items/znItem.h"
#include "document/znDoc.h"
#include "document/znDocSetItemAnnotationVisitor.h"

bool znDoc::SetItemAnnotation(const znItemHandle& item, const MUIObjectPtr& formula,
                              bool updateViews) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked || formula->IsEmpty()) return false;
  znDocSetItemAnnotationVisitor visitor(formula);
  locked->Accept(visitor, item);
  if (!visitor.changed) return false;
  Modify(true);
  if (updateViews) UpdateAllViews();
  return true;
}
