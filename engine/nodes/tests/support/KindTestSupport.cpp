// Test helpers for the operator kinds: the stream factory, the round trip, the test variables.
#include "engine/nodes/tests/support/KindTestSupport.h"

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/UnaryRValue.h"

RValue* KindTestFactory::MakeNode(std::int32_t code) {
  switch (code) {
    case 1: return new RVInteger();
    case 2: return new RVRational();
    case 3: return new RVReal();
    case 4: return new RVPi();
    case 5: return new RVInfiniteNumber(1);
    case 6: return new RVInfiniteNumber(-1);
    case 8: return new TestVariable();
    case 12: return new SumRValue();
    case 13: return new ProductRValue();
    case 14: return new ListRValue();
    case 15: return new ODEListRValue();
    case 17: return new PowerRValue();
    case 22: return new InequalityRValue();
    case 27: return new LogRValue();
    case 28: return new ExpRValue();
    case 29: return new SinRValue();
    case 30: return new CosRValue();
    case 31: return new TanRValue();
    case 41: return new FabsRValue();
    case 44: return new ATan2RValue();
    case 66: return new OtherwiseRValue();
    case 67: return new PiecewiseRValue();
    case 68: return new PieceRValue();
    case 70: return new CeilRValue();
    default: return nullptr;
  }
}

SymScalar StreamRoundTrip(const SymScalar& handle) {
  ZQMemWriteFile writer;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) writer.BeginWrite();
    handle.ZeroIndexes();
    handle.Write(writer);
  }
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  KindTestFactory factory;
  ZQMemReadFile reader(buffer->Data(), buffer->Size(), &factory);
  SymScalar copy(nullptr);
  copy.Read(reader);
  if (reader.Failed()) return SymScalar(nullptr);
  return copy;
}

SymScalar DifferentiableVariable::Derivative(const SymScalar& variable) {
  return SymScalar(variable.Node() == this ? 1 : 0);
}

SymScalar DifferentiableVariable::Substitute(const SymScalar& variable,
                                             const SymScalar& replacement, bool) {
  return variable.Node() == this ? replacement : Self();
}

ZQReal DifferentiableVariable::Evaluate(const SymScalar& variable, const ZQReal& given) const {
  return variable.Node() == this ? given : value;
}

void DifferentiableVariable::UpdateConstantFlag(const SymScalar& variable) {
  SetConstantFlag(variable.Node() == this ? kDependsOnVariable : kConstant);
}

SymScalar DVar(const CEString& name, double value) {
  return SymScalar(new DifferentiableVariable(name, ZQReal(value)));
}

int NamedIntermediate::CompareSameKind(const RValue& other,
                                       const SymScalarComparison& comparison) const {
  return name.Compare(static_cast<const TestIntermediate&>(other).name, comparison);
}

SymScalar NamedIV(const CEString& name, const SymScalar& definition) {
  return SymScalar(new NamedIntermediate(Var(name), definition));
}
