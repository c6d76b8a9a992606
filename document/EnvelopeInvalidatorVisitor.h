// The document-wide run that tells the envelopes' listeners their pictures are stale, sparing
// the visible envelopes when asked.
#pragma once

#include "document/items/znItemVisitor.h"

class EnvelopeInvalidatorVisitor : public znItemVisitor {
 public:
  explicit EnvelopeInvalidatorVisitor(bool spareVisible) : spareVisible_(spareVisible) {}
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;

 private:
  bool spareVisible_;
};
