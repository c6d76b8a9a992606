// The figure facade with its symbolic layer: the adds of objects and relations, which build the
// symbolic twins, and the capability tests that need them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymRememberedMeasurements.h"
#include "geometry/symbolic/SymVector.h"

class AddedVariableNotifier;
class CurveDomainUpdatedNotificationHandler;
class SymCircle;
class SymFormula;
class SymLine;
class SymScalarList;
class s_point;
class SymGCurveApproximation;
class SymGNgon;
class SymVariableContext;

// The solver's facade knows nothing of the symbolic classes, so the adds live here, on a facade
// that installs its variable context and keeps the formula library every twin is built on.
//
// Every add answers the new object's handle, or null when it refused. A refusal leaves nothing
// behind: a refused object gives its name back, a refused relation's binding is dropped by
// rebinding the variables from the engine's objects. Objects append to the engine's list in
// the order they were made, on which the planner's order depends.
class SymFigureEngine : public figure_engine {
 public:
  SymFigureEngine();
  ~SymFigureEngine() override;

  SymFormula* Formula() const { return formula_.get(); }
  SymVariableContext& Context() const { return *context_; }
  // The measurements the document asks of the figure, on this facade and its context.
  SymMeasurements Measurements() { return SymMeasurements(*this, *context_, &remembered_); }
  const SymRememberedMeasurements& RememberedMeasurements() const { return remembered_; }

  // Object adds; a named object takes the next free name of its category.
  gobject_ptr add_point(const SymVector& position, bool with_name);
  gobject_ptr add_point_xy(const SymScalar& x, const SymScalar& y, bool with_name);
  // The line a x + b y + c = 0.
  gobject_ptr add_line(const SymScalar& a, const SymScalar& b, const SymScalar& c, bool with_name);
  gobject_ptr add_segment(gobject* p, gobject* q, bool with_name);
  gobject_ptr add_vector(gobject* p, gobject* q, bool with_name);
  gobject_ptr add_circle(gobject* first, gobject* second, bool with_name);
  // The parabola through its vertex object and focus.
  gobject_ptr add_parabola(gobject* first, gobject* second, bool with_name);
  // An ellipse or hyperbola by its foci and a point; a third object that repeats the first or
  // the second gives the parabola through the first two.
  gobject_ptr add_central_conic(gobject* d1, gobject* d2, gobject* d3, conic_type type,
                                bool with_name);
  gobject_ptr add_null_object();

  // Transformations, tied to what defines them. A rotation's or dilatation's parameter that is
  // a fresh variable starts at a quarter turn or at 2.
  gobject_ptr add_reflection(gobject* mirror);
  gobject_ptr add_rotation(gobject* centre, const SymScalar& angle);
  gobject_ptr add_dilatation(gobject* centre, const SymScalar& factor);
  gobject_ptr add_translation(gobject* vector);
  // The two linked image edges of source and image under the transform vertex; a segment's or
  // vector's pair is told through its ends, and a pair told already is left as it is.
  void add_image(gobject* transform_vertex, gobject* source, gobject* image);
  // Every flagged object makes its image under the transform vertex.
  void transform_flagged(gobject& transform_vertex, ZQObjectCreationHandler* handler);

  // Relation adds: the new relation, or null when the engine refused it. A missing object, or
  // the same object at both ends, is refused.
  // a lies on b; a point always comes first, and a point on a point is refused.
  gobject_ptr add_incidence(gobject* a, gobject* b);
  gobject_ptr add_tangency(gobject* a, gobject* b);
  gobject_ptr add_distance(gobject* a, gobject* b, SymScalar value);
  gobject_ptr add_angle(gobject* a, gobject* b, SymScalar value, bool in_degrees);
  // The angle of the sector on the given sides (+1 or -1) of the two lines.
  gobject_ptr add_angle(gobject* a, gobject* b, SymScalar value, bool in_degrees, int side_a,
                        int side_b);
  gobject_ptr add_radius(gobject* circle, SymScalar value);
  gobject_ptr add_direction(gobject* object, SymScalar angle, bool in_degrees);
  gobject_ptr add_slope(gobject* object, const SymScalar& slope);
  gobject_ptr add_coordinate(gobject* point, const SymScalar& x, const SymScalar& y);
  gobject_ptr add_vector_coefficient(gobject* a, gobject* b, const SymScalar& x,
                                     const SymScalar& y);
  // On a curve: the point driven along it by the parameter, whose range is widened to hold
  // the parameter's current value.
  gobject_ptr add_point_proportional(gobject* point, gobject* carrier, SymScalar parameter);
  gobject_ptr add_perpendicular(gobject* a, gobject* b);
  gobject_ptr add_zero_angle(gobject* a, gobject* b);
  // Equal lengths of two segments: of three points when they share an end, else of four.
  gobject_ptr add_congruence(gobject* p, gobject* q);
  // Equations typed in x and y; one the analyser cannot read as that kind is refused.
  gobject_ptr add_line_equation(gobject* line, const SymScalar& equation);
  gobject_ptr add_circle_equation(gobject* circle, const SymScalar& equation);
  // The conic object takes the analysed conic, of its own current kind.
  gobject_ptr add_ellipse_equation(gobject* conic, const SymScalar& equation);

  // Curves defined by formulas. A function graph without a domain spans every x; variables of
  // a function or a parametric curve that the user has not defined and that stand at 0 start at
  // 1.
  gobject_ptr add_function(const SymScalar& f, const SymScalar& x);
  gobject_ptr add_function_on_domain(const SymScalar& f, const SymScalar& x, const ZQReal& start,
                                     const ZQReal& end);
  gobject_ptr add_parametric_curve(const SymScalar& x, const SymScalar& y, const SymScalar& t,
                                   const ZQReal& start, const ZQReal& end);
  gobject_ptr add_polar_function(const SymScalar& r, const SymScalar& theta, const ZQReal& start,
                                 const ZQReal& end, bool in_degrees = false);
  // The typed equations of a function or polar graph (its body in its variable) and of a
  // parametric curve; the curve takes them as its definition. Their free parameters are bound.
  gobject_ptr add_function_equation(gobject* graph, SymScalar body, const SymScalar& variable);
  gobject_ptr add_parametric_equations(gobject* curve, SymScalar x, SymScalar y,
                                       const SymScalar& t);

  // Drags the curve grabbed at the parameter from one point to another by the free variable it
  // is most sensitive to there (none of the fixed ones); answers the variable that changed, or
  // an empty scalar when none could.
  SymScalar drag_curve(gobject* curve, const ZQReal& grab, const s_point& from, const s_point& to,
                       const SymScalarList& fixed);
  // The handles of a curve are its drag variables, each grabbed at a parameter: their number
  // (0 without a draggable part). A new handle at the position takes the variable the curve is
  // most sensitive to there among those the handle list does not hold, sets it so that the curve
  // passes through the position, joins the list and answers its parameter; 0 for an image, a
  // curve without handles or a full list. Moving the handle at a parameter moves its variable.
  std::int32_t curve_handle_count(gobject* object) const;
  ZQReal move_curve_handle_to(gobject* curve, const s_point& position, SymScalarList& handles);
  void move_curve_handle(gobject* curve, const ZQReal& value, const s_point& position);

  // The curve a point traces, or that the lines or circles of a family touch, as the parameter
  // runs over the range; it goes when the traced object goes. A circle envelope needs a circle
  // and a side other than -1 (side 0 the one branch, any other the other).
  gobject_ptr add_locus(gobject* traced, const SymScalar& parameter, const ZQReal& start,
                        const ZQReal& end);
  gobject_ptr add_envelope(gobject* traced, const SymScalar& parameter, const ZQReal& start,
                           const ZQReal& end);
  gobject_ptr add_circle_envelope(gobject* circle, const SymScalar& parameter, std::int32_t side,
                                  const ZQReal& start, const ZQReal& end);

  // Definition objects over three objects, any two placing the third; a bisector without its
  // line makes one.
  gobject_ptr add_midpoint(gobject* first, gobject* second, gobject* midpoint);
  gobject_ptr add_angle_bisector(gobject* first, gobject* second, gobject* line,
                                 std::int32_t first_sign, std::int32_t second_sign);
  gobject_ptr add_perpendicular_bisector(gobject* first, gobject* second, gobject* line);
  // Inserted without the engine's validity test.
  gobject_ptr add_curve_tangent(gobject* curve, gobject* point, gobject* tangent);
  // The point at first + ratio·(second - first); a point that is an end is refused.
  gobject_ptr add_proportional_point(gobject* point, gobject* first, gobject* second,
                                     SymScalar ratio);

  // Polygons: straight sides through the points of the list (other objects skipped), refused
  // with fewer than three sides; from the flagged sides or points; empty.
  gobject_ptr add_polygon(const std::vector<gobject*>& objects);
  gobject_ptr add_polygon_from_flagged(bool allow_closing);
  gobject_ptr add_empty_polygon();
  bool can_build_polygon();

  // Regular polygons about a centre through their vertex 0, with the vertices 1 to n - 1 and
  // their sides; the closing side too when the count is a number. Null when refused.
  gobject_ptr add_regular_polygon(gobject* centre, gobject* vertex, SymScalar count);
  // As a saved figure gives it: the present index range and the closing-side flag; the
  // vertices come from the figure.
  gobject_ptr add_regular_polygon_with_count(gobject* centre, gobject* vertex, SymScalar count,
                                             std::int32_t lowest, std::int32_t highest,
                                             bool closing_side);
  // Vertex points first..last after the one before first, each with the side from its
  // predecessor, told to the creation handler.
  void add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last);
  void add_closing_side(SymGNgon* ngon);
  // The same for the image of the source n-gon: told to the given handler, each vertex and side
  // as made from the source's of the same indices where it has them (from the source n-gon
  // itself where not), a vertex named after its source's.
  void add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last,
                         ZQObjectCreationHandler* handler, const SymGNgon& source);
  void add_closing_side(SymGNgon* ngon, ZQObjectCreationHandler* handler, const SymGNgon& source);
  void remove_closing_side(SymGNgon* ngon);
  // The vertex objects above the index leave, told to the creation handler.
  void remove_ngon_vertices_above(SymGNgon* ngon, std::int32_t highest);
  gobject_ptr add_ngon_vertex_edge(gobject* point, gobject* ngon, std::int32_t index);
  // The count of an n-gon or a curve approximation.
  gobject_ptr add_count(gobject* counted, SymScalar value);

  // Curve approximations of a curve from a start to an end point (the same point: closed), with
  // the control points between and their segments; the closing segment too when the count is
  // a number. Null when refused.
  gobject_ptr add_curve_approximation(gobject* curve, SymScalar count, gobject* start,
                                      gobject* end);
  // As a saved figure gives it: the control points come from the figure.
  gobject_ptr add_curve_approximation_with_count(gobject* curve, SymScalar count, bool closed,
                                                 std::int32_t highest, std::int32_t allocated);
  // An arc: two segments' worth of curve between two points of it that pair freely.
  gobject_ptr add_arc(gobject* curve);
  // Ties the point to the approximation with the index and, unless it lies there already, to
  // the approximated curve.
  gobject_ptr add_curve_point(gobject* approximation, gobject* point, std::int32_t index);
  void add_control_points(SymGCurveApproximation* approximation, std::int32_t first,
                          std::int32_t last);
  void add_closing_segment(SymGCurveApproximation* approximation);

  // Changing values. A relation's new value keeps its number in step when it is a constant,
  // the figure adapts to it and every variable is bound again; solved at the next solve. A
  // number where a number stood binds nothing and unbinds nothing, so the rest keep theirs.
  void set_relation_value(gobject* relation, SymScalar value);
  // Whether a number that replaces a number leaves the other bindings as they are (on unless
  // switched off: then every variable is bound again, a twin for tests).
  void set_keeps_bindings_for_numbers(bool on) { keeps_bindings_for_numbers_ = on; }
  // Coordinates or vector coefficients: constant components become the numbers too.
  void set_vector_value(gobject* relation, const SymVector& value);
  // A rotation's angle or a dilatation's factor; a fresh free variable starts at the old
  // number. Solves.
  void set_transform_parameter(gobject* transform, const SymScalar& value);
  // A curve's parameter and domain.
  void set_curve_parameter(gobject* curve, const SymScalar& parameter, const ZQReal& start,
                           const ZQReal& end);
  // N-gons and curve approximations whose count no longer matches their built vertices or
  // control points are rebuilt.
  void update_counts() override;
  // The curves that are images of the curve (and their images in turn, never back to skip)
  // take its domain; each is told to the handler (may be null).
  void propagate_domain(gobject* curve, CurveDomainUpdatedNotificationHandler* handler,
                        gobject* skip);
  // The relations the context recorded for its new symbols, replayed to the receiver.
  void pass_added_variables(AddedVariableNotifier& receiver);

  // Equations in X and Y and parametric forms in t of an object, from its exact parameters or,
  // unless exact, from its numbers as real constants. A line form other than 0 is the line
  // solved for Y (or X). Kinds without one answer false and leave the outputs alone.
  bool object_equation(gobject* object, SymScalar& out, std::int32_t line_form, bool exact);
  SymScalar circle_equation(gobject* circle, bool exact);
  SymScalar line_equation(gobject* line, std::int32_t line_form, bool exact);
  // Always exact.
  SymScalar conic_equation(gobject* conic);
  // quick: a curve's own form is not simplified.
  bool parametric_form(gobject* object, SymScalar& x, SymScalar& y, bool exact, bool quick);
  void line_parametric_form(gobject* line, SymScalar& x, SymScalar& y, bool exact);
  void segment_parametric_form(gobject* segment, SymScalar& x, SymScalar& y, bool exact);
  void circle_parametric_form(gobject* circle, SymScalar& x, SymScalar& y, bool exact);
  void conic_parametric_form(gobject* conic, SymScalar& x, SymScalar& y, bool exact);

  // Capability tests that try a temporary relation.
  bool can_add_distance(gobject* a, gobject* b);
  bool can_add_animation(gobject* point, gobject* curve);
  bool is_line_equation(const SymScalar& equation) const;
  bool is_circle_equation(const SymScalar& equation) const;
  bool is_conic_equation(const SymScalar& equation) const;

 protected:
  void exact_pending_changed(bool pending) override;

 private:
  // Names the object when asked, leaves the trial and inserts it; undoes the name and answers
  // null when the engine refuses.
  gobject_ptr insert_new_object(const gobject_ptr& object, std::int32_t category);
  // Binds the relation, solves the variables, and inserts it; a refused relation is unbound.
  // take_value: the value part starts from its exact value before insertion; update: the
  // relation takes the variables' values before insertion.
  gobject_ptr insert_valued_relation(const gobject_ptr& relation, bool take_value, bool update);
  // Leaves the trial and inserts a relation that binds nothing.
  gobject_ptr insert_plain_relation(const gobject_ptr& relation);
  void rebind_if_needed();
  // The dependency of a curve approximation on its curve.
  void insert_curve_dependency(gobject* curve, gobject* approximation);
  // The line and circle an equation or form is built on.
  SymLine equation_line(gobject* line, bool exact) const;
  SymCircle equation_circle(gobject* circle, bool exact) const;
  // The control points and sides of an approximation follow its segment count.
  void rebuild_control_points(SymGCurveApproximation* approximation);
  void remove_closing_segment(SymGCurveApproximation* approximation);
  // The n-gon's vertices and closing side, told as made from the source's when there is one.
  void add_ngon_vertices(SymGNgon* ngon, std::int32_t first, std::int32_t last,
                         ZQObjectCreationHandler* handler, const SymGNgon* source);
  void add_closing_side(SymGNgon* ngon, ZQObjectCreationHandler* handler, const SymGNgon* source);
  // What a new vertex or side of the n-gon is told as made from: the source n-gon, or without
  // one the n-gon itself; for a side the source's side between vertices i and j when it has it.
  static gobject_ptr SourceOf(const gobject_ptr& owner, const SymGNgon* source);
  static gobject_ptr SourceSide(const gobject_ptr& owner, const SymGNgon* source, std::int32_t i,
                                std::int32_t j);
  // Binds and inserts a locus or envelope with its dependency on the traced object.
  gobject_ptr insert_locus(const gobject_ptr& locus, gobject* traced);
  // The centre-based transformations: bound, started, tied to the centre.
  gobject_ptr insert_central_transform(const gobject_ptr& transform, gobject* centre,
                                       const ZQReal& start, bool fresh);
  // A definition edge from the transformation to what defines it, of the given degree weight.
  void insert_definition(gobject* transform, gobject* defining, std::int32_t weight);
  // A single variable that the user's variables do not hold yet.
  bool is_fresh_variable(const SymScalar& value) const;
  // x and y of the equation replaced by the analyser's X and Y, on a copy of its tree.
  SymScalar with_analysis_variables(const SymScalar& equation, const SymScalar& x_to,
                                    const SymScalar& y_to) const;

  std::unique_ptr<SymFormula> formula_;
  SymVariableContext* context_ = nullptr;
  bool keeps_bindings_for_numbers_ = true;
  // The measurements' finished forms, for the events that keep the figure's derivations.
  SymRememberedMeasurements remembered_;
  // The objects whose records carry the pending mark (debug builds): removed ones too.
  std::vector<gobject_ptr> pending_marked_;
};
