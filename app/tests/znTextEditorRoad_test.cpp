// Text boxes in the program's own frame with the real pointer and keys: the text tool's box
// opens the rich-text editor, typed and bold text is one step drawn inside the box that a saved
// and reopened figure keeps; the box opened again and cancelled changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <wx/filefn.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sstream.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/PanelRoadSession.h"
#include "app/znToolPanelDrawing.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znTextEditor.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znText.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znModeId.h"

namespace znTextEditorRoad_test {

// The XML text as a tree of element names, attributes and texts; "<not XML>" when it is none.
std::string Tree(const wxString& xml) {
  wxStringInputStream in(xml);
  wxXmlDocument document;
  wxLogNull quiet;
  if (!document.Load(in)) return "<not XML>";
  std::string out;
  std::function<void(const wxXmlNode*)> walk = [&](const wxXmlNode* node) {
    for (; node; node = node->GetNext()) {
      if (node->GetType() == wxXML_TEXT_NODE) {
        out += "'" + node->GetContent().utf8_string() + "'";
      } else if (node->GetType() == wxXML_ELEMENT_NODE) {
        out += "<" + node->GetName().utf8_string();
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
          out += " " + a->GetName().utf8_string() + "=" + a->GetValue().utf8_string();
        out += ">";
        walk(node->GetChildren());
        out += "</>";
      }
    }
  };
  walk(document.GetRoot());
  return out;
}

class TextEditorRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    previousNew = znBoxContentDialogs::Install(std::make_unique<znProgramBoxContentDialogs>());
    previousEdit = znBoxEditors::Install(std::make_unique<znProgramBoxEditors>());
    PanelRoadSession::SetUp();
    if (HasFatalFailure()) return;
    // The figure's first change stores the base of the history as well.
    ASSERT_NE(PointAt({120, 120}), nullptr);
    Paint();
    steps = Steps();
  }
  void TearDown() override {
    PanelRoadSession::TearDown();
    znBoxContentDialogs::Install(std::move(previousNew));
    znBoxEditors::Install(std::move(previousEdit));
  }
  std::shared_ptr<znText> Text() { return Find<znText>(); }
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); });
  }
  // Runs `open`, which shows the editor; `act` runs once the editor is active on screen and must
  // end it. The editor is cancelled after a minute so that a failure never hangs the run.
  bool WithEditor(const std::function<void()>& open,
                  const std::function<void(znTextEditor&)>& act) {
    bool acted = false;
    wxTimer poll, guard;
    guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
      if (znTextEditor* shown = ShownTextEditor()) {
        ADD_FAILURE() << "the editor was left open";
        shown->EndModal(wxID_CANCEL);
      }
    });
    int waited = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      znTextEditor* editor = ShownTextEditor();
      if (!editor) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      // Driven from the event loop itself, not from inside the timer's handler.
      editor->CallAfter([&, editor] {
        if (!YieldUntil([&] { return editor->IsShownOnScreen(); }) ||
            !YieldUntilKeysReach(editor->TextControl(), 20000)) {
          ScreenScreenshot("no-editor");
          wxWindow* focus = wxWindow::FindFocus();
          ADD_FAILURE() << "the editor never came up: active " << editor->IsActive() << ", focus "
                        << (focus ? focus->GetName() : wxString("none"));
          editor->EndModal(wxID_CANCEL);
          return;
        }
        acted = true;
        guard.StartOnce(30000);
        act(*editor);
      });
    });
    poll.Start(100);
    open();
    const bool ended =
        YieldUntil([&] { return waited > 600 || (acted && !ShownTextEditor()); }, 90000) && acted;
    poll.Stop();
    guard.Stop();
    return ended;
  }
  // Whether the canvas holds a pixel other than white in the rectangle; the picture kept as
  // NN-step.png with NN-step.rects beside it.
  void CheckedCanvas(const std::string& step, const wxRect& ink, const wxRect& empty) {
    const wxImage image = Paint();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++shots);
    const std::string base = ArtifactFolder() + "/" + prefix + step;
    image.SaveFile(base + ".png", wxBITMAP_TYPE_PNG);
    std::ofstream rects(base + ".rects");
    for (const auto& [kind, rect] : {std::pair{"ink", ink}, {"empty", empty}})
      rects << kind << ' ' << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height
            << '\n';
    auto inked = [&](const wxRect& rect) {
      int count = 0;
      for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x)
          if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 ||
              image.GetBlue(x, y) != 255)
            ++count;
      return count;
    };
    EXPECT_GT(inked(ink), 20) << "no text inside the box";
    EXPECT_EQ(inked(empty), 0) << "ink outside the box";
  }

  std::unique_ptr<znBoxContentDialogs> previousNew;
  std::unique_ptr<znBoxEditors> previousEdit;
  std::size_t steps = 0;
  TemporaryFolder folder;
};

TEST_F(TextEditorRoadTest, TypedBoldTextIsOneStepDrawnInItsBoxAndKeptInTheFile) {
  auto* drawing = PanelOf<znToolPanelDrawing>("Draw");
  ASSERT_NE(drawing, nullptr);
  ASSERT_TRUE(ClickWindow(drawing->FindWindow(Id("DRAW_TEXT_MODE"))));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kTextModeId; }));
  ASSERT_TRUE(YieldUntilActive(frame));
  ASSERT_TRUE(WithEditor(
      [&] {
        ASSERT_TRUE(MoveTo({200, 200}));
        simulator.MouseDown(wxMOUSE_BTN_LEFT);
        leftHeld = true;
        for (int i = 1; i <= 4; ++i) ASSERT_TRUE(MoveTo({200 + 50 * i, 200 + 20 * i}));
        simulator.MouseUp(wxMOUSE_BTN_LEFT);
        leftHeld = false;
      },
      [&](znTextEditor& editor) {
        EXPECT_EQ(editor.GetTitle(), "Edit Text");
        simulator.Text("Hello");
        ASSERT_TRUE(YieldUntil([&] { return editor.TextControl()->GetValue() == "Hello"; }))
            << editor.TextControl()->GetValue();
        editor.TextControl()->SelectAll();
        // The bold tool's key; the toolkit cannot tell where a tool of a GTK toolbar lies.
        simulator.Char('b', wxMOD_CONTROL);
        ASSERT_TRUE(YieldUntil([&] { return editor.TextControl()->IsSelectionBold(); }));
        wxToolBar* second = dynamic_cast<wxToolBar*>(editor.FindWindow(Id("TEXT_EDIT_TOOLBAR2")));
        ASSERT_NE(second, nullptr);
        editor.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(second->GetToolState(Id("TE_BOLD")));
        ScreenScreenshot("editor");
        ASSERT_TRUE(ClickWindow(editor.FindWindow(wxID_OK)));
      }));
  ASSERT_TRUE(YieldUntil([&] { return Text() != nullptr; }));
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Text");
  const wxString xml = Text()->GetText();
  EXPECT_NE(Tree(xml).find("'Hello'"), std::string::npos) << xml;
  EXPECT_NE(Tree(xml).find("fontweight=700"), std::string::npos) << xml;
  // The box spans (200, 200) to (400, 280). Without the grid, ink on the canvas is the figure's
  // own, wherever the page lies.
  HideGrid();
  CheckedCanvas("text-box", wxRect(213, 201, 28, 14), wxRect(450, 325, 50, 50));

  // Saved and opened again, the text is the same XML.
  const std::string path = folder.File("text.vq");
  ASSERT_TRUE(document->OnSaveDocument(path));
  // A copy: the manager would hand back the open figure for its own file.
  const std::string copy = folder.File("copy.vq");
  ASSERT_TRUE(wxCopyFile(path, copy));
  auto* reopened = dynamic_cast<znDoc*>(manager->CreateDocument(copy, wxDOC_SILENT));
  ASSERT_NE(reopened, nullptr);
  ASSERT_NE(reopened, document);
  struct Search : znItemVisitor {
    void VisitText(znText& item, const znItemHandle&) override { text = item.GetText(); }
    wxString text;
  } search;
  reopened->Accept(search, false);
  EXPECT_EQ(Tree(search.text), Tree(xml));
  reopened->Modify(false);
  reopened->Close();
  manager->CloseDocument(reopened, true);
}

TEST_F(TextEditorRoadTest, TheBoxOpenedAgainAndCancelledKeepsItsTextAndHistory) {
  znTextSettings settings;
  const wxRect2DDouble page = view->GetGeometry()->DeviceToPageRect(wxRect(200, 200, 200, 80));
  settings.rectangle = wxRealRect(page.m_x, page.m_y, page.m_width, page.m_height);
  settings.text = "<html><body>Kept</body></html>";
  ASSERT_TRUE(document->AddText(settings));
  document->UpdateAllViews();
  Paint();
  const wxString before = Text()->GetText();
  const std::size_t made = Steps();
  ASSERT_TRUE(YieldUntilActive(frame));
  ASSERT_TRUE(WithEditor(
      [&] {
        ASSERT_TRUE(MoveTo({220, 215}));
        simulator.MouseDblClick(wxMOUSE_BTN_LEFT);
      },
      [&](znTextEditor& editor) {
        EXPECT_EQ(editor.TextControl()->GetValue(), "Kept");
        simulator.Text("xyz");
        ASSERT_TRUE(YieldUntil([&] { return editor.TextControl()->GetValue() != "Kept"; }));
        ASSERT_TRUE(ClickWindow(editor.FindWindow(wxID_CANCEL)));
      }));
  EXPECT_EQ(Text()->GetText(), before);
  EXPECT_EQ(Steps(), made);
  EXPECT_EQ(document->undoLevel, 0);
}

}  // namespace znTextEditorRoad_test
