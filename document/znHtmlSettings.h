// The settings of an HTML page export: the notations it offers, its title and page texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

#include "document/znExportSettings.h"
#include "document/znUtf16Less.h"

class znHtmlSettings : public znExportSettings {
 public:
  using FormMap = std::map<std::wstring, bool, znUtf16Less>;

  // Every notation on.
  znHtmlSettings();

  // The notations a page can offer, in name order.
  static std::vector<std::wstring> GetOutputForms();

  FormMap outputForms;
  wxString title;
  wxString header;
  wxString footer;
};
