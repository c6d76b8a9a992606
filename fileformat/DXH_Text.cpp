// The reader of a text box element.
#include "fileformat/DXH_Text.h"

#include "document/edit/znBoxSettings.h"
#include "document/items/znItemCast.h"
#include "document/items/znText.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Creates the box at the start tag and holds it in item_ until the end tag, which gives it the
// content and the current display properties. When no box was made, item_ is null and the end tag
// changes nothing.
void DXH_Text::StartElement(const std::wstring& name, znXMLAttributeMap& attributes) {
  item_.reset();
  if (!Document()) return;
  Reader().ClearReferences();
  Reader().RegisterItem(std::wstring(), nullptr, -1);
  znTextSettings settings;
  if (!ReadRectangle(attributes, settings.rectangle)) {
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
  // Only content that SetHtml refuses comes here; it loses the blanks at its right end, then those
  // at its left.
  if (!text->SetHtml(content)) text->text = wxString(content).Trim(true).Trim(false);
  ApplyDisplayProperties(text, Reader().CurrentProperties());
}
