// The transform lookup: the first translation by a vector object, or reflection in a line
// object, of the document.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentTransformVisitor final : public znItemVisitor {
 public:
  // Kind 2 translations by the object, 3 reflections in it.
  FindEquivalentTransformVisitor(gobject_ptr defining, int kind)
      : defining_(std::move(defining)), kind_(kind) {}
  znItemHandle GetFound() const { return found_; }
  void VisitTranslation(znTranslation& item, const znItemHandle& self) override;
  void VisitReflection(znReflection& item, const znItemHandle& self) override;

 private:
  gobject_ptr defining_;
  int kind_;
  znItemHandle found_;
};
