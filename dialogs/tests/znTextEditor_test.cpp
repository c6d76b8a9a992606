// The rich-text editor: styles that survive the XML round trip, each one undo step, the symbol
// palette, the face and size boxes, and a stored text that does not load.
#include "dialogs/znTextEditor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znProgramBoxDialogs.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/SourceFile.h"

namespace {

// The XML text as a tree: element names, attributes and texts in document order.
std::string Tree(const wxString& xml) {
  wxStringInputStream in(xml);
  wxXmlDocument document;
  // Silences the message wxWidgets would log for a text that does not parse, so the caller sees
  // only the returned marker.
  wxLogNull quiet;
  if (!document.Load(in)) return "<not XML>";
  std::string out;
  std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
    // The loop goes along the siblings and the recursion goes down to the children. Each element
    // ends with a closing mark, so an element nested in another gives a different string from the
    // same two side by side. Nodes that are neither text nor elements, such as comments, leave no
    // trace.
    for (; node; node = node->GetNext()) {
      if (node->GetType() == wxXML_TEXT_NODE) {
        out += "'" + node->GetContent().utf8_string() + "'";
        continue;
      }
      if (node->GetType() != wxXML_ELEMENT_NODE) continue;
      out += "<" + node->GetName().utf8_string();
      for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        out += " " + a->GetName().utf8_string() + "=" + a->GetValue().utf8_string();
      out += ">";
      walk(node->GetChildren());
      out += "</>";
    }
  };
  walk(document.GetRoot());
  return out;
}

// Every test gets its own owner frame and its own load of the dialog resources, both released in
// TearDown. The style set here, black 12 point DejaVu Sans, is the one the tests hand to
// SetContent and RunTextEditor.
class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler list belongs to the whole process while SetUp runs before each test, hence the
    // look before adding. wxImage owns the handler once it is added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    std::string path;
    ASSERT_TRUE(SourceFile("res/zn_text_editor.xrc", path));
    resourceFile = wxString::FromUTF8(path);
    wxXmlResource::Get()->InitAllHandlers();
    ASSERT_TRUE(wxXmlResource::Get()->Load(resourceFile));
    frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 300));
    style.SetFont(wxFont(wxFontInfo(12).FaceName("DejaVu Sans")));
    style.SetTextColour(*wxBLACK);
  }
  void TearDown() override {
    frame->Destroy();
    // Destroying a frame only queues it for deletion. Working off the pending events here lets
    // that happen inside this test and not in the middle of the next one.
    wxTheApp->ProcessPendingEvents();
    if (!resourceFile.empty()) wxXmlResource::Get()->Unload(resourceFile);
  }
  // Makes an editor that is filled but not shown modally, so a test can drive it directly. The
  // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<znTextEditor> Editor(const wxString& xml = wxString()) {
    auto editor = std::make_unique<znTextEditor>();
    EXPECT_TRUE(editor->Create(frame, wxID_ANY, "Edit Text", wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE, "dialog", 300, 120));
    EXPECT_TRUE(editor->SetContent(xml, style));
    return editor;
  }
  // Sends the menu event straight to the editor's handler, which runs before this returns, so the
  // result can be checked on the next line.
  static void Command(znTextEditor& editor, const char* name) {
    wxCommandEvent event(wxEVT_MENU, XRCID(name));
    editor.GetEventHandler()->ProcessEvent(event);
  }
  // Setting the value from code raises no selection event, so the event a user's choice would
  // cause is built and sent by hand.
  static void Choose(wxComboBox* box, const wxString& value) {
    ASSERT_NE(box, nullptr);
    box->SetValue(value);
    wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
    event.SetString(value);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
  }
  static wxRichTextAttr StyleAt(znTextEditor& editor, long position) {
    wxRichTextAttr at;
    editor.TextControl()->GetStyle(position, at);
    return at;
  }

  wxString resourceFile;
  wxFrame* frame = nullptr;
  wxRichTextAttr style;
};

TEST_F(TextEditorTest, TheControlsComeFromTheResourcesAndANewTextStartsInTheTextFont) {
  auto editor = Editor();
  ASSERT_NE(editor->TextControl(), nullptr);
  ASSERT_NE(editor->FaceBox(), nullptr);
  ASSERT_NE(editor->SizeBox(), nullptr);
  ASSERT_NE(editor->SymbolPalette(), nullptr);
  // This count and the two below mirror the resource file and have to change together with it.
  EXPECT_EQ(editor->SymbolPalette()->GetPageCount(), 3u);
  EXPECT_EQ(editor->SizeBox()->GetCount(), 11u);
  EXPECT_EQ(editor->FaceBox()->GetValue(), "DejaVu Sans");
  EXPECT_EQ(editor->SizeBox()->GetValue(), "12");
  EXPECT_TRUE(editor->IsTextEmpty());
  // Every palette button types a character.
  int buttons = 0;
  for (size_t page = 0; page < editor->SymbolPalette()->GetPageCount(); ++page)
    for (wxWindow* child : editor->SymbolPalette()->GetPage(page)->GetChildren()) {
      ++buttons;
      // Zero is the answer for an id that stands for no character.
      EXPECT_NE(znTextEditor::SymbolCharacter(child->GetId()), 0) << child->GetName();
    }
  EXPECT_EQ(buttons, 64);
}

// Each style applied to "Hello" of "Hello world" is one undo step of the control, and it
// survives the XML text into a second editor.
TEST_F(TextEditorTest, StylesSurviveTheXmlTextAndEachIsOneUndoStep) {
  // One row of the table: `apply` changes the current selection, `holds` tells from the attributes
  // at one position whether the change is there.
  struct Case {
    const char* name;
    std::function<void(znTextEditor&)> apply;
    std::function<bool(const wxRichTextAttr&)> holds;
  };
  const std::vector<Case> cases = {
      {"bold", [](znTextEditor& e) { Command(e, "TE_BOLD"); },
       [](const wxRichTextAttr& a) { return a.GetFontWeight() == wxFONTWEIGHT_BOLD; }},
      {"italic", [](znTextEditor& e) { Command(e, "TE_ITALICS"); },
       [](const wxRichTextAttr& a) { return a.GetFontStyle() == wxFONTSTYLE_ITALIC; }},
      {"colour",
       [](znTextEditor& e) {
         // The colour is set on the control itself, without a menu command. The undo flag is what
         // puts the change on the command processor that the undo checks below rely on.
         wxRichTextAttr red;
         red.SetTextColour(wxColour(200, 0, 0));
         e.TextControl()->SetStyleEx(e.TextControl()->GetSelectionRange(), red,
                                     wxRICHTEXT_SETSTYLE_WITH_UNDO);
       },
       [](const wxRichTextAttr& a) { return a.GetTextColour() == wxColour(200, 0, 0); }},
      {"centred", [](znTextEditor& e) { Command(e, "TE_ALIGN_CENTER"); },
       [](const wxRichTextAttr& a) { return a.GetAlignment() == wxTEXT_ALIGNMENT_CENTRE; }},
      {"bullet", [](znTextEditor& e) { Command(e, "TE_LIST_BULLETED"); },
       [](const wxRichTextAttr& a) {
         // The attribute can be present and still say "no bullet", so presence alone would not
         // prove one.
         return a.HasBulletStyle() && a.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto editor = Editor();
    editor->TextControl()->WriteText("Hello world");
    // Typing the words is undoable too. With that history dropped, the style is the only step
    // left, and an empty history after one undo proves it was a single step.
    editor->TextControl()->GetCommandProcessor()->ClearCommands();
    // The range covers the five letters of "Hello". Position 1 below lies inside it, and position
    // 8 falls in "world", outside it.
    editor->TextControl()->SetSelection(0, 5);
    c.apply(*editor);
    EXPECT_TRUE(c.holds(StyleAt(*editor, 1)));
    // Alignment and bullets belong to the whole paragraph, so they rightly reach position 8 as
    // well; the character styles must not.
    EXPECT_FALSE(c.holds(StyleAt(*editor, 8)) && std::string(c.name) != "centred" &&
                 std::string(c.name) != "bullet");
    const wxString xml = editor->GetRichText();
    auto second = Editor(xml);
    EXPECT_TRUE(c.holds(StyleAt(*second, 1)));
    // Loading and writing again must give the same tree. Comparing trees leaves comments and the
    // XML declaration out of it, but the order of attributes still counts.
    EXPECT_EQ(Tree(second->GetRichText()), Tree(xml));
    // One step: undone once, the style is gone and nothing is left to undo.
    ASSERT_TRUE(editor->TextControl()->CanUndo());
    Command(*editor, "TE_UNDO");
    EXPECT_FALSE(c.holds(StyleAt(*editor, 1)));
    EXPECT_FALSE(editor->TextControl()->CanUndo());
  }
}

TEST_F(TextEditorTest, APaletteButtonTypesItsCharacterAtTheCaretAsOneStep) {
  auto editor = Editor();
  editor->TextControl()->WriteText("ab");
  editor->TextControl()->GetCommandProcessor()->ClearCommands();
  // Position 1 is the gap between the two letters, so a character wrongly added at the end would
  // show.
  editor->TextControl()->SetInsertionPoint(1);
  wxWindow* alpha = editor->FindWindow(XRCID("SYMBOL_LC_ALPHA"));
  ASSERT_NE(alpha, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, alpha->GetId());
  click.SetEventObject(alpha);
  // The event is sent to the button, not to the editor. As a command event it climbs through the
  // parent windows until one handles it, the way a real click does.
  alpha->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(editor->TextControl()->GetValue(), L"a\u03B1b");
  const wxString xml = editor->GetRichText();
  // The Greek letter also has to pass through the XML text into a fresh editor.
  EXPECT_EQ(Editor(xml)->TextControl()->GetValue(), L"a\u03B1b");
  Command(*editor, "TE_UNDO");
  EXPECT_EQ(editor->TextControl()->GetValue(), "ab");
}

TEST_F(TextEditorTest, AFaceResetsTheWeightAndASizeWithoutASelectionChangesNothing) {
  auto editor = Editor();
  editor->TextControl()->WriteText("Hello world");
  editor->TextControl()->SetSelection(0, 5);
  Command(*editor, "TE_BOLD");
  ASSERT_EQ(StyleAt(*editor, 1).GetFontWeight(), wxFONTWEIGHT_BOLD);
  // Only the box is filled here, with no event sent. The choice of a face that follows has to pick
  // up the 18 from the box, which the size check below confirms.
  editor->SizeBox()->SetValue("18");
  Choose(editor->FaceBox(), "DejaVu Serif");
  const wxRichTextAttr chosen = StyleAt(*editor, 1);
  EXPECT_EQ(chosen.GetFontWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_EQ(chosen.GetFontFaceName(), "DejaVu Serif");
  EXPECT_EQ(chosen.GetFontSize(), 18);

  editor->TextControl()->SelectNone();
  // Taken after the selection is gone, so the only thing between the two texts is the choice of a
  // size.
  const wxString before = editor->GetRichText();
  Choose(editor->SizeBox(), "36");
  EXPECT_EQ(Tree(editor->GetRichText()), Tree(before));
}

// A plain-text box opens with its words, one paragraph a line, and OK keeps them.
TEST_F(TextEditorTest, APlainTextOpensWithItsLines) {
  ScopedScreenRecorder screen;
  const wxString plain = "two words\nand a second line";
  {
    znTextEditor editor;
    ASSERT_TRUE(editor.Create(frame, wxID_ANY, "Edit Text", wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE, "dialog", 100, 100));
    EXPECT_TRUE(editor.SetContent(plain, style));
    // Each line break of the plain text has become a paragraph, and the control joins its
    // paragraphs with line breaks again, so the two texts are equal.
    EXPECT_EQ(editor.TextControl()->GetValue(), plain);
  }
  wxString edited;
  // Queued beforehand because RunTextEditor does not return while its dialog is open. The call
  // runs inside the modal loop and presses OK there; without it the test would wait forever.
  frame->CallAfter([] {
    if (znTextEditor* shown = ShownTextEditor()) shown->EndModal(wxID_OK);
  });
  ASSERT_TRUE(RunTextEditor(frame, wxRect(0, 0, 100, 60), plain, style, edited));
  // Looks for the words only, since the edited text need not be the plain text it started from.
  EXPECT_NE(edited.Find("and a second line"), wxNOT_FOUND) << edited;
  EXPECT_TRUE(screen->messages.empty());
}

TEST_F(TextEditorTest, AStoredTextThatDoesNotLoadIsReportedAndLeftAsItIs) {
  ScopedScreenRecorder screen;
  // Three elements are opened and none is closed, so this cannot be parsed as XML.
  const wxString broken = "<richtext version=\"1.0.0.0\"><paragraphlayout><paragraph>";
  {
    znTextEditor editor;
    ASSERT_TRUE(editor.Create(frame, wxID_ANY, "Edit Text", wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE, "dialog", 100, 100));
    EXPECT_FALSE(editor.SetContent(broken, style));
    EXPECT_TRUE(editor.IsTextEmpty());
  }
  // A value that the editor would not produce, to show that a failed run does not write to its
  // output.
  wxString edited = "untouched";
  // Were the editor opened on an empty text, it is closed with Cancel.
  frame->CallAfter([] {
    if (znTextEditor* shown = ShownTextEditor()) shown->EndModal(wxID_CANCEL);
  });
  EXPECT_FALSE(RunTextEditor(frame, wxRect(0, 0, 100, 60), broken, style, edited));
  EXPECT_EQ(edited, "untouched");
  // Stops the test when there is no message, before the first one is read.
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Edit Text");
}

}  // namespace
