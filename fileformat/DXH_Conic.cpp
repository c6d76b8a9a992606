// The reader of a conic element.
#include "fileformat/DXH_Conic.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_Conic::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::conic;
  const int type = ParseInt(attributes[e::type]);
  std::shared_ptr<znItem> item;
  if (type == 0 || type == 1) {
    item = document->AddCentralConic(Reader().FindItemById(attributes[e::focus0]),
                                     Reader().FindItemById(attributes[e::focus1]),
                                     Reader().FindItemById(attributes[e::perimeter0]), type);
  } else if (type == 2) {
    // The engine's first defining point is the one written as the vertex: handing the points
    // over in the engine's order rebuilds the same parabola, which the next write writes alike.
    item = document->AddParabola(Reader().FindItemById(attributes[e::vertex]),
                                 Reader().FindItemById(attributes[e::parabola_focus]));
  }
  RegisterStartItem(name, attributes, item);
}
