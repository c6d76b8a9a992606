// The locus adds: the curve a point traces, the envelope of a line, and the two branch
// envelopes of a circle, as one of the user's variables runs over a range.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/znItem.h"

class SymScalar;
class ZQReal;
class znEditAddContext;

class znDocAddLocus {
 public:
  explicit znDocAddLocus(znEditAddContext& context) : context_(context) {}

  // The equal locus already there takes the range; with adjustRange the variable's slider
  // takes it too. Null for an object that traces nothing, a value that is not a variable or an
  // infinite range.
  std::shared_ptr<znItem> Add(const znItemHandle& traced, const SymScalar& variable,
                              const ZQReal& start, const ZQReal& end, bool adjustRange);
  // One branch (0 or 1) of a circle's envelope; with update the equal one takes the range.
  std::shared_ptr<znItem> AddCurve(const znItemHandle& traced, const SymScalar& variable,
                                   std::int32_t branch, const ZQReal& start, const ZQReal& end,
                                   bool update);

 private:
  znEditAddContext& context_;
};
