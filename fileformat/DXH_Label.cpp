// The reader of a label element.
#include "fileformat/DXH_Label.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

void DXH_Label::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!Document()) return;
  using e = znDocXml::label;
  place_ = ParsePoint(attributes[e::x], attributes[e::y]);
  attachMode = ReadAttachMode(attributes);
  Reader().ClearReferences();
  // No item is current: the label's property elements fill the pending record only.
  Reader().RegisterItem(std::wstring(), nullptr, -1);
  drawIndex_ = ParseInt(attributes[e::draw_index]);
}

void DXH_Label::EndElement(const std::wstring& name, std::wstring) {
  if (!Document()) return;
  auto label = Reader().FindLabelOfParent().lock();
  if (!label && Reader().CountReferences(znDocXml::kParentReference) == 1) {
    // A point its add left without a label takes the one the file gives it.
    const auto parent = Reader().FindItemById(Reader().GetReference(znDocXml::kParentReference, 0));
    if (Is<znPoint>(parent)) Document()->AddPointLabel(parent);
    label = Reader().FindLabelOfParent().lock();
  }
  if (!label) {
    Reader().CountDropped(name);
    return;
  }
  Reader().SetDrawIndex(drawIndex_, label);
  ApplyAttachMode(label);
  PlaceAttachedItem(label, place_);
  ApplyDisplayProperties(label, Reader().CurrentProperties());
}
