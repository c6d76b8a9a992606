// The test menu's expression dialog in the program's own frame: typed expressions evaluated
// with the real keys and button show their normalised form, a malformed one the parser's error
// node and message, and the dialog stays usable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znTestExpressionDialog.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"
#include "view/tests/support/YieldUntil.h"

namespace znTestExpressionRoad_test {

// Runs the look once the dialog is up, from inside its own loop.
class ModalWatch : public wxTimer {
 public:
  explicit ModalWatch(std::function<void(znTestExpressionDialog&)> work) : look(std::move(work)) {
    Start(50);
  }
  void Notify() override {
    for (wxWindow* top : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<znTestExpressionDialog*>(top);
      if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
      Stop();
      look(*dialog);
      return;
    }
  }
  std::function<void(znTestExpressionDialog&)> look;
};

class TestExpressionRoadTest : public FrameFigureSession {
 protected:
  void Click(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    const wxRect rect = window->GetScreenRect();
    const wxPoint at(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // No two clicks at one place make a double click: SingleClick waits as long as needed.
    ASSERT_TRUE(SingleClick(at));
    YieldPending();
  }
};

TEST_F(TestExpressionRoadTest, TypedExpressionsShowTheirNormalFormAndAnErrorItsPrintedNode) {
  // The command is on the test menu that switch t adds.
  std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu(L"TEST_MENU"));
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->FindItem(wxXmlResource::GetXRCID("TEST_EVALUATE_EXPRESSION")), nullptr);
  // A malformed text shows the error node's print and, below it, the parser's message.
  AlgebraParser parser(1);
  const SymExpression node = parser.Parse(L"x+(", false);
  ASSERT_NE(parser.ErrorNumber(), 0);
  const wxString malformed = wxString(node.AsString(15)) + "\n" + wxString(parser.ErrorText());
  const struct {
    const char* typed;
    wxString shown;
  } rows[] = {{"1+2", "3"}, {"x+x", "(x*2)"}, {"x+(", malformed}, {"a*b-b*a", "0"}};
  bool done = false;
  ModalWatch watch([&](znTestExpressionDialog& dialog) {
    auto* input = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("DTE_EXPRESSION"));
    auto* output = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("DTE_RESULT"));
    ASSERT_TRUE(input && output);
    for (const auto& row : rows) {
      SCOPED_TRACE(row.typed);
      Click(input);
      ASSERT_TRUE(YieldUntilKeysReach(input));
      simulator.Char('a', wxMOD_CONTROL);
      YieldPending();
      simulator.Text(row.typed);
      ASSERT_TRUE(YieldUntil([&] { return input->GetValue() == row.typed; }));
      Click(dialog.FindWindow("DTE_EVALUATE"));
      EXPECT_TRUE(YieldUntil([&] { return output->GetValue() == row.shown; }))
          << "shows " << output->GetValue();
      if (row.typed == rows[2].typed) ScreenScreenshot("error");
    }
    ScreenScreenshot("evaluated");
    dialog.EndModal(wxID_CANCEL);
    done = true;
  });
  wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("TEST_EVALUATE_EXPRESSION"));
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
  EXPECT_TRUE(done) << "the dialog never came up";
}

}  // namespace znTestExpressionRoad_test
