// The writer of a document's items: one element per item, in seventeen groups after a marking pass.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemVisitor.h"
#include "document/results/znValueObject.h"
#include "engine/core/ZQReal.h"
#include "engine/layout/MUIObject.h"
#include "engine/simplify/SymExpression.h"

class wxColour;
class wxFont;
class wxString;
class wxXmlOutputStream;
class znAreaPerimeterMeasure;
class znAttachedItem;
class znCentralTransform;
class znDoc;
class znItem;
class znResultSettings;
class znTransform;
class znValueObject;
class znItemSymbolicResult;
class znMultiConstraintBase;
class znMechanicsMeasure;
class znSpringDamperActuator;
class gobject;
class znResult;
class znResizeableBox;

// One visitor serves one write. Ids are item numbers: an item's 0-based place in the drawing
// order plus one, so that 0 stays "no item" and a reread figure, whose drawing order comes back
// from the file, numbers its items as before. Items the order does not hold (added after the
// visitor was made) get the numbers after it.
class znDocXmlOutputVisitor : public znItemVisitor {
 public:
  // The groups of the writer, in writing order; 0 only marks.
  enum Phase : int {
    kMarking = 0,
    kPoints = 1,
    kLines = 2,
    kFunctions = 3,
    kLoci = 4,
    kArcs = 5,
    kPolylineCollections = 6,
    kPolygons = 7,
    kEnvelope = 8,
    kConstraints = 9,
    kMechanicsInputs = 10,
    kAnnotation = 11,
    kTransformations = 12,
    kMeasurements = 13,
    kMechanicsOutputs = 14,
    kExpressions = 15,
    kLabels = 16,
    kPlotsAndTables = 17,
    kPhaseCount = 18,
  };

  // The document may be null (the settings writer): then no item is written and every index
  // is -1. The stream is not owned.
  znDocXmlOutputVisitor(znDoc* document, wxXmlOutputStream& stream, bool embedPictureData,
                        bool selectionOnly);
  ~znDocXmlOutputVisitor();
  znDocXmlOutputVisitor(const znDocXmlOutputVisitor&) = delete;
  znDocXmlOutputVisitor& operator=(const znDocXmlOutputVisitor&) = delete;

  // The marking pass and then each group after its banner, items in the item set's order.
  void WriteItems();
  // Switch f: every property that applies to an item's category is written, set or not.
  void SetWriteAllProperties(bool all) { writeAllProperties_ = all; }
  // An undo snapshot keeps which new labels wait for their first place; a file or a copy shows
  // them where they stand.
  void SetWriteFirstPlaces(bool write) { writeFirstPlaces_ = write; }
  bool WritesAllProperties() const { return writeAllProperties_; }
  // Off: every group visits every item (the plain road the grouped one is checked against).
  static inline bool groupsItemsOnce = true;

  bool NextPhase();
  int GetPhase() const { return phase_; }
  void WriteGroupComment();
  // The banner's group name of a phase; empty for 0 and out-of-range phases.
  static const wchar_t* GroupName(int phase);

  // Marking.
  bool MarkItem(znItem& item, const znItemHandle& self);
  void SetMark(const znItemHandle& item, bool mark, bool overwrite);
  bool IsMarked(const znItemHandle& item);
  // The item and, when it has one, its label go into a selection copy.
  void MarkWithLabel(const znItemHandle& item);
  void SelectPending(bool selected);

  // The shared attribute values.
  unsigned GetItemId(const znItemHandle& item);
  int GetEngineIndex(const znItemHandle& item);
  int GetDrawIndex(const znItemHandle& item) const;
  // The id of the item bound to an engine object; 0 when none.
  unsigned GetObjectItemId(const gobject* object);

  // Shared child elements and attributes.
  void WriteParents(const znAttachedItem& item);
  void WriteSymScalar(const wxString& name, const SymExpression& value, bool evaluate);
  // The same on any stream: the document sections write values too.
  static void WriteSymScalarTo(wxXmlOutputStream& stream, const wxString& name,
                               const SymExpression& value, bool evaluate);
  void WriteValue(const wxString& name, const znValueObject& value, bool evaluate);
  void WriteResultSettings(const znResultSettings& settings);
  // The mode's word and the position the attachment gives in that mode.
  void WriteAttachMode(znAttachedItem& item);
  // In an undo snapshot, the mark of a new label or box whose first place is still to come.
  void WriteFirstPlacePending(const znItem& item);
  // The attach mode's word and the label place under the upper-case names of the equations.
  void WriteEquationPlace(znAttachedItem& item);
  // An area or perimeter measure under its element name.
  void WriteShapeMeasure(znAreaPerimeterMeasure& item, const znItemHandle& self,
                         const wchar_t* tag);

  // Property elements.
  void WriteDisplayProperties(const znDisplayProperties& properties, int category);
  void WriteAxisProperties(const znDisplayProperties& properties, int category);
  void WriteColour(const wxColour& colour, const wxString& name);
  void WriteFont(const wxFont& font, const wxString& prefix);

  // The kinds of this writer.
  void VisitPoint(znPoint& item, const znItemHandle& self) override;
  void VisitLineAxis(znLineAxis& item, const znItemHandle& self) override;
  void VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) override;
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  void VisitVector(znVector& item, const znItemHandle& self) override;
  void VisitCircle(znCircle& item, const znItemHandle& self) override;
  void VisitConic(znConic& item, const znItemHandle& self) override;
  void VisitPointTrace(znPointTrace& item, const znItemHandle& self) override;
  void VisitLabel(znLabel& item, const znItemHandle& self) override;
  // The valued constraints and the measures (znDocXmlOutputVisitorQuantities.cpp).
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitAreaMeasure(znAreaMeasure& item, const znItemHandle& self) override;
  void VisitPerimeterMeasure(znPerimeterMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  // Polygons and regular polygons (znDocXmlOutputVisitorShapes.cpp).
  void VisitPolygon(znPolygon& item, const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  // The relation constraints (znDocXmlOutputVisitorRelations.cpp).
  void VisitIncidence(znIncidence& item, const znItemHandle& self) override;
  void VisitTangency(znTangency& item, const znItemHandle& self) override;
  void VisitPerpendicularConstraint(znPerpendicularConstraint& item,
                                    const znItemHandle& self) override;
  void VisitMidpointConstraint(znMidpointConstraint& item, const znItemHandle& self) override;
  void VisitAngleBisectorConstraint(znAngleBisectorConstraint& item,
                                    const znItemHandle& self) override;
  void VisitPerpendicularBisectorConstraint(znPerpendicularBisectorConstraint& item,
                                            const znItemHandle& self) override;
  void VisitCongruenceConstraint(znCongruenceConstraint& item, const znItemHandle& self) override;
  void VisitParallelConstraint(znParallelConstraint& item, const znItemHandle& self) override;
  // The transformations (znDocXmlOutputVisitorTransforms.cpp).
  void VisitDilation(znDilation& item, const znItemHandle& self) override;
  void VisitRotation(znRotation& item, const znItemHandle& self) override;
  void VisitReflection(znReflection& item, const znItemHandle& self) override;
  void VisitTranslation(znTranslation& item, const znItemHandle& self) override;
  // Arcs, function graphs, loci and curve approximations (znDocXmlOutputVisitorCurves.cpp).
  void VisitArc(znArc& item, const znItemHandle& self) override;
  void VisitFunction(znFunction& item, const znItemHandle& self) override;
  void VisitLocus(znLocus& item, const znItemHandle& self) override;
  void VisitCurveApproximation(znCurveApproximation& item, const znItemHandle& self) override;
  // Expressions, expression annotations and function equations
  // (znDocXmlOutputVisitorFormulas.cpp).
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitExpressionAnnotation(znExpressionAnnotation& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;
  // The arc-distance measure and annotation (znDocXmlOutputVisitorArcDistances.cpp).
  void VisitArcDistanceMeasure(znArcDistanceMeasure& item, const znItemHandle& self) override;
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  // The formula annotations (znDocXmlOutputVisitorAnnotations.cpp).
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  // The envelope (znDocXmlOutputVisitorCurves.cpp).
  void VisitEnvelope(znEnvelope& item, const znItemHandle& self) override;
  // The mechanics inputs and outputs and the differential equation
  // (znDocXmlOutputVisitorMechanics.cpp). Both spring-damper-actuator kinds write one element.
  void VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) override;
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitMoment(znMoment& item, const znItemHandle& self) override;
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;
  void VisitSpringDamperActuator(znSpringDamperActuator& item, const znItemHandle& self) override;
  void VisitPinReactionMeasure(znPinReactionMeasure& item, const znItemHandle& self) override;
  void VisitReactionForceMeasure(znReactionForceMeasure& item, const znItemHandle& self) override;
  void VisitResultantAcceleration(znResultantAcceleration& item, const znItemHandle& self) override;
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& self) override;
  void VisitDifferentialEquation(znDifferentialEquation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;
  // The marks without a formula, written only with a document (the items they mark are found
  // through it).
  void VisitPerpendicularAnnotation(znPerpendicularAnnotation& item,
                                    const znItemHandle& self) override;
  void VisitCongruenceAnnotation(znCongruenceAnnotation& item, const znItemHandle& self) override;
  void VisitParallelAnnotation(znParallelAnnotation& item, const znItemHandle& self) override;
  // The boxes placed on the page (znDocXmlOutputVisitorBoxes.cpp).
  void VisitText(znText& item, const znItemHandle& self) override;
  // The picture's data only in files; snapshots and copies find it again by its key.
  void VisitPicture(znPicture& item, const znItemHandle& self) override;
  // The plot and table boxes, after every output they show, with their data's stored fields.
  void VisitPlotBox(znPlotBox& item, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& item, const znItemHandle& self) override;
  // A formula as an "annotation" element under the name, with the program's angle mode; none
  // without a formula.
  void WriteFormula(const wxString& name, const MUIObjectPtr& formula);
  // A real as the stream writes it, the non-finite ones as the reader's words.
  static double RealNumber(const ZQReal& value);

  wxXmlOutputStream& Stream() const { return stream_; }
  znDoc* Document() const { return document_; }
  bool EmbedsPictureData() const { return embedPictureData_; }
  bool IsSelectionOnly() const { return selectionOnly_; }

 private:
  // The attached rule: marked only while every parent is alive and selected.
  bool MarkAttached(znAttachedItem& item, const znItemHandle& self);
  bool Writes(const znItemHandle& self, int phase);
  // The attached-item rule in the marking pass; whether the item is written in the phase.
  bool MarksOrWrites(znAttachedItem& item, const znItemHandle& self, int phase);
  // A constraint's value and properties after its parents; the element is left open.
  void WriteConstraintChildren(znAttachedItem& item, const znValuePtr& value);
  // A measure's name, label place and drawing index, after its id.
  void WriteMeasureHead(znAttachedItem& item, znItemSymbolicResult& result,
                        const znItemHandle& self);
  // value_is_valid and value_id: a complete result has no registry id to keep, a pending one
  // keeps the serial under which its value will be stored.
  void WriteMeasureState(const znResult& result);
  // The plain rule with, in a copy, every related object's item selected; whether the item is
  // written in the phase, the constraints' unless told (never without a document).
  bool MarksOrWritesRelation(znItem& item, const znItemHandle& self,
                             const std::vector<const gobject*>& objects, int phase = kConstraints);
  // A congruence or parallel mark: the marked item's id and the mark's properties.
  void WriteMarkAnnotation(const wchar_t* tag, znItem& item, const znItemHandle& marked,
                           const znItemHandle& self);
  // A group element: its number and its members as children.
  void WriteGroup(const wchar_t* tag, znMultiConstraintBase& item, const znItemHandle& self);
  // Parents, the formula and properties; the element is left open.
  void WriteAnnotationChildren(znAttachedItem& item, const MUIObjectPtr& formula);
  // Parents, the complete value, properties and result settings; the element is left open.
  void WriteMeasureChildren(znAttachedItem& item, znItemSymbolicResult& measure,
                            const znResult& result);
  // A force's, torque's, mass's or moment's element: its value (none when empty) after its
  // parent; a mass writes its drawing index after its label place.
  void WriteMechanicsInput(znAttachedItem& item, const znItemHandle& self, const wchar_t* tag,
                           const znValuePtr& value, bool drawIndexLast);
  // A reaction measure's element under the tag.
  void WriteMechanicsMeasure(znMechanicsMeasure& item, const znItemHandle& self,
                             const wchar_t* tag);
  // One transformed_child per source entry, then one per image entry.
  void WriteTransformedChildren(const znTransform& item);
  // A dilation's or rotation's element: its centre, label place, value mode and value.
  void WriteCentralTransform(znCentralTransform& item, const znItemHandle& self,
                             const wchar_t* tag);
  // A reflection's or translation's element, its defining item under the attribute.
  void WriteParentTransform(znTransform& item, const znItemHandle& self, const wchar_t* tag,
                            const wchar_t* parent);
  // A plot's or table's element begun with the attributes they share (the table's have the
  // plot's names).
  void BeginResultDataBox(const wchar_t* tag, znResizeableBox& item, const znItemHandle& self);
  // The plot and table records: only when the item's own record sets them.
  void WritePlotProperties(const znDisplayProperties& properties, int category);
  void WriteTableProperties(const znDisplayProperties& properties, int category);
  // Whether the property at the position is written for the category.
  bool Writes(const znDisplayProperties& properties, int position, int category) const;

  znDoc* document_;
  wxXmlOutputStream& stream_;
  bool embedPictureData_;
  bool selectionOnly_;
  bool writeAllProperties_ = false;
  bool writeFirstPlaces_ = false;
  bool selectionEmpty_ = true;
  int phase_ = kMarking;
  // The group the current item's visit last asked to write in.
  int asked_ = kMarking;
  // While the first group's visits sort the items by the group they ask for.
  bool grouping_ = false;
  std::unordered_map<const znItem*, int> drawOrder_;
  // The engine's object order, taken once per write: asking the engine per item walks its list
  // each time.
  std::unordered_map<const gobject*, int> engineOrder_;
  bool engineOrderTaken_ = false;
  std::unordered_map<const znItem*, unsigned> extraIds_;
  unsigned nextId_ = 1;
  std::unordered_map<const znItem*, bool> marks_;
  // Items a selected item takes along: written whatever their own rule says.
  std::unordered_set<const znItem*> pulledIn_;
  std::list<znItemHandle> pendingSelection_;
};
