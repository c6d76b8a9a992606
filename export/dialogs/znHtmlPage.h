// The HTML page of a figure: its picture, the page texts and a table with every shown output in
// the chosen notations, each opened by the page's script in a panel under its row.
#pragma once

#include <array>
#include <set>
#include <string>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/results/znResult.h"
#include "document/znHtmlSettings.h"

class znHtmlPageFigure;

class znHtmlPage {
 public:
  znHtmlPage(znHtmlPageFigure& figure, const znHtmlSettings& settings, const wxRect& region);

  // Builds the whole page and saves it; false when its folder cannot be made or the file cannot
  // be written. The pictures and icons are written first, whatever the outcome.
  bool Write();

  // The folder the icons are copied from; the program's "html" folder unless set.
  void SetIconFolder(const wxString& folder) { iconFolder_ = folder; }

  wxString PageFile() const { return settings_.outputFile; }
  // The page file's folder, its name with "_images", and a separator.
  wxString ImagesFolder() const;
  // The images folder's last component, as the page refers to it.
  wxString FolderLinkName() const;

  // The header's and footer's line-break pairs as breaks, or dropped when the text holds
  // markup already.
  static wxString TextToHtml(const wxString& text);
  // Safe as a double-quoted script string inside a single-quoted attribute.
  static wxString EscapeForScript(const wxString& text);
  // The notation text of a result in a form; empty for an unknown form or a value the target
  // cannot print.
  static wxString GetNotationText(const znResult& result, const std::wstring& form);
  // Content, presentation, and both.
  static std::array<wxString, 3> GetMathMLTexts(const znResult& result);
  // The icon's file name of a form; empty for an unknown form.
  static wxString IconOfForm(const std::wstring& form);

 private:
  void WriteHead();
  void WriteScreenshot();
  void WriteExpressions();
  void WriteExpressionRow(const wxString& name, const znResult& result, int row);
  bool Save();

  wxString GetImagesFolder();
  // The picture's file name in the images folder; empty when it could not be saved.
  wxString WriteExpressionImage(const wxString& name, const znResult& result);
  wxString CopyFormIcon(const std::wstring& form);
  // A file name of letters, digits, "_" and "-" for the result, unlike any given before.
  wxString PictureNameOf(const wxString& name);

  znHtmlPageFigure& figure_;
  znHtmlSettings settings_;
  wxRect region_;
  wxString page_;
  wxString iconFolder_;
  std::set<wxString> usedNames_;
};
