// Classifies a selection by counting its items by kind.
#include "document/model/znFindSelectionTypeVisitor.h"

#include "document/items/znItem.h"
#include "document/items/znPolygon.h"

using V = znFindSelectionTypeVisitor;

// The total rises once per call however many kinds are named: a vector adds 1 to kTotal,
// kSegments, kLines and kVectors. GetSelectionType compares the kind counts with the total, so a
// Visit method must tally exactly once per item.
void V::Tally(std::initializer_list<Counter> counters) {
  ++counts_[kTotal];
  for (Counter c : counters) ++counts_[c];
}

// An item whose handle has expired counts as unlisted. Exactly one of the two listing counters
// rises, so codes 49 and 50 exclude each other once anything is selected.
void V::TallyValued(Counter counter, const znItemHandle& self) {
  const auto item = self.lock();
  const bool listed = item && item->IsListedInFormulas();
  Tally({counter, listed ? kListedValued : kUnlistedValued});
}

// Such an item raises only the total, which is enough to keep rules like total == n(kMeasurements)
// from matching a mixed selection.
void V::VisitItem(znItem&, const znItemHandle&) {
  Tally({});
}

// Each use defines one Visit method; the arguments after the kind are the counters it raises.
// Kinds overlap on purpose of the rules below: a segment also counts as a line, so code that reads
// kLines sees segments, vectors and axes too.
#define QUIRELLE_COUNTING_VISIT(visit, ...)               \
  void V::Visit##visit(zn##visit&, const znItemHandle&) { \
    Tally({__VA_ARGS__});                                 \
  }
QUIRELLE_COUNTING_VISIT(Point, kPoints)
QUIRELLE_COUNTING_VISIT(Line, kLines)
QUIRELLE_COUNTING_VISIT(LineAxis, kLines, kAxes)
QUIRELLE_COUNTING_VISIT(LineInfinite, kLines)
QUIRELLE_COUNTING_VISIT(LineSegment, kSegments, kLines)
QUIRELLE_COUNTING_VISIT(Vector, kSegments, kLines, kVectors)
QUIRELLE_COUNTING_VISIT(Circle, kCircles)
QUIRELLE_COUNTING_VISIT(Conic, kConics)
QUIRELLE_COUNTING_VISIT(Locus, kLoci)
QUIRELLE_COUNTING_VISIT(Picture, kPicturesAndTexts)
QUIRELLE_COUNTING_VISIT(Text, kPicturesAndTexts)
QUIRELLE_COUNTING_VISIT(Expression, kExpressions)
QUIRELLE_COUNTING_VISIT(Label, kLabels)
QUIRELLE_COUNTING_VISIT(CartesianFunction, kFunctionCurves)
QUIRELLE_COUNTING_VISIT(Function, kFunctionCurves)
QUIRELLE_COUNTING_VISIT(ParametricCurve, kFunctionCurves)
QUIRELLE_COUNTING_VISIT(PolarFunction, kFunctionCurves)
QUIRELLE_COUNTING_VISIT(Envelope, kEnvelopes)
QUIRELLE_COUNTING_VISIT(AngleMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(AreaMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(CircleRadiusMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(CoordinateMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(DirectionMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(DistanceMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(EquationMeasure, kMeasurements, kEquationMeasurements)
QUIRELLE_COUNTING_VISIT(PerimeterMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(PinReactionMeasure, kMeasurements, kReactionMeasurements)
QUIRELLE_COUNTING_VISIT(VectorCoefficientMeasure, kMeasurements)
QUIRELLE_COUNTING_VISIT(DifferentialEquation, kMeasurements, kEquationMeasurements)
QUIRELLE_COUNTING_VISIT(ReactionForceMeasure, kReactionMeasurements)
QUIRELLE_COUNTING_VISIT(CurveApproximation, kCurveApproximations)
QUIRELLE_COUNTING_VISIT(TableBox, kTableBoxes)
QUIRELLE_COUNTING_VISIT(PlotBox, kPlotBoxes)
QUIRELLE_COUNTING_VISIT(Ngon, kRegularPolygons)
QUIRELLE_COUNTING_VISIT(Arc, kArcs)
QUIRELLE_COUNTING_VISIT(SpringDamperActuatorLinear, kSpringDamperActuators)
QUIRELLE_COUNTING_VISIT(SpringDamperActuatorRotational, kSpringDamperActuators)
QUIRELLE_COUNTING_VISIT(Incidence, kIncidences)
#undef QUIRELLE_COUNTING_VISIT

// The arcs among a curvilinear polygon's edges come with the polygon item.
void V::VisitPolygon(znPolygon& item, const znItemHandle&) {
  Tally({kPolygons});
  polygonArcs_ += item.CountCurvedSides();
}

// This form passes the handle on, because TallyValued has to ask the item itself whether formulas
// list it.
#define QUIRELLE_VALUED_VISIT(visit, counter)                  \
  void V::Visit##visit(zn##visit&, const znItemHandle& self) { \
    TallyValued(counter, self);                                \
  }
QUIRELLE_VALUED_VISIT(DistanceConstraint, kLengthValued)
QUIRELLE_VALUED_VISIT(CircleRadiusConstraint, kLengthValued)
QUIRELLE_VALUED_VISIT(PointProportional, kLengthValued)
QUIRELLE_VALUED_VISIT(CoordinateConstraint, kCoordinateValued)
QUIRELLE_VALUED_VISIT(VectorCoefficientConstraint, kCoordinateValued)
QUIRELLE_VALUED_VISIT(AngleConstraint, kAngleValued)
QUIRELLE_VALUED_VISIT(DirectionConstraint, kAngleValued)
#undef QUIRELLE_VALUED_VISIT

void V::GetSelectionType(znSelectionType& type) const {
  const auto n = [this](Counter c) { return counts_[c]; };
  // Curved polygon sides enter arcCount but not kArcs, so a lone polygon with two of them has
  // arcCount 2 and still gets the polygon code 8, not the arc code 10.
  type.arcCount = n(kArcs) + polygonArcs_;
  type.regularPolygonCount = n(kRegularPolygons);
  const int total = n(kTotal);
  // An empty selection gets code 1 alone. Returning here also matters for the rules below that
  // compare a count with the total, since 0 == 0 would satisfy them.
  if (total == 0) {
    type.AddCode(1);
    return;
  }
  // Segments, vectors and axes are covered by kLines. Labels, measurements and constraints are in
  // neither sum, so a point selected with a label still gets code 30.
  const int shapes = n(kPoints) + n(kLines) + n(kCircles) + n(kLoci) + n(kPolygons) +
                     n(kFunctionCurves) + n(kConics) + n(kArcs);
  const int others =
      n(kPicturesAndTexts) + n(kExpressions) + n(kEnvelopes) + n(kTableBoxes) + n(kPlotBoxes);
  if (shapes > 0 && others == 0) type.AddCode(30);
  if (n(kAxes) > 0) type.AddCode(40);
  if (total == 1 && n(kPoints) + n(kLines) + n(kCircles) + n(kLoci) + n(kPolygons) +
                            n(kPicturesAndTexts) + n(kLabels) + n(kFunctionCurves) + n(kEnvelopes) +
                            n(kTableBoxes) + n(kPlotBoxes) + n(kArcs) ==
                        0) {
    type.AddCode(35);
    // A lone distance measure gets 35 and 37. A lone reaction force measure gets 35 without 37,
    // because its visit raises kReactionMeasurements and not kMeasurements.
    if (total == n(kMeasurements)) type.AddCode(37);
  }
  // Two segments satisfy both this rule and the next, 2 + 0 == 2, and get 25 and 26; a lone curve
  // approximation gets only 25.
  if (n(kSegments) + n(kCurveApproximations) == total) type.AddCode(25);
  if (n(kSegments) + n(kRegularPolygons) == total) type.AddCode(26);
  if (total == n(kMeasurements) && total > 1) type.AddCode(38);
  if (total == n(kUnlistedValued)) type.AddCode(49);
  if (total == n(kListedValued)) type.AddCode(50);
  const auto axisTail = [&] {
    if (n(kAxes) > 0) type.AddCode(40);
  };
  const auto add = [&type](std::initializer_list<int> codes) {
    for (int code : codes) type.AddCode(code);
  };
  if (total == 1) {
    struct Rule {
      Counter counter;
      std::initializer_list<int> codes;
    };
    // An axis also raises kLines, so without this branch the table would class it as a plain line
    // with code 3.
    if (n(kAxes) == 1 && n(kPoints) == 0) {
      add({39, 40});
    } else {
      // The first row with a count wins, so narrower kinds stand before wider ones. A vector
      // raises kVectors, kSegments and kLines and gets 3, 7 and 11; placed after kLines, its row
      // would never be reached.
      const Rule rules[] = {
          {kPoints, {2}},
          {kVectors, {3, 7, 11}},
          {kSegments, {3, 11}},
          {kLines, {3}},
          {kCircles, {4}},
          {kConics, {5}},
          {kLoci, {6, 9}},
          {kEnvelopes, {36}},
          {kPolygons, {8}},
          {kFunctionCurves, {9}},
          {kCurveApproximations, {33}},
          {kRegularPolygons, {34}},
          {kTableBoxes, {32}},
          {kPlotBoxes, {31}},
          {kArcs, {10}},
          {kSpringDamperActuators, {41}},
          {kLengthValued, {42}},
          {kCoordinateValued, {43}},
          {kAngleValued, {44}},
      };
      for (const Rule& rule : rules)
        if (n(rule.counter) > 0) {
          add(rule.codes);
          break;
        }
    }
    // These kinds have no row in the table, so their codes are added apart, on top of 35 and, for
    // measurements, 37: a lone equation measure ends with 35, 37 and 47.
    if (n(kIncidences) > 0) type.AddCode(45);
    if (n(kReactionMeasurements) > 0) type.AddCode(46);
    if (n(kEquationMeasurements) > 0) type.AddCode(47);
    if (n(kUnsourced) > 0) type.AddCode(48);
  } else if (total == 2) {
    // Order matters in this chain: two axes or two segments also give kLines == 2 and must be
    // tested before the plain line rule. Code 11 for two points is also given to one segment, in
    // line with GetPair, which returns its ends.
    if (n(kPoints) == 2) {
      add({11});
    } else if (n(kAxes) == 2) {
      add({39, 40});
    } else if (n(kSegments) == 2) {
      add({13, 12});
    } else if (n(kLines) == 2) {
      add({12});
      // Here one line is a segment and the other is not. The pair also gets 29, the code of two
      // points with a line, just as GetTriple splits it into two ends and the other line.
      if (n(kSegments) == 1) add({29});
      axisTail();
    } else if (n(kCircles) == 2) {
      add({14});
    } else if (n(kConics) == 2) {
      add({15});
    } else if (n(kPoints) == 1) {
      if (n(kLines) == 1) {
        add({19});
        // A point and a segment also get 16, the code of three points, since GetTriple can hand
        // them over as the point and the two ends.
        if (n(kSegments) == 1) add({16});
        axisTail();
      } else if (n(kCircles) == 1) {
        add({20, 21});
      } else if (n(kConics) == 1) {
        add({20, 22});
      } else if (n(kLoci) == 1 || n(kFunctionCurves) == 1) {
        add({20});
      } else if (n(kPolygons) == 1) {
        add({23});
      }
    } else if (n(kLines) == 1) {
      if (n(kCircles) == 1) add({24, 27});
      if (n(kConics) == 1)
        add({24, 28});
      else if (n(kLoci) == 1 || n(kFunctionCurves) == 1)
        add({24});
      axisTail();
    }
  } else if (total == 3) {
    if (n(kPoints) == 3) {
      add({16});
    } else if (n(kSegments) == 3) {
      // Tested before kLines == 3, which three segments satisfy as well; they get 18 besides the
      // three-line code 17.
      add({18, 17});
    } else if (n(kLines) == 3) {
      add({17});
      axisTail();
    } else if (n(kPoints) == 2) {
      if (n(kSegments) == 1) {
        add({16});
      } else if (n(kLines) == 1) {
        add({29});
        axisTail();
      } else {
        axisTail();
      }
    } else {
      axisTail();
    }
  }
  // A label with a text, for instance, matches no rule and ends here. The test reads the caller's
  // list, so a type that came in with codes would not get 51.
  if (type.codes.empty()) type.AddCode(51);
}

namespace {

// Only live items reach the visitor: three handles of which one has expired are classed as a pair,
// and none left alive gives code 1.
void Classify(znSelectionType& type, std::initializer_list<const znItemHandle*> items) {
  znFindSelectionTypeVisitor visitor;
  for (const znItemHandle* handle : items)
    if (const auto item = handle->lock()) item->Accept(visitor, *handle);
  visitor.GetSelectionType(type);
}

}  // namespace

void ClassifyItems(znSelectionType& type, const znItemHandle& a) {
  Classify(type, {&a});
}

void ClassifyItems(znSelectionType& type, const znItemHandle& a, const znItemHandle& b) {
  Classify(type, {&a, &b});
}

void ClassifyItems(znSelectionType& type, const znItemHandle& a, const znItemHandle& b,
                   const znItemHandle& c) {
  Classify(type, {&a, &b, &c});
}
