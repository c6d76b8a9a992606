// The scope of an add operation.
#include "document/znDocAddScope.h"

#include "document/znDoc.h"

znDocAddScope::znDocAddScope(znDoc* document, const wxString& name) : document_(document) {
  lock_.emplace(document);
  if (document_) ++document_->addLevel;
  undo_ = std::make_shared<znDocUndo>(document, name);
}

znDocAddScope::~znDocAddScope() {
  if (document_ && document_->addLevel > 0 && --document_->addLevel == 0)
    document_->pendingReport = std::make_shared<znDocConstraintAddedReport>(item_, undo_);
  // The lock ends first: the solve may turn the pending report into the conflict report, which
  // then keeps the undo scope open.
  lock_.reset();
  undo_.reset();
}

void znDocAddScope::Added(const znItemHandle& item) {
  item_ = item;
  undo_->discard = 0;
  if (document_) document_->MarkResultsDirty();
}
