// The box dialogs the program installs: the rich-text editor for a new text box and for an
// existing one, and the plot and table dialogs.
#pragma once

#include "render/renderers/znBoxEditors.h"
#include "view/modes/znBoxContentDialogs.h"

class znTextEditor;

// The editor "Edit Text" over the XML text with its default style, its text area the device
// rectangle's size. True on OK with a text holding at least one character, `edited` then its
// XML; a stored text that does not load is reported and answers false.
bool RunTextEditor(wxWindow* parent, const wxRect& device, const wxString& xml,
                   const wxRichTextAttr& style, wxString& edited);
// The editor while it is shown, for those who drive it; null otherwise.
znTextEditor* ShownTextEditor();

class znProgramBoxContentDialogs : public znBoxContentDialogs {
 public:
  bool EditNewText(const wxRealRect& page, const wxRect& device, wxString& xml) override;
  // "Create Plot" (dialogs/znPlotDialog.cpp).
  bool RunForNewPlot(znDoc& document, znPlotData& data) override;
  // The table dialog (dialogs/znTableDialog.cpp).
  bool RunForNewTable(znDoc& document, znPlotData& data) override;
};

class znProgramBoxEditors : public znBoxEditors {
 public:
  bool EditText(const wxRealRect& page, const wxRect& device, const wxString& xml,
                const wxRichTextAttr& style, wxString& edited) override;
  // The plot's edit and properties dialogs (dialogs/znPlotBoxEditors.cpp).
  bool EditPlot(znDoc* document, const std::shared_ptr<znPlotData>& data, const wxSize& device,
                const wxString& title, std::shared_ptr<znPlotData>& edited,
                znPlotDisplayProperties& properties) override;
  bool EditPlotProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                          const wxSize& device, const wxString& title,
                          std::shared_ptr<znPlotData>& edited,
                          znPlotDisplayProperties& properties) override;
  // The table's edit and properties dialogs (dialogs/znTableBoxEditors.cpp).
  bool EditTable(znDoc* document, const std::shared_ptr<znPlotData>& data, const wxString& title,
                 std::shared_ptr<znPlotData>& edited,
                 znTableDisplayProperties& properties) override;
  bool EditTableProperties(znDoc* document, const std::shared_ptr<znPlotData>& data,
                           const wxString& title, std::shared_ptr<znPlotData>& edited,
                           znTableDisplayProperties& properties) override;
};
