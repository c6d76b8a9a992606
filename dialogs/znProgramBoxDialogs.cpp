// The rich-text editor as the text tool and a text box's edit request reach it.
#include "dialogs/znProgramBoxDialogs.h"

#include <wx/app.h>
#include <wx/intl.h>

#include "dialogs/znTextEditor.h"
#include "document/items/znDisplayProperties.h"
#include "toolkit/ScreenServices.h"

namespace znProgramBoxDialogs_cpp {

// Runs the rich-text editor modally and hands back its XML only when there is text to store.
// EditNewText and EditText both go through RunTextEditor, the first with the default style and no
// stored text, the second with the box's own. The output string is assigned only on success, so
// after false the caller still holds what it had.
znTextEditor* shown = nullptr;

// The Text category's default font and colour, which a new text starts in.
wxRichTextAttr NewTextStyle() {
  const znDisplayProperties defaults;
  wxRichTextAttr style;
  style.SetFont(defaults.GetTextFont(6));
  style.SetTextColour(defaults.GetTextColour(6));
  return style;
}

}  // namespace znProgramBoxDialogs_cpp

znTextEditor* ShownTextEditor() {
  return znProgramBoxDialogs_cpp::shown;
}

bool RunTextEditor(wxWindow* parent, const wxRect& device, const wxString& xml,
                   const wxRichTextAttr& style, wxString& edited) {
  znTextEditor editor;
  if (!editor.Create(parent, wxID_ANY, wxGetTranslation("Edit Text"), wxDefaultPosition,
                     wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, L"dialog",
                     device.width, device.height))
    return false;
  if (!editor.SetContent(xml, style)) {
    // Editing an empty control would replace the stored text by nothing.
    ScreenServices::Get().ShowMessage(
        wxGetTranslation("The text of this box could not be read; it is left as it is."),
        wxGetTranslation("Edit Text"), wxOK | wxICON_ERROR);
    return false;
  }
  int answer = wxID_CANCEL;
  {
    // The editor lives on this stack frame, so the pointer is set only around ShowModal; kept
    // longer, it would dangle.
    znProgramBoxDialogs_cpp::shown = &editor;
    answer = editor.ShowModal();
    znProgramBoxDialogs_cpp::shown = nullptr;
  }
  // OK on an emptied editor counts as a cancel, so an existing box keeps its text.
  if (answer != wxID_OK || editor.IsTextEmpty()) return false;
  const wxString text = editor.GetRichText();
  if (text.empty()) return false;
  edited = text;
  return true;
}

bool znProgramBoxContentDialogs::EditNewText(const wxRealRect&, const wxRect& device,
                                             wxString& xml) {
  // The device rectangle only sizes the text area; the parent is the program's top window, or null
  // without an application object.
  return RunTextEditor(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, device, wxString(),
                       znProgramBoxDialogs_cpp::NewTextStyle(), xml);
}

bool znProgramBoxEditors::EditText(const wxRealRect&, const wxRect& device, const wxString& xml,
                                   const wxRichTextAttr& style, wxString& edited) {
  return RunTextEditor(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, device, xml, style, edited);
}
