// Symbolic functions: the handle, its stream form, the body interface's defaults, the plain body.
#include "engine/nodes/SymFunction.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/BoundVariable.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymInterpolateFunction.h"
#include "engine/nodes/SymScalarList.h"

namespace {

// The nesting of function reads on this thread.
int& ReadDepth() {
  thread_local int depth = 0;
  return depth;
}

class ReadDepthScope {
 public:
  ReadDepthScope() { ++ReadDepth(); }
  ~ReadDepthScope() { --ReadDepth(); }
  ReadDepthScope(const ReadDepthScope&) = delete;
  ReadDepthScope& operator=(const ReadDepthScope&) = delete;
};

SymBaseFunction* MakeEmptyBody(std::int32_t kind) {
  switch (kind) {
    case SymBaseFunction::kBody: return new SymFunctionBody();
    case SymBaseFunction::kGeneric: return new SymGenericFunction();
    case SymBaseFunction::kDerivative: return new SymDerivativeFunction();
    case SymBaseFunction::kInterpolate: return new SymInterpolateFunction();
    default: return nullptr;
  }
}

}  // namespace

SymFunction::SymFunction(SymBaseFunction* body) : body_(body) {}

void SymFunction::Write(ZQWriteFile& out) const {
  if (!body_) {
    out.WriteInt(SymBaseFunction::kAbstract);
    return;
  }
  out.WriteInt(body_->Kind());
  body_->Write(out);
}

void SymFunction::Read(ZQReadFile& in) {
  const std::int32_t kind = in.ReadInt();
  if (in.Failed()) return;
  ReadKind(kind, in);
}

void SymFunction::ReadOptional(ZQReadFile& in) {
  const std::int32_t kind = in.ReadInt();
  if (in.Failed()) return;
  if (kind == SymBaseFunction::kAbstract) {
    body_.Release();
    return;
  }
  ReadKind(kind, in);
}

void SymFunction::ReadKind(std::int32_t kind, ZQReadFile& in) {
  if (ReadDepth() >= kMaxReadDepth) {
    in.Fail(ZQReadError::TooDeep);
    body_.Release();
    return;
  }
  SymBaseFunction* made = MakeEmptyBody(kind);
  if (!made) {
    in.Fail(ZQReadError::UnknownTypeCode);
    body_.Release();
    return;
  }
  body_ = RefCountPtr<SymBaseFunction>(made);
  const ReadDepthScope depth;
  body_->Read(in);
}

void SymFunction::ZeroIndexes() const {
  if (body_) body_->ZeroIndexes();
}

CEString SymFunction::MathMLContentHead(int digits) const {
  return body_ ? body_->MathMLContentHead(digits) : CEString();
}

SymFunctionRegistry::~SymFunctionRegistry() = default;

SymBaseFunction::~SymBaseFunction() = default;

void SymBaseFunction::Read(ZQReadFile&) {}

void SymBaseFunction::Write(ZQWriteFile&) const {}

void SymBaseFunction::ZeroIndexes() const {}

std::int32_t SymBaseFunction::Kind() const {
  return kAbstract;
}

ZQName SymBaseFunction::Name() const {
  return ZQName();
}

CEString SymBaseFunction::CodeName() const {
  return NameText();
}

CEString SymBaseFunction::LayoutArgumentPrefix() const {
  return CEString();
}

CompareResult SymBaseFunction::Compare(const SymBaseFunction& other) const {
  if (other.Kind() < Kind()) return CompareResult::After;
  if (other.Kind() > Kind()) return CompareResult::Before;
  return CompareResult::Equal;
}

SymFunction SymBaseFunction::Resolve() const {
  return Self();
}

std::int32_t SymBaseFunction::DefinitionCount() const {
  return 0;
}

bool SymBaseFunction::Define(const SymFunction&) {
  return false;
}

SymFunction SymBaseFunction::Consolidate(SymFunctionRegistry&) const {
  return Self();
}

CEString SymBaseFunction::LinearText() const {
  return CEString();
}

CEString SymBaseFunction::MathMLContentHead(int) const {
  return XmlEmptyElement(NameText());
}

CEString SymBaseFunction::MapleName() const {
  return NameText();
}

CEString SymBaseFunction::NameText() const {
  return Name().ToString();
}

CEString SymBaseFunction::MaximaApplication(const SymScalar& argument, int digits) const {
  return NameText() + Parenthesize(argument.Node()->PrintMaxima(digits));
}

void SymBaseFunction::CollectFreeVariables(OrderedSymScalarList&) const {}

SymFunction SymBaseFunction::Self() const {
  return SymFunction(const_cast<SymBaseFunction*>(this));
}

void SymFunctionBody::CopyTree() {
  variable_.CopyTree();
  expression_.CopyTree();
}

SymFunction SymFunctionBody::Clone() const {
  return SymFunction(new SymFunctionBody(expression_, variable_));
}

void SymFunctionBody::Read(ZQReadFile& in) {
  expression_.Read(in);
  variable_.Read(in);
}

void SymFunctionBody::Write(ZQWriteFile& out) const {
  expression_.Write(out);
  variable_.Write(out);
}

void SymFunctionBody::ZeroIndexes() const {
  expression_.ZeroIndexes();
  variable_.ZeroIndexes();
}

std::int32_t SymFunctionBody::Kind() const {
  return kBody;
}

SymScalar SymFunctionBody::Apply(const SymScalar& argument) const {
  SymScalar result;
  expression_.Substitute(result, variable_, argument, true);
  return result;
}

ZQReal SymFunctionBody::Evaluate(const ZQReal& x) const {
  // A definition that applies itself recurses through here without end; the guard stops it.
  const WalkDepthGuard depth;
  // The body at its argument alone: the point of a sum around the application is the caller's.
  const EvaluationBinding own(EvaluationBinding::Outer::Own);
  return expression_.Node()->Evaluate(variable_, x);
}

SymFunction SymFunctionBody::Derivative() const {
  const SymScalar d = expression_.Node()->Derivative(variable_);
  return SymFunction(new SymFunctionBody(d.Node()->NormalizeDeep(), variable_));
}

CompareResult SymFunctionBody::Compare(const SymBaseFunction& other) const {
  if (const CompareResult byKind = SymBaseFunction::Compare(other); byKind != CompareResult::Equal)
    return byKind;
  const auto& them = static_cast<const SymFunctionBody&>(other);
  return CanonicalComparison().compare(*expression_.Node(), *them.expression_.Node());
}

CEString SymFunctionBody::LinearText() const {
  return expression_.Node()->PrintLinear(15);
}

void SymFunctionBody::CollectFreeVariables(OrderedSymScalarList& list) const {
  expression_.CollectVariablesExcept(list, variable_);
}
