// The central conic vertex: built from its points, their edges, removal and cloning.
#include "geometry/solver/gcentral_conic.h"

#include "geometry/numeric/conic_kernels.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gon_curve.h"

gcentral_conic::gcentral_conic(gobject* f1, gobject* f2, gobject* on, conic_type t)
    : gellipse(conic_from_foci_and_point(f1->position(), f2->position(), on->position(), t)),
      member1(f1),
      member2(f2),
      member3(on),
      // The kernel builds a hyperbola for any kind but the ellipse; the type says what it built.
      type(t == conic_type::ellipse ? t : conic_type::hyperbola) {
  set_c(c_known, true);
  set_a(a_defined, true);
}

gcentral_conic::gcentral_conic(gobject* vertex_object, gobject* focus)
    : gellipse(s_ellipse(focus->position(), vertex_object->position())),
      member1(vertex_object),
      member2(focus),
      member3(focus),
      type(conic_type::parabola) {
  set_c(c_known, true);
  set_a(a_defined, true);
}

gcentral_conic::~gcentral_conic() = default;

std::int32_t gcentral_conic::kind() const {
  return gk_central_conic;
}

void gcentral_conic::refresh_from_points() {
  s_point f1 = member1->position();
  s_point f2 = member2->position();
  // Foci that changed places give the same conic, not the one turned half round.
  const auto [g1, g2] = ellipse.foci();
  if (dot(f2 - f1, g2 - g1) < ZQReal(0)) std::swap(f1, f2);
  if (type == conic_type::parabola) {
    s_ellipse fresh(f2, f1);
    fresh.scale_coefficients(ellipse.scale_ratio(fresh));
    ellipse = fresh;
  } else {
    ellipse = conic_from_foci_and_point(f1, f2, member3->position(), type);
  }
  set_c(c_known, true);
}

bool gcentral_conic::propagate_removal() {
  return mark_removal_with({member1.Get(), member2.Get(), member3.Get()});
}

bool gcentral_conic::mark_parts_for_removal() {
  if (!has_a(a_removal_mark)) return false;
  bool any = false;
  auto orphan = [&](gobject* o) {
    if (!o || o->has_a(a_orphan_mark)) return;
    o->set_a(a_orphan_mark, true);
    any = true;
  };
  orphan(focus_edge1.Get());
  orphan(focus_edge2.Get());
  if (has_on_curve_point()) orphan(on_curve_edge.Get());
  for (const gobject_ptr& m : {member1, member2, member3}) orphan(m.Get());
  return any;
}

void gcentral_conic::keep_ends() {
  if (has_a(a_removal_mark)) return;
  for (const gobject_ptr& m : {member1, member2, member3})
    if (m) m->set_a(a_orphan_mark, false);
}

void gcentral_conic::keep_parts() {
  for (const edge_ptr& e : {focus_edge1, focus_edge2})
    if (e) e->set_a(a_orphan_mark, false);
  if (has_on_curve_point() && on_curve_edge) on_curve_edge->set_a(a_orphan_mark, false);
}

void gcentral_conic::detach() {
  focus_edge1 = edge_ptr();
  focus_edge2 = edge_ptr();
  on_curve_edge = edge_ptr();
}

void gcentral_conic::attach(constraint_engine& engine) {
  focus_edge1 = edge_ptr(new gconic_focus(member1.Get(), this, 0));
  focus_edge2 = edge_ptr(new gconic_focus(member2.Get(), this, 1));
  engine.insert_object(focus_edge1.Get());
  engine.insert_object(focus_edge2.Get());
  if (!has_on_curve_point()) return;
  on_curve_edge = edge_ptr(new gon_curve(member3.Get(), this, kNearestProjection));
  engine.insert_object(on_curve_edge.Get());
}

void gcentral_conic::mark_parts_flag_derived() {
  if (!is_flagged()) return;
  member1->set_c(c_flag_derived, true);
  member2->set_c(c_flag_derived, true);
  if (has_on_curve_point()) member3->set_c(c_flag_derived, true);
}

bool gcentral_conic::is_defined_by(const gobject& o) const {
  return has_on_curve_point() && &o == member3.Get();
}

bool gcentral_conic::has_parabola_focus(const edge& e) const {
  const auto* focus = dynamic_cast<const gconic_focus*>(&e);
  return type == conic_type::parabola && focus && focus->index == 0;
}

gobject_ptr gcentral_conic::add_transformed_image(constraint_engine& engine,
                                                  gobject& transform_vertex,
                                                  ZQObjectCreationHandler* handler) {
  gobject_ptr m1 = engine.object_for_symbolic(transform_vertex, *member1, handler);
  gobject_ptr m2 = engine.object_for_symbolic(transform_vertex, *member2, handler);
  gobject_ptr m3 = engine.object_for_symbolic(transform_vertex, *member3, handler);
  if (!m1 || !m2 || !m3) return gobject_ptr();
  gobject_ptr image = make_twin(m1.Get(), m2.Get(), m3.Get());
  // Placed by its points, so its image pair carries no weight.
  engine.adopt_image(transform_vertex, *this, image, 0, handler);
  return image;
}

gobject* gcentral_conic::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject* c1 = member1->clone_into(target);
  gobject* c2 = member2->clone_into(target);
  gobject* c3 = member3->clone_into(target);
  gobject_ptr copy = make_twin(c1, c2, c3);
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

gobject_ptr gcentral_conic::make_twin(gobject* m1, gobject* m2, gobject* m3) const {
  if (type == conic_type::parabola) return gobject_ptr(new gcentral_conic(m1, m2));
  return gobject_ptr(new gcentral_conic(m1, m2, m3, type));
}

void gcentral_conic::forget_clone() {
  gobject::forget_clone();
  for (const gobject_ptr& m : {member1, member2, member3})
    if (m) m->forget_clone();
}
