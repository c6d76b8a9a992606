// The handlers of the app and HTML export settings and of the exported variables inside them.
#include "fileformat/DXH_ExportSettings.h"

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "toolkit/Base64Codec.h"

namespace {
namespace DXH_ExportSettingsValues {

// An absent or malformed size gives the default.
std::int32_t Size(const std::wstring& text, std::int32_t fallback) {
  // Zero is kept as a size. Any negative number gives the default, and so does unreadable text,
  // for which ParseInt answers -1.
  const int value = znDocXmlHandler::ParseInt(text);
  return value >= 0 ? value : fallback;
}

}  // namespace DXH_ExportSettingsValues
}  // namespace

znExportVariableSettings DXH_ExportVariable::ReadRecord(znXMLAttributeMap& attributes) {
  namespace a = znDocXml;
  // Both flags are on unless the text is exactly "0", so a missing attribute leaves the variable
  // shown and split.
  znExportVariableSettings record(
      attributes[a::applet_input::name], attributes[a::applet_input::label], 0,
      attributes[a::applet_input::shown] != L"0", attributes[a::applet_input::split] != L"0");
  const std::wstring& kind = attributes[a::applet_input::ui_type];
  const int uiType = ParseInt(kind);
  // ParseInt answers -1 for unreadable text, yet -1 may also be written on purpose, so the text
  // itself decides: "-1" stays -1, while "abc" or nothing becomes 0.
  record.uiType = uiType == -1 && kind != L"-1" ? 0 : uiType;
  const std::wstring& style = attributes[a::applet_input::timer_style];
  const int timerStyle = ParseInt(style);
  // The same distinction as for the ui type, but the unreadable case falls back to the class's
  // default style instead of 0.
  record.timerStyle = timerStyle == -1 && style != L"-1"
                          ? znExportVariableSettings::kDefaultTimerStyle
                          : timerStyle;
  return record;
}

void DXH_ExportVariable::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  // The record waits in the reader, paired with its direction, until the enclosing settings
  // element ends and collects it.
  Reader().PendingExports().emplace_back(ReadRecord(attributes), output_);
}

void DXH_AppletSettings::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  // Drops records left from earlier settings, which would otherwise be collected at this element's
  // end.
  Reader().PendingExports().clear();
  // Kept because EndElement receives no attributes, and the settings can't be completed before the
  // variables inside have been read.
  attributes_ = attributes;
}

void DXH_AppletSettings::EndElement(const std::wstring&, std::wstring) {
  using namespace DXH_ExportSettingsValues;
  namespace a = znDocXml;
  znDoc* document = Document();
  if (!document) return;
  znXMLAttributeMap& at = attributes_;
  znAppletSettings app;
  app.name = at[a::applet_settings::applet_name];
  app.outputFile = at[a::applet_settings::path];
  // Scaling is on unless "0" is written, whereas the three simulation flags below are off unless
  // "1" is written: missing attributes give true here and false there.
  app.autoScale = at[a::applet_settings::auto_scale] != L"0";
  app.width = Size(at[a::applet_settings::width], znAppletSettings::kDefaultSize);
  app.height = Size(at[a::applet_settings::height], znAppletSettings::kDefaultSize);
  app.widgetWidth = Size(at[a::applet_settings::widgetwidth], znAppletSettings::kDefaultWidgetSize);
  app.widgetHeight =
      Size(at[a::applet_settings::widgetheight], znAppletSettings::kDefaultWidgetSize);
  app.title = at[a::applet_settings::title];
  app.simulationEnabled = at[a::applet_settings::simwanted] == L"1";
  app.simulationStartStop = at[a::applet_settings::simstartstop] == L"1";
  app.simulationSpeed = at[a::applet_settings::simspeed] == L"1";
  app.cssFile = at[a::applet_settings::css_file];
  app.jsFile = at[a::applet_settings::js_file];
  app.header = at[a::applet_settings::header];
  app.footer = at[a::applet_settings::footer];
  // Applied in document order, with the stored direction choosing between the two setters.
  for (const auto& [record, output] : Reader().PendingExports()) {
    if (output)
      app.SetOutputSettings(record);
    else
      app.SetInputSettings(record);
  }
  Reader().PendingExports().clear();
  // Replaces the document's settings as a whole, whatever the read mode, so nothing of the earlier
  // ones is mixed in.
  document->appletSettings = app;
}

void DXH_HtmlSettings::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  Reader().PendingExports().clear();
  attributes_ = attributes;
}

void DXH_HtmlSettings::EndElement(const std::wstring&, std::wstring) {
  namespace h = znDocXml;
  znDoc* document = Document();
  if (!document) return;
  znXMLAttributeMap& at = attributes_;
  znHtmlSettings html;
  html.name = at[h::html_settings::name];
  html.outputFile = at[h::html_settings::path];
  html.title = at[h::html_settings::title];
  // Header and footer are Base64 text here, unlike those of the app settings, which are taken as
  // written.
  html.header = Base64Codec::DecodeText(at[h::html_settings::header]);
  html.footer = Base64Codec::DecodeText(at[h::html_settings::footer]);
  // Walks the forms a new znHtmlSettings already lists and uses each key as the attribute name. A
  // form whose attribute is missing is turned off, and an attribute for an unlisted form has no
  // effect.
  for (auto& [form, on] : html.outputForms) on = at[form] == L"1";
  // The direction is ignored: every pending record counts as an output.
  for (const auto& [record, output] : Reader().PendingExports()) html.SetOutputSettings(record);
  Reader().PendingExports().clear();
  document->htmlSettings = html;
}
