// Vertices of the constraint graph: queries over their incident edges.
#include "geometry/solver/vertex.h"

#include "engine/core/QuirelleAssert.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace {

// Calls f with every non-removed incident edge of o until f answers true; answers that edge.
template <class F>
edge* find_vertex_incident(const gobject& o, F&& f) {
  const sorted_by_ce_type_gob_list* list = o.incident_edges();
  if (!list) return nullptr;
  for (gob_cursor walk = list->cursor(); gobject* e = gob_list::first_unlocked(walk);)
    if (e->is_edge() && f(*static_cast<edge*>(e))) return static_cast<edge*>(e);
  return nullptr;
}

bool is_kind(const gobject* o, std::int32_t kind) {
  return o && o->kind() == kind;
}

}  // namespace

edge* vertex::first_edge() {
  sorted_by_ce_type_gob_list* list = incident_edges();
  return list ? static_cast<edge*>(list->first()) : nullptr;
}

edge* vertex::next_edge() {
  sorted_by_ce_type_gob_list* list = incident_edges();
  return list ? static_cast<edge*>(list->next()) : nullptr;
}

edge* vertex::first_open_edge() {
  sorted_by_ce_type_gob_list* list = incident_edges();
  return list ? static_cast<edge*>(list->first_open()) : nullptr;
}

edge* vertex::next_open_edge() {
  sorted_by_ce_type_gob_list* list = incident_edges();
  return list ? static_cast<edge*>(list->next_open()) : nullptr;
}

edge* vertex::find_edge_by_class(std::int32_t ce) const {
  return find_vertex_incident(*this, [ce](const edge& e) { return e.ce_type() == ce; });
}

bool vertex::has_equation_edge() const {
  return find_edge_by_class(ce_equation) != nullptr;
}

bool vertex::has_direction_edge() const {
  return find_edge_by_class(ce_direction) != nullptr;
}

edge* vertex::find_edge(const gobject* other, std::int32_t kind) const {
  auto match = [&](const edge& e) { return e.kind() == kind && e.other_end(this) == other; };
  // The step choices ask for kinds most vertices never had, on every try.
  if (!may_list_edge_kind(kind)) {
    QUIRELLE_ASSERT(!find_vertex_incident(*this, match));
    return nullptr;
  }
  return find_vertex_incident(*this, match);
}

bool vertex::is_incident(const gobject* other) const {
  return find_edge(other, gk_incidence) != nullptr;
}

bool vertex::is_tangent(const gobject* other) const {
  return find_edge(other, gk_tangency) != nullptr;
}

edge* vertex::edge_to(const gobject* other) const {
  return find_vertex_incident(*this, [&](const edge& e) { return e.other_end(this) == other; });
}

bool vertex::is_neighbour(const gobject* other) const {
  return edge_to(other) != nullptr;
}

bool vertex::is_open_neighbour(const gobject* other) const {
  return find_vertex_incident(*this, [&](const edge& e) {
           return !e.is_planned() && e.other_end(this) == other;
         }) != nullptr;
}

gobject* vertex::neighbour_of_kind(std::int32_t kind) const {
  edge* e =
      find_vertex_incident(*this, [&](const edge& x) { return is_kind(x.other_end(this), kind); });
  return e ? e->other_end(this) : nullptr;
}

bool vertex::has_free_image() const {
  return find_vertex_incident(
             *this, [](const edge& e) { return Is<gimage>(e) && e.word() == 0; }) != nullptr;
}

bool vertex::lies_on(const gobject* other) const {
  edge* e = edge_to(other);
  if (!e) return false;
  switch (e->kind()) {
    case gk_incidence:
    case gk_on_curve:
    case gk_animation:
    case gk_proportional_point: return true;
    case gk_conic_focus: return Is<gcentral_conic>(*this) && has_parabola_focus(*e);
    default: return false;
  }
}

gobject* vertex::common_support(const gobject* other) const {
  edge* e = find_vertex_incident(*this, [&](const edge& x) {
    if (!Is<gincidence>(x) && !Is<gon_curve>(x)) return false;
    const gobject* support = x.other_end(this);
    if (!support || !support->has_a(a_run_context_mark)) return false;
    return find_vertex_incident(*support, [&](const edge& y) {
             return (Is<gincidence>(y) || Is<gon_curve>(y) || Is<ganimation>(y)) &&
                    y.other_end(support) == other;
           }) != nullptr;
  });
  return e ? e->other_end(this) : nullptr;
}

bool vertex::parallel_by_constraint(const gobject* other) const {
  if (!other || !is_linear() || !other->is_linear() || !incident_edges()) return false;
  if (edge* angle = find_edge(other, gk_angle); angle && angle->is_exact_zero()) return true;
  int shared = 0;
  find_vertex_incident(*this, [&](const edge& e) {
    if (!Is<gincidence>(e)) return false;
    const auto* p = as_graph_vertex(e.other_end(this));
    if (p && p->is_incident(other)) ++shared;
    return false;
  });
  return shared > 1;
}
