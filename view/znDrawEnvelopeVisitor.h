// One step of an envelope: each item it traces drawn with the envelope's variable at one value.
#pragma once

#include <memory>

#include "engine/nodes/SymScalar.h"
#include "view/znImageVisitor.h"

class tqDC;
class znItemLookup;
class znViewGeometry;

class znDrawEnvelopeVisitor final : public znImageVisitor {
 public:
  znDrawEnvelopeVisitor(znDrawView* drawView, tqDC* dc, const znItemLookup* lookup,
                        const SymScalar& variable, ZQReal value);

  // A traced item is drawn while it exists, hidden or not.
  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;

 private:
  tqDC* dc_;
  znViewGeometry* geometry_ = nullptr;
  const znItemLookup* lookup_;
  SymScalar variable_;
  ZQReal value_;
};
