// The envelope lookup: the trace of the same items (in any order, no more and no fewer) under
// the same parameter; the range and the steps are not compared.
#pragma once

#include <list>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"

class znDoc::FindEquivalentEnvelopeVisitor final : public znItemVisitor {
 public:
  FindEquivalentEnvelopeVisitor(const SymScalar& parameter, std::list<znItemHandle> items)
      : parameter_(parameter), items_(std::move(items)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;

 private:
  SymScalar parameter_;
  std::list<znItemHandle> items_;
  znItemHandle found_;
};
