// Keeps resolving, results and replanning quiet while a document is being read.
#include "document/znDocSuspendUpdates.h"

#include "document/znDoc.h"

znDocSuspendUpdates::znDocSuspendUpdates(znDoc* doc) : document(doc) {
  if (document) ++document->suspendCount;
}

znDocSuspendUpdates::~znDocSuspendUpdates() {
  if (!document || document->suspendCount <= 0) return;
  if (--document->suspendCount != 0 || document->suspendedVariablesCode < 0) return;
  const std::int32_t code = document->suspendedVariablesCode;
  document->suspendedVariablesCode = -1;
  document->OnEngineVariablesChanged(code);
}
