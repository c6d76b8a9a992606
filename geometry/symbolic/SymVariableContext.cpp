// The symbolic variable context of one figure engine.
#include "geometry/symbolic/SymVariableContext.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/fixed_vertex_finder.h"
#include "geometry/symbolic/SymTransform.h"

SymVariableContext::SymVariableContext(NameSpace* spaces)
    : xNames_(L"u", spaces),
      yNames_(L"v", spaces),
      angleNames_(L"\u03B8", spaces),
      distanceNames_(L"d", spaces),
      radiusNames_(L"r", spaces),
      constantNames_(L"c", spaces),
      intermediateNames_(L"\u03C6", spaces),
      algebraNames_(L"\u03C8", spaces),
      parameterNames_(L"x\u03BE", L'x', spaces) {}

SymVariableContext::~SymVariableContext() {
  Reset();
}

bool SymVariableContext::NeedsIntermediate(const SymScalar& e) {
  return !(e.IsZero() || e.IsOne());
}

SymScalar SymVariableContext::Introduce(::NameGenerator& names, const SymScalar& e,
                                        std::int32_t kind) {
  if (!NeedsIntermediate(e)) return e;
  const SymScalar variable(names.name(), e.Value(), false);
  return SymScalar(new RVIntermediateVariable(variable, e, kind));
}

SymScalar SymVariableContext::IntroduceVariable(const SymScalar& e, std::int32_t kind) {
  return Introduce(intermediateNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable2(const SymScalar& e, std::int32_t kind) {
  return Introduce(distanceNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable3(const SymScalar& e, std::int32_t kind) {
  return Introduce(angleNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable4(const SymScalar& e, std::int32_t kind) {
  return Introduce(algebraNames_, e, kind);
}

void SymVariableContext::IntroduceVectorVariables(SymVector& v, std::int32_t kind) {
  SymScalar x = v.GetX();
  SymScalar y = v.GetY();
  // Both names are drawn up front, so the u and v subscripts stay paired.
  const SymScalar xVariable(xNames_.name(), x.Value(), false);
  const SymScalar yVariable(yNames_.name(), y.Value(), false);
  if (NeedsIntermediate(x)) x = SymScalar(new RVIntermediateVariable(xVariable, x, kind));
  if (NeedsIntermediate(y)) y = SymScalar(new RVIntermediateVariable(yVariable, y, kind));
  v.SetComponents(x, y);
}

void SymVariableContext::IntroduceMatrixVariables(SymTransform& t) {
  SymScalar forward[3][3];
  SymScalar inverse[3][3];
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      forward[row][column] = IntroduceVariable(t.Element(row, column), 0);
      inverse[row][column] = IntroduceVariable(t.InverseElement(row, column), 0);
    }
  // The bottom rows are (0, 0, 1) and were left alone above.
  t = SymTransform(SymVector(forward[0][0], forward[0][1], false),
                   SymVector(forward[1][0], forward[1][1], false),
                   SymVector(forward[0][2], forward[1][2], false),
                   SymVector(inverse[0][0], inverse[0][1], false),
                   SymVector(inverse[1][0], inverse[1][1], false),
                   SymVector(inverse[0][2], inverse[1][2], false), t.Determinant(), t.Scale());
}

SymScalar SymVariableContext::NewFreeSymbol(::NameGenerator& names, const ZQReal& value) {
  changed_ = true;
  return SymScalar(names.name(), value, true);
}

SymScalar SymVariableContext::NewSymbol(const ZQReal& value) {
  return NewFreeSymbol(intermediateNames_, value);
}

SymScalar SymVariableContext::NewParameterSymbol(const ZQReal& value) {
  return NewFreeSymbol(parameterNames_, value);
}

SymScalar SymVariableContext::NewDistanceSymbol(const ZQReal& value) {
  return NewFreeSymbol(distanceNames_, value);
}

SymScalar SymVariableContext::NewRadiusSymbol(const ZQReal& value) {
  return NewFreeSymbol(radiusNames_, value);
}

SymScalar SymVariableContext::NewConstantSymbol(const ZQReal& value) {
  return NewFreeSymbol(constantNames_, value);
}

SymScalar SymVariableContext::NewAngleSymbol(const ZQReal& value) {
  SymScalar angle = NewFreeSymbol(angleNames_, value);
  angleSymbols_.Append(angle);
  return angle;
}

SymPoint SymVariableContext::NewPointSymbols(const s_point& p) {
  SymScalar x = NewFreeSymbol(xNames_, p.get_x());
  SymScalar y = NewFreeSymbol(yNames_, p.get_y());
  return SymPoint(x, y);
}

SymVector SymVariableContext::NewVectorSymbols(const s_vector& w) {
  SymScalar x = NewFreeSymbol(xNames_, w.get_x());
  SymScalar y = NewFreeSymbol(yNames_, w.get_y());
  return SymVector(x, y, false);
}

::NameGenerator* SymVariableContext::NameGenerator(int i) const {
  auto* self = const_cast<SymVariableContext*>(this);
  switch (i) {
    case kXNames: return &self->xNames_;
    case kYNames: return &self->yNames_;
    case kAngleNames: return &self->angleNames_;
    case kDistanceNames: return &self->distanceNames_;
    case kRadiusNames: return &self->radiusNames_;
    case kConstantNames: return &self->constantNames_;
    case kIntermediateNames: return &self->intermediateNames_;
    case kParameterNames: return &self->parameterNames_;
    case kAlgebraNames: return &self->algebraNames_;
    default: return nullptr;
  }
}

void SymVariableContext::Reset() {
  if (!changed_ || mechanicsDepth_ >= 1) return;
  xNames_.reset();
  yNames_.reset();
  angleNames_.reset();
  distanceNames_.reset();
  radiusNames_.reset();
  constantNames_.reset();
  intermediateNames_.reset();
  parameterNames_.reset();
  changed_ = false;
  hasFixedPoint_ = false;
  angleFixed_ = false;
  hasFixedLine_ = false;
  angleSymbols_.DeleteAll();
}

void SymVariableContext::RestartAlgebraNames() {
  if (mechanicsDepth_ <= 0) algebraNames_.reset();
}

void SymVariableContext::restart() {
  Reset();
}

void SymVariableContext::clear_pending() {}

void SymVariableContext::clear_second_list() {}

void SymVariableContext::prepare_values() {}

// A run makes symbols, so the next restart clears them.
void SymVariableContext::set_run_flag() {
  changed_ = true;
}

bool SymVariableContext::alternative_flag(int i) const {
  switch (i) {
    case 0: return hasFixedPoint_;
    case 1: return angleFixed_;
    case 2: return hasFixedLine_;
    case 3: return fixedLineThroughPoint_;
    default: return false;
  }
}

void SymVariableContext::clear_alternative_flags() {
  hasFixedPoint_ = false;
  angleFixed_ = false;
  hasFixedLine_ = false;
  fixedLineThroughPoint_ = false;
}

void SymVariableContext::clear_further_flags() {
  translationFixed_ = false;
  rotationFixed_ = false;
}

// The combined finder comes with the fixed vertices; until then the planner tries no sets.
std::unique_ptr<fixed_vertex_finder> SymVariableContext::make_fixed_vertex_finder() {
  return nullptr;
}
