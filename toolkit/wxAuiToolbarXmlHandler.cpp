// The resource handler that builds "wxToolBar" objects as docking toolbars of the AUI library.
#include "toolkit/wxAuiToolbarXmlHandler.h"

#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/xml/xml.h>

// Turns a "wxToolBar" node into a wxAuiToolBar and fills it from the child nodes. DoCreateResource
// runs once for the toolbar and is entered again, through CreateResFromNode, for its tools and
// separators. Between these calls toolbar_ names the toolbar being filled, and isInside_ switches
// CanHandle from toolbars to their parts. Children of other classes are left to other handlers and
// added as controls.
wxIMPLEMENT_DYNAMIC_CLASS(wxAuiToolbarXmlHandler, wxXmlResourceHandler);

wxAuiToolbarXmlHandler::wxAuiToolbarXmlHandler() {
  // The plain toolbar's style values, passed unchanged to the docking toolbar.
  const std::pair<const wchar_t*, int> kStyles[] = {
      {L"wxTB_FLAT", 32},          {L"wxTB_DOCKABLE", 64},    {L"wxTB_VERTICAL", 8},
      {L"wxTB_HORIZONTAL", 4},     {L"wxTB_3DBUTTONS", 16},   {L"wxTB_TEXT", 256},
      {L"wxTB_NOICONS", 128},      {L"wxTB_NODIVIDER", 512},  {L"wxTB_NOALIGN", 1024},
      {L"wxTB_HORZ_LAYOUT", 2048}, {L"wxTB_HORZ_TEXT", 2304}, {L"wxTB_TOP", 4},
      {L"wxTB_LEFT", 8},           {L"wxTB_RIGHT", 16384},    {L"wxTB_BOTTOM", 8192},
  };
  for (const auto& [name, value] : kStyles) AddStyle(name, value);
  AddWindowStyles();
}

bool wxAuiToolbarXmlHandler::CanHandle(wxXmlNode* node) {
  if (!IsEnabled()) return false;
  if (!isInside_) return IsOfClass(node, L"wxToolBar");
  return IsOfClass(node, L"tool") || IsOfClass(node, L"separator");
}

wxObject* wxAuiToolbarXmlHandler::DoCreateResource() {
  if (m_class == L"tool") {
    if (!toolbar_) return nullptr;
    wxItemKind kind = wxITEM_NORMAL;
    if (GetBool(L"radio")) kind = wxITEM_RADIO;
    // Tested after radio, so toggle wins when a tool has both.
    if (GetBool(L"toggle")) kind = wxITEM_CHECK;
    const int id = GetID();
    toolbar_->AddTool(id, GetText(L"label"), GetBitmapBundle(L"bitmap", wxART_TOOLBAR),
                      GetBitmapBundle(L"bitmap2", wxART_TOOLBAR), kind, GetText(L"tooltip"),
                      GetText(L"longhelp"), nullptr);
    if (GetBool(L"disabled")) toolbar_->EnableTool(id, false);
    return toolbar_;
  }
  if (m_class == L"separator") {
    if (!toolbar_) return nullptr;
    toolbar_->AddSeparator();
    return toolbar_;
  }

  // The default of 64 is the value listed for wxTB_DOCKABLE above.
  const long style = GetStyle(L"style", 64);
  // Fills the object the caller supplied, if there is one; otherwise makes a new one.
  auto* toolbar = wxDynamicCast(m_instance, wxAuiToolBar);
  if (!toolbar) toolbar = new wxAuiToolBar;
  toolbar->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style);
  const wxSize bitmapSize = GetSize(L"bitmapsize");
  // A missing size reads as wxDefaultSize, and the toolbar then keeps its own setting. The -1
  // defaults below work the same way.
  if (bitmapSize != wxDefaultSize) toolbar->SetToolBitmapSize(bitmapSize);
  const wxSize margins = GetSize(L"margins");
  // The pair is horizontal then vertical: "5,2" means 5 left and right, 2 top and bottom.
  if (margins != wxDefaultSize) toolbar->SetMargins(margins.x, margins.x, margins.y, margins.y);
  const long packing = GetLong(L"packing", -1);
  if (packing != -1) toolbar->SetToolPacking(static_cast<int>(packing));
  const long separation = GetLong(L"separation", -1);
  if (separation != -1) toolbar->SetToolSeparation(static_cast<int>(separation));

  wxXmlNode* child = GetParamNode(L"object");
  if (!child) child = GetParamNode(L"object_ref");
  if (!child) return toolbar;
  // Nested toolbars are built by this handler too: keep the outer one's state.
  wxAuiToolBar* const outer = toolbar_;
  const bool wasInside = isInside_;
  isInside_ = true;
  toolbar_ = toolbar;
  for (; child; child = child->GetNext()) {
    if (child->GetType() != wxXML_ELEMENT_NODE) continue;
    // The siblings also include plain parameters such as margins, which are not objects to build.
    if (child->GetName() != L"object" && child->GetName() != L"object_ref") continue;
    wxObject* created = CreateResFromNode(child, toolbar, nullptr);
    const wxString kind = child->GetAttribute(L"class");
    // For these the call above returns the toolbar itself, which is a wxControl and would
    // otherwise be added to itself.
    if (kind == L"tool" || kind == L"separator") continue;
    if (auto* control = wxDynamicCast(created, wxControl))
      toolbar->AddControl(control, wxEmptyString);
  }
  // Restored so that CanHandle accepts the next "wxToolBar" node again.
  isInside_ = wasInside;
  toolbar_ = outer;
  // Lays out the tools, so it follows the last addition.
  toolbar->Realize();
  return toolbar;
}
