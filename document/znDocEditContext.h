// The document as its edit operations see it: the one object that gives them the document's
// internals, each through the narrow method an operation asks for.
#pragma once

#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditOutputContext.h"
#include "document/edit/znEditRelaxationContext.h"
#include "document/edit/znEditRemovalContext.h"
#include "document/edit/znEditValueContext.h"

// Lets edit operations work on a document through five narrow interfaces while one object does the
// work. It keeps no state but a reference to the document, so two contexts on the same document
// act on the same items, engine and variables. Lookups answer with weak handles while many of the
// changing methods take shared pointers, so an operation finds an item, locks the handle, checks
// the result and then acts on it. Paired calls such as BeginSolveLock() and EndSolveLock() are
// separate methods, so the calling operation has to balance them.
class znDoc;

// A context converts implicitly to a reference to any of its five bases, so an operation can ask
// for just the one it needs. A method declared alike in two bases is overridden once here and
// answers for both, as Selection() does for removals and outputs.
class znDocEditContext final : public znEditValueContext,
                               public znEditRemovalContext,
                               public znEditRelaxationContext,
                               public znEditAddContext,
                               public znEditOutputContext {
 public:
  // Explicit, so that a document never turns into a context unnoticed in a call. Only the
  // reference is stored, so the document has to outlive the context.
  explicit znDocEditContext(znDoc& document) : document_(document) {}

  znModelDocument* StepDocument() override;
  // The document owns its engine through a smart pointer that SwapFigures exchanges during a
  // restore, and Take() leaves the document with none. Ask again after such a step instead of
  // keeping the pointer.
  SymFigureEngine* FigureEngine() override;
  // Gives the owning pointer for an item known only by reference, as ReplaceItemGeometry() and
  // RemoveAlone() need. Making a new shared_ptr from the item's address instead would create a
  // second owner and delete the item twice.
  std::shared_ptr<znItem> HeldItem(const znItem& item) const override;
  bool ReplaceItemGeometry(const std::shared_ptr<znItem>& item, const gobject_ptr& object) override;
  // Nothing here ends the lock on leaving a scope, so an early return or an exception between the
  // two calls must still reach EndSolveLock().
  void BeginSolveLock() override;
  void EndSolveLock() override;
  void MarkResultsDirty() override;
  void UpdateViews() override;
  void MarkModified() override;

  bool ExpressionNamesOutput(const SymExpression& value) override;
  bool ExpressionNamesVectorOutput(const SymExpression& value) override;
  void SetAngleVariableRange(const SymScalar& value) override;
  znItemHandle FindEquivalentAngleConstraint(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                                             const gobject_ptr& b) override;
  MechanicsModel* GetMechanicsModel() const override;
  void NotifyManagersBeforeRemove(const std::shared_ptr<znDocUndo>& undo) override;
  void NotifyManagersAfterRemove() override;
  void MarkEngineChanged() override;
  void Resolve() override;

  std::list<znItemHandle> Selection() override;
  int SetItemHidden(const znItemHandle& item, bool hide) override;
  bool RemoveMechanicsObject(const gobject_ptr& object) override;
  void NotifyManagersItemRemoved(const std::shared_ptr<znItem>& item) override;
  void RemoveFromItemSet(const std::shared_ptr<znItem>& item) override;
  // Goes from a bare engine object to an item handle. The handle is weak and keeps nothing alive,
  // so lock it and test the result before use.
  znItemHandle FindOwnItem(const gobject* object) const override;
  znItemHandle FindLabelForPoint(const std::shared_ptr<znItem>& point) override;
  znItemHandle FindPointTrace(const znItemHandle& point) override;
  bool RemoveOrphanedItems() override;
  void OnSelectionChanged() override;

  SymFigureEngine* ExistingEngine() const override;
  bool SolvingSuspended() const override;
  void VisitItems(znItemVisitor& visitor) override;
  void RemoveAlone(const std::shared_ptr<znItem>& item) override;
  void AddEquivalentMeasurement(znItem& constraint, const znItemHandle& self) override;

  // The outputs' (Selection() is the removal's).
  bool HoldsPlotsOrTables() const override;
  // The result comes back through the argument, not as a return value.
  void VariableValues(variable_array& values) override;
  znItemHandle SingleSelectedItem() override;
  void SelectOnly(const std::list<znItemHandle>& items) override;
  void RemoveSelectedItems() override;
  void SetResultSizeLimit(std::int32_t level) override;

  void BeginAdd() override;
  bool EndAdd() override;
  void SetPendingReport(const std::shared_ptr<znDocConstraintAddedReport>& report) override;
  std::shared_ptr<znResultGenerator::Manager> ResultRegistry() const override;
  std::shared_ptr<znBackgroundEvaluate::Handler> EvaluateHandler() const override;
  MechanicsModel* EnsureMechanicsModel() override;
  int AngleMode() const override;
  znItemDocument& ItemDocument() override;
  std::size_t ItemCount() const override;
  // A separate question from ItemCount(): SwapFigures gives the document a fresh, empty
  // znDocItemSet when the incoming figure has none, so a set can exist with a count of zero.
  bool HasItemSet() const override;
  void AddItem(const std::shared_ptr<znItem>& item) override;
  void AddItemBelow(const std::shared_ptr<znItem>& item,
                    const std::shared_ptr<znItem>& anchor) override;
  void AddItemBeforeAny(const std::shared_ptr<znItem>& item,
                        const std::vector<const znItem*>& anchors) override;
  void BringToFront(const znItemHandle& item) override;
  void BringForward(const znItemHandle& item) override;
  // The function is taken by value, but what it captures by reference is not copied and has to
  // live for as long as the function may be called.
  void CaptureCreations(
      std::function<void(const gobject_ptr& owner, const gobject_ptr& created)> capture) override;
  znItemHandle FindEquivalentQuantity(znEditQuantity quantity, znQuantityRole role,
                                      const gobject_ptr& a, const gobject_ptr& b) override;
  znItemHandle FindEquivalentAngle(znQuantityRole role, const tqAngleQuadrant& quadrant,
                                   const gobject_ptr& a, const gobject_ptr& b) override;
  znItemHandle FindEquivalentAngleBisector(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                                           const gobject_ptr& b,
                                           const gobject_ptr& bisector) override;
  // Besides the handle there is a second answer, written through otherBranch.
  znItemHandle FindEquivalentLocus(const gobject* traced, const SymScalar& variable,
                                   std::int32_t branch, bool* otherBranch) override;
  // SwapFigures exchanges the records inside the document's variable container, not the container
  // itself. After a restore, a reference to a single record kept from before belongs to the figure
  // set aside.
  znVariableContainer& Variables() override;
  znItemHandle FindPinReaction(const gobject_ptr& pin, const gobject_ptr& body) override;
  znItemHandle FindReactionForce(const gobject_ptr& relation) override;
  znItemHandle FindVelocityAccelerationMeasure(const std::shared_ptr<znItem>& item) override;
  // The quadrant is passed by non-const reference because the choice is written back into it.
  void ChooseAngleSenseAtPointer(const znItemHandle& a, const znItemHandle& b,
                                 tqAngleQuadrant& quadrant) override;
  void ClearSelection() override;
  // znDoc::GetEquationTemplate takes the same arguments: kind 1 is a circle, 2 a line, 3 a conic,
  // and it answers a plain 0 for another kind or without an engine.
  SymScalar EquationTemplate(int kind, const znItemHandle& curve) override;
  void UpdateSymbolicResult(const znItemHandle& item) override;
  void MarkResultAdded(const znItemHandle& item) override;
  znItemHandle FindHiddenPoint(const s_point& position, const ZQReal& tolerance) override;
  void UpdatePointTrace(const znItemHandle& point) override;
  std::vector<gobject_ptr> MarkedIntersections(const gobject_ptr& a, const gobject_ptr& b) override;
  znItemHandle FindEquivalentEquation(const gobject_ptr& curve, int form) override;
  znItemHandle FindAngleMark(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                             const gobject_ptr& b) override;
  znItemHandle FindEquivalentGroup(znEditGroup group, const gobject_ptr& key) override;
  znItemHandle FindEquivalentShape(znEditShape shape, const gobject_ptr& a, const gobject_ptr& b,
                                   const gobject_ptr& c) override;
  znItemHandle FindEquivalentRelation(znEditRelation relation, const gobject_ptr& a,
                                      const gobject_ptr& b, const gobject_ptr& c) override;
  std::shared_ptr<znItem> JoinGroup(znEditGroup group, const znItemHandle& a, const znItemHandle& b,
                                    bool renumber) override;
  bool ResultsSuspended() const override;
  void SetResultsSuspended(bool suspended) override;
  znItemHandle FindEquivalentPerpendicular(const gobject_ptr& a, const gobject_ptr& b) override;
  znItemHandle FindEquivalentTransform(const gobject_ptr& defining, int kind) override;
  void ApplyTransform(const gobject_ptr& transform,
                      const std::shared_ptr<znTransform>& item) override;
  void ApplyTransformToItems(const znItemHandle& transform,
                             const std::vector<znItemHandle>& items) override;

 private:
  // A reference member cannot be rebound, so contexts cannot be assigned to one another. It also
  // does not pass constness on: the const methods here still reach a modifiable document.
  znDoc& document_;
};
