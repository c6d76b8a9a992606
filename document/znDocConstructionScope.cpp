// The frame of a construction add: one step and one update lock around it, result updates
// suspended while its nested adds run and refreshed once by the solve that ends it.
#include "document/znDocConstructionScope.h"

#include "document/znDoc.h"

znDocConstructionScope::znDocConstructionScope(znDoc* document, const wxString& name)
    : document_(document),
      undo_(document, name),
      lock_(document),
      saved_(document->resultsSuspended) {
  document_->resultsSuspended = true;
}

znDocConstructionScope::~znDocConstructionScope() {
  document_->resultsSuspended = saved_;
  if (Kept()) document_->MarkResultsDirty();
}
