// The mechanics model of a figure: its mechanics objects, the passes that let them change the
// figure, and the equations of motion and accelerations computed from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/mechanics/MechanicsParameters.h"
#include "geometry/mechanics/NumericKinematics.h"
#include "geometry/solver/gob_list.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class AppliedVelocity;
class edge;
class figure_engine;
class ForceObject;
class FreeConstraint;
class MechanicsObject;
class MechanicsRemovalHandler;
class Motor;
class QuantitativeSymEdge;
class VectorSymEdge;

// Forces go in the force list, motors, applied velocities and free constraints in the motion
// list. Every computation runs in passes: the objects change the figure (free coordinates
// become placeholder symbols, driven relations functions of time), the engine solves it again,
// the model computes and the objects restore it.
//
// The symbolic road gives the accelerations by Cramer's rule with the determinant of the mass
// matrix as one intermediate variable. The numeric road re-solves the figure around the state
// and takes the forces' geometry and its rates by finite differences.
class MechanicsModel {
 public:
  // Owns a parameters record of its own; the engine must outlive the model.
  explicit MechanicsModel(figure_engine& engine);
  MechanicsModel(const MechanicsModel&) = delete;
  MechanicsModel& operator=(const MechanicsModel&) = delete;
  ~MechanicsModel();

  // The name kind of the time-dependent variables' names.
  static constexpr std::int32_t kTimeNameKind = 26;

  figure_engine& Engine() const { return engine_; }
  MechanicsParameters& Parameters() { return parameters_; }
  const MechanicsParameters& Parameters() const { return parameters_; }
  void SetGravity(const SymScalar& g);
  void SetInclination(const SymScalar& alpha);
  void SetImperialUnits(bool imperial);

  // Collection. Each takes a graph object, as the facade's adds do; one of the wrong family is
  // refused (false).
  bool AddForce(const gobject_ptr& force);
  bool AddObject(const gobject_ptr& object);
  void Rebuild();
  void RemoveDependentsOf(gobject* object, MechanicsRemovalHandler* handler);
  void RemoveFlagged(MechanicsRemovalHandler* handler);
  // The one object out of its list (nothing of the model acts on another mechanics object),
  // told to the handler; false when the model does not hold it.
  bool Remove(const gobject_ptr& object, MechanicsRemovalHandler* handler);
  // The figure was solved anew: both roads compute again on the next request.
  void Invalidate() { Changed(); }
  // Set by the document while it recomputes every resultant acceleration.
  bool recomputeRequested = false;
  // The document's mark that its resultant accelerations stand recomputed: set by that
  // recomputation, reset by each resultant acceleration's own update.
  bool symbolicAccelerations = false;
  void UpdateValues(figure_engine& engine);
  gob_list& Forces() { return forces_; }
  gob_list& MotionObjects() { return motion_; }

  // Queries.
  std::int32_t CountFreeCoordinates() const;
  bool HasFreeCoordinates() const { return CountFreeCoordinates() > 0; }
  bool AnyFreeConstraint() const;
  FreeConstraint* FirstFreeConstraint() const;
  bool AnyDrivesMotion() const;
  FreeConstraint* FindFreeConstraintOf(const gobject* relation) const;
  Motor* FindMotorOf(const gobject* relation) const;
  AppliedVelocity* FindAppliedVelocityOf(const gobject* relation) const;
  bool IsDriven(const gobject* relation) const;

  // Passes.
  std::int32_t SolvePass(bool flag);
  std::int32_t SolveStandard();
  bool BeginSymbolicPass(bool flag);
  bool EndSymbolicPass();
  bool BeginNumericPass(bool flag);
  bool EndNumericPass();
  void ForEachApplyConstraint(SymScalar& expression);
  void RefreshSymbolicGeometry();
  void RefreshNumericGeometry();
  void SubstituteInForces(const SymScalar& a, const SymScalar& b);
  void TimeShiftForces();
  void BeginProbe();
  void EndProbe();

  // Results.
  void Update();
  void UpdateNumeric();
  SymScalar SymbolicAcceleration(FreeConstraint& free);
  SymVector SymbolicAccelerationVector(FreeConstraint& free);
  ZQReal NumericAcceleration(FreeConstraint& free);
  s_vector NumericAccelerationVector(FreeConstraint& free);
  // The equations followed by the initial values.
  SymScalar ODEList();
  const SymScalar& EquationsList() const { return equations_; }
  const SymScalar& InitialValuesList() const { return initialValues_; }

  // The symbolic road; whether accelerations were built.
  bool BuildEquations();
  bool BuildAccelerations(const SymScalarList& coordinates, SymScalarList& accelerations);
  void GeneralizedForces(const SymScalarList& coordinates, std::vector<SymScalar>& out);
  SymScalar GeneralizedForce(const SymScalar& q);
  // Row by row.
  void MassMatrix(const SymScalarList& coordinates, std::vector<SymScalar>& out);
  SymScalar MassCoefficient(const SymScalar& qa, const SymScalar& qb);
  // The mass matrix (row by row) and the generalized forces, the time shift dropped unless
  // the caller drops it itself.
  bool BuildCells(const SymScalarList& coordinates, std::vector<SymScalar>& mass,
                  std::vector<SymScalar>& forces, bool drop_time_shift = true);
  // Cramer's rule, the determinant one intermediate variable, evaluated at the current time.
  void SolveByCramer(std::vector<SymScalar> mass, std::vector<SymScalar> forces,
                     SymScalarList& accelerations);
  // With in_state_functions the accelerations hold the state functions already.
  void BuildODELists(SymScalarList& accelerations, bool in_state_functions = false);
  void ClearODELists();

  // Reactions by virtual work: the generalized force conjugate to the relation's value, with
  // the inertial forces of the motion. A relation that carries a free coordinate transmits
  // nothing (0); a relation without a scalar (vector) value part gives 0 and not available.
  SymScalar ReactionOfRelation(const gobject_ptr& relation);
  SymVector ReactionOfVectorRelation(const gobject_ptr& relation);
  ZQReal NumericReactionOfRelation(const gobject_ptr& relation, bool& available);
  s_vector NumericReactionOfVectorRelation(const gobject_ptr& relation, bool& available);
  SymScalar ReactionProbe(QuantitativeSymEdge& part);
  SymVector ReactionProbeVector(VectorSymEdge& part);
  // The reaction of an incidence: the generalized force conjugate to a distance of 0 put in its
  // place; 0 when the engine cannot exchange them.
  SymScalar PinProbe(edge& incidence);
  ZQReal NumericPinProbe(edge& incidence, bool& available);

  // The force the pin P transmits to the link L: the reactions of P's relations that do not
  // lead into the link, less the forces on P, negated. Not available when P is not a point.
  SymVector PinReaction(const gobject_ptr& point, const gobject_ptr& link, bool& available);
  s_vector NumericPinReaction(const gobject_ptr& point, const gobject_ptr& link, bool& available);
  // Whether the relation is an incidence or distance whose other end belongs to the link.
  static bool LeadsIntoLink(const edge& relation, const gobject* point, const gobject* link);
  SymVector EdgeReactionAt(edge& relation, gobject* point, const gobject* link, bool& known);
  s_vector NumericEdgeReactionAt(edge& relation, gobject* point, const gobject* link, bool& known);

  // Velocities and accelerations of measured quantities of the moving figure: exactly, by the
  // time derivatives in the symbolic states, and numerically, on the numeric road with the
  // rates of the state and the numeric accelerations. The numeric ones answer false when the
  // figure fails to solve around the state.
  void CoordinatesMotion(const gobject_ptr& object, SymVector& velocity, SymVector& acceleration);
  void DistanceMotion(const gobject_ptr& a, const gobject_ptr& b, SymScalar& velocity,
                      SymScalar& acceleration);
  void AngleMotion(const gobject_ptr& a, const gobject_ptr& b, SymScalar& velocity,
                   SymScalar& acceleration);
  void AngleMotion(const gobject_ptr& a, const gobject_ptr& b, int sideA, int sideB,
                   SymScalar& velocity, SymScalar& acceleration);
  void DirectionMotion(const gobject_ptr& object, SymScalar& velocity, SymScalar& acceleration);
  void ExpressionMotion(const SymScalar& expression, SymScalar& velocity, SymScalar& acceleration);
  // The quantity the measure gives, measured inside the symbolic states.
  void QuantityMotion(const std::function<SymScalar()>& measure, SymScalar& velocity,
                      SymScalar& acceleration);
  bool NumericCoordinatesMotion(const gobject_ptr& object, s_vector& velocity,
                                s_vector& acceleration);
  // The velocity alone, from the rates of the state; it needs no accelerations.
  bool NumericCoordinatesVelocity(const gobject_ptr& object, s_vector& velocity);
  bool NumericDistanceMotion(const gobject_ptr& a, const gobject_ptr& b, ZQReal& velocity,
                             ZQReal& acceleration);
  bool NumericDirectionMotion(const gobject_ptr& object, ZQReal& velocity, ZQReal& acceleration);
  // The angle from line a to line b, oriented by the side choices (+1 or -1), as the
  // measurements give it.
  bool NumericAngleMotion(const gobject_ptr& a, const gobject_ptr& b, int sideA, int sideB,
                          ZQReal& velocity, ZQReal& acceleration);
  // The number the measure reads from the figure, read again at every probed state.
  bool NumericQuantityMotion(const std::function<ZQReal()>& measure, ZQReal& velocity,
                             ZQReal& acceleration);

  // The numeric road; whether accelerations were computed. False without free coordinates, on
  // a figure that fails to solve around the state and on a singular mass matrix.
  bool SolveNumeric();
  // Into a (n values): solves mass * qdd = -forces at the figure's current state.
  bool NumericAccelerations(std::vector<double>& a);

  // Symbols and helpers.
  SymScalar TimeSymbol() const { return parameters_.time; }
  SymScalar SymbolicTimeSymbol() const { return parameters_.symbolicTime; }
  static SymScalar DummySymbol(const std::wstring& suffix, const ZQReal& value);
  bool EvaluateAtCurrentTime(SymScalar& expression) const;
  // The same for every expression of the list, sharing the walks.
  bool EvaluateAllAtCurrentTime(SymScalarList& expressions) const;
  bool EvaluateVectorAtCurrentTime(SymVector& vector) const;
  static SymScalar ExchangeRelationValue(QuantitativeSymEdge& part, const SymScalar& value,
                                         const ZQReal& number);
  static SymScalar ExchangeVectorComponent(VectorSymEdge& part, int index, const SymScalar& value);
  static SymScalar DifferentiateScalar(const SymScalar& s, const SymScalar& q);
  // d/dq of an expression already through NormalizeAndEvaluateIVs, not normalised again.
  static SymScalar DifferentiateNormal(const SymScalar& normal, const SymScalar& q);
  static SymVector DifferentiateVector(const SymVector& v, const SymScalar& q);
  static void TimeDerivatives(const SymScalar& s, const SymScalar& t, SymScalar& first,
                              SymScalar& second);
  static void PointKinematics(const SymPoint& p, const SymScalar& t, SymVector& velocity,
                              SymVector& acceleration);
  SymScalar TimeShift(const SymScalar& e) const;

  bool SymbolicDirty() const { return symbolicDirty_; }
  bool NumericDirty() const { return numericDirty_; }
  bool NumericDone() const { return numericDone_; }
  bool Prepared() const { return prepared_; }
  void SetNumericSuspended(bool on) { numericSuspended_ = on; }

 private:
  struct NumericParameter;
  using GeometryReader = std::function<void(std::vector<double>&)>;
  // The numbers read with their derivatives by every parameter and the second difference along
  // the rates, the state put back exactly (every vertex its own numbers again); false on a
  // failed re-solve.
  bool ProbeGeometry(const std::vector<NumericParameter>& parameters, const GeometryReader& read,
                     std::vector<double>& base, std::vector<std::vector<double>>& jacobian,
                     std::vector<double>& curvature);
  // The kinematics of the numbers read, by the parameters that coordinate maps to an index.
  bool NumericMotion(const std::vector<NumericParameter>& parameters,
                     const std::vector<std::int32_t>& coordinate, std::int32_t coordinates,
                     const GeometryReader& read, NumericKinematics& kinematics);
  // Of the numbers read at the state: their rates, and their second rates with the numeric
  // accelerations put in.
  bool NumericRates(const GeometryReader& read, std::vector<double>& value,
                    std::vector<double>& rate, std::vector<double>& second,
                    bool with_accelerations = true);
  // The generalized forces conjugate to the extra numbers of the state, inertia included.
  bool NumericGeneralizedForcesOf(const std::vector<NumericParameter>& extra,
                                  std::vector<double>& out);
  // The free coordinates' numeric accelerations, in the order of the numeric parameters.
  std::vector<double> CurrentNumericAccelerations() const;
  void Changed();
  void NameTimeVariables();
  void Purge(MechanicsRemovalHandler* handler);
  void ClearMarks();
  // The free coordinates and driven relations at the current state, with their rates.
  void CollectNumericParameters(std::vector<NumericParameter>& out) const;
  // Each free parameter's coordinate index (−1 for the others); answers how many are free.
  static std::int32_t NumberFreeParameters(const std::vector<NumericParameter>& parameters,
                                           std::vector<std::int32_t>& coordinate);
  // The numbers of the state the last numeric solve ran at; a different one solves again.
  std::vector<double> NumericStateSignature() const;
  void ForcesGeometry(std::vector<double>& out) const;
  // The n-by-n mass matrix and the n generalised forces of every force object at the motion.
  void AssembleNumericTerms(const NumericKinematics& kinematics, std::int32_t n,
                            std::vector<double>& mass, std::vector<double>& forces);

  figure_engine& engine_;
  MechanicsParameters parameters_;
  gob_list forces_;
  gob_list motion_;
  bool symbolicDirty_ = true;
  bool numericDirty_ = true;
  bool prepared_ = false;
  bool numericDone_ = false;
  bool numericSuspended_ = false;
  SymScalar equations_;
  SymScalar initialValues_;
  SymScalarList equationEntries_;
  SymScalarList initialEntries_;
  std::vector<double> numericState_;
};
