// The reader of a point element.
#include "fileformat/DXH_Point.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/gobject.h"

void DXH_Point::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  znDoc* document = Document();
  if (!document) return;
  using e = znDocXml::point;
  const s_point at = ParsePoint(attributes[e::x], attributes[e::y]);
  // Every point of the file is a point of its own: the user's add would give back a hidden point
  // at the same place instead, and searching for one costs a walk over the items per point.
  const gobject_ptr made =
      document->GetEngine() ? document->engine->add_point_xy(SymScalar(at.x), SymScalar(at.y), true)
                            : gobject_ptr();
  const std::shared_ptr<znItem> item = made ? document->AddPointForObject(made, false) : nullptr;
  RegisterStartItem(name, attributes, item);
  if (!item) return;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return;
  const std::wstring& fileName = attributes[e::name];
  if (!fileName.empty() && object->name().ToString() != fileName)
    document->SetObjectName(object.Get(), fileName, false);
  // Absent or empty: the point exists; any other text that is not the number 0 too.
  const std::wstring& exists = attributes[e::object_exists];
  object->set_c(gobject::c_known, exists.empty() || ParseInt(exists) != 0);
}
