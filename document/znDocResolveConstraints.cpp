// The update lock.
#include "document/znDocResolveConstraints.h"

#include "document/znDoc.h"

// Locks nest by count: each raises resolveLevel, and its destructor calls EndResolve once.
znDocResolveConstraints::znDocResolveConstraints(znDoc* doc) : document(doc) {
  if (document) ++document->resolveLevel;
}

znDocResolveConstraints::~znDocResolveConstraints() {
  if (document) document->EndResolve();
}
