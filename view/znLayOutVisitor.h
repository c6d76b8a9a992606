// The view's update before a paint: every item the paint will draw is laid out by its renderer
// for the paint's context and geometry, so that the paint's walks only read the items.
#pragma once

#include <memory>

#include "view/znImageVisitor.h"

class tqDC;
class znItemLookup;
class znViewGeometry;

class znLayOutVisitor : public znImageVisitor {
 public:
  // ghostHidden as the paint's: hidden items drawn faded are laid out too.
  znLayOutVisitor(znDrawView* view, tqDC* dc, bool ghostHidden);

  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;

  tqDC* dc;
  znViewGeometry* geometry = nullptr;
  std::shared_ptr<znItemLookup> lookup;
  bool showHidden = false;
  bool ghostHidden;
};
