// The regular-polygon lookup: the first n-gon built on a given centre and radius point.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentNgonVisitor final : public znItemVisitor {
 public:
  FindEquivalentNgonVisitor(gobject_ptr centre, gobject_ptr radiusPoint)
      : centre_(std::move(centre)), radiusPoint_(std::move(radiusPoint)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitNgon(znNgon& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  gobject_ptr centre_;
  gobject_ptr radiusPoint_;
};
