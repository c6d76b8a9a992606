// The reader of a line segment element.
#include "fileformat/DXH_LineSegment.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_LineSegment::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::line_segment;
  // The end points are named by attributes, not by child elements, so they are looked up at the
  // start tag: both must have been read before the segment.
  const auto first = Reader().FindItemById(attributes[e::pt1]);
  const auto second = Reader().FindItemById(attributes[e::pt2]);
  RegisterStartItem(name, attributes, document->AddLineSegment(first, second));
}
