// The object creator's visits: each item's engine object tested for its kind and handed to the
// builder, the object styled from the item's display properties.
#include "export/appui/znAppletObjectCreator.h"

#include <algorithm>

#include "document/items/znArc.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znEnvelope.h"
#include "document/items/znLine.h"
#include "document/items/znLocus.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/items/znPolarFunction.h"
#include "document/items/znPolygon.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryObject.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"

namespace {

// A parametric curve exported with fewer samples than this is sampled this often.
constexpr std::int32_t kCurveSamples = 150;
// Keeps twice the pieces within the count's range.
constexpr std::size_t kMostPieces = 1u << 29;

// A null object counts as gk_abstract, so it fails the test like any other kind that is not
// listed.
bool IsLinear(const gobject* object) {
  const std::int32_t kind = object ? object->kind() : gk_abstract;
  return kind == gk_line || kind == gk_segment || kind == gk_vector;
}

// Narrower than IsLinear: an infinite line is refused, since the visits that use this test build
// an object with two ends.
bool IsSegmentOrVector(const gobject* object) {
  const std::int32_t kind = object ? object->kind() : gk_abstract;
  return kind == gk_segment || kind == gk_vector;
}

// The kinds MakeCurve accepts. The four visits that share it are not told apart here, so any of
// these kinds passes for any of them.
bool IsCurve(const gobject* object) {
  switch (object ? object->kind() : gk_abstract) {
    case gk_function:
    case gk_polar_function:
    case gk_locus:
    case gk_envelope:
    case gk_circle_envelope:
    case gk_parametric_curve:
    case gk_draggable_parametric_curve: return true;
    default: return false;
  }
}

// Null matches no kind, which lets callers pass the result of LiveGeometry without testing it
// first.
bool IsKind(const gobject* object, std::int32_t kind) {
  return object && object->kind() == kind;
}

int Category(const znItem& item) {
  return item.GetDisplayCategory();
}

}  // namespace

// Null stands both for an item that has no engine object and for one whose object was removed, so
// callers need only one test.
gobject* znAppletObjectCreator::LiveGeometry(const znItem& item) {
  gobject* object = item.GetGeometry().Get();
  return object && !object->is_removed() ? object : nullptr;
}

// Covers only the properties shared by the drawable kinds. Arrow placement and point size are not
// touched here; the segment, vector and point visits set them themselves.
void znAppletObjectCreator::CopyStyle(const znDisplayProperties& properties, int category,
                                      AppletGeometryObject& object) {
  const wxColour line = properties.GetLineColour(category);
  object.lineRed = line.Red();
  object.lineGreen = line.Green();
  object.lineBlue = line.Blue();
  object.lineWidth = properties.GetLineWidth(category);
  object.lineStyle = properties.GetLineStyle(category);
  const wxColour fill = properties.GetFillColour(category);
  object.fillRed = fill.Red();
  object.fillGreen = fill.Green();
  object.fillBlue = fill.Blue();
  object.transparency = properties.GetTransparency(category);
  object.fillStyle = properties.GetFillStyle(category);
}

// Accepts null so that a visit can pass the builder's result straight in. A visit that goes on to
// use the object must still test it afterwards.
void znAppletObjectCreator::Keep(znItem& item, AppletGeometryObject* object) {
  if (!object) return;
  CopyStyle(*item.GetDisplayProperties(), Category(item), *object);
  created = object;
}

void znAppletObjectCreator::VisitArc(znArc& item, const znItemHandle&) {
  gobject* arc = LiveGeometry(item);
  // Two conditions: the curve the arc lies on must still exist, and the engine must hold the arc
  // as a curve approximation. If either fails, nothing is added to the model and created stays
  // null.
  if (item.GetCurve().expired() || !IsKind(arc, gk_curve_approximation)) return;
  Keep(item, AppletModelBuilder(model_).AddArc(arc));
}

// Adds the curve and styles it, then refines domain and sample count from the segments the view
// cached while drawing. Without a valid cache the builder's domain stands and the sample count
// falls back to kCurveSamples.
void znAppletObjectCreator::MakeCurve(znLineCacheItem& item, bool domainFromDrawing) {
  gobject* curve = LiveGeometry(item);
  if (!IsCurve(curve)) return;
  SymScalarAppletGeometryParametricCurve* object =
      AppletModelBuilder(model_).AddCurve(curve, false);
  Keep(item, object);
  if (!object) return;
  // The cache is read only while valid; otherwise the empty list stands in, and the steps below
  // need no separate case for an undrawn curve.
  const bool drawn = item.IsCacheValid();
  const znSegmentList pieces = drawn ? item.GetCache() : znSegmentList();
  // A function without a domain of its own is bounded by where the view drew it.
  if (domainFromDrawing && object->start == object->end && drawn) {
    double low = 0, high = 0;
    // The first piece seeds both bounds, so the initial zeros never widen the range: pieces
    // starting at x = 2, 5 and 3 give 2 to 5, not 0 to 5. With no pieces both ends become 0.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const double x = pieces[i].start.x.value;
      low = i == 0 ? x : std::min(low, x);
      high = i == 0 ? x : std::max(high, x);
    }
    object->start = ZQReal(low);
    object->end = ZQReal(high);
  }
  // As finely as the view drew it, when that was finer.
  const std::size_t twice = 2 * std::min<std::size_t>(pieces.size(), kMostPieces);
  // Two samples per drawn piece, but never fewer than the minimum: 60 pieces give 120 and are
  // raised to 150, while 400 pieces give 800. The cap on the pieces limits the doubled value to
  // 2^30, which still fits the signed 32-bit cast.
  object->sampleCount = std::max(kCurveSamples, static_cast<std::int32_t>(twice));
}

// The only visit that lets the drawing supply the domain; the other curve visits keep the ends the
// builder gave.
void znAppletObjectCreator::VisitCartesianFunction(znCartesianFunction& item, const znItemHandle&) {
  MakeCurve(item, true);
}

void znAppletObjectCreator::VisitLocus(znLocus& item, const znItemHandle&) {
  MakeCurve(item, false);
}

void znAppletObjectCreator::VisitParametricCurve(znParametricCurve& item, const znItemHandle&) {
  MakeCurve(item, false);
}

void znAppletObjectCreator::VisitPolarFunction(znPolarFunction& item, const znItemHandle&) {
  MakeCurve(item, false);
}

void znAppletObjectCreator::VisitConic(znConic& item, const znItemHandle&) {
  gobject* conic = LiveGeometry(item);
  if (!IsKind(conic, gk_central_conic)) return;
  Keep(item, AppletModelBuilder(model_).AddConic(conic, false));
}

void znAppletObjectCreator::VisitCircle(znCircle& item, const znItemHandle&) {
  gobject* circle = LiveGeometry(item);
  if (!IsKind(circle, gk_circle)) return;
  Keep(item, AppletModelBuilder(model_).AddCircle(circle, false));
}

// Builds a trace and fills it with the objects of the generating items, each made by a nested
// visit. An envelope among those items therefore becomes a trace inside this trace.
void znAppletObjectCreator::VisitEnvelope(znEnvelope& item, const znItemHandle&) {
  SymScalar variable;
  ZQReal start, end, steps;
  item.GetParameters(variable, start, end, steps);
  gobject* own = LiveGeometry(item);
  // Unlike in most other visits, an unsuitable engine object does not end the visit: the trace is
  // then requested with a null holder.
  gobject* holder = IsKind(own, gk_null_object) ? own : nullptr;
  SymScalarAppletGeometryTrace* trace =
      AppletModelBuilder(model_).AddTrace(variable, start, end, steps, holder);
  if (!trace) return;
  for (const znItemHandle& handle : item.GetGeneratingItems()) {
    // The lock keeps the item alive through its nested visit; items that no longer exist are
    // skipped.
    const std::shared_ptr<znItem> inner = handle.lock();
    if (!inner) continue;
    // A fresh creator for each item starts with created at null. With a shared one, an item that
    // yields nothing would push the previous item's object a second time.
    znAppletObjectCreator creator(model_);
    inner->Accept(creator, handle);
    if (creator.created) trace->tracedObjects.push_back(creator.created);
  }
  // Only transparency is taken from the envelope, which is why Keep is bypassed and created is set
  // by hand. Colours and line styles stay with the traced objects, styled in their own visits.
  trace->transparency = item.GetDisplayProperties()->GetTransparency(Category(item));
  created = trace;
}

// Takes segments and vectors as well as lines, so an item drawn as infinite may rest on any linear
// engine object.
void znAppletObjectCreator::VisitLineInfinite(znLineInfinite& item, const znItemHandle&) {
  gobject* line = LiveGeometry(item);
  if (!IsLinear(line)) return;
  Keep(item, AppletModelBuilder(model_).AddInfiniteLine(line, false));
}

void znAppletObjectCreator::VisitLineSegment(znLineSegment& item, const znItemHandle&) {
  gobject* segment = LiveGeometry(item);
  if (!IsSegmentOrVector(segment)) return;
  SymScalarAppletGeometryLineSegment* object =
      AppletModelBuilder(model_).AddLineSegment(segment, false);
  Keep(item, object);
  // CopyStyle leaves the arrow alone, so it is set here, and only when the builder returned an
  // object.
  if (object) object->arrow = item.GetDisplayProperties()->GetArrowPlacement(Category(item));
}

void znAppletObjectCreator::VisitVector(znVector& item, const znItemHandle&) {
  gobject* vector = LiveGeometry(item);
  if (!IsSegmentOrVector(vector)) return;
  SymScalarAppletGeometryLineSegment* object =
      AppletModelBuilder(model_).AddLineSegment(vector, false);
  Keep(item, object);
  // A vector's arrow stands at its head whatever the item's placement.
  if (object) object->arrow = 2;
}

// Does not go through Keep, because that would write the item's line colour where the point colour
// belongs. Line width, line style, fill and transparency stay as the builder left them.
void znAppletObjectCreator::VisitPoint(znPoint& item, const znItemHandle&) {
  gobject* point = LiveGeometry(item);
  if (!IsKind(point, gk_point)) return;
  AppletGeometryPoint* object = AppletModelBuilder(model_).AddPoint(point);
  if (!object) return;
  // A point is drawn in its point colour; a point made earlier for a segment's end gets it now.
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const wxColour colour = properties.GetPointColour(Category(item));
  object->lineRed = colour.Red();
  object->lineGreen = colour.Green();
  object->lineBlue = colour.Blue();
  object->pointSize = ZQReal(static_cast<double>(properties.GetPointSize(Category(item))));
  created = object;
}

void znAppletObjectCreator::VisitPointTrace(znPointTrace& item, const znItemHandle&) {
  gobject* traced = item.GetTracedPointObject();
  // The traced point belongs to another item, so LiveGeometry does not cover it and the removal
  // test is repeated here. A removed point reaches the builder as null.
  if (traced && traced->is_removed()) traced = nullptr;
  gobject* own = LiveGeometry(item);
  gobject* holder = IsKind(own, gk_null_object) ? own : nullptr;
  Keep(item, AppletModelBuilder(model_).AddPointTrace(traced, holder));
}

void znAppletObjectCreator::VisitPolygon(znPolygon& item, const znItemHandle&) {
  gobject* polygon = LiveGeometry(item);
  if (!IsKind(polygon, gk_curvilinear_polygon)) return;
  Keep(item, AppletModelBuilder(model_).AddPolygon(polygon));
}
