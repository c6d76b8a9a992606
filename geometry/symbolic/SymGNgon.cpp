// The symbolic regular polygon: vertex range, exact vertices and measures, and its upkeep.
#include "geometry/symbolic/SymGNgon.h"

#include <algorithm>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymConstructNgonSteps.h"
#include "geometry/symbolic/SymCount.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGPolygonSegment.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Keeps a regular polygon, whose side count may be a symbol, in step with the vertex and side
// objects that stand for it. The count is held twice: the exact measures use the scalar n_, while
// index ranges use the whole number corner_count. Vertices and sides are not stored here but found
// by walking incidence edges, and the removal marks, side lengths and range upkeep build on that
// walk. Radius and side length take a distance the variable context knows before computing one.
// SetSideCount changes numbers only, so UpdateVertexRange has to follow it before the objects
// match the new count.
std::int32_t NgonCountFor(const ZQReal& value) {
  std::int32_t n = 3;
  SymCount::CountFor(value, n);
  return n;
}

// The segment between the two points, found among the incidences of the first: a segment
// holds each end by an incidence.
gobject* NgonSideBetween(const gobject* a, const gobject* b) {
  const sorted_by_ce_type_gob_list* edges = a ? a->incident_edges() : nullptr;
  if (!edges) return nullptr;
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (o->kind() != gk_incidence) continue;
    gobject* other = static_cast<edge*>(o)->other_end(a);
    if (!other || other->kind() != gk_segment) continue;
    const auto& s = static_cast<const gsegment&>(*other);
    // Both directions match, so callers may pass the two ends in either order.
    if ((s.end1.Get() == a && s.end2.Get() == b) || (s.end1.Get() == b && s.end2.Get() == a))
      return other;
  }
  return nullptr;
}

// An object without a symbolic record gives its numeric position wrapped as scalars, and a null
// pointer without one gives the origin.
SymPoint NgonExactPoint(const gobject_ptr& o) {
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(o.Get());
  if (record) return record->SymbolicPoint();
  const s_point p = o ? o->position() : s_point(0, 0);
  return SymPoint(SymScalar(p.x), SymScalar(p.y));
}

}  // namespace

// The base receives the whole count derived from value, while n_ keeps the expression as given.
SymGNgon::SymGNgon(SymFormula* formula, gobject* centre_object, gobject* first_vertex,
                   const SymScalar& n, const ZQReal& value)
    : SymGTwin<gngon>(formula, centre_object, first_vertex, NgonCountFor(value)),
      SymGeomObj(this),
      n_(n) {}

SymGNgon::~SymGNgon() = default;

RefCountPtr<gngon> SymGNgon::make_image(constraint_engine& engine, gobject* centre_image,
                                        gobject* corner_image) const {
  // Only the centre and the first corner are set here; the image stays without its other vertices
  // until add_image_corners runs.
  RefCountPtr<gngon> image(new SymGNgon(Formula(), centre_image, corner_image, n_, n_.Value()));
  if (auto* facade = dynamic_cast<figure_engine*>(&engine)) image->BindExpression(*facade);
  return image;
}

void SymGNgon::add_image_corners(constraint_engine& engine, gngon& image,
                                 ZQObjectCreationHandler* handler) {
  auto* facade = dynamic_cast<SymFigureEngine*>(&engine);
  auto* made = dynamic_cast<SymGNgon*>(&image);
  if (!facade || !made) return;
  // Index 0 is the corner already given to make_image. A count of 5 therefore asks for vertices 1
  // to 4, and the closing side comes after them because it needs the last one.
  facade->add_ngon_vertices(made, 1, made->corner_count - 1, handler, *this);
  if (made->HasConstantCount()) facade->add_closing_side(made, handler, *this);
}

void SymGNgon::SetSideCount(const ZQReal& value) {
  corner_count = NgonCountFor(value);
  // The whole count is written back so that n_ and corner_count agree: a value of 6.8 leaves 6 in
  // both.
  n_.SetValue(ZQReal(corner_count));
}

bool SymGNgon::HasConstantCount() const {
  const RValue* node = n_.Node();
  // A scalar without a node counts as not constant, which makes the polygon an open chain.
  return node && node->IsConstantExpression();
}

// The search ignores the present range, so it can return a vertex above highest_ that is still
// joined; CollectVertices leaves such vertices out.
gobject* SymGNgon::VertexPoint(std::int32_t i) const {
  const sorted_by_ce_type_gob_list* edges = incident_edges();
  if (!edges) return nullptr;
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    const auto* e = As<gngon_point>(o);
    if (e && e->index == i) return e->other_end(this);
  }
  return nullptr;
}

std::vector<gobject*> SymGNgon::CollectVertices() const {
  // Sized by the present range and indexed from its lowest index.
  std::vector<gobject*> vertices(static_cast<std::size_t>(std::max(0, highest_ - lowest_ + 1)),
                                 nullptr);
  if (const sorted_by_ce_type_gob_list* edges = incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      const auto* e = As<gngon_point>(o);
      // The range test also keeps the write below in bounds. With a range of -1 to 3, index 1
      // lands in slot 2 of 5.
      if (!e || !has_index(e->index)) continue;
      vertices[static_cast<std::size_t>(e->index - lowest_)] = e->other_end(this);
    }
  }
  return vertices;
}

std::vector<gobject*> SymGNgon::CollectSides() const {
  std::vector<gobject*> sides;
  const std::vector<gobject*> vertices = CollectVertices();
  const gobject* first = nullptr;
  const gobject* previous = nullptr;
  for (gobject* v : vertices) {
    // previous survives an empty slot, so if vertex 3 is missing the side is looked for between 2
    // and 4.
    if (!v) continue;
    if (!first) first = v;
    if (previous)
      if (gobject* side = NgonSideBetween(previous, v)) sides.push_back(side);
    previous = v;
  }
  if (first && previous && first != previous) {
    gobject* side = NgonSideBetween(previous, first);
    // With just two vertices the closing pair is the pair already tried, and the search stops its
    // side from being listed twice.
    if (side && std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
  }
  return sides;
}

bool SymGNgon::mark_parts_for_removal() {
  bool changed = gngon::mark_parts_for_removal();
  // Sides and vertices are touched only once the polygon itself is marked. Parts already marked
  // are skipped below, so changed reports new marks only.
  if (!has_a(a_removal_mark)) return changed;
  // The sides go with the n-gon; the vertices go unless something else keeps them (a side's
  // own end incidences would keep them, so the sides are marked for removal outright).
  for (gobject* side : CollectSides()) {
    if (side->has_a(a_removal_mark)) continue;
    side->set_a(a_removal_mark, true);
    changed = true;
  }
  for (gobject* v : CollectVertices()) {
    if (!v || v->has_a(a_removal_mark) || v->has_a(a_orphan_mark)) continue;
    v->set_a(a_orphan_mark, true);
    changed = true;
  }
  return changed;
}

bool SymGNgon::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicNgonConstruction(*this, Formula(), step, create);
}

SymScalar SymGNgon::VertexAngleParameter(std::int32_t i) const {
  // A negative index counts back from n and stays exact for a symbolic n: -1 becomes n - 1.
  if (i < 0) return n_ + SymScalar(i);
  return SymScalar(i);
}

SymScalar SymGNgon::IndexParameter(const SymScalar& t) const {
  // The sign is read from the numeric value, but the result keeps the expression. With n = 6, t =
  // -1 gives 5, and a turn of -300 degrees equals one of +60.
  if (t.Value().value < 0) return n_ + t;
  return t;
}

SymPoint SymGNgon::SymbolicVertex(const SymScalar& t) const {
  const SymScalar k = IndexParameter(t);
  // With n = 4, the centre at the origin and the corner at (1, 0), t = 1 turns by -π/2 and gives
  // (0, -1).
  const SymTransform turn =
      SymTransform::RotationAbout(-((SymScalar(2) * Pi() * k) / n_), NgonExactPoint(centre));
  return SymTransform::Apply(turn, NgonExactPoint(corner));
}

SymScalar SymGNgon::Circumradius() const {
  // A known centre-to-corner distance wins over the computed one, so a radius given as a symbol
  // stays that symbol in every measure built on it.
  if (Formula() && Formula()->context()) {
    if (gobject* known = Formula()->context()->FindDistanceRelation(centre.Get(), corner.Get()))
      return SymEdge::ValueOfRelation(known);
  }
  return Distance(NgonExactPoint(centre), NgonExactPoint(corner));
}

SymScalar SymGNgon::SideLength() const {
  SymVariableContext* context = Formula() ? Formula()->context() : nullptr;
  if (context) {
    const std::vector<gobject*> vertices = CollectVertices();
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
      // The first known pair decides here, whereas RegisterSideLengths lets the last one decide.
      if (!vertices[i] || !vertices[i + 1]) continue;
      if (gobject* known = context->FindDistanceRelation(vertices[i], vertices[i + 1]))
        return SymEdge::ValueOfRelation(known);
    }
    // The closing pair is asked for only with a numeric count, because the ends of an open chain
    // need not be one side apart.
    if (HasConstantCount()) {
      gobject* last = VertexPoint(corner_count - 1);
      gobject* first = VertexPoint(0);
      if (first && last)
        if (gobject* known = context->FindDistanceRelation(first, last))
          return SymEdge::ValueOfRelation(known);
    }
  }
  // For radius 1 and n = 6 this is 2·sin(π/6) = 1.
  return (Circumradius() * SymScalar(2)) * sin(Pi() / n_);
}

void SymGNgon::RegisterSideLengths(SymVariableContext& context) const {
  SymScalar s = (Circumradius() * SymScalar(2)) * sin(Pi() / n_);
  const std::vector<gobject*> vertices = CollectVertices();
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    if (!vertices[i] || !vertices[i + 1]) continue;
    if (gobject* known = context.FindDistanceRelation(vertices[i], vertices[i + 1]))
      s = SymEdge::ValueOfRelation(known);
  }
  // A second pass is needed because the length may come from a late pair and must still reach the
  // pairs before it.
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    if (!vertices[i] || !vertices[i + 1]) continue;
    if (!context.FindDistanceRelation(vertices[i], vertices[i + 1]))
      context.AddDistanceRelation(vertices[i], vertices[i + 1], s);
  }
  if (IsOpenChain()) return;
  gobject* first = VertexPoint(0);
  gobject* last = VertexPoint(corner_count - 1);
  if (first && last && first != last) context.AddDistanceRelation(first, last, s);
}

SymScalar SymGNgon::Area() const {
  const SymScalar r = Circumradius();
  // The area is n equal triangles about the centre: radius 1 and n = 4 give 4·(1/2) = 2.
  return n_ * (((r * r) * sin((SymScalar(2) * Pi()) / n_)) / SymScalar(2));
}

SymScalar SymGNgon::Perimeter() const {
  return n_ * SideLength();
}

SymScalar SymGNgon::RemainingPerimeter(std::int32_t i, std::int32_t j) const {
  const SymScalar s = (SymScalar(2) * Circumradius()) * sin(Pi() / n_);
  // k counts the sides between the two indices, whichever is larger. For n = 6, radius 1, i = 0
  // and j = 4, the result is 6 - 4 = 2 sides of length 1.
  const std::int32_t k = j > i ? j - i : i - j;
  return n_ * s - SymScalar(k) * s;
}

SymScalar SymGNgon::RemainingAreaContribution(std::int32_t i, std::int32_t j) const {
  const SymScalar r = Circumradius();
  const SymScalar a = ((r * r) * sin((SymScalar(2) * Pi()) / n_)) / SymScalar(2);
  const std::int32_t k = j > i ? j - i : i - j;
  SymScalar wedge = n_ * a - SymScalar(k) * a;
  // The sign follows the direction of travel. With n = 4 and radius 1 the wedge is 2 - 3·0.5 =
  // 0.5, negated from 0 to 3 and positive from 3 to 0.
  if (j - i > 0) wedge = -wedge;
  return wedge + SymGPolygonSegment::StraightArea(VertexPoint(i), centre.Get()) +
         SymGPolygonSegment::StraightArea(centre.Get(), VertexPoint(j));
}

bool SymGNgon::IsChainEnds(std::int32_t i, std::int32_t j) const {
  if (!IsOpenChain()) return false;
  // For a range of 0 to 4, both (0, 4) and (4, 0) are the chain's ends.
  return (i == lowest_ && j == highest_) || (i == highest_ && j == lowest_);
}

void SymGNgon::UpdateVertexRange(SymFigureEngine& engine) {
  const std::int32_t c = corner_count;
  const std::int32_t present = highest_ - lowest_ + 1;
  const bool constant = HasConstantCount();
  // This counted reference keeps the polygon alive while the engine calls below remove vertices
  // and sides.
  gngon_ptr keep(this);
  // The corners kept stand where the old count put them; left there, the next plan may place the
  // polygon from two of them and move its centre and first corner. They go to the new count's
  // places about the same centre first.
  if (centre && corner && c > 0)
    for (std::int32_t i = lowest_; i <= std::min(highest_, lowest_ + c - 1); ++i)
      if (auto* point = As<gpoint>(VertexPoint(i)); point && point != corner.Get())
        point->set_position(corner_position(i));
  if (c == present) {
    // The number of vertices can stay the same while the count turns from a symbol worth 5 into a
    // plain 5 or back, so the closing side is still checked.
    if (constant && !HasClosingSide()) {
      engine.add_closing_side(this);
    } else if (!constant && HasClosingSide()) {
      engine.remove_closing_side(this);
    }
    return;
  }
  if (c < present) {
    // The closing side belongs to the old last vertex and has to go before the range moves.
    // Shrinking from 6 to 4 sets highest_ to 3, removes vertices 4 and 5, and closes again only
    // for a numeric count.
    if (HasClosingSide()) engine.remove_closing_side(this);
    highest_ = lowest_ + c - 1;
    engine.remove_ngon_vertices_above(this, highest_);
    if (constant) engine.add_closing_side(this);
    return;
  }
  if (HasClosingSide()) engine.remove_closing_side(this);
  const std::int32_t top = lowest_ + c - 1;
  // With highest_ 2, allocated_ 4 and top 6, the range first opens to 4 and the engine is asked
  // for 5 to 6. With top 4, raising highest_ is enough.
  if (allocated_ < top) {
    // Indices up to the allocated one still have their objects.
    const std::int32_t made = std::max(highest_, allocated_);
    highest_ = made;
    engine.add_ngon_vertices(this, made + 1, top);
  } else {
    highest_ = top;
  }
  if (constant) engine.add_closing_side(this);
}
