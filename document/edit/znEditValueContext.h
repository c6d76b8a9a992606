// What the set-value operations ask of the document beyond every operation's context: the
// results a value may not name, the degree range of an angle, the angle constraints already
// there, the mechanics model and the solve that a new count needs.
#pragma once

#include <memory>

#include "document/edit/znEditAngleRangeContext.h"

class MechanicsModel;
class SymExpression;
class tqAngleQuadrant;
class znDocUndo;

class znEditValueContext : public virtual znEditAngleRangeContext {
 public:
  // Whether the value names one of the document's results, or one whose value is a vector.
  virtual bool ExpressionNamesOutput(const SymExpression& value) = 0;
  virtual bool ExpressionNamesVectorOutput(const SymExpression& value) = 0;
  // An angle constraint between the two lines' objects on the quadrant, empty when none is.
  virtual znItemHandle FindEquivalentAngleConstraint(const tqAngleQuadrant& quadrant,
                                                     const gobject_ptr& a,
                                                     const gobject_ptr& b) = 0;
  // Null before the first mechanics item.
  virtual MechanicsModel* GetMechanicsModel() const = 0;

  // A solve that may remove and make items: the item managers hear of it before and after,
  // the engine is marked changed and the figure solved.
  virtual void NotifyManagersBeforeRemove(const std::shared_ptr<znDocUndo>& undo) = 0;
  virtual void NotifyManagersAfterRemove() = 0;
  virtual void MarkEngineChanged() = 0;
  virtual void Resolve() = 0;

 protected:
  ~znEditValueContext() = default;
};
