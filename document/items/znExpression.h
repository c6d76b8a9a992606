// The expression item: a formula the user typed, shown on the figure and carrying a named
// result whose value takes the current values of the results the formula names.
#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItemSymbolicResult.h"
#include "engine/simplify/SymExpression.h"

class znItemDocument;
class znExpressionLookup;
class znResultNameIndex;

class znExpression : public znExpressionAnnotation, public znItemSymbolicResult {
 public:
  // Rounds of substitution of the named results' values: values that keep bringing in new
  // names end here and the expression gets the default result, as a self-reference does.
  static constexpr int kMaxSubstitutionRounds = 64;

  class DependencyGraph;

  // Without settings the built-in ones; the object, when given, is the null object that binds
  // the formula into the engine's notifications.
  znExpression(znItemDocument& document, double pageX, double pageY,
               const SymExpression& expression, const znResultSettings* settings = nullptr,
               const gobject_ptr& object = gobject_ptr());
  ~znExpression() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 5; }
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  znItemClass GetItemClass() const override { return znItemClass::annotation; }
  wxString GetTypeName() const override;
  int GetResultCount() const override { return 1; }
  int GetResultMode() const override { return resultMode; }
  bool CanConvertToConstraint() const override { return false; }
  bool CanConvertToReal() const override { return false; }
  bool CanConvertToSymbolic() const override { return false; }

  // The result shown: the typed value at once in real mode, else the evaluator's result, whose
  // text says "Circular Reference" while the expression is marked circular.
  znResult GetExpressionResult();
  // A new formula: shown as its text, prepared (deep-normalised) and due for evaluation.
  void SetDefiningExpression(const SymExpression& expression);
  // The same from typed text; a text that does not parse leaves the formula as it was and
  // answers false.
  bool SetDefiningText(const wxString& text);
  SymExpression GetTypedExpression() const { return typed_; }
  SymExpression GetPreparedExpression() const { return prepared_; }

  // The formula with the values of the results it names substituted, round after round, the
  // names met collected; ok false (the default result) on a self-reference or when the rounds
  // run out. Without names nothing is substituted.
  znValuePtr ComputeResult(const znResultNameIndex* names, bool& ok);
  // Whether the compiled formula uses the name, directly or through compiled expressions of
  // the document.
  bool DependsOn(znItemDocument* document, const wxString& name);
  // The names of the variables of the typed formula, in name order, each once.
  std::vector<std::wstring> FormulaNames() const;

  znResult GetValue() override { return GetExpressionResult(); }
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  // The substituting evaluation, with the names of the document's results.
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
  int GetValueMode() override { return resultMode; }
  // Deferred, stale, or without a value while not circular.
  bool NeedsUpdate() override;

  // Marks every expression of the document whose name lies on a cycle of references, or
  // reaches one, circular.
  static void CompileExpressions(znItemDocument& document);
  // The same over the expressions of a lookup already read.
  static void CompileExpressions(const znExpressionLookup& lookup);

  int resultMode = 0;
  bool deferred = false;
  bool compiled = false;
  bool circular = false;
  // Set when the formula names a result of real mode: the variables' values are taken too.
  bool numeric = false;
  std::set<wxString> referencedNames;
  // The index the document's ordered update lends for its run; null otherwise.
  const znResultNameIndex* names = nullptr;

 private:
  znItemDocument* document_;
  SymExpression typed_;
  SymExpression prepared_;
};
