// The locus lookup: the first locus of a traced object in a variable and branch, noting whether
// the circle's other branch is there too.
#include "document/znDocFindEquivalentLocusVisitor.h"

#include "document/items/znLocus.h"

void znDoc::FindEquivalentLocusVisitor::VisitLocus(znLocus& item, const znItemHandle& self) {
  if (found_.expired() && item.IsSameLocus(traced_, variable_, branch_)) found_ = self;
  if (branch_ >= 0 && item.IsSameLocus(traced_, variable_, 1 - branch_)) sawOtherBranch_ = true;
}
