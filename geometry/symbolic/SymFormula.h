// The formula library of one figure engine: closed forms that name their long parts in the
// engine's variable context.
#pragma once

#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymKeptName.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector3D.h"

class SymEllipse;
class SymQuadraticForm;
class SymVariableContext;
class s_circle;
class s_ellipse;
class s_point;
class s_vector;

// Values, quadratic forms and symbolic graph objects keep a pointer to this object as their
// owner. It owns nothing and can be made on the stack around any context.
class SymFormula {
 public:
  // The context is not owned; it must outlive this object.
  explicit SymFormula(SymVariableContext* context) : context_(context) {}

  SymVariableContext* context() const { return context_; }

  // Through p1, with the normal (p2 - p1) turned a quarter turn anticlockwise.
  SymLine LineThroughPoints(const SymPoint& p1, const SymPoint& p2) const;
  // The orthogonal projection of p onto the line.
  SymPoint FootOfPerpendicular(const SymPoint& p, const SymLine& line) const;
  // The axis of a parabola: the line through its vertex and its focus.
  SymLine ParabolaAxis(const SymPoint& vertex, const SymPoint& focus) const;

  // Line formulas.

  // The same normal n, constant c - d·|n|: its points lie at signed distance d from the line,
  // on the side the normal points to for positive d.
  SymLine ParallelLine(SymLine line, SymScalar d) const;
  // The normal turned by the angle, anticlockwise for a positive angle, through p.
  SymLine LineAtAngleThroughPoint(SymLine line, SymScalar angle, SymPoint p) const;
  // The line at the angle through p moved so that p lies at signed distance d from it.
  SymLine LineAtAngleAtDistance(SymLine line, SymScalar angle, SymPoint p, SymScalar d) const;
  // The turned normal with a fresh d symbol as constant, carrying |m|·c0 for the numeric
  // constant c0 of a unit-normal line.
  SymLine LineAtAngleWithFreeOffset(SymLine line, SymScalar angle, ZQReal c0) const;
  // Along v: the normal is v turned a quarter turn anticlockwise, not normalised; the constant a
  // fresh d symbol as above.
  SymLine LineAlongWithFreeOffset(SymVector v, ZQReal c0) const;
  // Along v, with p at signed distance d from it; the normal has length 1.
  SymLine LineAlongAtDistance(SymVector v, SymPoint p, SymScalar d) const;
  // Through p with the polar unit normal at a fresh angle carrying the direction of n0.
  SymLine LineThroughPointWithFreeAngle(SymPoint p, s_vector n0) const;
  SymLine LineAtDistanceWithFreeAngle(SymPoint p, SymScalar d, s_vector n0) const;
  // Through p1 and p2, its normal the quarter turn of p2 - p1 (p1 - p2 for a negative branch).
  // With useDirection the normal is the quarter turn of the unit vector at the known direction
  // angle v from p1 to p2 instead; a known distance s of the points (sKnown) makes the normal
  // of p2 - p1 a unit vector.
  SymLine LineThroughTwoPoints(SymPoint p1, SymPoint p2, int branch, SymScalar s, bool sKnown,
                               SymScalar v, bool useDirection) const;
  // Its two parts: the normal, and the offset's formula before it is named (-n·p1).
  SymVector NormalThroughTwoPoints(const SymPoint& p1, const SymPoint& p2, int branch,
                                   const SymScalar& s, bool sKnown, const SymScalar& v,
                                   bool useDirection) const;
  SymScalar OffsetThrough(const SymVector& normal, const SymPoint& p1) const;
  // The line of that normal and offset, the offset named as the line through two points names
  // it.
  SymLine LineWithNamedOffset(const SymVector& normal, const SymScalar& offset) const;
  // The same, where last is the line's named offset of the run before: handed back, renamed,
  // when it still names this offset (SymVariableContext::IntroduceVariable2Again).
  SymLine LineWithNamedOffsetAgain(const SymVector& normal, const SymScalar& offset,
                                   const SymScalar& last, SymKeptName& kept) const;
  // The line with a unit normal at signed distances d1 from p1 and d2 from p2: a common tangent
  // of the circles (p1, |d1|) and (p2, |d2|); the other branch gives its mirror across the line
  // of centres. Points closer than the distances allow are not tested: the root's value is then
  // indeterminate. The status word is always 0.
  SymLine LineAtDistancesFromTwoPoints(SymPoint p1, SymScalar d1, SymPoint p2, SymScalar d2,
                                       int branch, int& status) const;

  // Points from two conditions. The status words are the calling step's: 1 when parallel
  // lines make no point (the step then resets its target), else 0; conditions on circles that
  // have no common point are not tested and give indeterminate values. A branch below 0 takes
  // the other of two mirror solutions.

  // Cramer's rule over the cross product D of the normals, named once. A |D| below 1e-12
  // (parallel lines) sets the status to 1 and gives (0, 0), never a quotient by D.
  SymPoint IntersectLines(SymLine l1, SymLine l2, int& status) const;
  // p moved by d against the direction of the normal.
  SymPoint OffsetAlongNormal(SymPoint p, SymLine line, SymScalar d) const;
  // The point at distance r from p whose offset from p along the line's unit normal is -h,
  // beside the foot along the normal turned anticlockwise for a positive branch.
  SymPoint PointAtDistanceBesideLine(SymPoint p, SymScalar r, SymLine line, SymScalar h, int branch,
                                     int& status) const;
  // At signed distance d1 from l1 and d2 from l2; parallel lines as IntersectLines.
  SymPoint PointAtDistancesFromLines(SymLine l1, SymScalar d1, SymLine l2, SymScalar d2,
                                     int& status) const;
  // At distance r from p and signed distance d from the line, s being p's own signed distance.
  SymPoint PointAtDistancesFromPointAndLine(SymPoint p, SymScalar r, SymLine line, SymScalar d,
                                            SymScalar s, int branch, int& status) const;
  // On the circles (p1, d1) and (p2, d2) whose centres lie s apart, left of p1 -> p2 for a
  // positive branch. Coincident circles give the point of the first at a fresh angle, read
  // from the target's current numeric point.
  SymPoint IntersectCircles(SymPoint p1, SymScalar d1, SymPoint p2, SymScalar d2, SymScalar s,
                            int branch, int& status, s_point target) const;
  // Whether those circles count as coincident there: centres and radii alike by the numbers.
  static bool CirclesCoincide(const SymScalar& d1, const SymScalar& d2, const SymScalar& s);
  // The centre plus the polar vector (r, theta), theta a fresh angle symbol carrying the
  // direction of the numeric point from the centre; theta is also handed back.
  SymPoint PointOnCircleAtFreeAngle(SymPoint centre, SymScalar r, s_point target,
                                    SymScalar& angle) const;
  // The fresh angle symbol of that: the direction of the numeric point from the centre.
  SymScalar FreeAngleTowards(const SymPoint& centre, const s_point& target) const;
  // The centre plus the polar vector (r, angle).
  SymPoint PointOnCircleAtAngle(SymPoint centre, SymScalar r, const SymScalar& angle) const;
  // The point of the numerically larger circle on the ray from its centre through the other
  // centre: one point for external and internal tangency, whichever circle comes first.
  SymPoint TouchingPointOfCircles(SymCircle c1, SymCircle c2) const;

  // Points with one free coordinate. On the line: a fresh distance symbol is the coordinate
  // along the line's direction (ny, -nx), carrying that of the numeric point; with a fixed frame
  // point the context places it relative to that point instead.
  SymPoint FreePointOnLine(SymLine line, s_point target) const;
  // The same on the parallel at signed distance d.
  SymPoint FreePointAtDistanceFromLine(SymLine line, SymScalar d, s_point target) const;

  // Bisectors.

  // The normal B - A (from A towards B) through the midpoint of A and B.
  SymLine PerpendicularBisector(SymPoint a, SymPoint b) const;
  // The sum of the unit vectors; two polar vectors give the polar unit vector at the mean angle,
  // turned by pi when their angles lie more than pi apart.
  SymVector BisectorDirection(SymVector u, SymVector v) const;
  // The line on which the signed distances from l1 and l2 (each normal negated for a side of
  // -1) are equal: through p when throughPoint is set, otherwise through the lines' crossing.
  // Parallel lines have no crossing: the status word is then 1.
  SymLine BisectorOfLines(SymLine l1, int s1, SymLine l2, int s2, SymPoint p, bool throughPoint,
                          int& status) const;

  // Small exact solvers: numbers only decide, every result is an expression.

  // The roots of a·t² + b·t + c = 0: the count (0, 1 or 2). A leading coefficient that is
  // exactly 0 gives the linear root in both; one that is numerically negligible gives the
  // linear root with doubleRoot set, else the two roots each selecting the linear root where a
  // vanishes. A discriminant negligible against b² and 4ac is a double root with doubleRoot
  // set; one below 0 beyond that gives no root and leaves r1 and r2 as they were.
  int SolveQuadratic(SymScalar a, SymScalar b, SymScalar c, SymScalar& r1, SymScalar& r2,
                     bool doubleRoot) const;
  // Cramer's rule for rows·(x, y, z) = rhs with the determinant named once. A determinant
  // negligible against the rows' sizes sets the status word to 1 and gives (0, 0, 0).
  SymVector3D SolveCramer3(const SymVector3D& r1, const SymScalar& c1, const SymVector3D& r2,
                           const SymScalar& c2, const SymVector3D& r3, const SymScalar& c3,
                           int& status) const;
  // The line x0 + t·d where the planes p·X = pc and q·X = qc meet; parallel planes set the
  // status word to 1 and leave x0 and d as they were.
  void IntersectPlanes(const SymVector3D& p, const SymScalar& pc, const SymVector3D& q,
                       const SymScalar& qc, SymVector3D& x0, SymVector3D& d, int& status) const;

  // The line x0 + t·d meets the circle |(x, y) - centre| = rho: the points at the count of roots.
  int SolvePlanesWithCentreDistance(const SymVector3D& p, const SymScalar& pc, const SymVector3D& q,
                                    const SymScalar& qc, const SymVector& centre,
                                    const SymScalar& rho, SymVector3D& s1, SymVector3D& s2,
                                    int& status, bool doubleRoot) const;
  // ... meets |(x, y) - (cx, cy)|² = (r - R)² + s² for the circle (cx, cy, R).
  int SolvePlanesWithTangentCircle(const SymVector3D& p, const SymScalar& pc, const SymVector3D& q,
                                   const SymScalar& qc, const SymVector3D& circle,
                                   const SymScalar& s, SymVector3D& s1, SymVector3D& s2,
                                   int& status, bool doubleRoot) const;
  // With sigma nonzero the circle condition |C - P| = |sigma·R - r|, else |C - P| = sqrt(R² + s²).
  int SolveTwoPlanesAndCircleCondition(const SymVector3D& p, const SymScalar& pc,
                                       const SymVector3D& q, const SymScalar& qc,
                                       SymVector3D circle, const SymScalar& s, int sigma,
                                       SymVector3D& s1, SymVector3D& s2, int& status,
                                       bool doubleRoot) const;

  // The n - 1 linear rows b·x = c and the quadric x̂ᵀ·q·x̂ = 0 over x̂ = (x, 1), by elimination
  // with full pivoting down to one free unknown (the last row's smallest coefficient) and a
  // quadratic in it; the count of solutions. A pivot negligible against the coefficients sets
  // failure to 1 and gives 0, with x1 and x2 as they were.
  int SolveLinearWithQuadric(std::vector<std::vector<SymScalar>> b, std::vector<SymScalar> c,
                             std::vector<std::vector<SymScalar>> q, std::vector<SymScalar>& x1,
                             std::vector<SymScalar>& x2, int& failure) const;
  // Where the form's conic meets a·x + b·y + c = 0.
  int IntersectQuadricAndLine(const SymQuadraticForm& form, const SymScalar& a, const SymScalar& b,
                              const SymScalar& c, SymVector& s1, SymVector& s2, int& failure) const;

  // Circles from three conditions. A circular condition i says |C - Pi| = |ei + bi·r| for the
  // centre C and radius r; a line condition that the signed distance of C from the line is
  // s·(b·r + e). Of two circles the one nearer the numeric circle near is taken, of those whose
  // radius is not negative; none sets the status to 1.

  // The row and right-hand side of n·C + c = s·|n|·(f·r + e) over (x, y, r); f = 0 leaves
  // the radius out.
  void LineConditionRow(const SymLine& line, const SymScalar& e, int f, int s, SymVector3D& row,
                        SymScalar& rhs) const;
  // The circle whose centre lies at s_i·(f_i·r + e_i) from each line; parallel lines set the
  // status word to 1.
  SymCircle CircleFromThreeLines(const SymLine& l1, const SymScalar& e1, int f1, int s1,
                                 const SymLine& l2, const SymScalar& e2, int f2, int s2,
                                 const SymLine& l3, const SymScalar& e3, int f3, int s3,
                                 int& status) const;
  // Through three points: abc / (4·area). Collinear or coincident points set the status to 1.
  SymCircle Circumcircle(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                         int& status) const;
  // Through three points, the radius |a / (2 sin alpha)| from a side and the angle facing it.
  SymCircle CircumcircleBySines(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                const SymScalar& a, const SymScalar& alpha, int& status) const;
  // |x1(y3 - y2) + x2(y1 - y3) + x3(y2 - y1)|, the sign taken from the current values.
  SymScalar TwiceTriangleArea(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3) const;
  // Through a, touching the line at its point t. With a = t or a on the line there is no such
  // circle: the status word is then 1.
  SymCircle CircleThroughPointTangentAt(const SymPoint& t, const SymPoint& a, const SymLine& line,
                                        int& status) const;
  SymCircle CircleFromThreeCircleConditions(const SymPoint& p1, const SymScalar& e1, int b1,
                                            const SymPoint& p2, const SymScalar& e2, int b2,
                                            const SymPoint& p3, const SymScalar& e3, int b3,
                                            const s_circle& near, int& status,
                                            bool doubleRoot) const;
  SymCircle CircleFromTwoCirclesAndLine(const SymPoint& p1, const SymScalar& e1, int b1,
                                        const SymPoint& p2, const SymScalar& e2, int b2,
                                        const SymLine& line, const SymScalar& e, int b, int side,
                                        const s_circle& near, int& status, bool doubleRoot) const;
  SymCircle CircleFromCircleAndTwoLines(const SymPoint& p, const SymScalar& e, int b,
                                        const SymLine& l1, const SymScalar& e1, int b1, int s1,
                                        const SymLine& l2, const SymScalar& e2, int b2, int s2,
                                        const s_circle& near, int& status, bool doubleRoot) const;

  // Conics and lines. A conic is given by its six coefficients k in the order a11, a22, a12,
  // a13, a23, a33; a line by p·x + q·y + r = 0.

  // a11·y² + a22·x² - 2·x·y·a12, the quadratic part at (y, -x); without the mixed term when
  // a12 is exactly 0.
  SymScalar QuadraticPartAtPerpendicular(const SymScalar (&k)[6], const SymScalar& x,
                                         const SymScalar& y) const;
  // The midpoint of the chord the line cuts, q being the quadratic part at the line's direction.
  SymPoint ChordMidpoint(const SymScalar (&k)[6], const SymLine& line, const SymScalar& q) const;
  // Half the chord over the line's normal length; a discriminant below 0 (no crossing) sets
  // failure to 1 and gives 0.
  SymScalar HalfChordFactor(const SymScalar (&k)[6], const SymLine& line, const SymScalar& q,
                            int& failure) const;
  // The two crossings, ra and rb the midpoint plus and minus the half chord along the line's
  // direction (-q, p); without a crossing failure is 1 and ra, rb stay as they were.
  void IntersectConicAndLine(const SymScalar (&k)[6], const SymLine& line, SymPoint& ra,
                             SymPoint& rb, int& failure) const;
  // The tangent with normal (x, y) of the two on the side the branch picks (the larger constant
  // for an ellipse, the smaller for a hyperbola, for a positive branch). A normal no tangent
  // has, and a parabola's normal along its axis, set failure to 1. The conic and the normal are
  // first brought near unit size by exact powers of two.
  SymLine TangentLineWithNormal(const SymScalar (&k)[6], bool parabola, const SymScalar& x,
                                const SymScalar& y, int branch, int& failure) const;

  // Circles touching three objects that touch each other, in closed form. Of the closed form's
  // circles the one is taken that is the numeric circle near; when none is, the status is 1 and
  // the general solution stands.

  // Descartes' theorem: the circle in the gap of three mutually touching circles, the circles in
  // a circle touching two inside it (one or two, the count), and the circle round all three.
  void InnerSoddyRadius(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& r) const;
  int SoddyRadiiInsideCircle(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& ra,
                             SymScalar& rb) const;
  void OuterSoddyRadius(SymScalar r1, SymScalar r2, SymScalar r3, SymScalar& r) const;
  // bi is 1 for a circle touched from outside. All from outside, the first enclosing the other
  // two (in any order), or none from outside; two internal conditions have no closed form.
  SymCircle CircleTangentToThreeTangentCircles(const SymCircle& c1, int b1, const SymCircle& c2,
                                               int b2, const SymCircle& c3, int b3,
                                               const s_circle& near, int& status) const;
  // Two circles touching each other and the line on one side, touched from outside.
  SymCircle CircleTangentToLineAndTwoTangentCircles(const SymCircle& ca, int ba,
                                                    const SymCircle& cb, int bb,
                                                    const SymLine& line, const s_circle& near,
                                                    int& status) const;
  // A circle touching both lines: its images under the dilations about the lines' crossing, or
  // between parallel lines its copies a diameter along them.
  SymCircle CircleTangentToTwoLinesAndCircle(const SymCircle& c, const SymLine& la,
                                             const SymLine& lb, const s_circle& near,
                                             int& status) const;

  // Central conics from their foci: centre C the foci's midpoint, second point the vertex on the
  // focal axis at distance a on the side of f2, size a² - (x/2)² (b² or -b²), with x the
  // distance between the foci; a and the size named.
  SymEllipse CentralConicFromFoci(const SymPoint& f1, const SymPoint& f2, const SymScalar& x,
                                  const SymScalar& a, int type) const;
  // With d1, d2 the distances of a point of the conic from f1, f2: a = (d1 + d2)/2 for an
  // ellipse, |d1 - d2|/2 for a hyperbola (type non-zero).
  SymEllipse CentralConicFromFocalDistances(const SymPoint& f1, const SymPoint& f2,
                                            const SymScalar& x, const SymScalar& d1,
                                            const SymScalar& d2, int type) const;
  SymEllipse ParabolaFromFocusAndVertex(const SymPoint& focus, const SymPoint& vertex) const;

  // Conics through points, as the six coefficients a11, a22, a12, a13, a23, a33 of products of
  // lines through them (the pencil of conics through four points).

  // The product of the two lines' left-hand sides.
  void LinePairCoefficients(const SymLine& l1, const SymLine& l2, SymScalar (&out)[6]) const;
  // Through the four crossings of l1 or l3 with l2 or l4, and through p.
  SymEllipse ConicThroughLineQuadrilateralAndPoint(const SymLine& l1, const SymLine& l2,
                                                   const SymLine& l3, const SymLine& l4,
                                                   const SymPoint& p) const;
  SymEllipse ConicThroughFivePoints(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                    const SymPoint& p4, const SymPoint& p5) const;
  // l1·l3 + λ·l2·l4 with λ a fresh symbol at the pencil parameter fitted to the numeric conic
  // (1 where the fit is singular).
  SymEllipse ConicPencilMember(const SymLine& l1, const SymLine& l2, const SymLine& l3,
                               const SymLine& l4, const s_ellipse& near) const;
  SymEllipse ConicThroughFourPoints(const SymPoint& p1, const SymPoint& p2, const SymPoint& p3,
                                    const SymPoint& p4, const s_ellipse& near) const;
  // The conic with centre c through the points, and through their reflections in c.
  SymEllipse CentralConicThroughThreePoints(const SymPoint& c, const SymPoint& p1,
                                            const SymPoint& p2, const SymPoint& p3) const;
  SymEllipse CentralConicThroughTwoPoints(const SymPoint& c, const SymPoint& p1, const SymPoint& p2,
                                          const s_ellipse& near) const;

 private:
  // The two intermediate-variable names: e itself without a context.
  SymScalar NameFirst(const SymScalar& e) const;
  SymScalar NameSecond(const SymScalar& e) const;

  // The points of the line x0 + t·d at the roots of a·t² + b·t + c.
  int AlongLine(const SymVector3D& x0, const SymVector3D& d, const SymScalar& a, const SymScalar& b,
                const SymScalar& c, SymVector3D& s1, SymVector3D& s2, bool doubleRoot) const;
  // Of the count solutions, the admissible one nearest the numeric circle.
  SymCircle NearestCircle(int count, const SymVector3D& s1, const SymVector3D& s2,
                          const s_circle& near, int& status) const;

  // Kept first: everything reaching the context through an owner pointer reads it here.
  SymVariableContext* context_;
};
