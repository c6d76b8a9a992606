// The point-proportional constraint.
#include "document/items/znPointProportional.h"

#include <wx/intl.h>

#include "document/items/znPointProportionalAttachment.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

namespace znPointProportionalFile {

// The circle's centre and radius; false without both points.
bool CircleOf(const gobject& path, s_point& centre, ZQReal& radius) {
  const auto* circle = dynamic_cast<const gcircle*>(&path);
  // Both points are checked before anything is written, so on false the outputs keep the caller's
  // values.
  if (!circle || !circle->centre || !circle->radius_point) return false;
  centre = circle->centre->position();
  radius = (circle->radius_point->position() - centre).length();
  return true;
}

// Takes the line by value, so normalizing does not alter the caller's line.
s_vector UnitNormal(s_line line) {
  line.normalize();
  return line.normal;
}

// What the mark is drawn from; the origin and zero vectors for paths it does not know.
struct PathFrame {
  s_point start{0, 0}, end{0, 0};
  s_vector normalAtStart{0, 0}, normalAtPoint{0, 0};
};

// The frame of each kind of path. The normal at the point asks for the point's parameter on
// curves and conics, so it is worked out only when wanted.
class PathFrameVisitor final : public gobjectVisitor {
 public:
  PathFrameVisitor(const znPointProportional& item, bool atPoint)
      : point_(item.GetPointObject()), p_(item.GetPointPosition()), atPoint_(atPoint) {}

  PathFrame frame;

  // Kinds of path without an override below keep the zero frame.
  void visit(gobject&) override {}

  void visit_circle(gobject& path) override {
    s_point centre(0, 0);
    ZQReal radius(0);
    const bool known = CircleOf(path, centre, radius);
    // The start is the circle's rightmost point, centre (2, 1) and radius 3 giving (5, 1). The
    // circle closes on itself, so the end is the same point, and (1, 0) is the outward normal
    // there.
    if (known) frame.start = s_point(centre.x + radius, centre.y);
    frame.end = frame.start;
    frame.normalAtStart = s_vector(1, 0);
    if (known) frame.normalAtPoint = (p_ - centre).normalized();
  }

  void visit_line(gobject& path) override {
    frame.start = path.point_at(ZQReal(0));
    frame.end = s_point::FromGeometry(path.as_line());
    Straight(path);
  }

  // Segments and vectors.
  void visit_straight_family(gobject& path) override {
    if (const auto* segment = dynamic_cast<const gsegment*>(&path)) {
      // A missing end point leaves that end of the frame at the origin.
      if (segment->end1) frame.start = segment->end1->position();
      if (segment->end2) frame.end = segment->end2->position();
    }
    Straight(path);
  }

  // The graph of a function has no end.
  void visit_function(gobject& path) override {
    frame.start = path.point_at(ZQReal(0));
    const auto* curve = dynamic_cast<const gcurve*>(&path);
    if (!curve) return;
    frame.normalAtStart = UnitNormal(curve->tangent_line(frame.start, ZQReal(0)));
    // The graph's parameter is x itself, so the point's x is passed directly and no
    // curve_parameter call is needed.
    if (atPoint_) frame.normalAtPoint = UnitNormal(curve->tangent_line(p_, p_.x));
  }

  // The curves drawn over a parameter range.
  void visit_curve_family(gobject& path) override {
    const auto* ranged = dynamic_cast<const SymGAbstractParametricCurve*>(&path);
    // A curve without a parameter range keeps start and end at the origin, and its start normal is
    // taken at parameter 0.
    if (ranged) {
      frame.start = path.point_at(ranged->DomainStart());
      frame.end = path.point_at(ranged->DomainEnd());
    }
    const auto* curve = dynamic_cast<const gcurve*>(&path);
    if (!curve) return;
    frame.normalAtStart =
        curve->tangent_line(frame.start, ranged ? ranged->DomainStart() : ZQReal(0)).normal;
    // curve_parameter needs an actual point object; without one the normal at the point stays
    // zero.
    if (atPoint_ && point_ && Is<gpoint>(point_))
      frame.normalAtPoint = curve->tangent_line(p_, curve_parameter(path, *point_)).normal;
  }

  void visit_central_conic(gobject& path) override {
    frame.start = path.point_at(ZQReal(0));
    const auto* conic = dynamic_cast<const gellipse*>(&path);
    if (!conic) return;
    int flag = 0;
    frame.end = path.nearest_point(conic->ellipse.p0, flag);
    const auto* curve = dynamic_cast<const gcurve*>(&path);
    if (!curve) return;
    const s_point centre = conic->ellipse.p0;
    const conic_type type = conic->ellipse.type;
    // Apart from the parabola, the start normal is the direction from the centre to the start,
    // which fixes the outward side that the normal at the point is matched to below.
    frame.normalAtStart = type == conic_type::parabola
                              ? UnitNormal(curve->tangent_line(frame.start, ZQReal(0)))
                              : (frame.start - centre).normalized();
    if (!atPoint_) return;
    const ZQReal t = point_ ? curve_parameter(path, *point_) : ZQReal(0);
    s_vector n = UnitNormal(curve->tangent_line(p_, t));
    if (type != conic_type::parabola) {
      // The tangent's normal may face either way, so it is turned away from the centre: with the
      // centre at the origin and the point at (3, 0), (-1, 0) becomes (1, 0). For a hyperbola
      // starting at (2, 0) and a point at (-3, 0), the outward (-1, 0) is turned again to (1, 0),
      // the same side as at the start.
      if (dot(n, p_ - centre) < ZQReal(0)) n = -n;
      // On a hyperbola's other branch than the start the normal turns once more.
      if (type == conic_type::hyperbola && dot(frame.start - centre, p_ - centre) < ZQReal(0))
        n = -n;
    }
    frame.normalAtPoint = n;
  }

 private:
  void Straight(gobject& path) {
    // A straight path has one normal throughout, so both are filled whatever atPoint_ says.
    frame.normalAtStart = path.as_line().normal;
    frame.normalAtPoint = frame.normalAtStart;
  }

  gobject_ptr point_;
  s_point p_;
  bool atPoint_;
};

PathFrame FrameOf(const znPointProportional& item, bool atPoint) {
  PathFrameVisitor frame(item, atPoint);
  // Accept picks the visit method for the path's kind; an item without a path gets the zero frame.
  if (const gobject_ptr& path = item.GetPathObject()) path->Accept(frame);
  return frame.frame;
}

}  // namespace znPointProportionalFile

znPointProportional::znPointProportional(const gobject_ptr& relation, const znItemHandle& parent,
                                         const gobject_ptr& point, const gobject_ptr& path,
                                         const znValuePtr& value)
    : point_(point), path_(path) {
  SetParent(parent, 0);
  // Must come before the value is set below: ReplaceGeometry overwrites value_ with the relation's
  // own, and a value passed in then takes precedence over it.
  ReplaceGeometry(relation);
  SetAttachment(std::make_shared<znPointProportionalAttachment>());
  if (::HasValue(value)) value_ = value;
}

znPointProportional::~znPointProportional() = default;

bool znPointProportional::ReplaceGeometry(const gobject_ptr& object) {
  // A null object or one of another kind is ignored: the old relation and value stay, and the
  // result is still true.
  if (!object || (!Is<ganimation>(object) && !Is<gproportionalpoint>(object))) return true;
  relation_ = object;
  const QuantitativeSymEdge* edge = SymEdge::ForRelation(object.Get());
  // A relation without an edge gets a value object made from an empty expression, so no value of
  // the previous relation lingers.
  value_ = MakeValueObject(edge ? SymExpression(edge->Value()) : SymExpression());
  return true;
}

bool znPointProportional::FindAnchorPoint(s_point& anchor) const {
  // Succeeds even without a point object, the anchor then being the origin.
  anchor = GetPointPosition();
  return true;
}

wxString znPointProportional::GetTypeName() const {
  return _("point proportional");
}

SymExpression znPointProportional::GetValueExpression(int index) const {
  return index == 0 && ::HasValue(value_) ? ::GetValueExpression(value_, 0) : SymExpression();
}

znResult znPointProportional::GetValueResult() const {
  return znResult(value_, znResult::kComplete);
}

bool znPointProportional::IsPlacing(const gobject* point, const gobject* path) const {
  // The null checks keep an item that lacks a point or path from matching null arguments.
  return point && path && point_.Get() == point && path_.Get() == path;
}

s_point znPointProportional::GetPointPosition() const {
  if (!point_ || !Is<gpoint>(point_)) return s_point(0, 0);
  return point_->position();
}

s_point znPointProportional::GetPathStart() const {
  // The frame is rebuilt on each call, so it follows the path as it moves; false skips the
  // costlier normal at the point on curves and conics.
  return znPointProportionalFile::FrameOf(*this, false).start;
}

s_point znPointProportional::GetPathEnd() const {
  return znPointProportionalFile::FrameOf(*this, false).end;
}

s_vector znPointProportional::GetNormalAtPoint() const {
  // The one getter that passes true, since curves and conics fill this normal only on request.
  return znPointProportionalFile::FrameOf(*this, true).normalAtPoint;
}

s_vector znPointProportional::GetNormalAtStart() const {
  return znPointProportionalFile::FrameOf(*this, false).normalAtStart;
}

wxString znPointProportional::GetValueText() const {
  if (!::HasValue(value_)) return wxString();
  return wxString(::GetValueExpression(value_, 0).AsString(15));
}

void znPointProportional::SetPresetDistance(ZQReal distance) {
  // An attachment of another class has no preset distance, and the call then does nothing.
  if (auto* attachment = dynamic_cast<znPointProportionalAttachment*>(GetAttachment().get()))
    attachment->presetDistance = distance;
}
