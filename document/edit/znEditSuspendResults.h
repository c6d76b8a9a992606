// Results wait while an add makes its pieces; the caller's setting comes back on every path.
#pragma once

#include "document/edit/znEditAddContext.h"

class znEditSuspendResults {
 public:
  explicit znEditSuspendResults(znEditAddContext& context)
      : context_(context), saved_(context.ResultsSuspended()) {
    context_.SetResultsSuspended(true);
  }
  ~znEditSuspendResults() { context_.SetResultsSuspended(saved_); }
  znEditSuspendResults(const znEditSuspendResults&) = delete;
  znEditSuspendResults& operator=(const znEditSuspendResults&) = delete;

 private:
  znEditAddContext& context_;
  bool saved_;
};
