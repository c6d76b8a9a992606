// The base of every mechanics object that contributes to the equations of motion.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/NumericKinematics.h"
#include "geometry/symbolic/SymPoint.h"

class figure_engine;

// Symbolically a force gives its generalized-force and mass-matrix terms by coordinate symbol.
// Numerically it hands in the numbers of its geometry, which the model differentiates by
// re-solving the figure, and adds its terms to the mass matrix and the generalized forces from
// the derivatives it gets back.
class ForceObject : public MechanicsObject {
 public:
  virtual SymScalar GeneralizedForceTerm(const MechanicsParameters& parameters,
                                         const SymScalar& q) = 0;
  virtual SymScalar MassTerm(const MechanicsParameters& parameters, const SymScalar& qa,
                             const SymScalar& qb) = 0;
  virtual void RefreshSymbolicGeometry(figure_engine& engine) = 0;
  virtual void RefreshNumericGeometry() = 0;
  virtual void SubstituteInGeometry(const SymScalar& a, const SymScalar& b) = 0;
  // While the model collects the terms of one mass matrix and its generalized forces the figure
  // stands still: while on, a force may keep what it derived for one term for the next. Turning
  // it on or off forgets what was kept.
  virtual void KeepTerms(bool) {}

  // Appends the numbers of the geometry the force reads.
  virtual void NumericGeometry(std::vector<double>& out) const = 0;
  // Adds the force's terms, reading its own geometry numbers from offset on: mass row by row
  // (n x n), forces (n); the accelerations solve mass * qdd = -forces.
  virtual void AddNumericTerms(const MechanicsParameters& parameters, const NumericKinematics& k,
                               std::int32_t offset, std::vector<double>& mass,
                               std::vector<double>& forces) = 0;

  // The target's symbolic point, from the figure as it stands; (0, 0) without one.
  static SymPoint TargetPoint(gobject* target);
  // The target's numeric position.
  static s_point TargetPosition(const gobject* target);
};
