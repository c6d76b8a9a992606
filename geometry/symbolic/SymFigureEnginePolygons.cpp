// The figure facade's adds of regular polygons and curve approximations: the composite object,
// its points, sides and count.
#include <vector>

#include "engine/nodes/RValue.h"
#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/solver/construct_ngon.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymConstructCurveApproximationSteps.h"
#include "geometry/symbolic/SymConstructNgonSteps.h"
#include "geometry/symbolic/SymCount.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymIncidence.h"

namespace {

// Builds regular polygons and curve approximations as a composite object with edges to its points,
// and segments between neighbouring points. The plain adds solve the count, add the composite,
// place it once from its given points, then grow the remaining points one index at a time. The
// variants that take ready-made indices stop after the composite and its first relation, leaving
// the points to the caller. Points are looked up by index, so the highest index kept on the
// composite has to follow what was really added. The closing side is separate, because it depends
// on which index is the last.
constexpr std::int32_t kPolygonsOnCurveNearest = 127;

// A scalar without a node counts as not constant. The adds create the closing side at once only
// for a constant count.
bool PolygonsIsConstant(const SymScalar& value) {
  const RValue* node = value.Node();
  return node && node->IsConstantExpression();
}

}  // namespace

// Adds just the edge that ties the point to the index. The n-gon's index range and its sides are
// not touched.
gobject_ptr SymFigureEngine::add_ngon_vertex_edge(gobject* point, gobject* ngon,
                                                  std::int32_t index) {
  if (!point || !Is<gngon>(ngon)) return gobject_ptr();
  leave_trial();
  gobject_ptr relation(new gngon_point(point, ngon, index));
  insert_object(relation.Get(), false);
  return relation;
}

gobject_ptr SymFigureEngine::add_regular_polygon(gobject* centre, gobject* vertex,
                                                 SymScalar count) {
  ensure_exact();
  if (!centre || !vertex || centre == vertex) return gobject_ptr();
  auto* ngon = new SymGNgon(formula_.get(), centre, vertex, count, count.Value());
  gobject_ptr held(ngon);
  ngon->BindExpression(*this);
  variables().needs_solving = true;
  // The count is solved before the n-gon is added and placed, because the side count below is read
  // from its value.
  update_variables(false);
  leave_trial();
  if (!add_object(ngon, false)) return gobject_ptr();
  // Both edges must exist before the placing step, which takes them as input. The vertex gets
  // index 0, and add_ngon_vertices(ngon, 1, ...) later looks it up as the start of the first side.
  gobject_ptr centre_edge(new gngon_center(centre, ngon));
  gobject_ptr vertex_edge(new gngon_point(vertex, ngon, 0));
  insert_object(centre_edge.Get(), false);
  insert_object(vertex_edge.Get(), false);
  // Placed once from the centre and the first vertex, exactly.
  {
    SymConstructNgonCenterP step(formula_.get(), ngon, static_cast<edge*>(centre_edge.Get()),
                                 static_cast<edge*>(vertex_edge.Get()));
    step.prepare();
    step.compute();
  }
  // corner_count is read only after the solved value has been set. For a count of 5, vertices 1 to
  // 4 are added with sides 0-1 to 3-4, and the closing side 4-0 makes the fifth.
  ngon->SetSideCount(ngon->ParameterScalar().Value());
  const std::int32_t n = ngon->corner_count;
  add_ngon_vertices(ngon, 1, n - 1);
  if (PolygonsIsConstant(ngon->ParameterScalar())) add_closing_side(ngon);
  // Raised again because the update above ran before the vertices and sides were added.
  variables().needs_solving = true;
  return held;
}

// Takes the index range and closing flag as given and makes only the centre edge. vertex goes to
// the constructor but gets no edge here, so the caller has to link each vertex, for instance
// through add_ngon_vertex_edge.
gobject_ptr SymFigureEngine::add_regular_polygon_with_count(gobject* centre, gobject* vertex,
                                                            SymScalar count, std::int32_t lowest,
                                                            std::int32_t highest,
                                                            bool closing_side) {
  ensure_exact();
  if (!centre || !vertex || centre == vertex || highest < lowest) return gobject_ptr();
  auto* ngon = new SymGNgon(formula_.get(), centre, vertex, count, count.Value());
  gobject_ptr held(ngon);
  ngon->SetIndexRange(lowest, highest);
  ngon->SetHighestAllocatedIndex(highest);
  ngon->SetClosingSide(closing_side);
  ngon->BindExpression(*this);
  variables().needs_solving = true;
  update_variables(false);
  leave_trial();
  if (!add_object(ngon, false)) return gobject_ptr();
  gobject_ptr centre_edge(new gngon_center(centre, ngon));
  insert_object(centre_edge.Get(), false);
  return held;
}

void SymFigureEngine::add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last) {
  add_ngon_vertices(ngon, first, last, object_creation_handler(), nullptr);
}

void SymFigureEngine::add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last,
                                        ZQObjectCreationHandler* handler, const SymGNgon& source) {
  add_ngon_vertices(ngon, first, last, handler, &source);
}

// Adds vertices first to last, each with its link and the side from the vertex before it. With a
// source n-gon, a new vertex takes its name from the source vertex of the same index, and the
// handler is told of source objects; without one, names are fresh and the n-gon itself is reported
// as the origin.
void SymFigureEngine::add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last,
                                        ZQObjectCreationHandler* handler, const SymGNgon* source) {
  if (!ngon) return;
  ensure_exact();
  // Vertex first - 1 must already be linked, as the first new side starts there. If it is missing,
  // nothing is added.
  gobject_ptr previous(ngon->VertexPoint(first - 1));
  if (!previous) return;
  const gobject_ptr owner(ngon);
  for (std::int32_t k = first; k <= last; ++k) {
    const SymPoint at = ngon->SymbolicVertex(SymScalar(k));
    gobject_ptr point(new SymGPoint(formula_.get(), at));
    // The source may have no vertex at this index. The point then gets a fresh name, and the
    // source n-gon as a whole is reported as its origin.
    gobject* from = source ? source->VertexPoint(k) : nullptr;
    if (from)
      name_image(*point, *from);
    else
      register_name(*point, geometry_names().name_by_category(name_category::point));
    // The point goes in before the link and the side, since both refer to it.
    add_object(point.Get(), false);
    gobject_ptr link(new gngon_point(point.Get(), ngon, k));
    insert_object(link.Get(), false);
    gobject_ptr side(new SymGSegment(formula_.get(), previous.Get(), point.Get()));
    add_object(side.Get(), false);
    if (handler) {
      handler->object_created(from ? gobject_ptr(from) : SourceOf(owner, source), point);
      handler->object_created(SourceSide(owner, source, k - 1, k), side);
    }
    previous = point;
  }
  // An empty range, such as 1 to 0, leaves the stored indices as they are.
  if (last >= first) {
    ngon->SetIndexRange(ngon->LowestIndex(), last);
    ngon->SetHighestAllocatedIndex(last);
  }
}

void SymFigureEngine::add_closing_side(SymGNgon* ngon) {
  add_closing_side(ngon, object_creation_handler(), nullptr);
}

void SymFigureEngine::add_closing_side(SymGNgon* ngon, ZQObjectCreationHandler* handler,
                                       const SymGNgon& source) {
  add_closing_side(ngon, handler, &source);
}

// Joins the highest vertex to the lowest, 4 to 0 for a range of 0 to 4, so it must run after the
// range has been brought up to date. A range of one vertex gives the same point twice and adds
// nothing.
void SymFigureEngine::add_closing_side(SymGNgon* ngon, ZQObjectCreationHandler* handler,
                                       const SymGNgon* source) {
  if (!ngon) return;
  gobject* from = ngon->VertexPoint(ngon->HighestIndex());
  gobject* to = ngon->VertexPoint(ngon->LowestIndex());
  if (!from || !to || from == to) return;
  leave_trial();
  gobject_ptr side(new SymGSegment(formula_.get(), from, to));
  if (!add_object(side.Get(), false)) return;
  // Set only once the side is really in the figure, so a refused add leaves the flag unchanged.
  ngon->SetClosingSide(true);
  if (handler)
    handler->object_created(
        SourceSide(gobject_ptr(ngon), source, ngon->HighestIndex(), ngon->LowestIndex()), side);
}

gobject_ptr SymFigureEngine::SourceOf(const gobject_ptr& owner, const SymGNgon* source) {
  // The const is cast away only because gobject_ptr holds a plain gobject.
  return source ? gobject_ptr(const_cast<SymGNgon*>(source)) : owner;
}

// Finds the source's side between vertices i and j, in either direction. When there is none, the
// whole source n-gon is the answer; without a source, it is the owner.
gobject_ptr SymFigureEngine::SourceSide(const gobject_ptr& owner, const SymGNgon* source,
                                        std::int32_t i, std::int32_t j) {
  if (!source) return owner;
  const gobject* a = source->VertexPoint(i);
  const gobject* b = source->VertexPoint(j);
  for (gobject* s : source->CollectSides()) {
    const auto* segment = As<gsegment>(s);
    if (!segment || !a || !b) continue;
    if ((segment->end1.Get() == a && segment->end2.Get() == b) ||
        (segment->end1.Get() == b && segment->end2.Get() == a))
      return gobject_ptr(s);
  }
  return SourceOf(owner, source);
}

// Finds the side by the current highest and lowest vertices, so it has to be called before that
// range changes. The flag is cleared even when no such side is found.
void SymFigureEngine::remove_closing_side(SymGNgon* ngon) {
  if (!ngon) return;
  ngon->SetClosingSide(false);
  std::vector<gobject*> sides = ngon->CollectSides();
  gobject* high = ngon->VertexPoint(ngon->HighestIndex());
  gobject* low = ngon->VertexPoint(ngon->LowestIndex());
  for (gobject* s : sides) {
    const auto* segment = As<gsegment>(s);
    if (!segment || !high || !low) continue;
    const bool joins = (segment->end1.Get() == high && segment->end2.Get() == low) ||
                       (segment->end1.Get() == low && segment->end2.Get() == high);
    if (joins) {
      remove_object(s, object_creation_handler(), false);
      return;
    }
  }
}

void SymFigureEngine::remove_ngon_vertices_above(SymGNgon* ngon, std::int32_t highest) {
  if (!ngon) return;
  // Holds a reference so that ngon can still be used after the removal, whatever the removal takes
  // along.
  const gobject_ptr keep(ngon);
  // Removed by a choice of their own, so the user's selection stays as it is.
  std::vector<gobject*> above;
  // Runs to the highest allocated index, not the highest index in use. With highest 3 and 6
  // allocated, vertices 4, 5 and 6 go. They are collected first and removed in one call, so no
  // lookup runs on a half-reduced n-gon.
  for (std::int32_t i = highest + 1; i <= ngon->HighestAllocatedIndex(); ++i)
    if (gobject* v = ngon->VertexPoint(i)) above.push_back(v);
  if (!above.empty()) remove_objects(above, object_creation_handler(), false);
  ngon->SetHighestAllocatedIndex(highest);
}

// Only n-gons and curve approximations can be counted; anything else gives an empty pointer.
gobject_ptr SymFigureEngine::add_count(gobject* counted, SymScalar value) {
  if (!counted || (!Is<gngon>(counted) && !Is<gcurve_approximation>(counted))) return gobject_ptr();
  rebind_if_needed();
  gobject_ptr relation(new SymCount(counted, value, value.Value()));
  // The count says how many vertices are built, it places nothing: weighing on the n-gon it
  // would leave it with a count no step takes.
  relation->set_degree_weight(0);
  return insert_valued_relation(relation, false, false);
}

// Links the point to the approximation under the given index, where -1 marks the far end of an
// open one. It also puts the point on the curve if needed, and returns the link, not the
// incidence.
gobject_ptr SymFigureEngine::add_curve_point(gobject* approximation, gobject* point,
                                             std::int32_t index) {
  auto* a = As<gcurve_approximation>(approximation);
  if (!a || !point) return gobject_ptr();
  gobject_ptr link(new gcurve_approximation_point(point, approximation, index));
  leave_trial();
  insert_object(link.Get(), false);
  gobject* curve = a->curve.Get();
  const auto* carrier = curve && curve->is_vertex() ? static_cast<const vertex*>(curve) : nullptr;
  // A point already on the curve gets no second incidence. Circles use SymIncidence, other curves
  // gon_curve.
  if (carrier && !carrier->lies_on(point)) {
    gobject_ptr hold(
        curve->kind() == gk_circle
            ? static_cast<gobject*>(new SymIncidence(point, curve))
            : static_cast<gobject*>(new gon_curve(point, curve, kPolygonsOnCurveNearest)));
    add_object(hold.Get(), false);
  }
  return link;
}

void SymFigureEngine::insert_curve_dependency(gobject* curve, gobject* approximation) {
  // One unit: the approximation's steps count its control points against it.
  gobject_ptr dependency(new gdependency(curve, approximation));
  static_cast<gobject*>(dependency.Get())->set_degree_weight(1);
  insert_object(dependency.Get(), false);
}

// Passing the same point as start and end asks for a closed approximation, which is placed from
// one edge; two different points give an open one, placed from both.
gobject_ptr SymFigureEngine::add_curve_approximation(gobject* curve, SymScalar count,
                                                     gobject* start, gobject* end) {
  ensure_exact();
  if (!curve || !start || !end || start == curve || end == curve) return gobject_ptr();
  const bool closed = start == end;
  auto* a = new SymGCurveApproximation(formula_.get(), curve, count, count.Value(), closed, false);
  gobject_ptr held(a);
  variables().needs_solving = true;
  update_variables(false);
  leave_trial();
  if (!add_object(a, false)) return gobject_ptr();
  insert_curve_dependency(curve, a);
  const gobject_ptr first = add_curve_point(a, start, 0);
  if (closed) {
    SymConstructCurveApproximationP step(formula_.get(), a, static_cast<edge*>(first.Get()));
    step.prepare();
    step.compute();
  } else {
    // The end is stored as -1 because the last running index depends on the count.
    // add_closing_segment finds it under the same number.
    const gobject_ptr last = add_curve_point(a, end, -1);
    SymConstructCurveApproximationPP step(formula_.get(), a, static_cast<edge*>(first.Get()),
                                          static_cast<edge*>(last.Get()));
    step.prepare();
    step.compute();
  }
  a->SetSegmentCount(a->CountScalar().Value());
  // So far only index 0 is in the running sequence; add_control_points raises this as it adds the
  // rest. With point_count 6 it adds 1 to 5, and the closing segment then leads from 5 to index 0,
  // or to the end point if open.
  a->SetHighestIndex(0);
  add_control_points(a, 1, a->point_count - 1);
  if (PolygonsIsConstant(a->CountScalar())) add_closing_segment(a);
  variables().needs_solving = true;
  return held;
}

// Records the given indices and the dependency on the curve but creates no points. allocated may
// exceed highest, never fall below it.
gobject_ptr SymFigureEngine::add_curve_approximation_with_count(gobject* curve, SymScalar count,
                                                                bool closed, std::int32_t highest,
                                                                std::int32_t allocated) {
  ensure_exact();
  if (!curve || highest < 0 || allocated < highest) return gobject_ptr();
  auto* a = new SymGCurveApproximation(formula_.get(), curve, count, count.Value(), closed, false);
  gobject_ptr held(a);
  a->SetHighestIndex(highest);
  a->SetHighestAllocatedIndex(allocated);
  variables().needs_solving = true;
  update_variables(false);
  leave_trial();
  if (!add_object(a, false)) return gobject_ptr();
  insert_curve_dependency(curve, a);
  return held;
}

// An arc is a curve approximation with the last constructor flag set. No control points are linked
// here; that is left to the caller.
gobject_ptr SymFigureEngine::add_arc(gobject* curve) {
  ensure_exact();
  if (!curve) return gobject_ptr();
  auto* a = new SymGCurveApproximation(formula_.get(), curve, SymScalar(2), ZQReal(2), false, true);
  gobject_ptr held(a);
  // An arc has two segments, below the least count of a polygon.
  a->point_count = 2;
  a->BindExpression(*this);
  variables().needs_solving = true;
  // Its count is the constant 2, so nothing here reads a solved value: while updates are
  // deferred its condition takes its value with every other object's at the next update.
  if (!variable_updates_deferred()) update_variables(false);
  leave_trial();
  if (!add_object(a, false)) return gobject_ptr();
  insert_curve_dependency(curve, a);
  return held;
}

// Works like add_ngon_vertices: control point first - 1 must exist, and each new point brings a
// segment from the one before.
void SymFigureEngine::add_control_points(SymGCurveApproximation* a, std::int32_t first,
                                         std::int32_t last) {
  if (!a) return;
  gobject_ptr previous(a->ControlPoint(first - 1));
  if (!previous) return;
  ZQObjectCreationHandler* handler = object_creation_handler();
  const gobject_ptr owner(a);
  for (std::int32_t k = first; k <= last; ++k) {
    const SymPoint at = a->SymbolicPointAtParameter(SymScalar(k));
    gobject_ptr point(new SymGPoint(formula_.get(), at));
    // The numeric place is the curve's own, whatever the exact form evaluates to.
    static_cast<gpoint*>(point.Get())->set_position(a->control_point(k));
    register_name(*point, geometry_names().name_by_category(name_category::point));
    add_object(point.Get(), false);
    // Comes after the point is in the figure and has its position, as this call both links it and
    // may add its incidence with the curve.
    add_curve_point(a, point.Get(), k);
    gobject_ptr side(new SymGSegment(formula_.get(), previous.Get(), point.Get()));
    add_object(side.Get(), false);
    if (handler) {
      handler->object_created(owner, point);
      handler->object_created(owner, side);
    }
    previous = point;
  }
  // Both indices move only if something was added, so an empty range keeps the earlier state.
  if (last >= first) {
    a->SetHighestIndex(last);
    a->SetHighestAllocatedIndex(last);
  }
}

void SymFigureEngine::add_closing_segment(SymGCurveApproximation* a) {
  if (!a) return;
  gobject* from = a->ControlPoint(a->HighestIndex());
  // A closed approximation returns to index 0; an open one runs on to its end point, stored under
  // -1. HighestIndex must already name the last added point.
  gobject* to = a->ControlPoint(a->closed ? 0 : -1);
  if (!from || !to || from == to) return;
  leave_trial();
  gobject_ptr side(new SymGSegment(formula_.get(), from, to));
  if (!add_object(side.Get(), false)) return;
  if (ZQObjectCreationHandler* handler = object_creation_handler())
    handler->object_created(gobject_ptr(a), side);
}
