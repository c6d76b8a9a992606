// The walk that writes tangents as sine over cosine in products with a sine or cosine of the
// same angle.
#include "engine/simplify/TanAsSinOverCosFunctional.h"

#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

bool IsTanFactorKind(const SymScalar& h, NodeKind kind) {
  return h.Node()->TypeCode() == CodeOf(kind);
}

// The sine, cosine or tangent a factor is, directly or as the base of an integer power, with
// that exponent (1 for a plain factor); null when it is none of these.
const CircularRValue* CircularFactor(const SymScalar& factor, NodeKind kind, SymScalar& exponent) {
  SymScalar base = factor;
  exponent = SymScalar(1);
  if (IsTanFactorKind(factor, NodeKind::Power)) {
    if (factor.Node()->Operand2().Node()->TypeCode() != CodeOf(NodeKind::Integer)) return nullptr;
    base = factor.Node()->Operand1();
    exponent = factor.Node()->Operand2();
  }
  if (!IsTanFactorKind(base, kind)) return nullptr;
  return dynamic_cast<const CircularRValue*>(base.Node());
}

// 1 when both are of the same angle in the same mode, -1 when of opposite angles (u and -u,
// as the sign rules of sine and cosine leave them), 0 otherwise.
int AngleRelation(const CircularRValue& tangent, const CircularRValue& other) {
  if (tangent.Degrees() != other.Degrees()) return 0;
  const SymScalar u = tangent.Operand1();
  const SymScalar w = other.Operand1();
  if (u.Compare(w, CanonicalComparison()) == CompareResult::Equal) return 1;
  const SymScalar negated = (-w).Node()->NormalizeDeep();
  return u.Compare(negated, CanonicalComparison()) == CompareResult::Equal ? -1 : 0;
}

}  // namespace

bool TanAsSinOverCosFunctional::EntersIntermediateVariables() {
  return false;
}

bool TanAsSinOverCosFunctional::UpdatesIntermediateVariables() {
  return true;
}

void TanAsSinOverCosFunctional::Apply(SymScalar& handle) {
  if (!IsTanFactorKind(handle, NodeKind::Product)) return;
  const auto* product = dynamic_cast<const NaryRValue*>(handle.Node());
  if (!product) return;
  std::vector<const CircularRValue*> angles;
  SymScalarListIterator walk(product->Operands());
  for (const SymScalar* f = walk.First(); f; f = walk.Next()) {
    SymScalar exponent;
    for (const NodeKind kind : {NodeKind::Sin, NodeKind::Cos})
      if (const CircularRValue* c = CircularFactor(*f, kind, exponent)) angles.push_back(c);
  }
  if (angles.empty()) return;
  SymScalarList factors;
  bool rewritten = false;
  SymScalarListIterator again(product->Operands());
  for (const SymScalar* f = again.First(); f; f = again.Next()) {
    SymScalar exponent;
    const CircularRValue* t = CircularFactor(*f, NodeKind::Tan, exponent);
    const CircularRValue* partner = nullptr;
    int relation = 0;
    if (t)
      for (const CircularRValue* a : angles)
        if (!partner && (relation = AngleRelation(*t, *a)) != 0) partner = a;
    if (!partner) {
      factors.Append(*f);
      continue;
    }
    // tan(u) = sin(w)/cos(w) with w = u, or -sin(w)/cos(w) with w = -u.
    const SymScalar w = partner->Operand1();
    const SymScalar s = relation > 0 ? sin(w, t->Degrees()) : -sin(w, t->Degrees());
    factors.Append(pow(s, exponent));
    factors.Append(pow(cos(w, t->Degrees()), -exponent));
    rewritten = true;
  }
  if (!rewritten) return;
  handle = product->MakeSameKind(factors);
  changed = true;
}
