// The dialogs that give a new box its content, as the box tools reach them: the rich-text
// editor of a new text, and the plot and table dialogs. Their libraries install the real ones;
// without one every question is answered as Cancel.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "toolkit/wxRealRect.h"

class znDoc;
class znPlotData;

class znBoxContentDialogs {
 public:
  virtual ~znBoxContentDialogs();
  // The editor "Edit Text" over the box (page rectangle, and its pixels at zoom 1), modal;
  // true for OK, with the content as rich-text XML.
  virtual bool EditNewText(const wxRealRect& page, const wxRect& device, wxString& xml) = 0;
  // "Create Plot" and the table dialog, modal; true when OK filled the data.
  virtual bool RunForNewPlot(znDoc& document, znPlotData& data) = 0;
  virtual bool RunForNewTable(znDoc& document, znPlotData& data) = 0;

  // Answers the previous one.
  static std::unique_ptr<znBoxContentDialogs> Install(std::unique_ptr<znBoxContentDialogs> dialogs);
  // Null when none is installed.
  static znBoxContentDialogs* Get();
};
