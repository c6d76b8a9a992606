// The expression node base: the fields every node has and the table of operations every kind
// shares.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/RefCountObject.h"
#include "engine/core/SmallBlockCache.h"
#include "engine/core/WriteStamp.h"
#include "engine/core/ZQReal.h"
#include "engine/core/ZQSequenceableObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalar.h"

class CodeGenerator;
class IntegerVisitor;
class MUIObjectPtr;
class NodePrinter;
class SymScalarComparison;
class SymScalarFunctional;
class TrigExpander;
class ZQBigInteger;

class UnaryRValue;

// Every symbolic expression is a tree of nodes shared through SymScalar handles. A kind (one
// class per kind of expression) overrides part of the table below; what it does not override
// keeps the behaviour given here. Nodes are built complete, shared read-only, and deleted when
// the last handle releases them; only the bookkeeping (reference count, cached value, stamp,
// constant flag, sequence index) and the in-place operations that the kinds document change a
// node during its life.
//
// Extension operations of the families (the unary kinds' names, the number kinds' exact
// arithmetic, the n-ary fold steps, ...) are declared by the family bases after this table.
class RValue : public ZQSequenceableObject, public RefCountObject {
 public:
  // Sign assumption words: what code that builds a node knows of its sign.
  enum SignWord : std::int32_t {
    kSignUnknown = 0,
    kSignNonNegative = 1,
    kSignNegative = 2,
    kSignPositive = 3,
  };
  // Constant flag: dependence on the variable last asked about by UpdateConstantFlag.
  enum ConstantWord : std::int32_t {
    kConstantUnknown = 0,
    kDependsOnVariable = 1,
    kConstant = 2,
  };

  RValue();
  // Nodes are made and freed by the thousand in expansions: from the thread's small-block
  // lists. The deleting destructor passes the size of the node's own kind.
  static void* operator new(std::size_t size) { return small_block_cache::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    small_block_cache::Free(block, size);
  }
  // A copy is a new node: unshared, stale, not yet in any stream; sign word, cached value and
  // constant flag are copied.
  RValue(const RValue& other);
  RValue& operator=(const RValue&) = delete;
  ~RValue() override;

  // The operation table.
  // Type code first (an extra int32 0 before it for code 0), then the sign word; kinds then
  // write their body.
  void Write(ZQWriteFile& out) const override;
  // The sign word; the type code was consumed by the factory. Kinds then read their body.
  void Read(ZQReadFile& in) override;
  virtual std::int32_t TypeCode() const;
  virtual int Precedence() const;
  virtual ZQReal ComputeValue() const;
  virtual void RefreshCachedValue() const;
  virtual void SetNumericValue(const ZQReal& value);
  virtual void SetNumericValueIfUnlocked(const ZQReal& value);
  // Printers: the entry points of the targets, each a non-virtual forward to the target's
  // printer object (NodePrinter.h), which holds the fallback chain between targets. The digits
  // word holds the significant digits in its low five bits and fixed notation in bit 0x20;
  // composite kinds pass it, and every int argument, unchanged to their operands' printers of
  // the same target. A kind spells itself only through PrintThrough.
  CEString PrintLinear(int digits) const;
  CEString PrintMathematica(int indexed) const;
  CEString PrintJava(int safePower) const;
  CEString PrintC() const;
  CEString PrintWith(CodeGenerator& generator) const;
  CEString PrintCSharp() const;
  CEString PrintVB(int dialect) const;
  CEString PrintMaple(int indexed) const;
  CEString PrintMuPAD(int indexed) const;
  CEString PrintDerive(int indexed) const;
  CEString PrintMaxima(int indexed) const;
  CEString PrintNSpire(int indexed) const;
  CEString PrintMathMLContent(const MathMLContentOptions& options) const;
  // Hands this node to the printer's hook of its kind; the base takes the printer's fallback.
  virtual CEString PrintThrough(const NodePrinter& printer) const;
  virtual SymScalar Negate() const;
  virtual SymScalar Derivative(const SymScalar& variable) const;
  virtual SymScalar DerivativeWithRespectTo(const SymScalar& expression) const;
  virtual std::int16_t Degree(const SymScalar& expression) const;
  virtual SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                               bool flag) const;
  virtual ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const;
  virtual SymScalar Normalize() const;
  virtual SymScalar NormalizeDeep() const;
  virtual SymScalar NormalizeOperands() const;
  virtual bool IsMinusOne() const;
  virtual bool IsOne() const;
  virtual bool IsZero() const;
  virtual bool IsOneHalf() const;
  virtual bool IsMinusOneHalf() const;
  virtual bool IsEvenRoot() const;
  virtual void BindValue(const SymScalar& value);
  virtual void Unbind();
  virtual void BindZero();
  virtual void UnbindAgain();
  virtual bool IsSumOrProduct() const;
  virtual bool NeedsExpansion() const;
  virtual bool IsExpanded() const;
  // 0 undecided, 1 false, 2 true.
  virtual int Decide() const;
  virtual bool IsLogical() const;
  // Hands each operand handle to the functional's Visit, polling the cancel hook before each.
  virtual void ForEachOperand(SymScalarFunctional& functional);
  // A CompareResult: this node against the other.
  virtual CompareResult CompareKinds(const RValue& other) const;
  virtual CompareResult Compare(const RValue& other, const SymScalarComparison& comparison) const;
  virtual CompareResult CompareSameKind(const RValue& other,
                                        const SymScalarComparison& comparison) const;
  // This node as a one-operand function, or null: the nest comparisons test each level with it.
  virtual const UnaryRValue* AsUnary() const;
  virtual bool IsNumber() const;
  virtual SymScalar Operand1() const;
  virtual SymScalar Operand2() const;
  virtual SymScalar Operand3() const;
  virtual SymScalar Operand4() const;
  virtual SymScalar* Operand1Handle();
  virtual SymScalar* Operand2Handle();
  virtual SymScalar LastOperand() const;
  virtual SymScalar* LastOperandHandle();
  virtual SymScalar AllButLastOperand() const;
  virtual SymScalar LastFactor() const;
  virtual int OperandCount() const;
  virtual bool IsVariable() const;
  virtual bool IsUserVariable() const;
  virtual SymScalar NumericCoefficient() const;
  virtual SymScalar SplitNumericCoefficient(SymScalar& rest) const;
  virtual SymScalar SplitNumericExponent(SymScalar& base) const;
  virtual SymScalar NumericExponent() const;
  virtual SymScalar FactorOutNumber(bool& changed) const;
  virtual SymScalar DistributeTimes(const SymScalar& other) const;
  virtual SymScalar Expand() const;
  virtual SymScalar ExpandNumDen() const;
  virtual SymScalar Collect(const SymScalar& variable) const;
  virtual void SortOperands(const SymScalarComparison& comparison);
  virtual SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const;
  virtual ZQBigInteger DenominatorContent() const;
  virtual ZQBigInteger IntegerContent() const;
  virtual void VisitIntegers(IntegerVisitor& visitor);
  virtual bool HasPositiveIntegerExponent() const;
  virtual bool HasIntegerExponent() const;
  virtual bool IsPositivePowerOf(const SymScalar& expression) const;
  virtual bool IsSorted() const;
  virtual void Sort();
  virtual SymScalar NormalizeArgumentSign() const;
  virtual bool AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const;
  // A copy of the tree sharing the leaves; leaves return themselves.
  virtual SymScalar CopyTree() const;
  virtual SymScalar DeepCopy() const;
  virtual bool IsNonNegative() const;
  virtual bool IsNegative() const;
  virtual bool IsPositive() const;
  virtual int SignAssumption() const;
  virtual bool IsSmallInteger() const;
  virtual SymScalar CombineOverCommonDenominator() const;
  virtual void SplitNumDen(SymScalar& numerator, SymScalar& denominator, int flag) const;
  virtual std::int16_t LeadingSign() const;
  virtual SymScalar DegreeTrigToRadianTrig() const;
  virtual SymScalar RadianTrigToDegreeTrig() const;
  virtual SymScalar RationalSimplify() const;
  virtual SymScalar SplitOffPiMultiple(int& code) const;
  virtual SymScalar Decompose(TrigExpander& decomposer) const;
  virtual SymScalar TrigCombine() const;
  virtual SymScalar ExpCombine() const;
  virtual bool SplitNegation(SymScalar& positivePart) const;
  // The formula layout, a forward to MathLayoutBuilder, which lays out every kind.
  MUIObjectPtr ToMathLayout(const MathLayoutOptions& options) const;
  virtual bool IsConstantExpression() const;
  virtual bool IsInfinite() const;
  virtual void UpdateConstantFlag(const SymScalar& variable) const;
  virtual CEString PrintAsComment() const;
  virtual CEString PrintLinearDefault() const;
  virtual CEString PrintAsComment2() const;

  // Hooks of the node tree's own walks, outside the table.
  // Intermediate variables (type code 10) hand the functional walks their definition and
  // name-variable handles; every other node has neither.
  virtual SymScalar* IntermediateDefinitionHandle();
  virtual SymScalar* IntermediateNameHandle();
  // Variables stop copying their own value into the cache while an evaluation with a given
  // value runs (SymScalar::ValueAt); other nodes have no such switch.
  virtual void SetValueFeedsCache(bool on);
  // Sets the sequence index of this node, and of any stream object it holds besides its
  // operands (a function application's function body), to 0.
  virtual void ZeroSequenceIndexes() const;

  // Bookkeeping.
  using RefCountObject::ReferenceCount;
  // The stored sign word; builders that know the sign write it directly.
  std::int32_t SignWord() const { return signAssumption_; }
  void SetSignAssumption(std::int32_t word) {
    WriteStamp::Note(this);
    signAssumption_ = word;
  }
  const ZQReal& CachedValue() const { return cachedValue_; }
  void SetCachedValue(const ZQReal& value) const { cachedValue_ = value; }
  std::int32_t Stamp() const { return evaluationStamp_; }
  void SetStamp(std::int32_t stamp) const { evaluationStamp_ = stamp; }
  std::int32_t ConstantFlag() const { return constantFlag_; }
  void SetConstantFlag(std::int32_t flag) const { constantFlag_ = flag; }
  // Whether an owner that handed this node out as a tree's root can re-evaluate the tree
  // without walking it (engine/simplify/HandedOutTree.h). A copy of the node is unmarked.
  bool HandedOut() const { return handedOut_; }
  void SetHandedOut(bool on) const { handedOut_ = on; }
  // The cached value made current for this generation: a node whose stamp differs from the
  // evaluation stamp refreshes its cache and takes the stamp, so that a shared tree is
  // evaluated once per node per generation.
  const ZQReal& CurrentValue() const;

 protected:
  // A handle on this node, for the operations whose default result is the node itself.
  SymScalar Self() const;
  // One deep normalisation of the node: its operands', then its own. NormalizeDeep goes
  // through DeepNormalForms, which calls this once per shared node of an outermost run.
  static SymScalar NormalizeDeepOnce(const RValue& node);
  // The handle with its cached value set, for copies that keep their operands' values.
  static SymScalar WithValue(SymScalar handle, const ZQReal& value);

 private:
  friend class SymScalar;
  friend class RValueFactory;

  std::int32_t signAssumption_ = kSignUnknown;
  // In the padding after the sign word: a mark does not grow the node.
  mutable bool handedOut_ = false;
  // Caches: they change on shared, const nodes.
  mutable ZQReal cachedValue_;
  mutable std::int32_t evaluationStamp_;
  mutable std::int32_t constantFlag_ = kConstantUnknown;
  // While a stream reader fills this node's body: the nesting depth of the handle read that
  // made it; -1 otherwise. Lets a handle refuse a reference to a node whose body it lies in,
  // which only a damaged stream holds and which would make the tree a cycle.
  std::int32_t readDepth_ = -1;
};
