// The nine fixed-vertex sets' frames and implied relations.
#include "geometry/symbolic/SymFixedVertexSet.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/transform.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFixedVertex.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The numeric twin of HalfPi. The exact and numeric implied angles must use equal offsets.
constexpr double kQuarterTurn = 1.5707963267948966;

// Gives null for a context of another class. The set methods that need the context then do nothing
// or return an empty pointer.
SymVariableContext* Of(symbolic_context& c) {
  return dynamic_cast<SymVariableContext*>(&c);
}

// s' of s, and the frame angle set from it.
SymScalar SetFrameAngleFrom(SymVariableContext& context, const SymScalar& s) {
  const SymScalar named = context.IntroduceVariable3(s, 0);
  // The context's frame angle includes the first angle of the last run, while the returned value
  // leaves it out. Callers build their rotation from the returned value, so the two must not be
  // swapped: with s = 0.5 and a last angle of 0.2 the context gets 0.7 and the rotation uses 0.5.
  context.SetFrameAngle(named + context.LastRunFirstAngle());
  return named;
}

SymTransform RotationBy(const SymScalar& angle) {
  return SymTransform::Rotation(angle);
}

SymScalar ThreeHalvesPi() {
  return (SymScalar(3) * Pi()) / SymScalar(2);
}

SymScalar HalfPi() {
  return Pi() / SymScalar(2);
}

// Puts a new number into an implied relation made earlier. The index must be the one make_object
// used for that relation; a short list or an object without a quantity is passed over.
void Refresh(const std::vector<gobject_ptr>& objects, std::size_t i, double value) {
  if (i >= objects.size()) return;
  if (auto* q = dynamic_cast<QuantitativeSymEdge*>(objects[i].Get()))
    q->SetNumericValue(ZQReal(value));
}

double NumericDirectionAngle(const SymFixedVertex& direction) {
  return direction.prescribed_direction_angle().Value().value;
}

s_line NumericPrescribedLine(const SymFixedVertex& line) {
  // Normalized so that signed distances to the line come out as true lengths, whatever factor the
  // equation carries.
  return line.prescribed_line().ToNumericNormalized();
}

// The two angles an equation line and a direction line imply: the direction's angle less the
// line's, by a quarter turn back or three forward (the same modulo a turn).
gobject_ptr ImpliedDirectionAngle(SymVariableContext& context, const SymFixedVertex& line,
                                  const SymFixedVertex& direction, bool three_halves) {
  // The direction's angle is introduced as a variable first, so the relation's value is built on
  // the introduced form and not on the full expression.
  const SymScalar d = context.IntroduceVariable3(direction.prescribed_direction_angle(), 0);
  const SymScalar lineAngle = line.prescribed_line().Angle();
  // The two offsets differ by a whole turn. With d = pi and a line angle of pi/2, the quarter turn
  // back gives pi - 0 = pi, and three quarters forward give pi - 2 pi = -pi.
  const SymScalar value = d - (three_halves ? lineAngle + ThreeHalvesPi() : lineAngle - HalfPi());
  return gobject_ptr(
      new SymAngle(line.held_vertex(), direction.held_vertex(), AngleValue(value, 0), 0, 0));
}

// Numeric counterpart of ImpliedDirectionAngle. It must be called with the same three_halves
// value, or the refreshed number is a whole turn away from the exact one.
double NumericDirectionAngleImplied(const SymFixedVertex& line, const SymFixedVertex& direction,
                                    bool three_halves) {
  const double l = NumericPrescribedLine(line).angle().value;
  return NumericDirectionAngle(direction) -
         (three_halves ? l + 3 * kQuarterTurn : l - kQuarterTurn);
}

gobject_ptr ImpliedLineAngle(const SymFixedVertex& a, const SymFixedVertex& b, int from_geometry) {
  // Measured from a to b, the order in which the vertices enter the relation and in which
  // NumericLineAngle measures, so the sign stays consistent.
  const SymScalar value = AngleBetween(a.prescribed_line(), b.prescribed_line());
  return gobject_ptr(
      new SymAngle(a.held_vertex(), b.held_vertex(), AngleValue(value, 0), 0, from_geometry));
}

double NumericLineAngle(const SymFixedVertex& a, const SymFixedVertex& b) {
  return angle_between(NumericPrescribedLine(a), NumericPrescribedLine(b)).value;
}

// The frame of two anchored lines: turned by the first's frame angle, moved onto their meeting
// point.
void TwoLinesFrame(SymVariableContext& context, SymFixedVertex& first, SymFixedVertex& second) {
  // Only the first line sets the turn. The second contributes just the meeting point, and its own
  // direction comes out right through the implied angle between the two lines.
  const SymScalar s = SetFrameAngleFrom(context, first.frame_angle());
  SymTransform r = RotationBy(s);
  context.IntroduceMatrixVariables(r);
  // Uses the same r as the frame angle above, because the meeting point has to be turned before
  // the remaining shift is measured.
  context.SetFramePoint(first.intersection_translation(context, second, r));
}

// The frame of one anchored line: turned by its frame angle and moved across onto its
// prescribed place; along the line the translation stays free as a new symbol that keeps the
// figure where it is.
void OneLineFrame(SymVariableContext& context, SymFixedVertex& line) {
  const SymScalar s = SetFrameAngleFrom(context, line.frame_angle());
  SymLine l = line.symbolic_line();
  SymLine m = line.prescribed_line();
  // Both lines need unit normals before the distances are taken; otherwise dl - dm would mix two
  // scales.
  l.Normalize();
  m.Normalize();
  // The origin's distances to the two lines give the shift across. With distances positive on the
  // normal's side, the figure's line x = 2 has dl = -2 and the prescribed x = 5 has dm = -5, so
  // the shift is 3 along the normal (1, 0).
  const SymScalar dl = SignedDistance(SymPoint(), l);
  const SymScalar dm = SignedDistance(SymPoint(), m);
  // The last run's translation is expressed in the turned frame. Turning it back by s makes it
  // comparable with p, which belongs to the unturned figure.
  const s_vector t =
      transform::rotation(ZQReal(-s.Value().value)).apply_linear(context.LastRunFrameTranslation());
  const SymVector n = l.Normal();
  const SymVector p = n.Perpendicular();
  // The equation says nothing about sliding along the line, so k is a fresh symbol, and the last
  // run's translation along p supplies its starting number.
  const SymScalar k = context.NewSymbol(ZQReal(-dot(t, p.ToNumeric()).value));
  const SymVector v = n * (dl - dm) + p * k;
  // v is put together from the unturned normal and its perpendicular, so it is turned by s as a
  // pure vector before it becomes the frame point.
  context.SetFramePoint(SymTransform::ApplyLinear(RotationBy(s), v));
}

// Only ever raises flags: a false argument leaves the flag as it is and does not clear it.
void SetFlags(symbolic_context& c, bool translation, bool rotation) {
  if (SymVariableContext* context = Of(c)) {
    if (translation) context->SetTranslationFixed(true);
    if (rotation) context->SetRotationFixed(true);
  }
}

}  // namespace

SymFixedVertex* SymMember(const fixed_vertex_set& set, int i) {
  // An index outside the set gives null, as does a member of another class, so callers need one
  // null test for both.
  if (i < 0 || i >= set.member_count()) return nullptr;
  // The const is cast away because the frame methods of the vertex are not const. The set keeps
  // ownership; the returned pointer must not be deleted or outlive it.
  return dynamic_cast<SymFixedVertex*>(const_cast<fixed_vertex*>(set.member(i)));
}

std::unique_ptr<fixed_vertex_set> MakeSymFixedVertexSet(fixed_vertex_set_kind kind,
                                                        fixed_vertex_ptr a, fixed_vertex_ptr b,
                                                        fixed_vertex_ptr c) {
  using K = fixed_vertex_set_kind;
  // The argument order fixes the member indices used in the methods below: the point comes before
  // a direction or line, a line before a direction, and the direction is member 2 beside two
  // lines. Vertices that a kind does not take are released on return.
  switch (kind) {
    case K::translation: return std::make_unique<SymTranslationSet>(std::move(a));
    case K::rotation: return std::make_unique<SymRotationSet>(std::move(a));
    case K::translation_rotation:
      return std::make_unique<SymTranslationRotationSet>(std::move(a), std::move(b));
    case K::two_coordinates:
      return std::make_unique<SymTwoCoordinatesSet>(std::move(a), std::move(b));
    case K::line_equation: return std::make_unique<SymLineEquationSet>(std::move(a));
    case K::line_equation_rotation:
      return std::make_unique<SymLineEquationRotationSet>(std::move(a), std::move(b));
    case K::two_line_equations:
      return std::make_unique<SymTwoLineEquationsSet>(std::move(a), std::move(b));
    case K::two_line_equations_rotation:
      return std::make_unique<SymTwoLineEquationsRotationSet>(std::move(a), std::move(b),
                                                              std::move(c));
    case K::coordinate_line_equation:
      return std::make_unique<SymCoordinateLineEquationSet>(std::move(a), std::move(b));
  }
  // Reached only for a value outside the listed kinds.
  return nullptr;
}

// ---- One anchored point.

void SymTranslationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, false);
}

// Sets numbers only, while confirm_symbolic sets the exact frame. The angle is the one the context
// has chosen, since a single point leaves the turn open.
void SymTranslationSet::bind_context(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* point = SymMember(*this, 0);
  if (!context || !point) return;
  context->SetFrameAngleNumeric(context->ChosenAngle().Value());
  context->SetFramePointNumeric(point->numeric_translation(*context));
}

void SymTranslationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* point = SymMember(*this, 0);
  if (!context || !point) return;
  // The point settles the translation but no angle, so the angle is marked as not given. The
  // point's translation asks the context itself whether a fixed angle applies.
  context->SetFrameAngleGiven(false);
  context->SetFramePoint(point->translation(*context));
}

// ---- One anchored direction.

void SymRotationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, false, true);
}

void SymRotationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* direction = SymMember(*this, 0);
  if (!context || !direction) return;
  SetFrameAngleFrom(*context, direction->frame_angle());
  // The reverse of the single point: the direction settles the turn and the frame point remains
  // open.
  context->SetFramePointGiven(false);
}

// ---- An anchored point and direction.

void SymTranslationRotationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, true);
}

void SymTranslationRotationSet::bind_context(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* point = SymMember(*this, 0);
  SymFixedVertex* direction = SymMember(*this, 1);
  if (!context || !point || !direction) return;
  const ZQReal a = direction->frame_angle().Value();
  // Follows the split in SetFrameAngleFrom: the context's angle includes the last run's first
  // angle, while the rotation applied to the point uses the bare a.
  context->SetFrameAngleNumeric(ZQReal(a.value + context->LastRunFirstAngle().Value().value));
  context->SetFramePointNumeric(point->numeric_translation_under(transform::rotation(a)));
}

void SymTranslationRotationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* point = SymMember(*this, 0);
  SymFixedVertex* direction = SymMember(*this, 1);
  if (!context || !point || !direction) return;
  // The turn must be known first, because the translation is measured from the turned point to its
  // prescribed place.
  const SymScalar s = SetFrameAngleFrom(*context, direction->frame_angle());
  context->SetFramePoint(point->translation_under(*context, RotationBy(s)));
}

// ---- Two anchored points.

void SymTwoCoordinatesSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, true);
}

void SymTwoCoordinatesSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  if (!context || !first || !second) return;
  // The segment from the first to the second point gives the turn, and the first point gives the
  // translation. The second then lands in its place only if the distance between them is right,
  // which is what make_object's relation demands.
  const SymScalar s = SetFrameAngleFrom(*context, first->rotation_between_coordinates(*second));
  context->SetFramePoint(first->translation_under(*context, RotationBy(s)));
}

gobject_ptr SymTwoCoordinatesSet::make_object(symbolic_context&, std::int32_t index) {
  auto* first = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 0));
  auto* second = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 1));
  // This set implies a single relation, so an index other than 0 gives an empty pointer, as does a
  // missing or differently typed member.
  if (index != 0 || !first || !second) return gobject_ptr();
  // The exact distance between the prescribed places; for (0, 0) and (3, 4) it is 5.
  const SymScalar d = Distance(first->prescribed_coordinates(), second->prescribed_coordinates());
  return gobject_ptr(new SymDistance(first->held_vertex(), second->held_vertex(), d, true));
}

void SymTwoCoordinatesSet::bind_objects(const std::vector<gobject_ptr>& objects) {
  auto* first = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 0));
  auto* second = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 1));
  if (!first || !second) return;
  // Slot 0 matches index 0 in make_object. The number is recomputed from the current prescribed
  // coordinates, so the relation follows them when they change.
  Refresh(objects, 0,
          distance(first->prescribed_coordinates().ToNumeric(),
                   second->prescribed_coordinates().ToNumeric())
              .value);
}

// ---- One anchored line, with or without a direction.

void SymLineEquationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, false);
}

void SymLineEquationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* line = SymMember(*this, 0);
  // One line fixes the turn and the shift across it; the shift along it stays a free symbol in the
  // context.
  if (context && line) OneLineFrame(*context, *line);
}

void SymLineEquationRotationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, false);
}

void SymLineEquationRotationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* line = SymMember(*this, 0);
  // The direction member takes no part in the frame. It acts through the implied angle between the
  // two lines that make_object builds.
  if (context && line) OneLineFrame(*context, *line);
}

gobject_ptr SymLineEquationRotationSet::make_object(symbolic_context& c, std::int32_t index) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* line = SymMember(*this, 0);
  SymFixedVertex* direction = SymMember(*this, 1);
  if (index != 0 || !context || !line || !direction) return gobject_ptr();
  // Passes false for the quarter turn back; bind_objects below has to pass the same.
  return ImpliedDirectionAngle(*context, *line, *direction, false);
}

void SymLineEquationRotationSet::bind_objects(const std::vector<gobject_ptr>& objects) {
  SymFixedVertex* line = SymMember(*this, 0);
  SymFixedVertex* direction = SymMember(*this, 1);
  if (line && direction)
    Refresh(objects, 0, NumericDirectionAngleImplied(*line, *direction, false));
}

// ---- Two anchored lines, with or without a direction.

void SymTwoLineEquationsSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, false);
}

void SymTwoLineEquationsSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  // Both lines are needed, as the translation comes from their meeting point. With a member
  // missing, the context is left untouched.
  if (context && first && second) TwoLinesFrame(*context, *first, *second);
}

gobject_ptr SymTwoLineEquationsSet::make_object(symbolic_context&, std::int32_t index) {
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  if (index != 0 || !first || !second) return gobject_ptr();
  // The two equations together fix the angle between the lines, so the figure has to carry it as a
  // relation.
  return ImpliedLineAngle(*first, *second, 0);
}

void SymTwoLineEquationsSet::bind_objects(const std::vector<gobject_ptr>& objects) {
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  // Recomputes the angle from the current equations with the vertices in the same order as in
  // make_object.
  if (first && second) Refresh(objects, 0, NumericLineAngle(*first, *second));
}

void SymTwoLineEquationsRotationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, false);
}

void SymTwoLineEquationsRotationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  // The frame rests on the two lines alone, exactly as in the set without a direction.
  if (context && first && second) TwoLinesFrame(*context, *first, *second);
}

gobject_ptr SymTwoLineEquationsRotationSet::make_object(symbolic_context& c, std::int32_t index) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  SymFixedVertex* direction = SymMember(*this, 2);
  if (!context || !first || !second || !direction) return gobject_ptr();
  // Two relations are implied here: index 0 is the angle between the two lines and index 1 the
  // angle from the first line to the direction. Unlike in the set without a direction, the first
  // is made with from_geometry set to 1.
  if (index == 0) return ImpliedLineAngle(*first, *second, 1);
  if (index == 1) return ImpliedDirectionAngle(*context, *first, *direction, true);
  return gobject_ptr();
}

void SymTwoLineEquationsRotationSet::bind_objects(const std::vector<gobject_ptr>& objects) {
  SymFixedVertex* first = SymMember(*this, 0);
  SymFixedVertex* second = SymMember(*this, 1);
  SymFixedVertex* direction = SymMember(*this, 2);
  // All three members are required even for the first slot, matching make_object, which makes
  // neither relation when one is missing.
  if (!first || !second || !direction) return;
  Refresh(objects, 0, NumericLineAngle(*first, *second));
  // Uses the three-quarter offset because index 1 was made with it; the quarter-turn form would
  // differ by a whole turn.
  Refresh(objects, 1, NumericDirectionAngleImplied(*first, *direction, true));
}

// ---- An anchored point and line.

void SymCoordinateLineEquationSet::prepare_symbolic(symbolic_context& c) {
  SetFlags(c, true, true);
}

void SymCoordinateLineEquationSet::confirm_symbolic(symbolic_context& c) {
  SymVariableContext* context = Of(c);
  SymFixedVertex* point = SymMember(*this, 0);
  SymFixedVertex* line = SymMember(*this, 1);
  if (!context || !point || !line) return;
  // The line gives the turn and the point the translation. Nothing here moves the line onto its
  // equation; the implied distance between point and line takes care of that.
  const SymScalar s = SetFrameAngleFrom(*context, line->frame_angle());
  context->SetFramePoint(point->translation_under(*context, RotationBy(s)));
}

gobject_ptr SymCoordinateLineEquationSet::make_object(symbolic_context&, std::int32_t index) {
  auto* point = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 0));
  SymFixedVertex* line = SymMember(*this, 1);
  if (index != 0 || !point || !line) return gobject_ptr();
  auto* d = new SymDistance(
      point->held_vertex(), line->held_vertex(),
      SignedDistance(point->prescribed_coordinates(), line->prescribed_line()), true);
  d->side = 1;
  return gobject_ptr(d);
}

void SymCoordinateLineEquationSet::bind_objects(const std::vector<gobject_ptr>& objects) {
  auto* point = dynamic_cast<coordinates_fixed_vertex*>(SymMember(*this, 0));
  SymFixedVertex* line = SymMember(*this, 1);
  if (!point || !line) return;
  // Signed like the exact value. Refreshing with an unsigned distance would put a point with a
  // negative value on the other side of the line.
  Refresh(objects, 0,
          signed_distance(point->prescribed_coordinates().ToNumeric(), NumericPrescribedLine(*line))
              .value);
}
