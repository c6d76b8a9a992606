// The locus lookup: the first locus of a traced object in a variable and branch, noting whether
// the circle's other branch is there too.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentLocusVisitor final : public znItemVisitor {
 public:
  // Branch -1 for a locus without branches.
  FindEquivalentLocusVisitor(const gobject* traced, SymScalar variable, std::int32_t branch)
      : traced_(traced), variable_(std::move(variable)), branch_(branch) {}
  znItemHandle GetFound() const { return found_; }
  bool SawOtherBranch() const { return sawOtherBranch_; }
  void VisitLocus(znLocus& item, const znItemHandle& self) override;

 private:
  const gobject* traced_;
  SymScalar variable_;
  std::int32_t branch_;
  znItemHandle found_;
  bool sawOtherBranch_ = false;
};
