// The measurements a figure engine finished last, kept so that one asked again over the same
// formula nodes gets its finished form back with current numbers.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/DetachedExpression.h"

// A measurement is finished by detaching what it was given from the figure and normalising the
// copy. After a drag or a value change that kept the figure's derivations, the same measurement
// is built over the same nodes with new numbers, so its finished form is the same; only its
// variables' values differ. A given expression of the same shape as a remembered one (equal
// kinds and payloads, the same nodes where the figure's intermediate and plain variables are
// reached) gets the remembered result, its copied variables set to the figure's values and then
// re-evaluated. It is measured afresh when a variable's binding differs or the refreshed value
// leaves the given expression's value, as the normaliser's choices may follow signs.
//
// Callers get private copies: the remembered result, which each refresh writes, never leaves
// this object, so a result handed out keeps its numbers. Old figures are not kept alive: a fresh
// measurement first drops the entries that reach intermediate variables only the entries still hold
// (a fresh derivation), and an entry not asked for in kMaxEntries look-ups goes too.
class SymRememberedMeasurements {
 public:
  // Finishes a detached, normalised copy of the given expression and lists its variables.
  using Finish =
      std::function<SymScalar(const SymScalar& given, DetachedExpression::VariablePairs&)>;

  // The remembered result for the given expression, refreshed, or the one finish makes.
  SymScalar Take(const SymScalar& given, const Finish& finish);

  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  // The number of remembered results handed back since construction.
  std::size_t Hits() const { return hits_; }

  // At most this many results are kept; the least recently used goes first.
  static constexpr std::size_t kMaxEntries = 32;

 private:
  struct Variable {
    SymScalar source;
    SymScalar copy;
    // The source's binding when the result was made; its bound value's node.
    bool bound = false;
    SymScalar boundTo;
  };
  struct Entry {
    SymScalar given;
    SymScalar result;
    std::vector<Variable> variables;
    // The figure's intermediate variables the given expression reaches first.
    std::vector<SymScalar> boundary;
    // The look-up that last made or handed back the result.
    std::size_t used = 0;
  };

  // Hands the entry's copy the figure's values; false when a binding changed or the value
  // left the given one.
  static bool Refresh(Entry& entry, const SymScalar& given);
  // A private copy of a remembered result for the caller; nothing when it cannot be made.
  static std::optional<SymScalar> HandedOut(const SymScalar& result);
  // Drops the entries that reach an intermediate variable only the entries still hold.
  void DropStale();
  // The figure's intermediate variables reached from the root without entering one; false
  // when the walk is longer than a measurement's own part is.
  static bool FindBoundary(const SymScalar& given, std::vector<SymScalar>& boundary);

  std::list<Entry> entries_;
  std::size_t hits_ = 0;
  std::size_t clock_ = 0;
};

// The two expressions have one shape: the same kinds with the same payloads, and the same
// nodes wherever an intermediate or plain variable is reached. Gives up (false) after budget
// nodes.
bool SameMeasuredShape(const SymScalar& a, const SymScalar& b, std::size_t budget = 4096);
