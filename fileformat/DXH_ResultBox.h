// What the readers of plot and table boxes share: the box's start and the bounded numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "document/items/znPlotData.h"
#include "fileformat/znDocXmlHandler.h"

class DXH_ResultBox : public znDocXmlHandler {
 public:
  using znDocXmlHandler::znDocXmlHandler;

  // A real that is absent or not finite reads as the reset value.
  static double ReadReal(const std::wstring& text, double reset);
  // A scale that is not a positive finite real reads as 1.
  static double ReadScale(const std::wstring& text);
  // A whole decimal number however large, with blanks before it and a sign allowed; nothing for
  // any other text.
  static std::optional<std::int64_t> ReadWhole(const std::wstring& text);
  // Six hexadecimal digits, either case.
  static bool IsColour(const std::wstring& text);
  // A title's colour and, when its size is given, its font, from the "title_" attributes.
  static void ReadTitle(znXMLAttributeMap& attributes, wxString& title, wxColour& colour,
                        wxFont& font);

 protected:
  enum class Kind { plot, table };
  // The box of the element over the data, registered under the element's id and current; null,
  // with nothing current and the element counted as dropped, when the variable named by "var"
  // is none of the figure's or the rectangle does not read.
  std::shared_ptr<znItem> StartBox(Kind kind, const std::wstring& element,
                                   znXMLAttributeMap& attributes,
                                   const std::shared_ptr<znPlotData>& data);
  // Whether the figure has a variable of the name.
  bool IsVariable(const wxString& name);
  // The output of the name, or false with the child counted as dropped.
  bool FindOutput(const std::wstring& element, const std::wstring& name, znResult& out);
};
