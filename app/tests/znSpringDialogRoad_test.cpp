// The spring-damper-actuator dialog in the program's own frame: the spring command opens it over
// two selected points, OK adds the element in one step with the values typed, a value that is no
// expression is refused with the dialog left open, and the edit command opens the same dialog on
// the element, whose OK is one step and whose Cancel none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/ModalDialogWatch.h"
#include "dialogs/znProgramPropertiesDialogs.h"
#include "dialogs/znSpringDamperActuatorParamsDialog.h"
#include "document/items/znSpringDamperActuator.h"
#include "engine/parser/AlgebraParser.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "view/tests/support/YieldUntil.h"

namespace znSpringDialogRoad_test {

// Parses the text and prints it with 15 digits, the way the tests print a stored parameter. Both
// sides of a comparison then share one notation, so "3/2" is matched however the engine chooses to
// write that value.
std::wstring Written(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, true).Object()->AsScalar().AsString(15);
}

// Each Install hands back the dialogs it replaces. The fixture owns those for the length of a test
// and puts them back at the end, so the replacement does not leak into other tests of the process.
class SpringDialogRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousSpring = znSpringDamperActuatorDialog::Install(
        std::make_unique<znProgramSpringDamperActuatorDialog>());
    previousProperties =
        znPropertiesDialogs::Install(std::make_unique<znProgramPropertiesDialogs>());
    FrameFigureSession::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // points would be made on a session that never came up.
    if (HasFatalFailure()) return;
    a = PointAt({300, 450});
    b = PointAt({460, 450});
    Paint();
  }
  void TearDown() override {
    // The session ends first, while the dialogs it ran with are still installed; only then do the
    // earlier ones return.
    FrameFigureSession::TearDown();
    znSpringDamperActuatorDialog::Install(std::move(previousSpring));
    znPropertiesDialogs::Install(std::move(previousProperties));
  }
  // Sends the menu event straight to the view, with no menu or pointer involved. ProcessEvent runs
  // the handler before it returns, so a command that shows a modal dialog blocks here until the
  // dialog ends. That is why such commands go through WithDialog.
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }
  // The command run with its dialog answered by `act`, which must end it.
  void WithDialog(const char* command,
                  const std::function<void(znSpringDamperActuatorParamsDialog&)>& act) {
    watch.Answer(
        frame, [&] { Command(command); },
        [&](wxDialog& shown) {
          auto* dialog = dynamic_cast<znSpringDamperActuatorParamsDialog*>(&shown);
          ASSERT_NE(dialog, nullptr) << "another dialog came up";
          act(*dialog);
        });
  }
  void Set(znSpringDamperActuatorParamsDialog& dialog, const char* row, const char* text) {
    // ChangePropertyValue acts like a user's edit: it validates the value and sends the grid's
    // change event, which SetPropertyValue would not do.
    ASSERT_TRUE(dialog.Grid()->ChangePropertyValue(row, wxString(text))) << row;
  }
  void PressOk(znSpringDamperActuatorParamsDialog& dialog) {
    ASSERT_TRUE(ModalDialogWatch::Click(simulator, dialog.FindWindow(wxID_OK)));
  }
  // Returns a fresh copy on each call. With no element in the figure the result is a
  // default-constructed set, so callers first make sure that the element exists.
  znSpringDamperActuatorParams Params() {
    znSpringDamperActuatorParams params;
    if (const auto item = Find<znSpringDamperActuator>()) item->GetParams(params);
    return params;
  }

  std::unique_ptr<znSpringDamperActuatorDialog> previousSpring;
  std::unique_ptr<znPropertiesDialogs> previousProperties;
  ModalDialogWatch watch;
  std::shared_ptr<znItem> a, b;
};

TEST_F(SpringDialogRoadTest, TheSpringCommandAddsTheTypedSpringInOneStep) {
  const std::size_t before = Steps();
  SelectOnly({a, b});
  WithDialog("MECHANICS_SPRING", [&](znSpringDamperActuatorParamsDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Spring-Damper-Actuator Parameters");
    // Only the spring is ticked: its box is locked, the others free.
    EXPECT_FALSE(dialog.Grid()->GetPropertyByName("SPRING_ENABLED")->IsEnabled());
    EXPECT_TRUE(dialog.Grid()->GetPropertyByName("DAMPER_ENABLED")->IsEnabled());
    // A part's value rows stay locked while its own box is unticked.
    EXPECT_FALSE(dialog.Grid()->GetPropertyByName("DAMPER_DAMPING")->IsEnabled());
    Set(dialog, "SPRING_LENGTH", "3/2");
    Set(dialog, "SPRING_CONSTANT", "40");
    // The condition is never true, so this simply lets events run for the whole 300 ms before the
    // picture is taken.
    YieldUntil([] { return false; }, 300);
    ScreenScreenshot("spring-dialog");
    PressOk(dialog);
  });
  // Adding the element and storing its values must count together: a separate step for the values
  // would give before + 2.
  ASSERT_EQ(Steps(), before + 1);
  const znSpringDamperActuatorParams params = Params();
  EXPECT_TRUE(params.springPresent);
  EXPECT_FALSE(params.damperPresent);
  EXPECT_EQ(params.springLength.AsString(15), Written(L"3/2"));
  EXPECT_EQ(params.springConstant.AsString(15), Written(L"40"));
  Paint();
  Screenshot("spring");
}

TEST_F(SpringDialogRoadTest, AValueThatIsNoExpressionIsRefusedAndNothingIsStored) {
  ScopedScreenRecorder screen;
  const std::size_t before = Steps();
  SelectOnly({a, b});
  WithDialog("MECHANICS_SPRING", [&](znSpringDamperActuatorParamsDialog& dialog) {
    Set(dialog, "SPRING_LENGTH", "1+");
    PressOk(dialog);
    // The dialog is modal before OK is handled too, so the checks below mean something only once
    // the message has arrived.
    ASSERT_TRUE(YieldUntil([&] { return !screen->messages.empty(); }));
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(screen->messages[0].caption, "Input Error");
    // The refusal also selects the offending row.
    ASSERT_NE(dialog.Grid()->GetSelection(), nullptr);
    EXPECT_EQ(dialog.Grid()->GetSelection()->GetName(), "SPRING_LENGTH");
    // The refused dialog is still open, and WithDialog needs its answer to end it.
    ASSERT_TRUE(ModalDialogWatch::Click(simulator, dialog.FindWindow(wxID_CANCEL)));
  });
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(Find<znSpringDamperActuator>(), nullptr);
}

TEST_F(SpringDialogRoadTest, TheEditCommandOpensTheSameDialogOnTheElement) {
  // Made directly through the document with only the spring present, so that ticking the damper
  // later is a visible change.
  znSpringDamperActuatorParams made;
  made.SetDefaultSpring(document->GetEngine(), true);
  made.SetDefaultDamper(document->GetEngine(), false);
  made.SetDefaultActuator(document->GetEngine(), false);
  ASSERT_NE(document->AddSpringDamperActuator(a, b, made), nullptr);
  const auto element = Find<znSpringDamperActuator>();
  ASSERT_NE(element, nullptr);
  // Counted after the element is added, so its own step is not included.
  const std::size_t before = Steps();
  const std::wstring length = Params().springLength.AsString(15);

  SelectOnly({element});
  WithDialog("EDIT_CURVE_DOMAIN", [&](znSpringDamperActuatorParamsDialog& dialog) {
    Set(dialog, "SPRING_LENGTH", "7");
    ASSERT_TRUE(ModalDialogWatch::Click(simulator, dialog.FindWindow(wxID_CANCEL)));
  });
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(Params().springLength.AsString(15), length);

  SelectOnly({Find<znSpringDamperActuator>()});
  WithDialog("EDIT_CURVE_DOMAIN", [&](znSpringDamperActuatorParamsDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Spring-Damper-Actuator Parameters");
    Set(dialog, "SPRING_LENGTH", "7");
    ASSERT_TRUE(dialog.Grid()->ChangePropertyValue("DAMPER_ENABLED", true));
    PressOk(dialog);
  });
  // Cancel added nothing, and OK stores the new length and the damper together, hence one step in
  // all.
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(LastStep(), "Set Spring-Damper-Actuator Values");
  EXPECT_EQ(Params().springLength.AsString(15), L"7");
  EXPECT_TRUE(Params().damperPresent);
}

}  // namespace znSpringDialogRoad_test
