// The handler of an item's result display options.
#include "fileformat/DXH_ResultSettings.h"

#include "document/results/znResultSettings.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

// Overlays the attributes that are present on a default-constructed settings record and hands the
// record to the reader as pending, so an absent or empty attribute leaves its default in place.
void DXH_ResultSettings::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  namespace r = znDocXml;
  znResultSettings settings;
  const auto flag = [&](const wchar_t* attribute, std::uint8_t& member) {
    const std::wstring& text = attributes[attribute];
    if (!text.empty()) member = ParseBool(text) ? 1 : 0;
  };
  flag(r::result_settings::diagram, settings.diagram);
  flag(r::result_settings::output, settings.output);
  flag(r::result_settings::output_if_too_big, settings.outputIfTooBig);
  flag(r::result_settings::name, settings.name);
  flag(r::result_settings::intermediate, settings.intermediate);
  flag(r::result_settings::assumptions, settings.assumptions);
  flag(r::result_settings::approximation, settings.approximation);
  flag(r::result_settings::substitute, settings.substitute);
  const std::wstring& order = attributes[r::result_settings::approximation_order];
  const int value = ParseInt(order);
  // A parsed -1 is ambiguous, so it is accepted only when the text is exactly "-1": "4" stores 4,
  // while " -1" with a leading blank keeps the default.
  if (!order.empty() && (value != -1 || order == L"-1")) settings.approximationOrder = value;
  Reader().SetPendingResultSettings(settings);
}
