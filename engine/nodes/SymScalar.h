// The symbolic scalar handle: one shared expression node plus the cached numeric value of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/CompareResult.h"
#include "engine/core/SmallBlockCache.h"
#include "engine/core/WriteStamp.h"
#include "engine/core/ZQReal.h"

class OrderedSymScalarList;
class RValue;
class SymScalarComparison;
class SymScalarFunctional;
class SymScalarList;
class ZQName;
class ZQReadFile;
class ZQWriteFile;
class variable_array;
struct MathMLContentOptions;
struct SimplifyOptions;

// A value type. Copies share the node (one reference each); nodes are treated as immutable once
// shared, so operations that change an expression build new nodes and move the handle to them.
// The node is null only where a null node was passed in; every operation but construction,
// assignment, destruction, CopyTree, DeepCopy and Write requires one.
//
// The cached value is the value of the expression at the time the handle was made or last set;
// it is not refreshed by itself (ValueAt evaluates afresh).
class SymScalar {
 public:
  // The integer 0.
  SymScalar();
  // An exact integer.
  explicit SymScalar(int value);
  // A real constant holding the value.
  explicit SymScalar(const ZQReal& value);
  // A double would silently become an integer through the int constructor; say ZQReal instead.
  SymScalar(double) = delete;
  // Likewise a kind would become the integer it is numbered by; say ZQReal(kind).
  SymScalar(ZQReal::Kind) = delete;
  // Takes the node (null allowed); the cached value is the node's computed value.
  explicit SymScalar(RValue* node);
  // Takes the node with the given cached value, evaluating nothing; the node must not be null.
  SymScalar(RValue* node, const ZQReal& value);
  // A new variable of the name holding the value, with the creation flag given; defined with
  // the variable kinds (RVVariable.cpp).
  SymScalar(const ZQName& name, const ZQReal& value, bool creation);
  // The same with the name parsed from the text.
  SymScalar(const std::wstring& name, const ZQReal& value, bool creation);
  SymScalar(const SymScalar& other);
  // Heap handles are the items of operand lists: from the thread's small-block lists.
  static void* operator new(std::size_t size) { return small_block_cache::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    small_block_cache::Free(block, size);
  }
  SymScalar& operator=(const SymScalar& other);
  // A moved-from handle is null until it is assigned.
  SymScalar(SymScalar&& other) noexcept;
  SymScalar& operator=(SymScalar&& other) noexcept;
  ~SymScalar();

  // Shared nodes are read through a const handle; only a handle of one's own reaches the
  // node's in-place operations (binding, sorting, the functionals' operand handles).
  const RValue* Node() const { return node_; }
  RValue* Node() { return node_; }
  const ZQReal& Value() const { return value_; }

  // Cache and node value: SetValue also hands the value to the node (variables store it).
  void SetValue(const ZQReal& value);
  void SetValueIfUnlocked(const ZQReal& value);
  void SetCachedValue(const ZQReal& value) {
    WriteStamp::Note(this);
    value_ = value;
  }
  // The range of a variable (type code 8); nothing for any other node.
  void SetVariableRange(const ZQReal& minimum, const ZQReal& maximum);
  bool IsNearlyZero() const;
  // The node's computed value as text when the expression is constant, else empty.
  CEString ConstantValueText(int flags) const;

  // The value with one variable (type code 8) set; 0 for any other variable handle. Starts a new
  // evaluation generation, and another when done so that no cache keeps the given value as
  // current; this handle's own cached value is left alone.
  ZQReal ValueAt(const SymScalar& variable, const ZQReal& value) const;
  // The same for count variables at once.
  ZQReal ValueAtMany(const SymScalar* variables, const ZQReal* values, int count) const;

  // Forwarded to the node.
  bool IsZero() const;
  bool IsOne() const;
  bool IsEvenRoot() const;
  void BindZero();
  void UnbindAgain();
  // This expression against the other, in the comparison's order.
  CompareResult Compare(const SymScalar& other, const SymScalarComparison& comparison) const;
  void SplitNumDen(SymScalar& numerator, SymScalar& denominator) const;
  // A square root (or its reciprocal) of a base whose cached value is negative.
  bool IsRootOfNegative() const;

  // The expression cancelled to lowest terms, worked out on a copy of its tree: the node's
  // RationalSimplify, then its deep normalisation.
  SymScalar RationalSimplify() const;

  // Polls the cancel hook once, then hands the functional every operand handle of the node.
  void ForEachOperand(SymScalarFunctional& functional);

  // Text and markup.
  CEString AsString(int digits) const;
  // The expression as code of a language named name, through the installed generator of the
  // language (CodeGeneratorFactory.h): a plain expression, or a function when it holds an
  // intermediate variable. VB's flag 1 is VBA.
  CEString AsC(const CEString& name) const;
  CEString AsCpp(const CEString& name) const;
  CEString AsJava(const CEString& name) const;
  CEString AsCSharp(const CEString& name) const;
  CEString AsLua(const CEString& name) const;
  CEString AsVB(const CEString& name, int flag) const;
  CEString AsJavaScript(const CEString& name) const;
  CEString AsActionScript(const CEString& name) const;
  CEString AsMatlab(const CEString& name) const;
  CEString ToMathMLContent(const MathMLContentOptions& options) const;

  // Replaces the node by a copy of its tree that shares only the leaves.
  void CopyTree();
  // Replaces the node by a tree shared with nothing, variables included, made by a round trip
  // through the object stream; the cached value is kept. A tree that cannot make the round trip
  // is left as it was and false is returned.
  bool DeepCopy();
  // Sets the stream sequence index of every node of the tree to 0, before a writing pass.
  void ZeroIndexes() const;
  // Makes the expression use the instance's node for every variable canonically equal to it;
  // an expression equal to the instance is assigned it.
  void UseVariableInstance(const SymScalar& instance);

  // Simplification entry points, defined with the simplifier
  // (engine/simplify/SymScalarSimplification.cpp), which the nodes do not call. Expand, PolyEval,
  // Differentiate and NormalizeAndEvaluateIVs, which node operations use, are defined with the
  // handle's tree drivers (SymScalarArithmetic.cpp).
  // Multiplies this expression out in place and returns a copy of the handle; throws
  // AlgebraException when the result has more than 20000 operands.
  SymScalar Expand();
  // Normalises every node of the polynomial structure in place, operands first; returns a copy.
  SymScalar PolyEval();
  // Numerator and denominator multiplied out separately, on a copy; deep-normalised.
  SymScalar ExpandNumDen() const;
  // Sines and cosines of sums and small multiples expanded, on a copy; deep-normalised.
  SymScalar TrigExpand() const;
  // The intermediate variables whose definitions contain x replaced by their definitions (once
  // per node), then normalised.
  SymScalar SubstituteIVContaining(const SymScalar& x) const;
  // A sum with the common factor of its terms drawn out over its polynomial atoms
  // (FactorOutCommonFactor); any other expression unchanged. The two flags are the solver's
  // record of splits already made and leave a sum's factorisation as it is.
  SymScalar FactorLite(bool splitDone, bool contentDone) const;
  // Wraps the non-polynomial parts in inert nodes with a new mark, which it returns.
  std::int32_t MakeInert();
  // Unwraps the inert nodes of that mark.
  void RemoveInert(std::int32_t mark);
  // Every variable node outside the definitions of intermediate variables, added sorted.
  void CollectVariables(OrderedSymScalarList& list) const;
  // Plain and text-dimension variables, also inside intermediate variables, each node once;
  // with allKinds every variable node, intermediate variables included.
  void CollectDeepVariables(OrderedSymScalarList& list, bool allKinds) const;
  // A sum whose terms share a factor g other than 1 and -1: (this / g) expanded, times g,
  // deep-normalised. Any other expression: a copy of this handle.
  SymScalar FactorOutCommonFactor() const;
  // The square-free factorisation z1 * z2^2 * z3^3 ... of a sum in x by repeated gcds with the
  // derivative (a leftover number factor kept); any other expression unchanged.
  SymScalar SquareFreeFactor(const SymScalar& x) const;
  // The square-free factorisation of a rational expression in its first polynomial variable:
  // numerator and denominator separately unless the split is done, the content once more
  // unless that is done.
  SymScalar FactorSquareFree(bool splitDone, bool contentDone) const;
  // The derivative by x, taken from the deep normal form with every intermediate variable's
  // definition normalised and every node classified afresh for x.
  SymScalar Differentiate(const SymScalar& x) const;
  // The deep normal form, after which each intermediate variable's definition is deep-normalised
  // in place, once per variable.
  SymScalar NormalizeAndEvaluateIVs() const;
  // The value holder's substitution: variable replaced in a copy of this expression, then the
  // result deep-normalised.
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement, bool flag) const;
  // Recomputes the cached values of the whole tree, operands first, from the current values of
  // its variables; this handle's cache included.
  void Reevaluate();
  // Every variable whose linear text names an entry of the snapshot takes the entry's value
  // (the last entry of a text wins); then the tree is re-evaluated. Returns a copy.
  SymScalar AssignNamedValues(const variable_array& values);
  // Order 0: a real constant of the cached value; 1 linear, 2 quadratic Taylor polynomial at
  // the current values; any other order: a copy of this handle.
  SymScalar Approximate(int order) const;
  // The Taylor polynomials over the plain variables that are not excluded; nothing normalised.
  SymScalar LinearApproximation() const;
  SymScalar QuadraticApproximation() const;
  // (q - q0) * r * p'(q0), with q0 the current value of q and p' = dp/dq at the current values;
  // afterwards r = (q - q0) * r and derivative = dp/dq.
  static SymScalar FirstOrderTerm(const SymScalar& p, const SymScalar& q, SymScalar& r,
                                  SymScalar& derivative);
  // Binds this variable to the multiple of pi/2 nearest its cached value.
  void BindToQuadrantAngle();
  // An expression with assumptions: its expression, the assumptions appended to the list.
  // Otherwise a copy of this handle, the list unchanged.
  SymScalar TakeAssumptions(SymScalarList& assumptions) const;
  // sin(a)/cos(a) as tan(a), cos(a)/sin(a) as tan(pi/2 - a), either with a factor -1 as the
  // tangent of the negated argument; anything else unchanged.
  SymScalar QuotientToTan() const;
  // One pass of the background evaluation's simplification, on a copy: the approximation
  // (pass 1 only), the full passes or the partial-substitution passes as the options say. A
  // runaway expansion keeps the expression as it was.
  SymScalar FullSubstituteAndSimplify(const SimplifyOptions& options) const;

  // Tree drivers, defined with the builders (SymScalarArithmetic.cpp): each runs one query
  // functional over this expression.
  // The polynomial variables that contain x, added to the list.
  void CollectPolyVariablesContaining(OrderedSymScalarList& list, const SymScalar& x) const;
  // The variables other than the excluded one, added to the list.
  void CollectVariablesExcept(OrderedSymScalarList& list, const SymScalar& excluded) const;
  // The intermediate variables, each once, added to the list.
  void CollectIntermediateVariables(SymScalarList& list) const;
  bool IsLinearIn(const SymScalar& x) const;
  // x is the only polynomial variable containing x, and the degree in it is the one given.
  bool IsPolynomialOfDegree(const SymScalar& x, int degree) const;
  bool PolyContains(const SymScalar& x) const;
  // Recursive: also inside the definitions of intermediate variables.
  bool Contains(const SymScalar& x, bool recursive) const;
  bool ContainsType(std::int32_t code) const;
  // result = this expression with what replaced by with; the dependency marks of the tree are
  // cleared before and after, and the tree classified for what in between.
  void Substitute(SymScalar& result, const SymScalar& what, const SymScalar& with, bool flag) const;

  // Polynomial entry points, defined with the polynomial code (engine/simplify/Polynomial.cpp).
  // The polynomial variables (maximal subexpressions not built polynomially), added sorted.
  void CollectPolyVariables(OrderedSymScalarList& list) const;
  // Divides this expression, read as a polynomial in x, by the content of its coefficients and
  // returns that content; 0 for the expression 0.
  SymScalar ExtractPolynomialContent(const SymScalar& x);

  // Body in the object stream: int32 kind and float64 value of the cache, then the node as an
  // object reference.
  void Write(ZQWriteFile& out) const;
  // A damaged body puts the reader in its failed state and leaves the node as it was.
  void Read(ZQReadFile& in);

 private:
  static void TakeNode(RValue* node);
  static void ReleaseNode(RValue* node);

  RValue* node_;
  ZQReal value_;
};

// An angle measurement as the constraint and symbolic geometry code keeps it.
struct AngleValue {
  static constexpr std::uint8_t kSupplementary = 0x01;
  static constexpr std::uint8_t kDegrees = 0x02;

  AngleValue() = default;
  AngleValue(const SymScalar& a, std::uint8_t f) : angle(a), flags(f & 0x03) {}
  AngleValue(const AngleValue& other) : angle(other.angle), flags(other.flags & 0x03) {}
  AngleValue& operator=(const AngleValue& other) {
    angle = other.angle;
    flags = other.flags & 0x03;
    return *this;
  }

  // The angle's cached value in radians, turned into its supplement when that bit is set.
  ZQReal Radians() const;
  // The angle as an expression in radians: times pi / 180 when in degrees.
  SymScalar ToRadiansExpression() const;
  // The same, then pi minus it when supplementary: the symbolic twin of Radians.
  SymScalar RadiansExpression() const;

  SymScalar angle;
  std::uint8_t flags = 0;
};

// Polynomial arithmetic of expressions, defined with the polynomial code
// (engine/simplify/Polynomial.cpp). Inputs are never changed.
// The gcd as polynomials in the variable ChoosePolynomialVariable picks: primitive in it with a
// positive leading coefficient, times the common factor of the contents; 1 when the two share
// no polynomial variable or either holds an indeterminate value.
SymScalar PolyGCD(const SymScalar& a, const SymScalar& b);
// The quotient a / b as polynomials: 1 for equal expressions, a for b = 1, the normalised
// quotient for a number b; otherwise the quotient of long division, expanded when exact (a
// remainder is dropped).
SymScalar PolyQuotient(const SymScalar& a, const SymScalar& b);
// The first polynomial variable of a that b also has, in canonical order; an error node of
// code 0 when there is none.
SymScalar CommonPolynomialVariable(const SymScalar& a, const SymScalar& b);
// The shared polynomial variable of least total degree, the earlier on ties; an error node of
// code 0 when there is none.
SymScalar ChoosePolynomialVariable(const SymScalar& a, const SymScalar& b);
// The common factor that cancellation finds between a and b (1 when either is 1).
SymScalar ExpressionGcd(const SymScalar& a, const SymScalar& b);
// The same common factor without the shortcut for sums: what a's node finds against b.
SymScalar CommonFactor(const SymScalar& a, const SymScalar& b);

// Angle conversions (engine/nodes/DegreeTrigsToRadianTrigsFunctional.cpp) and the nearest
// quarter turn (engine/simplify/SymScalarSimplification.cpp).
// (pi * x) / 180.
SymScalar DegreesToRadians(const SymScalar& x);
// (180 * x) / pi; an expression with assumptions keeps them over its converted expression.
SymScalar RadiansToDegrees(const SymScalar& x);
// The multiple of pi/2 nearest the angle in radians, as 0, pi/2, pi or 3 pi/2; ties between two
// quarter turns go to the lower one except at 7 pi/4, which gives 0. An angle without a finite
// value gives 0.
SymScalar QuadrantAngle(const ZQReal& angle);
