// The reader of an infinite line element.
#include "fileformat/DXH_LineInfinite.h"

#include <vector>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/numeric/s_line.h"

void DXH_LineInfinite::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::line_infinite;
  // Each coefficient has its own default: with only a = 2 written, the line is (2, 0, 0), still x
  // = 0.
  const s_line line(ParseReal(attributes[e::a], ZQReal(1.0)),
                    ParseReal(attributes[e::b], ZQReal(0.0)),
                    ParseReal(attributes[e::c], ZQReal(0.0)));
  const std::shared_ptr<znItem> item = document->AddLineInfinite(line, {});
  // Keeps the coefficients as written beside the geometry the line has right after the add.
  // readLine is taken from the item itself, not copied from the file's line, and has to be taken
  // before anything moves the item.
  if (auto* infinite = AsPtr<znLineInfinite>(item.get())) {
    infinite->hasReadCoefficients = true;
    infinite->readCoefficients = line;
    infinite->readLine = infinite->GetLineGeometry();
  }
  RegisterStartItem(name, attributes, item);
}
