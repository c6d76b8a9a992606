// The document as its edit operations see it.
#include "document/znDocEditContext.h"

#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleVisitor.h"

znModelDocument* znDocEditContext::StepDocument() {
  return &document_;
}

SymFigureEngine* znDocEditContext::FigureEngine() {
  return document_.GetEngine() ? document_.engine.get() : nullptr;
}

std::shared_ptr<znItem> znDocEditContext::HeldItem(const znItem& item) const {
  return document_.itemSet ? document_.itemSet->FindShared(&item) : nullptr;
}

bool znDocEditContext::ReplaceItemGeometry(const std::shared_ptr<znItem>& item,
                                           const gobject_ptr& object) {
  return document_.itemSet && document_.itemSet->ReplaceGeometry(item, object);
}

// As znDocResolveConstraints counts its scopes.
void znDocEditContext::BeginSolveLock() {
  ++document_.resolveLevel;
}
void znDocEditContext::EndSolveLock() {
  document_.EndResolve();
}

void znDocEditContext::MarkResultsDirty() {
  document_.MarkResultsDirty();
}
void znDocEditContext::UpdateViews() {
  document_.UpdateAllViews();
}
void znDocEditContext::MarkModified() {
  document_.Modify(true);
}

bool znDocEditContext::ExpressionNamesOutput(const SymExpression& value) {
  return document_.ExpressionNamesOutput(value);
}

bool znDocEditContext::ExpressionNamesVectorOutput(const SymExpression& value) {
  return document_.ExpressionNamesVectorOutput(value);
}

void znDocEditContext::SetAngleVariableRange(const SymScalar& value) {
  document_.SetAngleVariableRange(value);
}

znItemHandle znDocEditContext::FindEquivalentAngleConstraint(const tqAngleQuadrant& quadrant,
                                                             const gobject_ptr& a,
                                                             const gobject_ptr& b) {
  znDoc::FindEquivalentAngleConstraintVisitor search(&document_, quadrant, a, b);
  document_.Accept(search, false);
  return search.GetFound();
}

MechanicsModel* znDocEditContext::GetMechanicsModel() const {
  return document_.GetMechanicsModel();
}

void znDocEditContext::NotifyManagersBeforeRemove(const std::shared_ptr<znDocUndo>& undo) {
  document_.NotifyManagersBeforeRemove({}, undo);
}

void znDocEditContext::NotifyManagersAfterRemove() {
  document_.NotifyManagersAfterRemove();
}
void znDocEditContext::MarkEngineChanged() {
  document_.MarkEngineChanged();
}
void znDocEditContext::Resolve() {
  document_.Resolve();
}

znDocEditContext& znDoc::EditContext() {
  if (!editContext_) editContext_ = std::make_unique<znDocEditContext>(*this);
  return *editContext_;
}
