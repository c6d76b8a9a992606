// The incidence lookup: the first incidence between two objects in either order, or the first
// circle whose own point incidence joins them (the circle is the answer).
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentIncidenceVisitor final : public znItemVisitor {
 public:
  // The document is not needed: the circles' own incidences are read from their objects.
  FindEquivalentIncidenceVisitor(znDoc*, gobject_ptr a, gobject_ptr b)
      : a_(std::move(a)), b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  // What a walk of every item with this visitor finds, asking only the items of the two objects
  // and of the relations they take part in, so that an add costs the same in any figure.
  static znItemHandle Find(znDoc& document, const gobject_ptr& a, const gobject_ptr& b);
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  gobject_ptr a_;
  gobject_ptr b_;
};
