// The interface of every value a symbolic value holder can hold, and its MathML and LaTeX wrappers.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/CEString.h"

class CodeGenerator;
class MUIObjectPtr;
class NodePrinter;
class OrderedSymScalarList;
class SymExpression;
class SymScalar;
class ZQReadFile;
class ZQWriteFile;
struct MathLayoutOptions;
struct MathMLContentOptions;
struct SimplifyOptions;

// Kind codes of the held values, as the holder's blob stores them. 0 is the empty holder.
enum class SymExpressionKind : std::int32_t {
  Empty = 0,
  Scalar = 1,
  Vector = 2,
  Point = 5,
};

// Implemented by the scalar (SymExpressionScalar) and by the symbolic vectors and points, which
// the engine knows only through this interface and the kind registry (SymExpressionKinds.h).
// Operations that give a new value give it as a new holder.
class SymExpressionObject {
 public:
  SymExpressionObject() = default;
  SymExpressionObject(const SymExpressionObject&) = default;
  SymExpressionObject& operator=(const SymExpressionObject&) = default;

  // The value in the printer's target (NodePrinter.h): a scalar as its node prints, a vector
  // or point as the printer lists its components. A target that lists none raises
  // AlgebraException (kUnsupportedTarget).
  virtual CEString PrintThrough(const NodePrinter& printer) const = 0;
  // The value as code of the generator's language, assigned to the output variables of the
  // name. The interface has no code form and raises AlgebraException (kUnsupportedTarget).
  virtual CEString WriteCode(CodeGenerator& generator, const CEString& name) const;

  // The entry points of the targets: thin forwards to PrintThrough and WriteCode.
  CEString ToMathMLContent(const MathMLContentOptions& options) const;
  // The texts for the computer-algebra systems: printed with the argument 1, or, for a value
  // that holds an intermediate variable, the system's generator's anonymous function (a scalar)
  // or program (a vector or point, giving the list of its components).
  CEString ToMathematica() const;
  CEString ToMaple() const;
  CEString ToMuPAD() const;
  CEString ToDerive() const;
  CEString ToMaxima() const;
  CEString ToNSpire() const;
  // The result as code of a programming language, named name, through the language's
  // generator.
  CEString ToC(const CEString& name) const;
  CEString ToCUnnamed() const { return ToC(CEString()); }
  CEString ToJava(const CEString& name) const;
  CEString ToJavaUnnamed() const { return ToJava(CEString()); }
  CEString ToCpp(const CEString& name) const;
  CEString ToCSharp(const CEString& name) const;
  CEString ToLua(const CEString& name) const;
  // VBA for dialect 1, VB for any other dialect.
  CEString ToVB(const CEString& name, int dialect) const;
  CEString ToJavaScript(const CEString& name) const;
  CEString ToActionScript(const CEString& name) const;
  CEString ToMatlab(const CEString& name) const;
  // The own linear syntax.
  CEString AsString(int digits) const;

  // The final touch on the content MathML text; the interface returns it unchanged.
  virtual CEString DecorateMathMLContent(const CEString& content,
                                         const MathMLContentOptions& options) const;
  virtual MUIObjectPtr ToMUIObject(const MathLayoutOptions& options) const = 0;
  virtual SymExpressionKind Kind() const = 0;
  // The variables the value uses, into the ordered list.
  virtual void CollectVariables(OrderedSymScalarList& list) const = 0;
  // A simplified copy.
  virtual SymExpression NormalizeDeep() const = 0;
  virtual SymExpression Substitute(const SymScalar& what, const SymScalar& with,
                                   bool flag) const = 0;
  // The value with every expression replaced by a real constant of its cached value.
  virtual SymExpression NumericValue() const = 0;
  // Refreshes cached numeric values; the interface has none.
  virtual void Reevaluate();
  // The trigonometric functions converted between radian and degree mode.
  virtual SymExpression RadianTrigsToDegreeTrigs() const = 0;
  virtual SymExpression DegreeTrigsToRadianTrigs() const = 0;
  // One pass of the background evaluation's simplification.
  virtual SymExpression FullSubstituteAndSimplify(const SimplifyOptions& options) const = 0;
  // The value as a scalar; the interface answers the integer 0.
  virtual SymScalar AsScalar() const;
  // The Cartesian components of a vector or point, for readers that take a value apart; the
  // interface has none and answers false.
  virtual bool Components(SymScalar& x, SymScalar& y) const;
  virtual std::unique_ptr<SymExpressionObject> Clone() const = 0;
  // Unshares the expression trees (their leaves stay shared).
  virtual void CopyTree() = 0;
  virtual ~SymExpressionObject();
  // The stream body after the holder's kind word. A damaged body leaves the reader failed.
  virtual void Read(ZQReadFile& in) = 0;
  // The writer fails rather than write what Read refuses (a scalar without a node).
  virtual void Write(ZQWriteFile& out) const = 0;
  // Clears the stream indexes of the nodes reachable from the value, before a writing pass;
  // the interface holds none.
  virtual void ZeroIndexes() const;
  // Makes every occurrence of a variable canonically equal to the given one use its node.
  virtual void UseVariableInstance(const SymScalar& variable) = 0;

  // "<math>" around the presentation MathML of the layout, the content MathML, or both inside
  // "<semantics>" with the content as an annotation; "<math></math>" when neither is asked.
  CEString ToMathMLSemantics(bool presentation, bool content,
                             const MathLayoutOptions& options) const;
  // The layout's LaTeX text: style 0 inside a "math" element, 1 between "$", 2 between "$$",
  // any other style bare.
  CEString ToLaTeX(const MathLayoutOptions& options, int style) const;

  // A scalar's body as a held value writes it: a scalar without a node fails the writer, since
  // the reader refuses the null reference it would write.
  static void WriteScalar(ZQWriteFile& out, const SymScalar& scalar);
};
