// The solve lock of an edit operation's context, held for a scope.
#pragma once

#include "document/edit/znEditContext.h"

class znEditSolveLock {
 public:
  explicit znEditSolveLock(znEditContext* context) : context_(context) {
    if (context_) context_->BeginSolveLock();
  }
  ~znEditSolveLock() {
    if (context_) context_->EndSolveLock();
  }
  znEditSolveLock(const znEditSolveLock&) = delete;
  znEditSolveLock& operator=(const znEditSolveLock&) = delete;

 private:
  znEditContext* context_;
};
