// The resource handler that builds "wxDialog" objects as the program's dialog base.
#include "toolkit/wxDialogExXmlHandler.h"

#include "toolkit/wxDialogEx.h"

// Builds a dialog from a "wxDialog" resource node. The constructor registers the style names a
// resource may use, CanHandle picks the nodes, and DoCreateResource creates the window, applies
// its settings and then creates the children inside it.
wxIMPLEMENT_DYNAMIC_CLASS(wxDialogExXmlHandler, wxXmlResourceHandler);

wxDialogExXmlHandler::wxDialogExXmlHandler() {
  // The default style combines three other entries: 0x20000000 (caption) + 4096 (close box) + 2048
  // (system menu) = 0x20001800.
  const std::pair<const wchar_t*, int> kStyles[] = {
      {L"wxSTAY_ON_TOP", 0x8000},
      {L"wxCAPTION", 0x20000000},
      {L"wxDEFAULT_DIALOG_STYLE", 0x20001800},
      {L"wxSYSTEM_MENU", 2048},
      {L"wxRESIZE_BORDER", 64},
      {L"wxCLOSE_BOX", 4096},
      {L"wxDIALOG_NO_PARENT", 1},
      {L"wxTAB_TRAVERSAL", 0x80000},
      {L"wxWS_EX_VALIDATE_RECURSIVELY", 1},
      {L"wxCLIP_CHILDREN", 0x400000},
      {L"wxMAXIMIZE_BOX", 512},
      {L"wxMINIMIZE_BOX", 1024},
  };
  for (const auto& [name, value] : kStyles) AddStyle(name, value);
  AddWindowStyles();
}

bool wxDialogExXmlHandler::CanHandle(wxXmlNode* node) {
  return IsEnabled() && IsOfClass(node, L"wxDialog");
}

wxObject* wxDialogExXmlHandler::DoCreateResource() {
  // A dialog the caller made (of any dialog class) is created in place.
  wxDialog* dialog = wxDynamicCast(m_instance, wxDialog);
  if (!dialog) dialog = new wxDialogEx;
  const long style = hasPresetStyle_ ? presetStyle_ : GetStyle(L"style", wxDEFAULT_DIALOG_STYLE);
  // The window has to exist before the calls below, which size it, move it and use it as the
  // children's parent.
  dialog->Create(m_parentAsWindow, GetID(), GetText(L"title"), wxDefaultPosition, wxDefaultSize,
                 style, GetName());
  if (HasParam(L"size")) dialog->SetClientSize(GetSize(L"size", dialog));
  if (HasParam(L"pos")) dialog->Move(GetPosition());
  SetupWindow(dialog);
  CreateChildren(dialog);
  // Done last, once size and children are in place, so centring also wins over a given pos.
  if (GetBool(L"centered", false)) dialog->Centre(wxBOTH);
  return dialog;
}
