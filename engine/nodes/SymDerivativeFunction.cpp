// The derivative function: its cache, stream form, names and printing heads.
#include "engine/nodes/SymDerivativeFunction.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RValue.h"

// Wraps a function and stands for its derivative, keeping a cached result beside it. The
// constructor differentiates the wrapped function's definition at once and notes its definition
// count; Resolve compares that count with the current one and differentiates again when they
// differ. Evaluate goes through Resolve, while names, printing and comparison use the wrapped
// function itself, so they work without a definition. Higher derivatives are nested wrappers, and
// an empty wrapped function is accepted throughout.
SymDerivativeFunction::SymDerivativeFunction(const SymFunction& function)
    : function_(function), cachedCount_(-1) {
  derivative_ = DerivativeOfDefinition();
  cachedCount_ = function_.IsEmpty() ? 0 : function_->DefinitionCount();
}

SymFunction SymDerivativeFunction::DerivativeOfDefinition() const {
  if (function_.IsEmpty()) return SymFunction();
  // Differentiating can build another derivative node, whose constructor comes back here, so the
  // guard has to cover both calls below.
  const WalkDepthGuard depth;
  const SymFunction definition = function_->Resolve();
  return definition.IsEmpty() ? SymFunction() : definition->Derivative();
}

void SymDerivativeFunction::CopyTree() {
  if (!function_.IsEmpty()) function_->CopyTree();
}

SymFunction SymDerivativeFunction::Clone() const {
  return SymFunction(new SymDerivativeFunction(function_));
}

void SymDerivativeFunction::Read(ZQReadFile& in) {
  function_.Read(in);
  // Readers report damage and never throw: only a damaged stream holds a definition whose
  // derivative has no end (a solve for a number, say).
  try {
    derivative_ = DerivativeOfDefinition();
  } catch (const AlgebraException&) {
    derivative_ = SymFunction();
    in.Fail(ZQReadError::TooDeep);
  }
}

void SymDerivativeFunction::Write(ZQWriteFile& out) const {
  // Only the wrapped function is stored; Read rebuilds the derivative from it, so the two must
  // stay in step.
  function_.Write(out);
}

void SymDerivativeFunction::ZeroIndexes() const {
  function_.ZeroIndexes();
}

std::int32_t SymDerivativeFunction::Kind() const {
  return kDerivative;
}

SymScalar SymDerivativeFunction::Apply(const SymScalar& argument) const {
  return SymScalar(new FunctionApplication(Self(), argument));
}

ZQReal SymDerivativeFunction::Evaluate(const ZQReal& x) const {
  const SymFunction resolved = Resolve();
  // With no definition to differentiate there is no number to give, so the value is indeterminate.
  if (resolved.IsEmpty()) return ZQReal(ZQReal::Indeterminate);
  const WalkDepthGuard depth;
  return resolved->Evaluate(x);
}

SymFunction SymDerivativeFunction::Derivative() const {
  // Wraps this node instead of returning the resolved derivative's own, so f without a definition
  // still has a second derivative.
  return SymFunction(new SymDerivativeFunction(Self()));
}

ZQName SymDerivativeFunction::Name() const {
  const CEString base = function_.IsEmpty() ? CEString() : function_->NameText();
  return ZQName(base + L"'");
}

CEString SymDerivativeFunction::CodeName() const {
  // Nested wrappers stack the prefix: the second derivative of a function coded f gives D_D_f.
  return L"D_" + (function_.IsEmpty() ? CEString() : function_->CodeName());
}

CompareResult SymDerivativeFunction::Compare(const SymBaseFunction& other) const {
  if (const CompareResult byKind = SymBaseFunction::Compare(other); byKind != CompareResult::Equal)
    return byKind;
  // The cast relies on the base comparison giving Equal only for two functions of the same kind.
  const SymFunction& theirs = static_cast<const SymDerivativeFunction&>(other).function_;
  if (function_.IsEmpty() || theirs.IsEmpty()) {
    if (function_.IsEmpty() == theirs.IsEmpty()) return CompareResult::Equal;
    // An empty wrapped function sorts before a present one; two empty ones are equal.
    return function_.IsEmpty() ? CompareResult::Before : CompareResult::After;
  }
  const WalkDepthGuard depth;
  return function_->Compare(*theirs.Body());
}

SymFunction SymDerivativeFunction::Resolve() const {
  if (!function_.IsEmpty() && function_->DefinitionCount() != cachedCount_) {
    // The count is updated only after this succeeds, so if it throws, the next call tries again.
    derivative_ = DerivativeOfDefinition();
    cachedCount_ = function_->DefinitionCount();
  }
  return derivative_;
}

std::int32_t SymDerivativeFunction::DefinitionCount() const {
  return cachedCount_;
}

SymFunction SymDerivativeFunction::Consolidate(SymFunctionRegistry& map) const {
  if (function_.IsEmpty()) return Self();
  return SymFunction(new SymDerivativeFunction(function_->Consolidate(map)));
}

CEString SymDerivativeFunction::MathMLContentHead(int digits) const {
  return MathMLApply(XmlEmptyElement(MathMLTag()) + function_.MathMLContentHead(digits));
}

CEString SymDerivativeFunction::MapleName() const {
  return L"D(" + (function_.IsEmpty() ? CEString() : function_->MapleName()) + L")";
}

CEString SymDerivativeFunction::MaximaApplication(const SymScalar& argument, int digits) const {
  const CEString inner =
      function_.IsEmpty() ? CEString() : function_->MaximaApplication(argument, digits);
  // The leading apostrophe is Maxima's quote, which keeps diff as an unevaluated noun form.
  return L"'diff" + Parenthesize(inner + L"," + argument.Node()->PrintMaxima(digits));
}

CEString SymDerivativeFunction::MathMLTag() const {
  return L"diff";
}
