// The paint's walk over the items: the measuring pass records every shown item's shapes and
// paints nothing; the drawing pass paints each item over its own highlight.
#pragma once

#include <memory>

#include "view/znImageVisitor.h"

class tqDC;
class znDisplayProperties;
class znItemLookup;
class znViewGeometry;

class znDrawVisitor : public znImageVisitor {
 public:
  enum Pass { drawing = 0, measuring = 1 };
  // ghostHidden: hidden items are drawn faded (and recorded) instead of left out.
  znDrawVisitor(znDrawView* view, tqDC* dc, Pass pass, bool ghostHidden);

  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;
  // Hidden incidences are never ghosted; a graph document shows no incidence or right-angle
  // marks at all.
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;
  void VisitPerpendicularConstraint(znPerpendicularConstraint& item,
                                    const znItemHandle& self) override;

  // The record a hidden item is drawn with in the hide/show mode: 40 % of its opacity.
  static znDisplayProperties Faded(const znDisplayProperties& properties, int category);

  tqDC* dc;
  Pass pass;
  znViewGeometry* geometry = nullptr;
  std::shared_ptr<znItemLookup> lookup;
  bool showHidden = false;
  bool ghostHidden;

 private:
  void Draw(const znItemHandle& item, znItemImage& renderer, bool mayGhost);
  void VisitMark(znRendererKind kind, const znItemHandle& self);
};
