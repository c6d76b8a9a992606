// The document's handler for curves whose domain the engine carried on from an edited curve
// to its images: the items of those curves take the new domain.
#include "document/znCurveDomainUpdatedHandler.h"

#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

void znCurveDomainUpdatedHandler::domain_updated(gobject& curve) {
  if (!document_) return;
  const auto item = document_->FindItem(&curve, false).lock();
  auto* function = AsPtr<znFunction>(item.get());
  const auto* twin = dynamic_cast<const SymGAbstractParametricCurve*>(&curve);
  if (!function || !twin) return;
  function->domainMinimum = twin->DomainStart();
  function->domainMaximum = twin->DomainEnd();
}
