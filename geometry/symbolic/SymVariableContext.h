// The symbolic variable context of one figure engine: the names of the symbols it makes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/SymScalar.h"
#include "engine/core/SymScalarList.h"
#include "engine/core/ZQReal.h"
#include "geometry/solver/SubscriptNameGenerator.h"
#include "geometry/solver/SymbolsThenSubscriptsNameGenerator.h"
#include "geometry/solver/symbolic_context.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class NameGenerator;
class NameSpace;
class SymTransform;
class s_point;
class s_vector;

// Every symbol the engine introduces on its own takes its name from one of the nine generators,
// each with its prefix; all of them check the engine's shared name spaces, so a new symbol never
// takes a name a user variable, a user function or the engine itself holds. The context is the
// planner's symbolic context too.
class SymVariableContext : public symbolic_context {
 public:
  // The generators' indices for NameGenerator.
  enum Generator : int {
    kXNames = 0,
    kYNames = 1,
    kAngleNames = 2,
    kDistanceNames = 3,
    kRadiusNames = 4,
    kConstantNames = 5,
    kIntermediateNames = 6,
    kParameterNames = 7,
    kAlgebraNames = 8,
    kGeneratorCount = 9,
  };

  // The space is the engine's shared name-space array; not owned, may be null.
  explicit SymVariableContext(NameSpace* spaces);
  SymVariableContext(const SymVariableContext&) = delete;
  SymVariableContext& operator=(const SymVariableContext&) = delete;
  ~SymVariableContext() override;

  // Only the exact numbers 0 and 1 are written out in place; everything else gets a name.
  static bool NeedsIntermediate(const SymScalar& e);

  // e itself when it needs no name, else a new intermediate variable standing for it; the kind
  // word is passed through to the node unchanged.
  SymScalar IntroduceVariable(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable2(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable3(const SymScalar& e, std::int32_t kind);
  SymScalar IntroduceVariable4(const SymScalar& e, std::int32_t kind);
  // One u and one v name are drawn whatever is replaced; v becomes Cartesian.
  void IntroduceVectorVariables(SymVector& v, std::int32_t kind);
  // The forward and inverse cells, row by row, forward before inverse.
  void IntroduceMatrixVariables(SymTransform& t);

  // New free symbols carrying the numeric values.
  SymScalar NewSymbol(const ZQReal& value);
  SymScalar NewParameterSymbol(const ZQReal& value);
  SymScalar NewDistanceSymbol(const ZQReal& value);
  SymScalar NewRadiusSymbol(const ZQReal& value);
  SymScalar NewAngleSymbol(const ZQReal& value);
  SymScalar NewConstantSymbol(const ZQReal& value);
  SymPoint NewPointSymbols(const s_point& p);
  SymVector NewVectorSymbols(const s_vector& w);

  // 0 u, 1 v, 2 theta, 3 d, 4 r, 5 c, 6 phi, 7 parameters, 8 psi; null for any other index.
  NameGenerator* NameGenerator(int i) const;

  // Starts the names and the stored state again, unless nothing changed or the mechanics model
  // is nested.
  void Reset();
  // The psi names start again, unless the mechanics model is nested.
  void RestartAlgebraNames();

  bool Changed() const { return changed_; }
  // The mechanics model keeps these while it solves.
  bool MechanicsSolving() const { return mechanicsSolving_; }
  void SetMechanicsSolving(bool on) { mechanicsSolving_ = on; }
  std::int32_t MechanicsDepth() const { return mechanicsDepth_; }
  void SetMechanicsDepth(std::int32_t depth) { mechanicsDepth_ = depth; }
  // Every angle symbol made since the last reset, in order.
  const SymScalarList& AngleSymbols() const { return angleSymbols_; }

  // The planner's view.
  void restart() override;
  void clear_pending() override;
  void clear_second_list() override;
  void prepare_values() override;
  void set_run_flag() override;
  bool alternative_flag(int i) const override;
  void clear_alternative_flags() override;
  void clear_further_flags() override;
  std::unique_ptr<fixed_vertex_finder> make_fixed_vertex_finder() override;

 private:
  SymScalar Introduce(::NameGenerator& names, const SymScalar& e, std::int32_t kind);
  SymScalar NewFreeSymbol(::NameGenerator& names, const ZQReal& value);

  SubscriptNameGenerator xNames_;
  SubscriptNameGenerator yNames_;
  SubscriptNameGenerator angleNames_;
  SubscriptNameGenerator distanceNames_;
  SubscriptNameGenerator radiusNames_;
  SubscriptNameGenerator constantNames_;
  SubscriptNameGenerator intermediateNames_;
  SubscriptNameGenerator algebraNames_;
  SymbolsThenSubscriptsNameGenerator parameterNames_;
  bool changed_ = false;
  bool hasFixedPoint_ = false;
  bool hasFixedLine_ = false;
  bool fixedLineThroughPoint_ = false;
  bool angleFixed_ = false;
  bool translationFixed_ = false;
  bool rotationFixed_ = false;
  bool mechanicsSolving_ = false;
  std::int32_t mechanicsDepth_ = 0;
  SymScalarList angleSymbols_;
};
