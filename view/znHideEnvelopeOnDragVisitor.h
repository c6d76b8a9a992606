// The envelopes set to hide during a drag: hidden while it runs, shown again at its end, their
// cached pictures dropped when it starts.
#pragma once

#include "document/items/znItemVisitor.h"

class znCanvas;

class znHideEnvelopeOnDragVisitor final : public znItemVisitor {
 public:
  // canvas may be null (a view without a window).
  znHideEnvelopeOnDragVisitor(znCanvas* canvas, bool dragFinished)
      : canvas_(canvas), dragFinished_(dragFinished) {}
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;

 private:
  znCanvas* canvas_;
  bool dragFinished_;
};
