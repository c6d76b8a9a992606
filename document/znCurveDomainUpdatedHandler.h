// The document's handler for curves whose domain the engine carried on from an edited curve
// to its images: the items of those curves take the new domain.
#pragma once

#include "geometry/symbolic/CurveDomainUpdatedNotificationHandler.h"

class znDoc;

class znCurveDomainUpdatedHandler : public CurveDomainUpdatedNotificationHandler {
 public:
  explicit znCurveDomainUpdatedHandler(znDoc* document) : document_(document) {}
  // Nothing for an object bound to no item or to an item that is not a function item.
  void domain_updated(gobject& curve) override;
  void Notify(gobject& curve) { domain_updated(curve); }

 private:
  znDoc* document_;
};
