// The reader of a text box element.
#include "fileformat/DXH_Text.h"

#include <cmath>

#include "document/items/znItemCast.h"
#include "document/items/znText.h"
#include "document/znBoxSettings.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace DXH_TextFile {

// The four numbers of a box's rectangle; false when one is missing or not finite.
bool ReadRectangle(znXMLAttributeMap& attributes, wxRealRect& out) {
  using e = znDocXml::text;
  double values[4];
  const wchar_t* names[4] = {e::x, e::y, e::width, e::height};
  for (int i = 0; i < 4; ++i) {
    const ZQReal v = znDocXmlHandler::ParseReal(attributes[names[i]], ZQReal(std::nan("")));
    if (!v.IsFinite() || !std::isfinite(v.value)) return false;
    values[i] = v.value;
  }
  out = wxRealRect(values[0], values[1], values[2], values[3]);
  return true;
}

}  // namespace DXH_TextFile

void DXH_Text::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  item_.reset();
  if (!Document()) return;
  Reader().ClearReferences();
  Reader().RegisterItem(std::wstring(), nullptr, -1);
  znTextSettings settings;
  if (!DXH_TextFile::ReadRectangle(attributes, settings.rectangle)) {
    Reader().CountDropped(name);
    return;
  }
  item_ = Document()->AddText(settings);
  if (!item_) {
    Reader().CountDropped(name);
    return;
  }
  Reader().SetDrawIndex(ParseInt(attributes[znDocXml::text::draw_index]), item_);
}

void DXH_Text::EndElement(const std::wstring&, std::wstring content) {
  const auto text = AsPtr<znText>(item_);
  item_.reset();
  if (!Document() || !text) return;
  if (!text->SetHtml(content)) text->text = wxString(content).Trim(true).Trim(false);
  ApplyDisplayProperties(text, Reader().CurrentProperties());
}
