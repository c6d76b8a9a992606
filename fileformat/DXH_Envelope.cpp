// The readers of the envelope and its traced items.
#include "fileformat/DXH_Envelope.h"

#include <cmath>
#include <list>

#include "document/znDoc.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocFileLimits.h"

namespace {
namespace DXH_EnvelopeParts {

// An absent attribute is the default; a present one that is no number is not finite.
ZQReal ReadNumber(const std::wstring& text, double fallback) {
  // Build has to tell the two cases apart: a missing start becomes 0 and the envelope is built,
  // while "abc" becomes Indeterminate, fails IsFinite there and builds nothing.
  if (text.empty()) return ZQReal(fallback);
  return znDocXmlHandler::ParseReal(text, ZQReal(ZQReal::Indeterminate));
}

// Both tests count: the kind refuses values such as Indeterminate, and std::isfinite refuses a NaN
// or infinity held under the Finite kind.
bool IsFinite(const ZQReal& value) {
  return value.kind == ZQReal::Finite && std::isfinite(value.value);
}

}  // namespace DXH_EnvelopeParts
}  // namespace

using namespace DXH_EnvelopeParts;

void DXH_Envelope::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::envelope;
  start_ = ReadNumber(attributes[e::start_val], 0);
  end_ = ReadNumber(attributes[e::end_val], 1);
  steps_ = ReadNumber(attributes[e::step_count], 10);
}

std::shared_ptr<znItem> DXH_Envelope::Build(znDoc& document) {
  const int count = Reader().CountReferences(znDocXml::kParentReference);
  if (count < 1) return nullptr;
  // The kinds are tested before steps_.value is compared, so the bounds see a real number: 0.5
  // steps is refused, 1 is the smallest accepted.
  if (!IsFinite(start_) || !IsFinite(end_) || !IsFinite(steps_) || steps_.value < 1 ||
      steps_.value > kMaxEnvelopeSteps)
    return nullptr;
  const SymExpression variable = Reader().GetValueExpression(znDocXml::envelope::values::var);
  // Has to precede the AsScalar call below, which needs an expression that holds a scalar.
  if (!variable.HoldsScalar()) return nullptr;
  std::list<znItemHandle> items;
  for (int i = 0; i < count; ++i) items.push_back(Parent(i));
  return document.AddTrace(variable.Object()->AsScalar(), start_, end_, steps_, items, false);
}

void DXH_EnvelopeItem::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  // Uses the same key that Build counts and reads by index.
  Reader().AddReference(znDocXml::kParentReference, attributes[znDocXml::envelope_item::id]);
}
