// The rich-text editor: its controls, the style commands on the selection and the symbol palette.
#include "dialogs/znTextEditor.h"

#include <algorithm>
#include <memory>

#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDisplayProperties.h"

namespace znTextEditor_cpp {

// The Text category's default font and colour.
constexpr int kTextCategory = 6;

// Builds a dialog around a rich-text control, with two toolbars, a symbol palette and OK and
// Cancel, and moves its content in and out as XML. Create makes the window and then the controls;
// SetContent and GetRichText need the text control this leaves in place. Style commands read the
// selection with SelectionStyle, fill a change with just the attributes to alter and apply it
// through WriteStyle as an undoable step, while update handlers mirror the selection back into the
// toolbars. Palette buttons map their resource id to a character through the table of these
// records.
struct Symbol {
  const char* name;
  wxChar character;
};

// The palette's buttons by resource name; the resource file lays out the same names.
const std::vector<Symbol>& Symbols() {
  static const std::vector<Symbol> symbols = {
      {"SYMBOL_LC_ALPHA", 0x03B1},      {"SYMBOL_LC_BETA", 0x03B2},
      {"SYMBOL_LC_GAMMA", 0x03B3},      {"SYMBOL_LC_DELTA", 0x03B4},
      {"SYMBOL_LC_EPSILON", 0x03B5},    {"SYMBOL_LC_ZETA", 0x03B6},
      {"SYMBOL_LC_ETA", 0x03B7},        {"SYMBOL_LC_THETA", 0x03B8},
      {"SYMBOL_LC_IOTA", 0x03B9},       {"SYMBOL_LC_KAPPA", 0x03BA},
      {"SYMBOL_LC_LAMBDA", 0x03BB},     {"SYMBOL_LC_MU", 0x03BC},
      {"SYMBOL_LC_NU", 0x03BD},         {"SYMBOL_LC_XI", 0x03BE},
      {"SYMBOL_LC_OMICRON", 0x03BF},    {"SYMBOL_LC_PI", 0x03C0},
      {"SYMBOL_LC_RHO", 0x03C1},        {"SYMBOL_LC_SIGMA", 0x03C3},
      {"SYMBOL_LC_TAU", 0x03C4},        {"SYMBOL_LC_UPSILON", 0x03C5},
      {"SYMBOL_LC_PHI", 0x03C6},        {"SYMBOL_LC_CHI", 0x03C7},
      {"SYMBOL_LC_PSI", 0x03C8},        {"SYMBOL_LC_OMEGA", 0x03C9},
      {"SYMBOL_UC_ALPHA", 0x0391},      {"SYMBOL_UC_BETA", 0x0392},
      {"SYMBOL_UC_GAMMA", 0x0393},      {"SYMBOL_UC_DELTA", 0x0394},
      {"SYMBOL_UC_EPSILON", 0x0395},    {"SYMBOL_UC_ZETA", 0x0396},
      {"SYMBOL_UC_ETA", 0x0397},        {"SYMBOL_UC_THETA", 0x0398},
      {"SYMBOL_UC_IOTA", 0x0399},       {"SYMBOL_UC_KAPPA", 0x039A},
      {"SYMBOL_UC_LAMBDA", 0x039B},     {"SYMBOL_UC_MU", 0x039C},
      {"SYMBOL_UC_NU", 0x039D},         {"SYMBOL_UC_XI", 0x039E},
      {"SYMBOL_UC_OMICRON", 0x039F},    {"SYMBOL_UC_PI", 0x03A0},
      {"SYMBOL_UC_RHO", 0x03A1},        {"SYMBOL_UC_SIGMA", 0x03A3},
      {"SYMBOL_UC_TAU", 0x03A4},        {"SYMBOL_UC_UPSILON", 0x03A5},
      {"SYMBOL_UC_PHI", 0x03A6},        {"SYMBOL_UC_CHI", 0x03A7},
      {"SYMBOL_UC_PSI", 0x03A8},        {"SYMBOL_UC_OMEGA", 0x03A9},
      {"SYMBOL_ANGLE", 0x2220},         {"SYMBOL_MEASURED_ANGLE", 0x2221},
      {"SYMBOL_TRIANGLE", 0x25B3},      {"SYMBOL_PARALLEL", 0x2225},
      {"SYMBOL_PERPENDICULAR", 0x22A5}, {"SYMBOL_CONGRUENT", 0x2245},
      {"SYMBOL_SIMILAR", 0x223C},       {"SYMBOL_NOT_EQUAL", 0x2260},
      {"SYMBOL_LESS_EQUAL", 0x2264},    {"SYMBOL_GREATER_EQUAL", 0x2265},
      {"SYMBOL_APPROX", 0x2248},        {"SYMBOL_PLUS_MINUS", 0x00B1},
      {"SYMBOL_DEGREES", 0x00B0},       {"SYMBOL_IMPLIES", 0x21D2},
      {"SYMBOL_RATIO", 0x2236},         {"SYMBOL_INFINITY", 0x221E},
  };
  return symbols;
}

// The rich-text XML handler as the editor reads and writes: named "XML", extension "xml".
std::unique_ptr<wxRichTextXMLHandler> MakeXmlHandler() {
  return std::make_unique<wxRichTextXMLHandler>(L"XML", L"xml", wxRICHTEXT_TYPE_XML);
}

// The handler list is shared by the whole program, so the lookup keeps a second editor from adding
// another handler of the same type.
void EnsureXmlHandler() {
  // The buffer's list owns the handler; the control's clipboard formats use it.
  if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
    wxRichTextBuffer::AddHandler(MakeXmlHandler().release());
}

// Runs a control operation with the control frozen, so that it repaints once.
template <class Operation>
void Frozen(wxRichTextCtrl* text, Operation operation) {
  text->Freeze();
  operation();
  text->Thaw();
}

// Maps a toolbar id to its alignment for both the command and its update handler, so the button
// pressed and the button shown as checked agree. An id outside the four gives the default
// alignment.
int AlignmentOf(int id) {
  if (id == XRCID("TE_ALIGN_LEFT")) return wxTEXT_ALIGNMENT_LEFT;
  if (id == XRCID("TE_ALIGN_CENTER")) return wxTEXT_ALIGNMENT_CENTRE;
  if (id == XRCID("TE_ALIGN_RIGHT")) return wxTEXT_ALIGNMENT_RIGHT;
  if (id == XRCID("TE_ALIGN_FULL")) return wxTEXT_ALIGNMENT_JUSTIFIED;
  return wxTEXT_ALIGNMENT_DEFAULT;
}

// One record for every editor for the whole run, custom colours included.
wxColourData& ColourRecord() {
  static wxColourData record;
  return record;
}

}  // namespace znTextEditor_cpp

using namespace znTextEditor_cpp;

znTextEditor::~znTextEditor() = default;

// Resource names become numeric ids at run time, so the map is built at the first call and kept.
// The id of "SYMBOL_LC_ALPHA" gives 0x03B1; an id that is no symbol gives 0, which OnSymbol takes
// as "not mine".
wxChar znTextEditor::SymbolCharacter(int id) {
  static const std::map<int, wxChar> characters = [] {
    std::map<int, wxChar> map;
    for (const Symbol& symbol : Symbols()) map[XRCID(symbol.name)] = symbol.character;
    return map;
  }();
  const auto found = characters.find(id);
  return found == characters.end() ? 0 : found->second;
}

const wxArrayString& znTextEditor::SizeChoices() {
  static const wxArrayString sizes = [] {
    wxArrayString list;
    for (const char* size : {"6", "8", "9", "10", "12", "14", "18", "24", "36", "48", "72"})
      list.Add(size);
    return list;
  }();
  return sizes;
}

// The window must exist before the controls, which are its children. When it cannot be made, no
// control is created and the method returns false.
bool znTextEditor::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style, const wxString& name,
                          int textWidth, int textHeight) {
  if (!wxDialogEx::Create(parent, id, title, pos, size, style, name)) return false;
  CreateControls(textWidth, textHeight);
  Centre(wxBOTH);
  return true;
}

void znTextEditor::CreateControls(int textWidth, int textHeight) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  wxXmlResource* resources = wxXmlResource::Get();
  // A missing resource leaves its part out.
  wxLogNull quiet;
  // The cast passes a null from a failed load through, so one test covers both a missing resource
  // and one of another type.
  toolbar_ =
      dynamic_cast<wxToolBar*>(resources->LoadObject(this, L"TEXT_EDIT_TOOLBAR", L"wxToolBar"));
  // The two boxes are not part of the resource: they are made as children of the toolbar and added
  // before Realize, which lays the tools out.
  if (toolbar_) {
    faceBox_ = new wxComboBox(toolbar_, XRCID("TE_TEXT_FONT"), wxString(), wxDefaultPosition,
                              wxSize(160, -1), wxArrayString(), wxCB_READONLY, wxDefaultValidator,
                              L"comboBox");
    toolbar_->AddControl(faceBox_);
    sizeBox_ = new wxComboBox(toolbar_, XRCID("TE_TEXT_SIZE"), wxString(), wxDefaultPosition,
                              wxSize(72, -1), SizeChoices(), wxCB_READONLY, wxDefaultValidator,
                              L"comboBox");
    toolbar_->AddControl(sizeBox_);
    toolbar_->Realize();
    column->Add(toolbar_, 0, wxEXPAND);
  }
  toolbar2_ =
      dynamic_cast<wxToolBar*>(resources->LoadObject(this, L"TEXT_EDIT_TOOLBAR2", L"wxToolBar"));
  if (toolbar2_) column->Add(toolbar2_, 0, wxEXPAND);
  if (toolbar_ && toolbar2_) {
    // Both toolbars take the width of the wider one and keep their own heights: best widths of 420
    // and 380 give 420 for both.
    const wxSize wide(std::max(toolbar_->GetBestSize().x, toolbar2_->GetBestSize().x), -1);
    toolbar_->SetMinSize(wxSize(wide.x, toolbar_->GetBestSize().y));
    toolbar2_->SetMinSize(wxSize(wide.x, toolbar2_->GetBestSize().y));
  }
  EnsureXmlHandler();
  // Requested sizes below 40 are raised to 40, so a tiny or zero-sized text box still opens with a
  // usable field.
  text_ = new wxRichTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition,
                             wxSize(std::max(textWidth, 40), std::max(textHeight, 40)),
                             wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN | wxWANTS_CHARS,
                             wxDefaultValidator, L"text");
  // The text has the only non-zero proportion in the column, so it takes the extra height when the
  // dialog grows.
  column->Add(text_, 1, wxEXPAND | wxALL, 4);
  palette_ =
      dynamic_cast<wxNotebook*>(resources->LoadObject(this, L"SYMBOL_NOTEBOOK", L"wxNotebook"));
  if (palette_) column->Add(palette_, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 4);
  SetSizerAndFit(column);
  // Comes after the toolbars and the text control are made, because it fills the boxes and sets
  // the text's style.
  InitFontControls();

  // The keys send the same ids as the toolbar buttons and so end in the same handlers bound below.
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'C', XRCID("TE_COPY")},    {wxACCEL_CTRL, 'V', XRCID("TE_PASTE")},
      {wxACCEL_CTRL, 'X', XRCID("TE_CUT")},     {wxACCEL_CTRL, 'Y', XRCID("TE_REDO")},
      {wxACCEL_CTRL, 'Z', XRCID("TE_UNDO")},    {wxACCEL_CTRL, 'B', XRCID("TE_BOLD")},
      {wxACCEL_CTRL, 'I', XRCID("TE_ITALICS")}, {wxACCEL_CTRL, 'U', XRCID("TE_UNDERLINED")}};
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));

  // Toolbar clicks and accelerator keys both arrive as menu events, so one binding serves the two.
  auto menu = [this](const char* name, auto handler) {
    Bind(wxEVT_MENU, handler, this, XRCID(name));
  };
  auto update = [this](const char* name, auto handler) {
    Bind(wxEVT_UPDATE_UI, handler, this, XRCID(name));
  };
  menu("TE_UNDO", &znTextEditor::OnUndo);
  update("TE_UNDO", &znTextEditor::OnUpdateUndo);
  menu("TE_REDO", &znTextEditor::OnRedo);
  update("TE_REDO", &znTextEditor::OnUpdateRedo);
  menu("TE_COPY", &znTextEditor::OnCopy);
  menu("TE_CUT", &znTextEditor::OnCut);
  menu("TE_PASTE", &znTextEditor::OnPaste);
  update("TE_PASTE", &znTextEditor::OnUpdatePaste);
  menu("TE_TEXT_COLOR", &znTextEditor::OnTextColour);
  Bind(wxEVT_COMBOBOX, &znTextEditor::OnFace, this, XRCID("TE_TEXT_FONT"));
  update("TE_TEXT_FONT", &znTextEditor::OnUpdateFace);
  Bind(wxEVT_COMBOBOX, &znTextEditor::OnSize, this, XRCID("TE_TEXT_SIZE"));
  update("TE_TEXT_SIZE", &znTextEditor::OnUpdateSize);
  menu("TE_BOLD", &znTextEditor::OnBold);
  update("TE_BOLD", &znTextEditor::OnUpdateBold);
  menu("TE_ITALICS", &znTextEditor::OnItalic);
  update("TE_ITALICS", &znTextEditor::OnUpdateItalic);
  menu("TE_UNDERLINED", &znTextEditor::OnUnderline);
  update("TE_UNDERLINED", &znTextEditor::OnUpdateUnderline);
  for (const char* name : {"TE_ALIGN_LEFT", "TE_ALIGN_CENTER", "TE_ALIGN_RIGHT", "TE_ALIGN_FULL"}) {
    menu(name, &znTextEditor::OnAlign);
    update(name, &znTextEditor::OnUpdateAlign);
  }
  menu("TE_LIST_BULLETED", &znTextEditor::OnBullets);
  update("TE_LIST_BULLETED", &znTextEditor::OnUpdateBullets);
  // The palette's buttons, and any other command, try the symbol map.
  Bind(wxEVT_BUTTON, &znTextEditor::OnSymbol, this);
  // This binding has no id and is made last, and later bindings are tried first, so OnSymbol sees
  // each menu command before its own handler. It has to skip those that are no symbol, or bold,
  // undo and the others would stop working.
  Bind(wxEVT_MENU, &znTextEditor::OnSymbol, this);
  text_->SetFocus();
  // Shown, the dialog gives the focus to its first control: the text takes it back.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();
    // Deferred so that it runs after the dialog has set its initial focus; set directly here, the
    // focus would be moved away again.
    CallAfter([this] {
      if (text_) text_->SetFocus();
    });
  });
}

// Gives the boxes and the text the same default font, so the toolbar matches the text before any
// content is set. A later SetContent replaces this style with its own.
void znTextEditor::InitFontControls() {
  if (toolbar_ && faceBox_) {
    // The false asks for all faces and not just the fixed-width ones. The list is sorted here
    // because the box is created without sorting.
    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    faces.Sort();
    for (const wxString& face : faces) faceBox_->Append(face);
  }
  const znDisplayProperties defaults;
  const wxFont font = defaults.GetTextFont(kTextCategory);
  if (faceBox_) faceBox_->SetValue(font.GetFaceName());
  if (sizeBox_) sizeBox_->SetValue(wxString::Format("%d", font.GetPointSize()));
  if (!text_) return;
  text_->SetFont(font);
  wxRichTextAttr style;
  style.SetFont(font);
  style.SetTextColour(defaults.GetTextColour(kTextCategory));
  // The default style applies to newly typed text, the basic style is the base under all
  // paragraphs; both are set so that new and existing text look alike.
  text_->SetDefaultStyle(style);
  text_->SetBasicStyle(style);
}

// Replaces the whole content and returns false only without a control or for a document that does
// not read, in which case the editor is left empty. An empty string is a valid empty text and
// returns true.
bool znTextEditor::SetContent(const wxString& xml, const wxRichTextAttr& style) {
  if (!text_) return false;
  text_->Clear();
  bool loaded = true;
  if (!xml.empty()) {
    // The stream reads from this buffer without copying it, so the buffer must live until loading
    // is done.
    const wxScopedCharBuffer bytes = xml.utf8_str();
    wxMemoryInputStream in(bytes.data(), bytes.length());
    wxLogNull quiet;
    loaded = MakeXmlHandler()->LoadFile(&text_->GetBuffer(), in);
    if (!loaded) {
      // A failed load may have left part of a document behind, so the control is emptied again.
      text_->Clear();
      // A box holds rich text or plain text: plain text opens as its lines, while a document
      // that does not read stays refused, so that editing cannot replace it by nothing.
      if (!xml.Strip(wxString::both).StartsWith("<")) {
        // The reset control still holds one empty paragraph; without this the plain text would
        // start below a blank line. "a = 1" followed by a line "b = 2" opens as two paragraphs,
        // while text starting with "<" does not get here.
        text_->GetBuffer().Clear();
        text_->GetBuffer().AddParagraphs(xml);
        loaded = true;
      }
    }
    // The buffer was filled behind the control's back, so its cached layout is marked stale;
    // LayoutContent below then measures everything anew.
    text_->GetBuffer().Invalidate(wxRICHTEXT_ALL);
  }
  // Loading is no edit the user can undo.
  text_->GetCommandProcessor()->ClearCommands();
  text_->SetBasicStyle(style);
  text_->SetDefaultStyle(style);
  // A style without a font leaves the boxes showing what they showed before.
  if (style.HasFont()) {
    const wxFont font = style.GetFont();
    if (faceBox_) faceBox_->SetValue(font.GetFaceName());
    if (sizeBox_) sizeBox_->SetValue(wxString::Format("%d", font.GetPointSize()));
  }
  text_->LayoutContent();
  text_->Refresh();
  return loaded;
}

// Writes the buffer with the same kind of handler SetContent reads with, so the result can be
// loaded again. An empty string means there is no control, saving failed or the bytes did not
// convert; a text without characters still gives XML, so use IsTextEmpty to test for that.
wxString znTextEditor::GetRichText() const {
  if (!text_) return wxString();
  wxMemoryOutputStream out;
  if (!MakeXmlHandler()->SaveFile(&text_->GetBuffer(), out)) return wxString();
  const size_t length = out.GetLength();
  // The string is sized first because CopyTo writes into memory the caller provides.
  std::string bytes(length, '\0');
  out.CopyTo(bytes.data(), length);
  // The handler writes UTF-8; anything else is no text of ours.
  return wxString(bytes.data(), wxMBConvStrictUTF8(), bytes.size());
}

bool znTextEditor::IsTextEmpty() const {
  return !text_ || text_->GetBuffer().GetText().empty();
}

// Gives OnFace a size for the font it builds. Without a size box, or when its text is empty or no
// number, the answer is 8.
int znTextEditor::CurrentFontSize() const {
  long size = 0;
  if (!sizeBox_ || sizeBox_->GetValue().empty() || !sizeBox_->GetValue().ToLong(&size)) return 8;
  return static_cast<int>(size);
}

// Fills the style with what the selected range has in common; attributes that differ within it are
// left unset. False means no control or no selection, and the commands that use it then do
// nothing.
bool znTextEditor::SelectionStyle(wxRichTextAttr& style) const {
  if (!text_ || !text_->HasSelection()) return false;
  const wxRichTextRange range = text_->GetSelectionRange();
  return text_->GetStyleForRange(range, style);
}

// Expects a text control and a selection, which callers establish through SelectionStyle first.
// Only attributes set in the given style are applied, so a colour change leaves fonts and indents
// alone.
void znTextEditor::WriteStyle(const wxRichTextAttr& style) {
  text_->SetStyleEx(text_->GetSelectionRange(), style, wxRICHTEXT_SETSTYLE_WITH_UNDO);
}

void znTextEditor::OnUndo(wxCommandEvent&) {
  if (text_) Frozen(text_, [this] { text_->Undo(); });
}

void znTextEditor::OnUpdateUndo(wxUpdateUIEvent& event) {
  event.Enable(text_ && text_->CanUndo());
}

void znTextEditor::OnRedo(wxCommandEvent&) {
  if (text_) Frozen(text_, [this] { text_->Redo(); });
}

void znTextEditor::OnUpdateRedo(wxUpdateUIEvent& event) {
  event.Enable(text_ && text_->CanRedo());
}

void znTextEditor::OnCopy(wxCommandEvent&) {
  if (text_) text_->Copy();
}

void znTextEditor::OnCut(wxCommandEvent&) {
  if (text_) text_->Cut();
}

void znTextEditor::OnPaste(wxCommandEvent&) {
  if (text_) Frozen(text_, [this] { text_->Paste(); });
}

void znTextEditor::OnUpdatePaste(wxUpdateUIEvent& event) {
  event.Enable(text_ && text_->CanPaste());
}

void znTextEditor::OnTextColour(wxCommandEvent&) {
  wxRichTextAttr style;
  if (!SelectionStyle(style)) return;
  // The dialog opens on the selection's colour but keeps the custom colours of earlier uses.
  ColourRecord().SetColour(style.GetTextColour());
  wxColourDialog dialog(this, &ColourRecord());
  if (dialog.ShowModal() != wxID_OK) return;
  // Copied only after OK, so custom colours edited in a cancelled dialog are not kept; the record
  // then serves the next editor too.
  ColourRecord() = dialog.GetColourData();
  wxRichTextAttr change;
  change.SetTextColour(ColourRecord().GetColour());
  WriteStyle(change);
}

// A font needs a size along with its face, so the size shown in the size box goes with it. The
// face comes from the event, which carries the chosen entry.
void znTextEditor::OnFace(wxCommandEvent& event) {
  wxRichTextAttr style;
  if (!faceBox_ || !SelectionStyle(style)) return;
  const wxFont font(CurrentFontSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                    wxFONTWEIGHT_NORMAL, false, event.GetString());
  wxRichTextAttr change;
  change.SetFont(font);
  WriteStyle(change);
  // Returning the focus lets the user type on at once, and it lets OnUpdateFace follow the
  // selection again, since that stops while the box has the focus.
  text_->SetFocus();
}

void znTextEditor::OnUpdateFace(wxUpdateUIEvent&) {
  // While the user is in the box it is left alone; otherwise these frequent updates would
  // overwrite the entry being chosen.
  if (!faceBox_ || faceBox_->HasFocus()) return;
  wxRichTextAttr style;
  if (!SelectionStyle(style)) return;
  const wxFont font = style.GetFont();
  faceBox_->SetValue(font.IsOk() ? font.GetFaceName() : wxString());
}

void znTextEditor::OnSize(wxCommandEvent& event) {
  long size = 0;
  if (!sizeBox_ || !event.GetString().ToLong(&size)) return;
  wxRichTextAttr style;
  if (text_ && text_->HasSelection() && SelectionStyle(style)) {
    wxRichTextAttr change;
    // Only the size is set, so a selection with several faces or with bold parts keeps them.
    change.SetFontSize(static_cast<int>(size));
    WriteStyle(change);
  }
  // The focus goes back to the text even when nothing was selected and no style was written.
  if (text_) text_->SetFocus();
}

void znTextEditor::OnUpdateSize(wxUpdateUIEvent&) {
  if (!sizeBox_ || sizeBox_->HasFocus()) return;
  wxRichTextAttr style;
  if (!SelectionStyle(style)) return;
  const wxFont font = style.GetFont();
  // A font without a usable point size leaves the last size in the box.
  if (font.IsOk() && font.GetPointSize() > 0)
    sizeBox_->SetValue(wxString::Format("%d", font.GetPointSize()));
}

// This toggles: a selection that is already bold becomes normal. With nothing selected the control
// changes the style for the text typed next, unlike the colour, face and bullet commands, which
// need a selection. Italic and underline work the same way.
void znTextEditor::OnBold(wxCommandEvent&) {
  if (text_) text_->ApplyBoldToSelection();
}

void znTextEditor::OnUpdateBold(wxUpdateUIEvent& event) {
  if (text_) event.Check(text_->IsSelectionBold());
}

void znTextEditor::OnItalic(wxCommandEvent&) {
  if (text_) text_->ApplyItalicToSelection();
}

void znTextEditor::OnUpdateItalic(wxUpdateUIEvent& event) {
  if (text_) event.Check(text_->IsSelectionItalics());
}

void znTextEditor::OnUnderline(wxCommandEvent&) {
  if (text_) text_->ApplyUnderlineToSelection();
}

void znTextEditor::OnUpdateUnderline(wxUpdateUIEvent& event) {
  if (text_) event.Check(text_->IsSelectionUnderlined());
}

// One handler serves the four alignment buttons; the event's id tells which was pressed.
void znTextEditor::OnAlign(wxCommandEvent& event) {
  if (text_)
    text_->ApplyAlignmentToSelection(static_cast<wxTextAttrAlignment>(AlignmentOf(event.GetId())));
}

void znTextEditor::OnUpdateAlign(wxUpdateUIEvent& event) {
  if (text_)
    event.Check(
        text_->IsSelectionAligned(static_cast<wxTextAttrAlignment>(AlignmentOf(event.GetId()))));
}

// Acts as a switch: a selection with a bullet loses it together with its indent, any other gets a
// round bullet and an indent.
void znTextEditor::OnBullets(wxCommandEvent&) {
  wxRichTextAttr style;
  if (!SelectionStyle(style)) return;
  wxRichTextAttr change;
  if (style.HasBulletStyle() && style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE) {
    change.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
    change.SetLeftIndent(0, 0);
  } else {
    change.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_STANDARD);
    change.SetBulletName(L"standard/circle");
    // Indents are in tenths of a millimetre, the second relative to the first: the bullet stands 6
    // mm in and the text 6 mm further, at 12 mm.
    change.SetLeftIndent(60, 60);
  }
  WriteStyle(change);
}

// The same test as in OnBullets, so a checked button means the next click removes the bullets.
// With no selection it is unchecked.
void znTextEditor::OnUpdateBullets(wxUpdateUIEvent& event) {
  wxRichTextAttr style;
  event.Check(SelectionStyle(style) && style.HasBulletStyle() &&
              style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE);
}

void znTextEditor::OnSymbol(wxCommandEvent& event) {
  // Skipped in advance, so each early return passes the event on to the handler it was meant for;
  // the last line takes this back once a symbol has been handled.
  event.Skip();
  const wxChar character = SymbolCharacter(event.GetId());
  if (!text_ || character == 0) return;
  // Typed as a key would be, so that it is one undo step like typing.
  wxKeyEvent key(wxEVT_CHAR);
  // The key code is zero so that the control does not take it for a special key such as an arrow;
  // the symbol travels in the Unicode field.
  key.m_keyCode = 0;
  key.m_uniChar = character;
  key.SetEventObject(text_);
  text_->GetEventHandler()->ProcessEvent(key);
  event.Skip(false);
}
