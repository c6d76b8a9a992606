// The base of the view's visitors over drawn items: each item reaches VisitImage with the
// view's renderer of its kind; kinds without a renderer are passed over.
#pragma once

#include "document/items/znItemVisitor.h"

class znDrawView;
class znItemImage;

class znImageVisitor : public znItemVisitor {
 public:
  explicit znImageVisitor(znDrawView* drawView) : view(drawView) {}

  void VisitItem(znItem& item, const znItemHandle& self) override;
  virtual void VisitImage(const znItemHandle& item, znItemImage& renderer) = 0;

  znDrawView* view;

 protected:
  ~znImageVisitor() = default;
};
