// The modal editors a click on a text, plot or table box opens, reached through this interface:
// the program installs the real dialogs, tests a fake that answers OK or Cancel.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/string.h>

#include "document/items/znPlotDisplayProperties.h"
#include "document/items/znTableDisplayProperties.h"
#include "render/renderers/znInstalled.h"
#include "toolkit/wxRealRect.h"

class znDoc;
class znPlotData;

class znBoxEditors : public znInstalled<znBoxEditors> {
 public:
  virtual ~znBoxEditors() = default;

  // The rich-text editor "Edit Text" over the stored text with its default style, its text area
  // sized from the box's page rectangle and its pixels at 100 %. On OK (true) `edited` holds
  // the content as rich-text XML.
  virtual bool EditText(const wxRealRect& page, const wxRect& device, const wxString& xml,
                        const wxRichTextAttr& style, wxString& edited) = 0;
  // The plot editor over a copy of the plot data, titled `title`, for a box of the device size.
  // On OK (true) `edited` is the new data and `properties` its display properties.
  virtual bool EditPlot(znDoc* document, const std::shared_ptr<znPlotData>& data,
                        const wxSize& device, const wxString& title,
                        std::shared_ptr<znPlotData>& edited,
                        znPlotDisplayProperties& properties) = 0;
  // The plot's properties over a copy of the plot data, as EditPlot: its title, axes, pens and
  // bounds.
  virtual bool EditPlotProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                                  const wxSize& device, const wxString& title,
                                  std::shared_ptr<znPlotData>& edited,
                                  znPlotDisplayProperties& properties) = 0;
  // The table editor over a copy of the table data, titled `title`. On OK (true) `edited` is the
  // new data and `properties` its display properties.
  virtual bool EditTable(znDoc* document, const std::shared_ptr<znPlotData>& data,
                         const wxString& title, std::shared_ptr<znPlotData>& edited,
                         znTableDisplayProperties& properties) = 0;
  // The table's properties over a copy of the table data, as EditTable: its title, fonts, row
  // labels, alignments, row count and range.
  virtual bool EditTableProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                                   const wxString& title, std::shared_ptr<znPlotData>& edited,
                                   znTableDisplayProperties& properties) = 0;
};
