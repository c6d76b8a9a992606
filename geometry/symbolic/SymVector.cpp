// The exact symbolic two-dimensional vector as a held value.
#include "geometry/symbolic/SymVector.h"

#include <utility>

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/numeric/s_vector.h"

// Holds a two-dimensional vector of exact symbolic scalars behind one owned representation, which
// is Cartesian, unit or polar. Operations that clone the representation and change the clone keep
// its kind, while those that rebuild from GetX and GetY give a Cartesian vector. Each constructor
// puts a representation in place, because the methods dereference it without a test. The free
// functions at the end work on coordinates, except that products and angles use lengths and angles
// directly when both vectors are polar.
SymVector::SymVector() : representation_(std::make_unique<SymCartesianVector>()) {}

SymVector::SymVector(SymScalar x, SymScalar y, bool unit)
    : representation_(unit ? std::make_unique<SymUnitVector>(x, y)
                           : std::make_unique<SymCartesianVector>(x, y)) {}

// Takes ownership. A null argument becomes a default Cartesian vector, so the pointer can be
// dereferenced afterwards.
SymVector::SymVector(std::unique_ptr<SymBaseVector> representation)
    : representation_(representation ? std::move(representation)
                                     : std::make_unique<SymCartesianVector>()) {}

// The owner is left unset: a copy of a vector is bound to nothing.
SymVector::SymVector(const SymVector& other)
    : SymGeometry(), SymExpressionObject(other), representation_(other.representation_->Clone()) {}

// Only the representation is replaced; whatever the base classes hold stays with the target. The
// clone is complete before the old representation is released.
SymVector& SymVector::operator=(const SymVector& other) {
  if (this != &other) representation_ = other.representation_->Clone();
  return *this;
}

SymVector::~SymVector() = default;

std::unique_ptr<SymVector> SymVector::NewFromRepresentation(
    std::unique_ptr<SymBaseVector> representation) const {
  return std::make_unique<SymVector>(std::move(representation));
}

// The result is Cartesian whatever this vector's kind: coordinates rewritten one by one need not
// keep a unit or polar form.
std::unique_ptr<SymVector> SymVector::NewFromComponents(const SymScalar& x,
                                                        const SymScalar& y) const {
  return std::make_unique<SymVector>(x, y, false);
}

CEString SymVector::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintVector(GetX(), GetY());
}

CEString SymVector::WriteCode(CodeGenerator& generator, const CEString& name) const {
  return generator.WriteVectorExpression(name, GetX(), GetY());
}

CEString SymVector::DecorateMathMLContent(const CEString& content,
                                          const MathMLContentOptions& options) const {
  return SymExpressionScalar(SymScalar(new ListRValue(GetX(), GetY())))
      .DecorateMathMLContent(content, options);
}

// Definitions are switched off for the cells, so that WithDefinitions can list them once beneath
// the whole vector.
MathLayoutOptions SymVector::ComponentOptions(const MathLayoutOptions& options) {
  MathLayoutOptions components = options;
  components.withDefinitions = false;
  return components;
}

MUIObjectPtr SymVector::ToMUIObject(const MathLayoutOptions& options) const {
  const MathLayoutOptions components = ComponentOptions(options);
  auto* column = new MUIArray(2, 1);
  MUIObjectPtr grid(column);
  column->Cell(0, 0) = GetX().Node()->ToMathLayout(components);
  column->Cell(1, 0) = GetY().Node()->ToMathLayout(components);
  // Fences that stretch over both rows: text brackets are one line high.
  return WithDefinitions(grid->InParentheses(), options);
}

MUIObjectPtr SymVector::WithDefinitions(const MUIObjectPtr& layout,
                                        const MathLayoutOptions& options) const {
  if (!options.withDefinitions) return layout;
  SymScalarList variables;
  // Both coordinates go into one list node, so a single pass gathers the variables of the whole
  // vector.
  SymScalar(new ListRValue(GetX(), GetY())).CollectIntermediateVariables(variables);
  if (variables.IsEmpty()) return layout;
  const MathLayoutOptions components = ComponentOptions(options);
  auto* definitions = new MUIArray(variables.Count(), 1);
  MUIObjectPtr column(definitions);
  std::int32_t row = 0;
  for (SymScalar* variable = variables.Rewind(); variable; variable = variables.Next(), ++row) {
    // A collected variable of another node class leaves its cell as the array made it, and the row
    // still advances.
    if (const auto* node = dynamic_cast<const RVIntermediateVariable*>(variable->Node()))
      definitions->Cell(row, 0) = node->DefinitionLayout(components);
  }
  // The outer grid is always two rows: the vector above, the column of definitions below. Three
  // variables give a column of three rows inside the second cell.
  auto* grid = new MUIArray(2, 1);
  MUIObjectPtr result(grid);
  grid->Cell(0, 0) = layout;
  grid->Cell(1, 0) = column;
  return result;
}

bool SymVector::UsesIntermediateVariables() const {
  const std::int32_t code = CodeOf(NodeKind::IntermediateVariable);
  return GetX().ContainsType(code) || GetY().ContainsType(code);
}

SymExpressionKind SymVector::Kind() const {
  return SymExpressionKind::Vector;
}

bool SymVector::Components(SymScalar& x, SymScalar& y) const {
  x = GetX();
  y = GetY();
  return true;
}

// The representation normalizes itself in place, so the work is done on a clone and this vector
// stays as it was.
SymExpression SymVector::NormalizeDeep() const {
  std::unique_ptr<SymBaseVector> copy = representation_->Clone();
  copy->NormalizeDeep();
  return SymExpression(NewFromRepresentation(std::move(copy)));
}

SymExpression SymVector::Substitute(const SymScalar& what, const SymScalar& with, bool flag) const {
  std::unique_ptr<SymBaseVector> copy = representation_->Clone();
  copy->Substitute(what, with, flag);
  return SymExpression(NewFromRepresentation(std::move(copy)));
}

// Each coordinate is evaluated and wrapped as a plain number, so the result no longer follows the
// symbols.
SymExpression SymVector::NumericValue() const {
  return SymExpression(SymVector(SymScalar(GetX().Value()), SymScalar(GetY().Value()), false));
}

std::unique_ptr<SymExpressionObject> SymVector::Clone() const {
  return std::make_unique<SymVector>(*this);
}

void SymVector::CopyTree() {
  representation_->CopyTree();
}

void SymVector::Read(ZQReadFile& in) {
  const std::int32_t kind = in.ReadInt();
  if (in.Failed()) return;
  switch (kind) {
    case SymBaseVector::kCartesian: representation_ = std::make_unique<SymCartesianVector>(); break;
    case SymBaseVector::kUnit: representation_ = std::make_unique<SymUnitVector>(); break;
    case SymBaseVector::kPolar: representation_ = std::make_unique<SymPolarVector>(); break;
    default: break;  // the current representation is filled instead
  }
  representation_->Read(in);
}

// The kind goes out before the contents because Read needs it to choose the class that reads the
// rest.
void SymVector::Write(ZQWriteFile& out) const {
  out.WriteInt(representation_->Kind());
  representation_->Write(out);
}

void SymVector::ZeroIndexes() const {
  representation_->ZeroIndexes();
}

void SymVector::UseVariableInstance(const SymScalar& variable) {
  representation_->UseVariableInstance(variable);
}

void SymVector::CollectVariables(OrderedSymScalarList& list) const {
  representation_->CollectVariables(list);
}

SymExpression SymVector::FullSubstituteAndSimplify(const SimplifyOptions& options) const {
  return SymExpression(NewFromComponents(GetX().FullSubstituteAndSimplify(options),
                                         GetY().FullSubstituteAndSimplify(options)));
}

SymExpression SymVector::RadianTrigsToDegreeTrigs() const {
  // The leading :: is needed: inside the member, the bare name would find the member itself and
  // not the scalar function.
  return SymExpression(
      NewFromComponents(::RadianTrigsToDegreeTrigs(GetX()), ::RadianTrigsToDegreeTrigs(GetY())));
}

SymExpression SymVector::DegreeTrigsToRadianTrigs() const {
  return SymExpression(
      NewFromComponents(::DegreeTrigsToRadianTrigs(GetX()), ::DegreeTrigsToRadianTrigs(GetY())));
}

SymVector SymVector::UnitPerpendicular() const {
  SymVector result = Perpendicular();
  result.representation_->Normalize();
  return result;
}

SymVector SymVector::Normalized() const {
  SymVector result(representation_->Clone());
  result.representation_->Normalize();
  return result;
}

// An index other than 0 or 1 gives an exact zero, not an error.
SymScalar SymVector::Component(int i) const {
  if (i == 0) return GetX();
  if (i == 1) return GetY();
  return SymScalar(0);
}

// The choice compares present numeric values but returns the symbolic expression, so it holds only
// for those values. For (-3, 2) it returns abs of x, with value 3; a tie also goes to x.
SymScalar SymVector::MaxAbsComponent() const {
  SymScalar ax = abs(GetX());
  SymScalar ay = abs(GetY());
  return ay.Value().value > ax.Value().value ? ay : ax;
}

void SymVector::SetComponents(const SymScalar& x, const SymScalar& y) {
  representation_ = std::make_unique<SymCartesianVector>(x, y);
}

s_point SymVector::ToNumeric() const {
  return s_point(GetX().Value(), GetY().Value());
}

// The sum is Cartesian even for two unit vectors: (1, 0) + (0, 1) is (1, 1), whose length is not
// one.
SymVector operator+(const SymVector& a, const SymVector& b) {
  return SymVector(a.GetX() + b.GetX(), a.GetY() + b.GetY(), false);
}

SymVector operator-(const SymVector& a, const SymVector& b) {
  return SymVector(a.GetX() - b.GetX(), a.GetY() - b.GetY(), false);
}

// The scalar is written on the left here too, so both operand orders build the same products.
SymVector operator*(const SymVector& v, const SymScalar& s) {
  return SymVector(s * v.GetX(), s * v.GetY(), false);
}

SymVector operator*(const SymScalar& s, const SymVector& v) {
  return SymVector(s * v.GetX(), s * v.GetY(), false);
}

SymVector operator/(const SymVector& v, const SymScalar& s) {
  return SymVector(v.GetX() / s, v.GetY() / s, false);
}

// Returns true, not the target. Both sums are built before the representation is replaced, so
// target and v may be the same vector: (1, 2) added to itself gives (2, 4).
bool operator+=(SymVector& target, const SymVector& v) {
  target.SetComponents(target.GetX() + v.GetX(), target.GetY() + v.GetY());
  return true;
}

bool operator-=(SymVector& target, const SymVector& v) {
  target.SetComponents(target.GetX() - v.GetX(), target.GetY() - v.GetY());
  return true;
}

namespace {

bool BothPolar(const SymVector& a, const SymVector& b) {
  return a.Representation().Kind() == SymBaseVector::kPolar &&
         b.Representation().Kind() == SymBaseVector::kPolar;
}

// Built from the symbolic Pi, so adding a turn keeps an angle exact.
SymScalar TwoPi() {
  return Pi() * SymScalar(2);
}

}  // namespace

// For polar vectors of lengths 2 and 3 that are Pi/3 apart, this gives 2 * 3 * cos(Pi/3) = 3
// without expanding coordinates.
SymScalar DotProduct(const SymVector& a, const SymVector& b) {
  if (BothPolar(a, b)) return (a.Length() * b.Length()) * cos(b.Angle() - a.Angle());
  return a.GetX() * b.GetX() + a.GetY() * b.GetY();
}

// The sign follows the turn from a to b: (1, 0) and (0, 1) give 1, and swapping them gives -1.
SymScalar CrossProduct(const SymVector& a, const SymVector& b) {
  if (BothPolar(a, b)) return (a.Length() * b.Length()) * sin(b.Angle() - a.Angle());
  return a.GetX() * b.GetY() - a.GetY() * b.GetX();
}

SymScalar AngleBetween(const SymVector& a, const SymVector& b) {
  if (!BothPolar(a, b)) return atan2(CrossProduct(a, b), DotProduct(a, b));
  SymScalar r = b.Angle() - a.Angle();
  // The test is numeric but the correction is exact. With a at 3Pi/2 and b at Pi/2 the difference
  // is -Pi, which becomes Pi. At most one turn is added.
  if (r.Value().value < 0) r = r + TwoPi();
  if (r.Value().value > 6.283185307179586) r = r - TwoPi();
  return r;
}

// Only a negative angle is moved, by one turn: -Pi/2 becomes 3Pi/2. Zero and positive angles come
// back unchanged.
SymScalar DirectionAngle(const SymVector& v) {
  SymScalar r = v.Angle();
  if (r.Value().value < 0) r = r + TwoPi();
  return r;
}
