// The settings of an HTML page export: the notations it offers, its title and page texts.
#include "document/znHtmlSettings.h"

znHtmlSettings::znHtmlSettings() {
  for (const std::wstring& form : GetOutputForms()) outputForms[form] = true;
}

std::vector<std::wstring> znHtmlSettings::GetOutputForms() {
  return {L"Derive", L"Maple", L"MathML",    L"Mathematica",
          L"Maxima", L"Mupad", L"TI-Nspire", L"text"};
}
