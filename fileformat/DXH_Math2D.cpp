// The reader of a typeset formula element.
#include "fileformat/DXH_Math2D.h"

void DXH_Math2D::StartElement(const std::wstring&, znXMLAttributeMap&) {
  if (!Document()) return;
  Reader().ClearReferences();
  Reader().RegisterItem(std::wstring(), nullptr, -1);
}

void DXH_Math2D::EndElement(const std::wstring&, std::wstring) {
  if (!Document()) return;
  // What its children collected goes nowhere.
  Reader().SetCurrentProperties(znDisplayProperties());
}
