// What the add operations ask of the document beyond every operation's context: the add level
// and its report, a found item's visibility, the item set and its order, the equal items already
// there and the transforms' images.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "document/edit/znEditAngleRangeContext.h"
#include "document/items/znQuantityFamily.h"
#include "document/items/znResultGenerator.h"
#include "document/results/znBackgroundEvaluate.h"

class MechanicsModel;
class SymScalar;
class ZQReal;
class s_point;
class tqAngleQuadrant;
class znDocConstraintAddedReport;
class znItemDocument;
class znTransform;
class znVariableContainer;

// The quantities whose equal items the adds look up: a distance between two objects, the
// others on one (a point's coordinates, a circle's radius, a line's direction, an arc's length,
// a vector's coefficients).
enum class znEditQuantity {
  distance,
  coordinate,
  circle_radius,
  direction,
  arc_distance,
  coefficient
};

// The relations without a value whose equal items the adds look up, with their keys: two
// objects (incidence, tangency), the two points and the midpoint or bisector line (either may
// be left empty: any), the point and the path it runs along.
enum class znEditRelation {
  incidence,
  tangency,
  midpoint,
  perpendicular_bisector,
  point_proportional
};

// The shapes made from points whose equal items the adds look up: a segment or vector between
// two points (either way round), a circle by centre and point, a central conic by three points,
// a parabola by two, a regular polygon by centre and radius point.
enum class znEditShape { line_segment, circle, ellipse, hyperbola, parabola, ngon };

// The groups an item joins with its equals: congruent segments and parallel lines.
enum class znEditGroup { congruence, parallel };

class znEditAddContext : public virtual znEditAngleRangeContext {
 public:
  // Adds nest: the level rises, and falls again answering whether the outermost add ended.
  virtual void BeginAdd() = 0;
  virtual bool EndAdd() = 0;
  // The report of the outermost add, handed to the views once the figure is solved.
  virtual void SetPendingReport(const std::shared_ptr<znDocConstraintAddedReport>& report) = 0;
  // What a new measure is made with: the registry of results and the handler that evaluates
  // them; and the mechanics model a reaction measure reads, made empty when there is none (null
  // only without an engine).
  virtual std::shared_ptr<znResultGenerator::Manager> ResultRegistry() const = 0;
  virtual std::shared_ptr<znBackgroundEvaluate::Handler> EvaluateHandler() const = 0;
  virtual MechanicsModel* EnsureMechanicsModel() = 0;
  // The program-wide angle mode: 0 radians, 1 degrees.
  virtual int AngleMode() const = 0;
  // The document as its items see it, which an equation measure is made with.
  virtual znItemDocument& ItemDocument() = 0;
  // A found item shown again, or an item hidden; 1 when it changed, else 0.
  virtual int SetItemHidden(const znItemHandle& item, bool hide) = 0;
  // How many items the item set holds.
  virtual std::size_t ItemCount() const = 0;
  // Whether the document holds an item set to add to (it does but while it is cleared).
  virtual bool HasItemSet() const = 0;
  // The item joins the item set on top of the drawing order.
  virtual void AddItem(const std::shared_ptr<znItem>& item) = 0;
  // The item joins the item set just below the anchor in the drawing order.
  virtual void AddItemBelow(const std::shared_ptr<znItem>& item,
                            const std::shared_ptr<znItem>& anchor) = 0;
  // The item joins the item set below the first of the anchors in the drawing order.
  virtual void AddItemBeforeAny(const std::shared_ptr<znItem>& item,
                                const std::vector<const znItem*>& anchors) = 0;
  // The item drawn above every other.
  virtual void BringToFront(const znItemHandle& item) = 0;
  // The item drawn one step higher.
  virtual void BringForward(const znItemHandle& item) = 0;
  // While set, the capture hears of every object the engine makes for another (an owner's
  // control points and sides); null ends it.
  virtual void CaptureCreations(
      std::function<void(const gobject_ptr& owner, const gobject_ptr& created)> capture) = 0;
  // The first item of the quantity in the role on the objects (b only for a distance); an
  // arc-distance annotation and measure are found alike, whatever the role asked.
  virtual znItemHandle FindEquivalentQuantity(znEditQuantity quantity, znQuantityRole role,
                                              const gobject_ptr& a,
                                              const gobject_ptr& b = gobject_ptr()) = 0;
  // The first angle item of the role between the two lines' objects on the quadrant.
  virtual znItemHandle FindEquivalentAngle(znQuantityRole role, const tqAngleQuadrant& quadrant,
                                           const gobject_ptr& a, const gobject_ptr& b) = 0;
  // The first angle bisector constraint of the two lines' objects on the quadrant (or its
  // opposite) with the bisector line's object.
  virtual znItemHandle FindEquivalentAngleBisector(const tqAngleQuadrant& quadrant,
                                                   const gobject_ptr& a, const gobject_ptr& b,
                                                   const gobject_ptr& bisector) = 0;
  // The first locus traced by the object over the variable, of the branch (-1 for a point's
  // locus or a line's envelope); otherBranch, when given, tells whether the walk met the
  // circle's other branch too.
  virtual znItemHandle FindEquivalentLocus(const gobject* traced, const SymScalar& variable,
                                           std::int32_t branch, bool* otherBranch = nullptr) = 0;
  // The records of the figure's variables, which hold the sliders' ranges.
  virtual znVariableContainer& Variables() = 0;
  // The mechanics measures already on the pin and body, on the constraint's relation and on
  // the item, as the figure's index of them answers.
  virtual znItemHandle FindPinReaction(const gobject_ptr& pin, const gobject_ptr& body) = 0;
  virtual znItemHandle FindReactionForce(const gobject_ptr& relation) = 0;
  virtual znItemHandle FindVelocityAccelerationMeasure(const std::shared_ptr<znItem>& item) = 0;
  // Of the four angles between two lines, the one whose sector lies nearest the pointer.
  virtual void ChooseAngleSenseAtPointer(const znItemHandle& a, const znItemHandle& b,
                                         tqAngleQuadrant& quadrant) = 0;
  // No item stays selected.
  virtual void ClearSelection() = 0;
  // The item bound to the object, the managers not asked; empty without an item set.
  virtual znItemHandle FindOwnItem(const gobject* object) const = 0;
  // The name label hanging on the point; empty when it has none.
  virtual znItemHandle FindLabelForPoint(const std::shared_ptr<znItem>& point) = 0;
  // The general equation of geometry kind 1 (circle), 2 (line) or 3 (conic) in fresh
  // coefficient names, starting at the curve's own values when it is of the kind.
  virtual SymScalar EquationTemplate(int kind, const znItemHandle& curve) = 0;
  // The item's result computed again at once.
  virtual void UpdateSymbolicResult(const znItemHandle& item) = 0;
  // A new result for the solve that ends the step to evaluate, with what it feeds.
  virtual void MarkResultAdded(const znItemHandle& item) = 0;
  // The last hidden point, in priority order, strictly within the tolerance of the position
  // along both axes.
  virtual znItemHandle FindHiddenPoint(const s_point& position, const ZQReal& tolerance) = 0;
  // The point's trace made or removed as its trace property says.
  virtual void UpdatePointTrace(const znItemHandle& point) = 0;
  // The points already marking crossings of the two curves' objects.
  virtual std::vector<gobject_ptr> MarkedIntersections(const gobject_ptr& a,
                                                       const gobject_ptr& b) = 0;
  // The first equation constraint or measure of the form on the curve's object.
  virtual znItemHandle FindEquivalentEquation(const gobject_ptr& curve, int form) = 0;
  // The first angle item of any role that marks the angle.
  virtual znItemHandle FindAngleMark(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                                     const gobject_ptr& b) = 0;
  // The first annotation on, or group holding, an item equal to the key (for a segment, any
  // segment with the same end points).
  virtual znItemHandle FindEquivalentGroup(znEditGroup group, const gobject_ptr& key) = 0;
  // The first shape of the kind on the points.
  virtual znItemHandle FindEquivalentShape(znEditShape shape, const gobject_ptr& a,
                                           const gobject_ptr& b,
                                           const gobject_ptr& c = gobject_ptr()) = 0;
  // The first relation of the kind on the keys.
  virtual znItemHandle FindEquivalentRelation(znEditRelation relation, const gobject_ptr& a,
                                              const gobject_ptr& b,
                                              const gobject_ptr& c = gobject_ptr()) = 0;
  // a and b congruent or parallel through the group's manager: the relation made or joined,
  // null when none is.
  virtual std::shared_ptr<znItem> JoinGroup(znEditGroup group, const znItemHandle& a,
                                            const znItemHandle& b, bool renumber) = 0;
  // While set, results are not computed (a tangency's add makes a point first).
  virtual bool ResultsSuspended() const = 0;
  virtual void SetResultsSuspended(bool suspended) = 0;
  // The equal perpendicular mark or constraint of two lines' objects, and the translation or
  // reflection (kind 2 or 3) of the defining object; empty when there is none.
  virtual znItemHandle FindEquivalentPerpendicular(const gobject_ptr& a, const gobject_ptr& b) = 0;
  virtual znItemHandle FindEquivalentTransform(const gobject_ptr& defining, int kind) = 0;
  // The engine makes the images of the flagged objects, each an item of the transform; the
  // second form first flags the items' objects.
  virtual void ApplyTransform(const gobject_ptr& transform,
                              const std::shared_ptr<znTransform>& item) = 0;
  virtual void ApplyTransformToItems(const znItemHandle& transform,
                                     const std::vector<znItemHandle>& items) = 0;

 protected:
  ~znEditAddContext() = default;
};
