// The envelope lookup.
#include "document/znDocFindEquivalentEnvelopeVisitor.h"

#include "document/items/znEnvelope.h"

// An envelope is accepted only after its parameter and then its generating items agree with the
// request.
void znDoc::FindEquivalentEnvelopeVisitor::VisitEnvelope(znEnvelope& item,
                                                         const znItemHandle& self) {
  if (!found_.expired()) return;
  SymScalar variable;
  ZQReal start, end, steps;
  item.GetParameters(variable, start, end, steps);
  if (variable.AsString(15) != parameter_.AsString(15)) return;
  // Containment alone would let an envelope of A, B and C answer a request for A and B.
  if (item.GeneratingItemCount() != items_.size()) return;
  for (const znItemHandle& wanted : items_)
    if (!item.ContainsGeneratingItem(wanted)) return;
  found_ = self;
}
