// The adds of the relations without a value between items (incidence, tangency, perpendicular,
// midpoint, perpendicular bisector), of the vector-coefficient and point-proportional
// constraints, and of the congruence and parallel groups, each one undoable step.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;
enum class znEditGroup;

class znDocAddRelation {
 public:
  explicit znDocAddRelation(znEditAddContext& context) : context_(context) {}

  // Each answers the equal relation already there (shown) or the new one; null when the items
  // do not take it or the engine refuses it.
  std::shared_ptr<znItem> AddIncidence(const znItemHandle& a, const znItemHandle& b);
  std::shared_ptr<znItem> AddMidpointConstraint(const znItemHandle& a, const znItemHandle& b,
                                                const znItemHandle& midpoint);
  std::shared_ptr<znItem> AddPerpendicularBisectorConstraint(const znItemHandle& a,
                                                             const znItemHandle& b,
                                                             const znItemHandle& line);
  std::shared_ptr<znItem> AddPerpendicularConstraint(const znItemHandle& a, const znItemHandle& b);
  // Without a given point of contact on a curve, one is made at the curve's position.
  std::shared_ptr<znItem> AddTangency(const znItemHandle& a, const znItemHandle& b,
                                      const znItemHandle& tangencyPoint);
  std::shared_ptr<znItem> AddCoefficientConstraint(const znItemHandle& vector,
                                                   const znValuePtr& value);
  std::shared_ptr<znItem> AddPointProportionality(const znItemHandle& path,
                                                  const znItemHandle& point,
                                                  const znValuePtr& value);
  // a with b, and b with c when c is given, in one step.
  std::shared_ptr<znItem> AddCongruenceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                  const znItemHandle& c, bool renumber);
  std::shared_ptr<znItem> AddParallelConstraint(const znItemHandle& a, const znItemHandle& b,
                                                const znItemHandle& c, bool renumber);

 private:
  std::shared_ptr<znItem> JoinGroups(znEditGroup group, const znItemHandle& a,
                                     const znItemHandle& b, const znItemHandle& c, bool renumber);

  znEditAddContext& context_;
};
