// The document as its edit operations see it.
#include "document/znDocEditContext.h"

#include "document/edit/znDocAddEquivalentMeasurementVisitor.h"
#include "document/edit/znDocOutputs.h"
#include "document/znAngleMode.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleBisectorConstraintVisitor.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentArcDistanceVisitor.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentCircleVisitor.h"
#include "document/znDocFindEquivalentConicVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDirectionVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentEquationVisitor.h"
#include "document/znDocFindEquivalentGroupVisitor.h"
#include "document/znDocFindEquivalentIncidenceVisitor.h"
#include "document/znDocFindEquivalentIntersectionVisitor.h"
#include "document/znDocFindEquivalentLocusVisitor.h"
#include "document/znDocFindEquivalentNgonVisitor.h"
#include "document/znDocFindEquivalentRelationVisitor.h"
#include "document/znDocFindEquivalentTransformVisitor.h"
#include "document/znDocFindEquivalentVectorVisitor.h"
#include "document/znItemManager.h"
#include "document/znParallelConstraintManager.h"

namespace {

// The first item the lookup finds among the document's items.
template <class Lookup, class... Keys>
znItemHandle FindFirst(znDoc& document, const Keys&... keys) {
  // The lookup is built from the document's address and then the keys in the order given, so a
  // lookup used here needs a constructor with that order. Those that take no document, such as the
  // transform and equation lookups, are built by hand in their own methods.
  Lookup search(&document, keys...);
  document.Accept(search, false);
  return search.GetFound();
}

// The lookup of the role among a quantity's three.
template <class Annotation, class Measure, class Constraint, class... Keys>
znItemHandle FindInRole(znDoc& document, znQuantityRole role, const Keys&... keys) {
  // A system variable has no lookup of its own and falls out to the empty handle. There is no
  // default label, so a compiler that checks enum switches can point out a role added later.
  switch (role) {
    case znQuantityRole::annotation: return FindFirst<Annotation>(document, keys...);
    case znQuantityRole::measure: return FindFirst<Measure>(document, keys...);
    case znQuantityRole::constraint: return FindFirst<Constraint>(document, keys...);
    case znQuantityRole::system_variable: break;
  }
  return {};
}

// As FindFirst for a lookup that matches only attached items with the object among their
// parents' objects: it visits those items alone, in priority order, as the walk meets them.
template <class Lookup, class... Keys>
znItemHandle FindFirstOn(znDoc& document, const gobject_ptr& on, const Keys&... keys) {
  // Without an item set there is no index to ask, and the empty handle means the same as no match.
  if (!document.itemSet) return {};
  Lookup search(&document, keys...);
  znDocItemSet& items = *document.itemSet;
  for (const auto& item : items.byParentObject.On(on.Get(), items.priorityMap)) {
    item->Accept(search, item);
    // The walk ends at the first live match, so the priority order decides which of several
    // equivalent items is returned.
    if (!search.GetFound().expired()) break;
  }
  return search.GetFound();
}

// The object on selects the items to visit and is not passed to the lookup by itself. Callers
// therefore name it twice when the lookup compares it too: a distance between a and b passes a as
// on, then a and b as keys.
template <class Annotation, class Measure, class Constraint, class... Keys>
znItemHandle FindInRoleOn(znDoc& document, znQuantityRole role, const gobject_ptr& on,
                          const Keys&... keys) {
  switch (role) {
    case znQuantityRole::annotation: return FindFirstOn<Annotation>(document, on, keys...);
    case znQuantityRole::measure: return FindFirstOn<Measure>(document, on, keys...);
    case znQuantityRole::constraint: return FindFirstOn<Constraint>(document, on, keys...);
    case znQuantityRole::system_variable: break;
  }
  return {};
}

}  // namespace

znModelDocument* znDocEditContext::StepDocument() {
  return &document_;
}

SymFigureEngine* znDocEditContext::FigureEngine() {
  // GetEngine decides whether the engine may be used, and the symbolic engine is returned only if
  // it agrees. ExistingEngine below returns the held pointer without asking.
  return document_.GetEngine() ? document_.engine.get() : nullptr;
}

std::shared_ptr<znItem> znDocEditContext::HeldItem(const znItem& item) const {
  // Turns a plain reference into the shared pointer the document holds. Null means the item is not
  // in the set or there is no set, so this also serves as a membership test.
  return document_.itemSet ? document_.itemSet->FindShared(&item) : nullptr;
}

bool znDocEditContext::ReplaceItemGeometry(const std::shared_ptr<znItem>& item,
                                           const gobject_ptr& object) {
  return document_.itemSet && document_.itemSet->ReplaceGeometry(item, object);
}

// As znDocResolveConstraints counts its scopes.
void znDocEditContext::BeginSolveLock() {
  // Each call needs one matching EndSolveLock. While the count is above zero,
  // znDoc::DragSelectedItems leaves the symbolic results alone, so a missed end would keep them
  // from being updated there.
  ++document_.resolveLevel;
}
void znDocEditContext::EndSolveLock() {
  // Closing goes through EndResolve and not through a bare decrement, so the document can do its
  // own work as a scope ends.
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
  // The outputs helper is a temporary built over this context for the one question; nothing of it
  // is kept between calls.
  return znDocOutputs(*this).NamesOutput(value);
}

bool znDocEditContext::ExpressionNamesVectorOutput(const SymExpression& value) {
  return znDocOutputs(*this).NamesVectorOutput(value);
}

void znDocEditContext::SetAngleVariableRange(const SymScalar& value) {
  document_.SetAngleVariableRange(value);
}

znItemHandle znDocEditContext::FindEquivalentAngleConstraint(const tqAngleQuadrant& quadrant,
                                                             const gobject_ptr& a,
                                                             const gobject_ptr& b) {
  return FindEquivalentAngle(znQuantityRole::constraint, quadrant, a, b);
}

znItemHandle znDocEditContext::FindEquivalentAngle(znQuantityRole role,
                                                   const tqAngleQuadrant& quadrant,
                                                   const gobject_ptr& a, const gobject_ptr& b) {
  // The first a selects the items filed under that object, and quadrant, a and b are then what the
  // lookup compares. An item attached only to b is therefore not visited.
  return FindInRoleOn<znDoc::FindEquivalentAngleAnnotationVisitor,
                      znDoc::FindEquivalentAngleMeasureVisitor,
                      znDoc::FindEquivalentAngleConstraintVisitor>(document_, role, a, quadrant, a,
                                                                   b);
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

std::list<znItemHandle> znDocEditContext::Selection() {
  return document_.GetSelection();
}

int znDocEditContext::SetItemHidden(const znItemHandle& item, bool hide) {
  return document_.SetItemHidden(item, hide);
}

bool znDocEditContext::RemoveMechanicsObject(const gobject_ptr& object) {
  return document_.RemoveMechanicsObject(object);
}

void znDocEditContext::NotifyManagersItemRemoved(const std::shared_ptr<znItem>& item) {
  // The managers are told in the order of the container, which is walked live, so a manager must
  // not add or remove managers from within OnItemRemoved.
  for (znItemManager* manager : document_.itemManagers) manager->OnItemRemoved(document_, item);
}

void znDocEditContext::RemoveFromItemSet(const std::shared_ptr<znItem>& item) {
  if (document_.itemSet) document_.itemSet->Remove(item);
}

znItemHandle znDocEditContext::FindOwnItem(const gobject* object) const {
  // The guard comes first, so a document without an item set answers with an empty handle instead
  // of starting a search.
  return document_.itemSet ? document_.FindItem(object, false) : znItemHandle();
}

znItemHandle znDocEditContext::FindLabelForPoint(const std::shared_ptr<znItem>& point) {
  return document_.FindLabelForPoint(point);
}

znItemHandle znDocEditContext::FindPointTrace(const znItemHandle& point) {
  return document_.FindPointTrace(point);
}

bool znDocEditContext::RemoveOrphanedItems() {
  return document_.RemoveOrphanedItems();
}
void znDocEditContext::OnSelectionChanged() {
  document_.OnSelectionChanged();
}

SymFigureEngine* znDocEditContext::ExistingEngine() const {
  // May be null. Meant for callers that need the engine as it stands, without the question
  // FigureEngine puts to GetEngine.
  return document_.engine.get();
}
bool znDocEditContext::SolvingSuspended() const {
  // Suspension is a count, so solving stays suspended until the last of several nested suspensions
  // has ended.
  return document_.suspendCount > 0;
}
void znDocEditContext::VisitItems(znItemVisitor& visitor) {
  document_.Accept(visitor, false);
}

void znDocEditContext::RemoveAlone(const std::shared_ptr<znItem>& item) {
  // Removal works on the selection, so the old one must be cleared first or its items would go as
  // well. It is not restored afterwards; a caller that needs it has to take Selection()
  // beforehand. The item must not be null.
  document_.ClearSelection();
  item->SetSelected(true);
  document_.RemoveSelectedItems();
}

void znDocEditContext::AddEquivalentMeasurement(znItem& constraint, const znItemHandle& self) {
  // The visitor picks the measure by the kind of the constraint it is accepted by, and it works
  // through this context, so the measure it adds passes through the same operations as other
  // edits.
  znDocAddEquivalentMeasurementVisitor visitor(*this);
  constraint.Accept(visitor, self);
}

// ---- The outputs.
bool znDocEditContext::HoldsPlotsOrTables() const {
  return document_.HoldsAny({znItemVisitCounts::kPlotBox, znItemVisitCounts::kTableBox});
}
void znDocEditContext::VariableValues(variable_array& values) {
  document_.GetVariableValues(values);
}
znItemHandle znDocEditContext::SingleSelectedItem() {
  return document_.GetFirstSelectedItem();
}
void znDocEditContext::SelectOnly(const std::list<znItemHandle>& items) {
  document_.SetItemsSelected(items, true, true);
}
void znDocEditContext::RemoveSelectedItems() {
  document_.RemoveSelectedItems();
}
void znDocEditContext::SetResultSizeLimit(std::int32_t level) {
  document_.SetResultSizeLimit(level);
}

void znDocEditContext::BeginAdd() {
  // Opens a level of an add that may contain further adds. Each call is paired with one EndAdd.
  ++document_.addLevel;
}
bool znDocEditContext::EndAdd() {
  // True only for the call that closes the outermost add. After two BeginAdd calls the level is 2:
  // the first EndAdd brings it to 1 and gives false, the second brings it to 0 and gives true. At
  // level 0 the first test stops the decrement, so the count can't go negative.
  return document_.addLevel > 0 && --document_.addLevel == 0;
}
void znDocEditContext::SetPendingReport(const std::shared_ptr<znDocConstraintAddedReport>& report) {
  // One report is held at a time: a new one replaces the last, and a null pointer clears it.
  document_.pendingReport = report;
}

std::shared_ptr<znResultGenerator::Manager> znDocEditContext::ResultRegistry() const {
  // Returned as a shared pointer, so the caller keeps the manager alive for as long as it holds
  // the copy.
  return document_.resultManager;
}
std::shared_ptr<znBackgroundEvaluate::Handler> znDocEditContext::EvaluateHandler() const {
  return document_.evaluateHandler;
}
MechanicsModel* znDocEditContext::EnsureMechanicsModel() {
  return document_.EnsureMechanicsModel();
}
int znDocEditContext::AngleMode() const {
  // The mode comes from a free function and not from document_, though callers ask for it through
  // the context like the rest.
  return GetAngleMode();
}
znItemDocument& znDocEditContext::ItemDocument() {
  return document_;
}

std::size_t znDocEditContext::ItemCount() const {
  // This and the item-adding and arranging methods below use itemSet without a test, so a caller
  // must know that HasItemSet holds.
  return document_.itemSet->Size();
}
bool znDocEditContext::HasItemSet() const {
  return document_.itemSet != nullptr;
}
void znDocEditContext::AddItem(const std::shared_ptr<znItem>& item) {
  document_.itemSet->Add(item);
}

void znDocEditContext::AddItemBelow(const std::shared_ptr<znItem>& item,
                                    const std::shared_ptr<znItem>& anchor) {
  // The anchor settles the new item's place in the set's order, which AddItem leaves to the set
  // itself.
  document_.itemSet->Add(item, anchor);
}

void znDocEditContext::AddItemBeforeAny(const std::shared_ptr<znItem>& item,
                                        const std::vector<const znItem*>& anchors) {
  document_.itemSet->AddBeforeAny(item, anchors);
}

void znDocEditContext::BringToFront(const znItemHandle& item) {
  // The number selects the arrangement: 0 here for the front, 1 in BringForward. Both pass a list
  // of a single item.
  document_.itemSet->Arrange({item}, 0);
}

void znDocEditContext::BringForward(const znItemHandle& item) {
  document_.itemSet->Arrange({item}, 1);
}

void znDocEditContext::CaptureCreations(
    std::function<void(const gobject_ptr& owner, const gobject_ptr& created)> capture) {
  // A single capture is held: a new one replaces the last, and an empty function leaves none.
  // Whatever the function refers to must stay alive until it is replaced.
  document_.creationCapture = std::move(capture);
}

znItemHandle znDocEditContext::FindEquivalentQuantity(znEditQuantity quantity, znQuantityRole role,
                                                      const gobject_ptr& a, const gobject_ptr& b) {
  // b matters for a distance alone; the other quantities belong to one object and ignore it.
  // Distance, coordinate and circle radius visit just the items filed under a, while the rest walk
  // the whole document.
  switch (quantity) {
    case znEditQuantity::distance:
      return FindInRoleOn<znDoc::FindEquivalentDistanceAnnotationVisitor,
                          znDoc::FindEquivalentDistanceMeasureVisitor,
                          znDoc::FindEquivalentDistanceConstraintVisitor>(document_, role, a, a, b);
    case znEditQuantity::coordinate:
      return FindInRoleOn<znDoc::FindEquivalentCoordinateAnnotationVisitor,
                          znDoc::FindEquivalentCoordinateMeasureVisitor,
                          znDoc::FindEquivalentCoordinateConstraintVisitor>(document_, role, a, a);
    case znEditQuantity::circle_radius:
      return FindInRoleOn<znDoc::FindEquivalentCircleRadiusAnnotationVisitor,
                          znDoc::FindEquivalentCircleRadiusMeasureVisitor,
                          znDoc::FindEquivalentCircleRadiusConstraintVisitor>(document_, role, a,
                                                                              a);
    case znEditQuantity::direction:
      return FindInRole<znDoc::FindEquivalentDirectionAnnotationVisitor,
                        znDoc::FindEquivalentDirectionMeasureVisitor,
                        znDoc::FindEquivalentDirectionConstraintVisitor>(document_, role, a);
    case znEditQuantity::arc_distance:
      // Arc distance has one lookup in place of three, so role plays no part in this search.
      return FindFirst<znDoc::FindEquivalentArcDistanceVisitor>(document_, a);
    case znEditQuantity::coefficient:
      return FindInRole<znDoc::FindEquivalentVectorAnnotationVisitor,
                        znDoc::FindEquivalentVectorMeasureVisitor,
                        znDoc::FindEquivalentVectorConstraintVisitor>(document_, role, a);
  }
  return {};
}

znItemHandle znDocEditContext::FindEquivalentAngleBisector(const tqAngleQuadrant& quadrant,
                                                           const gobject_ptr& a,
                                                           const gobject_ptr& b,
                                                           const gobject_ptr& bisector) {
  // This lookup takes the two objects before the quadrant, whereas the angle lookups take the
  // quadrant first. The keys are forwarded in order, so they can't be rearranged to match.
  return FindFirst<znDoc::FindEquivalentAngleBisectorConstraintVisitor>(document_, a, b, quadrant,
                                                                        bisector);
}

znItemHandle znDocEditContext::FindEquivalentLocus(const gobject* traced, const SymScalar& variable,
                                                   std::int32_t branch, bool* otherBranch) {
  // Built by hand because its constructor takes no document, which FindFirst would pass as the
  // first argument.
  znDoc::FindEquivalentLocusVisitor search(traced, variable, branch);
  // Every locus of the object is filed under it; each is visited, since the other branch is
  // noted past the first match.
  if (traced && document_.itemSet) {
    znDocItemSet& items = *document_.itemSet;
    for (const auto& item : items.byParentObject.On(traced, items.priorityMap))
      item->Accept(search, item);
  } else {
    // Reached with a null traced object or without an item set, where the index can't be used; the
    // search then goes through the document's own walk.
    document_.Accept(search, false);
  }
  // Written only after all candidates were visited, and set to false as well as true, so the
  // caller's variable needs no starting value. A caller that does not care passes null.
  if (otherBranch) *otherBranch = search.SawOtherBranch();
  return search.GetFound();
}

znVariableContainer& znDocEditContext::Variables() {
  // A live reference: changes made through it reach the document's variables at once, with no step
  // here that marks the document modified.
  return document_.variables;
}

znItemHandle znDocEditContext::FindPinReaction(const gobject_ptr& pin, const gobject_ptr& body) {
  if (!document_.itemSet) return {};
  // Measures have an index of their own, so no visitor is needed. The priority map goes along
  // because the index does not hold the order itself. The two lookups below work in the same way.
  return document_.itemSet->measures.FindPinReaction(pin, body, document_.itemSet->priorityMap);
}

znItemHandle znDocEditContext::FindReactionForce(const gobject_ptr& relation) {
  if (!document_.itemSet) return {};
  return document_.itemSet->measures.FindReactionForce(relation, document_.itemSet->priorityMap);
}

znItemHandle znDocEditContext::FindVelocityAccelerationMeasure(
    const std::shared_ptr<znItem>& item) {
  if (!document_.itemSet) return {};
  return document_.itemSet->measures.FindVelocityAcceleration(item, document_.itemSet->priorityMap);
}

void znDocEditContext::ChooseAngleSenseAtPointer(const znItemHandle& a, const znItemHandle& b,
                                                 tqAngleQuadrant& quadrant) {
  // The document's current mousePosition is the pointer, so the result depends on where the mouse
  // is at the time of the call. The choice is written back into quadrant.
  document_.ChooseAngleSense(a, b, quadrant, document_.mousePosition, true);
}

void znDocEditContext::ClearSelection() {
  document_.ClearSelection();
}

SymScalar znDocEditContext::EquationTemplate(int kind, const znItemHandle& curve) {
  return document_.GetEquationTemplate(kind, curve);
}

void znDocEditContext::UpdateSymbolicResult(const znItemHandle& item) {
  document_.UpdateSymbolicResult(item, false);
}
void znDocEditContext::MarkResultAdded(const znItemHandle& item) {
  document_.MarkResultAdded(item);
}

znItemHandle znDocEditContext::FindHiddenPoint(const s_point& position, const ZQReal& tolerance) {
  return document_.FindHiddenPoint(position, tolerance);
}
void znDocEditContext::UpdatePointTrace(const znItemHandle& point) {
  document_.UpdatePointTrace(point);
}

std::vector<gobject_ptr> znDocEditContext::MarkedIntersections(const gobject_ptr& a,
                                                               const gobject_ptr& b) {
  // Gathers a list where the other lookups stop at one item, since two curves can meet in several
  // points. No match gives an empty list.
  znDoc::FindEquivalentIntersectionVisitor search(a, b);
  document_.Accept(search, false);
  return search.GetIntersections();
}

znItemHandle znDocEditContext::FindEquivalentEquation(const gobject_ptr& curve, int form) {
  // The form is part of the key: an equation of the same curve in another form is not a match for
  // this search.
  znDoc::FindEquivalentEquationVisitor search(curve, form);
  document_.Accept(search, false);
  return search.GetFound();
}

znItemHandle znDocEditContext::FindAngleMark(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                                             const gobject_ptr& b) {
  // The family's own lookup visits every role.
  struct AnyAngle final : znDoc::FindEquivalentAngleVisitor {
    using znDoc::FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
  };
  // The local type inherits the family's constructors, so FindFirst can build it with the document
  // first and then quadrant, a and b. The keys match those of FindEquivalentAngle, but with no
  // role to choose, the walk covers the whole document.
  return FindFirst<AnyAngle>(document_, quadrant, a, b);
}

znItemHandle znDocEditContext::FindEquivalentGroup(znEditGroup group, const gobject_ptr& key) {
  // A two-way choice: any group other than congruence is searched as parallel. JoinGroup below
  // splits in the same way, so a group added to the enum needs a branch in both.
  if (group == znEditGroup::congruence)
    return FindFirst<znDoc::FindEquivalentCongruenceVisitor>(document_, key);
  return FindFirst<znDoc::FindEquivalentParallelVisitor>(document_, key);
}

znItemHandle znDocEditContext::FindEquivalentShape(znEditShape shape, const gobject_ptr& a,
                                                   const gobject_ptr& b, const gobject_ptr& c) {
  // c is used for the ellipse and the hyperbola alone. Those two share one lookup and differ in
  // its last number, 0 or 1; the parabola calls the same lookup with two objects and no number.
  switch (shape) {
    case znEditShape::line_segment: return document_.FindEquivalentLineSegment(a, b);
    case znEditShape::circle:
      // A circle is filed under its centre.
      return FindFirstOn<znDoc::FindEquivalentCircleVisitor>(document_, a, a, b);
    case znEditShape::ellipse:
      return FindFirst<znDoc::FindEquivalentConicVisitor>(document_, a, b, c, std::int32_t(0));
    case znEditShape::hyperbola:
      return FindFirst<znDoc::FindEquivalentConicVisitor>(document_, a, b, c, std::int32_t(1));
    case znEditShape::parabola:
      return FindFirst<znDoc::FindEquivalentConicVisitor>(document_, a, b);
    case znEditShape::ngon: return FindFirst<znDoc::FindEquivalentNgonVisitor>(document_, a, b);
  }
  return {};
}

znItemHandle znDocEditContext::FindEquivalentRelation(znEditRelation relation, const gobject_ptr& a,
                                                      const gobject_ptr& b, const gobject_ptr& c) {
  // c counts for the midpoint and the perpendicular bisector; the other relations are settled by a
  // and b.
  switch (relation) {
    case znEditRelation::incidence:
      // Asks only the items of the two objects and of their relations, not every item.
      return znDoc::FindEquivalentIncidenceVisitor::Find(document_, a, b);
    case znEditRelation::tangency:
      return FindFirst<znDoc::FindEquivalentTangencyVisitor>(document_, a, b);
    case znEditRelation::midpoint:
      return FindFirst<znDoc::FindEquivalentMidpointConstraintVisitor>(document_, a, b, c);
    case znEditRelation::perpendicular_bisector:
      return FindFirst<znDoc::FindEquivalentPerpendicularBisectorConstraintVisitor>(document_, a, b,
                                                                                    c);
    case znEditRelation::point_proportional:
      return FindFirst<znDoc::FindEquivalentPointProportionalVisitor>(document_, a, b);
  }
  return {};
}

std::shared_ptr<znItem> znDocEditContext::JoinGroup(znEditGroup group, const znItemHandle& a,
                                                    const znItemHandle& b, bool renumber) {
  // The group's manager does the joining and returns the resulting item. If the document has no
  // such manager the result is null, so the caller must test it before use.
  if (group == znEditGroup::congruence)
    return document_.congruenceManager
               ? document_.congruenceManager->AddCongruence(document_, a, b, renumber)
               : nullptr;
  return document_.parallelManager
             ? document_.parallelManager->AddParallel(document_, a, b, renumber)
             : nullptr;
}

bool znDocEditContext::ResultsSuspended() const {
  return document_.resultsSuspended;
}
void znDocEditContext::SetResultsSuspended(bool suspended) {
  // A plain flag, not a count like addLevel: the last value written holds. Nested users should
  // read ResultsSuspended first and put that value back, or an inner one would end the suspension
  // of an outer one.
  document_.resultsSuspended = suspended;
}

znItemHandle znDocEditContext::FindEquivalentPerpendicular(const gobject_ptr& a,
                                                           const gobject_ptr& b) {
  znDoc::FindEquivalentPerpendicularVisitor search(&document_, a, b);
  document_.Accept(search, false);
  return search.GetFound();
}

znItemHandle znDocEditContext::FindEquivalentTransform(const gobject_ptr& defining, int kind) {
  // Both the defining object and the kind must agree, so two transforms of different kinds on one
  // object are kept apart.
  znDoc::FindEquivalentTransformVisitor search(defining, kind);
  document_.Accept(search, false);
  return search.GetFound();
}

void znDocEditContext::ApplyTransform(const gobject_ptr& transform,
                                      const std::shared_ptr<znTransform>& item) {
  document_.ApplyTransform(transform, item);
}

void znDocEditContext::ApplyTransformToItems(const znItemHandle& transform,
                                             const std::vector<znItemHandle>& items) {
  document_.ApplyTransformToItems(transform, items);
}

znDocEditContext& znDoc::EditContext() {
  // Made on first use and kept, so later calls return the same object. It refers back to this
  // document and must not be used once the document is gone.
  if (!editContext_) editContext_ = std::make_shared<znDocEditContext>(*this);
  return *editContext_;
}

znEditValueContext& znDoc::ValueEditContext() {
  // The five accessors from here on hand out the same object under narrower interfaces. An
  // operation sees only the calls of its own interface, but the state behind them is shared: an
  // add level opened through one counts for all.
  return EditContext();
}
znEditRemovalContext& znDoc::RemovalEditContext() {
  return EditContext();
}
znEditRelaxationContext& znDoc::RelaxationEditContext() {
  return EditContext();
}
znEditAddContext& znDoc::AddEditContext() {
  return EditContext();
}
znEditOutputContext& znDoc::OutputEditContext() {
  return EditContext();
}
