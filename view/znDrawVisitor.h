// The paint's walk over the items: the measuring pass records every shown item's shapes and
// paints nothing; the drawing pass paints each item over its own highlight.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "view/znImageVisitor.h"

class tqDC;
class znEnvelopeImageBuffer;
class znDisplayProperties;
class znItemLookup;
class znViewGeometry;

class znDrawVisitor : public znImageVisitor {
 public:
  enum Pass { drawing = 0, measuring = 1 };
  // ghostHidden: hidden items are drawn faded (and recorded) instead of left out.
  znDrawVisitor(znDrawView* drawView, tqDC* target, Pass drawPass, bool hideGhosts);

  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;
  // Hidden incidences are never ghosted; a graph document shows no incidence or right-angle
  // marks at all.
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;
  void VisitPerpendicularConstraint(znPerpendicularConstraint& item,
                                    const znItemHandle& self) override;
  // The items it traces at each of its parameter's values (znDrawVisitorEnvelope.cpp): through
  // the canvas's cached picture, drawn again only when the picture does not cover the window.
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;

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
  // Every step of the envelope on the target; faded for a hidden one.
  void DrawEnvelopeSteps(znEnvelope& envelope, tqDC* target, bool shown);
  // A new picture of the envelope over the visible rectangle grown by half its size each way.
  std::shared_ptr<znEnvelopeImageBuffer> MakeEnvelopePicture(znEnvelope& envelope,
                                                             const wxRect& visible);
  wxRect VisibleDeviceRect() const;
};
