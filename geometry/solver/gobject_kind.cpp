// The table of graph kind codes and their planner classes.
#include "geometry/solver/gobject_kind.h"

namespace {

struct KindClasses {
  std::int32_t kind;
  std::int32_t ce_type;
  std::int32_t step_class;  // 0: the ce_type
};

constexpr KindClasses kKindClasses[] = {
    {gk_ellipse, ce_conic, 0},
    {gk_basic_circle, ce_round, sc_point_or_circle},
    {gk_circle, ce_round, sc_point_or_circle},
    {gk_point, ce_point, sc_point_or_circle},
    {gk_line, ce_straight, 0},
    {gk_curvilinear_polygon, ce_none, sc_curvilinear_polygon},
    {gk_segment, ce_straight, 0},
    {gk_vector, ce_straight, 0},
    {gk_central_conic, ce_conic, 0},
    {gk_curve_approximation, ce_none, sc_curve_approximation},
    {gk_rotation, ce_rotation, 0},
    {gk_dilatation, ce_dilatation, 0},
    {gk_null_object, ce_none, sc_null_object},
    {gk_incidence, ce_distance, 0},
    {gk_tangency, ce_distance, 0},
    {gk_distance, ce_distance, 0},
    {gk_congruence3, ce_congruence, ce_congruence},
    {gk_congruence4, ce_congruence, ce_congruence},
    {gk_angle, ce_angle, 0},
    {gk_direction, ce_direction, 0},
    {gk_radius, ce_radius, 0},
    {gk_concentric, ce_concentric, 0},
    {gk_ellipse_tangency, ce_ellipse_tangency, 0},
    {gk_conic_focus, ce_conic_focus, 0},
    {gk_image, ce_image, 0},
    {gk_transform_definition, ce_transform_definition, 0},
    {gk_perpendicular_bisector, ce_none, sc_derived_point},
    {gk_intersection, ce_intersection, sc_intersection},
    {gk_angle_bisector, ce_none, sc_derived_point},
    {gk_midpoint, ce_none, sc_derived_point},
    {gk_dependency, ce_dependency, 0},
    {gk_vector_difference, ce_vector_difference, 0},
    {gk_on_curve, ce_on_curve, 0},
    {gk_curve_tangent, ce_none, sc_derived_point},
    {gk_count, ce_count, 0},
    {gk_animation, ce_animation, 0},
    {gk_ngon, ce_ngon, 0},
    {gk_ngon_center, ce_ngon_center, 0},
    {gk_ngon_point, ce_ngon_point, 0},
    {gk_ngon_side, ce_ngon_side, 0},
    {gk_coordinates, ce_coordinates, 0},
    {gk_line_equation, ce_equation, 0},
    {gk_circle_equation, ce_equation, 0},
    {gk_ellipse_equation, ce_equation, 0},
    {gk_function_equation, ce_equation, 0},
    {gk_parametric_equations, ce_equation, 0},
    {gk_proportional_point, ce_none, sc_derived_point},
    {gk_curve_approximation_point, ce_curve_approximation_point, 0},
    {gk_angle_same_direction, ce_same_direction, 0},
    {gk_direction_between_points, ce_direction_between_points, 0},
};

const KindClasses* find(std::int32_t kind) {
  for (const auto& k : kKindClasses)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

std::int32_t ce_type_of_kind(std::int32_t kind) {
  const KindClasses* k = find(kind);
  return k ? k->ce_type : ce_none;
}

std::int32_t step_class_of_kind(std::int32_t kind) {
  const KindClasses* k = find(kind);
  if (!k) return ce_none;
  return k->step_class ? k->step_class : k->ce_type;
}
