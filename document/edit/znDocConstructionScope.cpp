// The frame of a construction add: one step and one solve lock around it, result updates
// suspended while its nested adds run and refreshed once by the solve that ends it.
#include "document/edit/znDocConstructionScope.h"

#include "document/edit/znEditAddContext.h"

znDocConstructionScope::znDocConstructionScope(znEditAddContext& context, const wxString& name)
    : context_(context),
      undo_(context.StepDocument(), name),
      lock_(&context),
      saved_(context.ResultsSuspended()) {
  context_.SetResultsSuspended(true);
}

znDocConstructionScope::~znDocConstructionScope() {
  context_.SetResultsSuspended(saved_);
  if (Kept()) context_.MarkResultsDirty();
}
