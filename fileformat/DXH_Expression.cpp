// The readers of the expressions and the expression annotations.
#include "fileformat/DXH_Expression.h"

#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace DXH_ExpressionLocal {

// The annotation the element itself carried under the name; empty when it carried none.
MUIObjectPtr Formula(const znDocXmlReader& reader, const wchar_t* name) {
  // GetAnnotation also hands back an angle mode, which the callers here have no use for.
  MUIObjectPtr formula;
  int angleMode = 0;
  if (!reader.GetAnnotation(name, formula, angleMode)) return MUIObjectPtr();
  return formula;
}

}  // namespace DXH_ExpressionLocal

void DXH_Expression::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::expression;
  name_ = attributes[e::name];
  type_ = ParseInt(attributes[e::type]);
  // A missing or unreadable type parses as -1 and becomes 0. The value id below keeps its -1,
  // which FoundValue takes as "no id".
  if (type_ < 0) type_ = 0;
  valueIsValid_ = ParseFlag(attributes[e::value_is_valid]);
  valueId_ = ParseInt(attributes[e::value_id]);
  // Build fills the settings only when some are pending, so those of an element read earlier by
  // this handler would otherwise be passed on again.
  settings_.reset();
}

// The flag alone picks the source. When it is set, a missing value or one without an expression
// gives null, and the stored result is not tried even if an id was written.
znValuePtr DXH_Expression::FoundValue() const {
  if (valueIsValid_) {
    znValuePtr value = CollectedValue(znDocXml::expression::values::value, false);
    return value && value->HoldsExpression() ? value : nullptr;
  }
  if (valueId_ == -1) return nullptr;
  const znResult stored = Document()->LookupResult(valueId_);
  // A result still in progress, or complete but without a value, counts as not found; the
  // expression is then added without one.
  if (stored.state != znResult::kComplete || !HasValue(stored.GetValue())) return nullptr;
  return stored.GetValue();
}

std::shared_ptr<znItem> DXH_Expression::Build(znDoc& document) {
  using v = znDocXml::expression::values;
  const SymExpression expression = Reader().GetValueExpression(v::expression);
  MUIObjectPtr formula = DXH_ExpressionLocal::Formula(Reader(), v::unevaluated);
  // The stored layout wins, since it is what was on the page; the expression is typeset only when
  // there is none. With neither, the formula passed on is null.
  if (!formula && !expression.IsEmpty())
    formula = expression.Object()->ToMUIObject(MathLayoutOptions());
  const znValuePtr value = FoundValue();
  // The member owns the copy, so the raw pointer given to AddExpression outlives this method's
  // locals.
  if (Reader().AreResultSettingsPending())
    settings_ = std::make_shared<znResultSettings>(Reader().GetPendingResultSettings());
  return document.AddExpression(place_, formula, type_, value ? &value : nullptr, settings_.get(),
                                expression.IsEmpty() ? nullptr : &expression);
}

void DXH_Expression::AfterBuild(const std::shared_ptr<znItem>& item) {
  // An empty name leaves the generator with the name it got when the item was added.
  auto* result = AsPtr<znItemSymbolicResult>(item.get());
  if (result && !name_.empty()) result->generator.SetName(ZQName(CEString(name_)));
}

std::shared_ptr<znItem> DXH_ExpressionAnnotation::Build(znDoc& document) {
  return document.AddAnnotationExpression(
      place_,
      DXH_ExpressionLocal::Formula(Reader(), znDocXml::expression_annotation::values::expression));
}
