// The reader of the function-equation constraints.
#include "fileformat/DXH_FunctionEquation.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_FunctionEquationConstraint::ReadKind(znXMLAttributeMap& attributes) {
  const int form = ParseInt(attributes[znDocXml::function_equation_constraint::function_type]);
  // A missing or unreadable form parses as -1 and becomes 0, as does any negative number; other
  // numbers pass unchanged.
  form_ = form < 0 ? 0 : form;
}

std::shared_ptr<znItem> DXH_FunctionEquationConstraint::Build(znDoc& document) {
  znValuePtr value = CollectedValue(znDocXml::function_equation_constraint::values::value, false);
  // Looked up before the add, so an element without a value leaves the document untouched.
  if (!value) return nullptr;
  return document.AddFunctionEquationConstraint(Parent(0), value, form_);
}
