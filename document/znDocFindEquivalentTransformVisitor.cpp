// The transform lookup: the first translation by a vector object, or reflection in a line
// object, of the document.
#include "document/znDocFindEquivalentTransformVisitor.h"

#include "document/items/znTransform.h"

void znDoc::FindEquivalentTransformVisitor::VisitTranslation(znTranslation& item,
                                                             const znItemHandle& self) {
  if (kind_ == 2 && found_.expired() && item.UsesVector(defining_)) found_ = self;
}

void znDoc::FindEquivalentTransformVisitor::VisitReflection(znReflection& item,
                                                            const znItemHandle& self) {
  if (kind_ == 3 && found_.expired() && item.UsesMirrorLine(defining_)) found_ = self;
}
