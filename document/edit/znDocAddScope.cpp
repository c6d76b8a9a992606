// The scope of an add operation.
#include "document/edit/znDocAddScope.h"

#include "document/edit/znEditAddContext.h"
#include "document/model/znDocConstraintAddedReport.h"

znDocAddScope::znDocAddScope(znEditAddContext* context, const wxString& name) : context_(context) {
  lock_.emplace(context);
  if (context_) context_->BeginAdd();
  undo_ = std::make_shared<znDocUndo>(context_ ? context_->StepDocument() : nullptr, name);
}

znDocAddScope::~znDocAddScope() {
  if (context_ && context_->EndAdd())
    context_->SetPendingReport(std::make_shared<znDocConstraintAddedReport>(item_, undo_));
  // The lock ends first: the solve may turn the pending report into the conflict report, which
  // then keeps the undo scope open.
  lock_.reset();
  undo_.reset();
}

void znDocAddScope::Added(const znItemHandle& item) {
  item_ = item;
  undo_->discard = 0;
  if (context_) context_->MarkResultsDirty();
}
