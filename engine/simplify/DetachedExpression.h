// A value detached for another thread: a private deep copy of a holder's value, the only thing a
// background job takes and gives back.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

// Reference counts are not atomic and nodes carry mutable caches, so a tree must never be shared
// between threads. A detached expression holds a tree that shares nothing (variables included):
// only a successful round trip through a stream makes one, and it cannot be copied, so
// its tree has one owner at a time. Moving it hands the tree over; Release gives it to the thread
// that now owns it.
class DetachedExpression {
 public:
  // Empty: what a job that was stopped gives back.
  DetachedExpression() = default;
  DetachedExpression(DetachedExpression&&) noexcept = default;
  DetachedExpression& operator=(DetachedExpression&&) noexcept = default;
  DetachedExpression(const DetachedExpression&) = delete;
  DetachedExpression& operator=(const DetachedExpression&) = delete;
  ~DetachedExpression();

  // A private copy of the value, written to a stream and read back; nothing when the stream
  // cannot carry it (a vector or point too deep for the holder's blob or of a kind no maker is
  // registered for). A scalar goes through a stream of its own that writes inner nodes before
  // the nodes over them, so a tree of any depth (a long chain of definitions) is copied. Call it
  // on the thread that owns the source: writing sets the source's stream indexes and walk
  // stamps. An empty source gives an empty detached expression.
  [[nodiscard]] static std::optional<DetachedExpression> Detach(const SymExpression& source);
  // The same for a scalar; its cached value is kept.
  [[nodiscard]] static std::optional<DetachedExpression> Detach(const SymScalar& source);
  // A variable node of a source (RVVariable and its kinds) and the node that stands for it in
  // the copy.
  using VariablePairs = std::vector<std::pair<SymScalar, SymScalar>>;
  // The same, also listing each variable node of the source once with its copy, so that a
  // caller can hand the copy the source's later values. Intermediate variables are not listed:
  // their values follow from their definitions.
  [[nodiscard]] static std::optional<DetachedExpression> Detach(const SymScalar& source,
                                                                VariablePairs& variables);

  bool IsEmpty() const { return held_.IsEmpty(); }

  // The value, for the thread that owns it now; this detached expression is left empty.
  [[nodiscard]] SymExpression Release() &&;
  // The held scalar; a handle without a node when this holds no scalar.
  [[nodiscard]] SymScalar ReleaseScalar() &&;

 private:
  SymExpression held_;
};
