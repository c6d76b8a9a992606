// Every dialog the user reaches from a command of the program's own frame, each opened on a
// small figure with the selection it needs and cancelled with the real pointer: the figure's
// text and its undo history are what they were before.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <wx/choicdlg.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "dialogs/znDisplayPropertiesDialog.h"
#include "dialogs/znDisplayPropertiesMenuManager.h"
#include "dialogs/znEnvelopeDialog.h"
#include "dialogs/znFunctionDialog.h"
#include "dialogs/znLocusDialog.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znProgramCurveDialogs.h"
#include "dialogs/znProgramPropertiesDialogs.h"
#include "dialogs/znPropertyEditors.h"
#include "dialogs/znSettingsDialog.h"
#include "dialogs/znSpringDamperActuatorParamsDialog.h"
#include "dialogs/znTestExpressionDialog.h"
#include "dialogs/znTextEditor.h"
#include "dialogs/znVisibilityConditionDialog.h"
#include "document/edit/znBoxSettings.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/znDocIO.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVector.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxColorChoiceDialog.h"
#include "view/modes/znModeId.h"
#include "view/modes/znVisibilityConditionAsker.h"
#include "view/tests/support/YieldUntil.h"

namespace znDialogCancelRoad_test {

// What Cancel must leave as it was: the figure as its undo snapshot writes it, and the history.
struct Figure {
  // Byte-for-byte output of the snapshot writer, so a difference anywhere in the written figure
  // makes two values unequal.
  std::vector<std::uint8_t> text;
  // Names of the commands in the history, oldest first. Names alone would not show an undo, which
  // leaves the list as it is and moves the current step.
  std::vector<std::string> steps;
  // Index into `steps` of the command the history stands on. It stays -1 when no command is
  // current, as with an empty history or one undone to its start.
  int current = -1;
  bool operator==(const Figure&) const = default;
};

// Finds the dialog that is running its modal loop now. Modeless dialogs and hidden ones are passed
// over, and null means that nothing modal is on screen at this moment, which the polling in
// WithDialog takes as "not yet".
wxDialog* ShownModal() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window);
        dialog && dialog->IsModal() && dialog->IsShownOnScreen())
      return dialog;
  return nullptr;
}

// A point's coordinates as two new variables of the figure, at the values given.
znValuePtr NewVariablePair(znDoc& document, double x, double y) {
  // The vector is sized to two before the call, and fewer than two names afterwards means that no
  // pair can be built, so the caller gets null.
  std::vector<ZQName> names(2);
  document.GetEngine()->name_array(4, names);
  if (names.size() < 2) return nullptr;
  const SymVector pair(SymScalar(names[0], ZQReal(x), false), SymScalar(names[1], ZQReal(y), false),
                       false);
  // The pair is wrapped as a value in the angle mode in force at the time of the call.
  return MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)),
                         GetAngleMode());
}

// A type test whose address fits the `is` column of the table below. The cast also accepts classes
// derived from `Dialog`, and a dialog of another class gives false rather than an error.
template <class Dialog>
bool Is(wxDialog& dialog) {
  return dynamic_cast<Dialog*>(&dialog) != nullptr;
}

// Holds one figure that all rows of the test share, together with the dialog providers that were
// installed before it. SetUp swaps the program's providers in and TearDown puts the old ones back,
// so that tests running later in the same process meet the providers they expect.
class DialogCancelRoadTest : public FrameFigureSession {
 protected:
  // The dialogs as the program's start-up installs them.
  void SetUp() override {
    znFillStyleProperty::BuildChoices();
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
    znDisplayDefaults::Init();
    // Install hands back the provider it replaces. Each one is kept in a member, because TearDown
    // needs it to restore the earlier state.
    previousProperties =
        znPropertiesDialogs::Install(std::make_unique<znProgramPropertiesDialogs>());
    previousContent = znBoxContentDialogs::Install(std::make_unique<znProgramBoxContentDialogs>());
    previousEditors = znBoxEditors::Install(std::make_unique<znProgramBoxEditors>());
    previousSpring = znSpringDamperActuatorDialog::Install(
        std::make_unique<znProgramSpringDamperActuatorDialog>());
    previousCurves = znCurveDialogs::Install(std::make_unique<znProgramCurveDialogs>());
    previousMenu = znPropertiesMenu::Install(std::make_unique<znDisplayPropertiesMenuManager>());
    // Installing null serves to get hold of the previous asker, since the dialog's own Install on
    // the next line gives nothing back here. The order matters: the other way round, the null
    // would displace the dialog's asker.
    previousAsker = znVisibilityConditionAsker::Install(nullptr);
    znVisibilityConditionDialog::Install();
    FrameFigureSession::SetUp();
    // A fatal assertion in the base SetUp leaves only that function. Without this check MakeFigure
    // would go on to use a document and a view that may not exist.
    if (HasFatalFailure()) return;
    MakeFigure();
  }
  void TearDown() override {
    // The session is taken down first, while the providers, defaults and style choices are still
    // in place. After that the providers go back in the reverse of the order in which SetUp
    // installed them.
    FrameFigureSession::TearDown();
    znVisibilityConditionAsker::Install(std::move(previousAsker));
    znPropertiesMenu::Install(std::move(previousMenu));
    znCurveDialogs::Install(std::move(previousCurves));
    znSpringDamperActuatorDialog::Install(std::move(previousSpring));
    znBoxEditors::Install(std::move(previousEditors));
    znBoxContentDialogs::Install(std::move(previousContent));
    znPropertiesDialogs::Install(std::move(previousProperties));
    znDisplayDefaults::Free();
    znFillStyleProperty::ClearChoices();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
  }

  // A segment with a spring beside it, two free points, a point held by two variables with its
  // locus and trace, a graph and a text: one of each kind that a dialog edits.
  void MakeFigure() {
    // The segment runs level from x 200 to x 360 at y 520. FromContextMenu clicks at its middle,
    // so moving these points means moving that click too.
    a = PointAt({200, 520});
    b = PointAt({360, 520});
    segment = document->AddLineSegment(a, b);
    ASSERT_NE(segment, nullptr);
    // These two points stay unconnected, as the selection from which the rows for a new spring,
    // damper or actuator start.
    c = PointAt({200, 620});
    d = PointAt({360, 620});
    traced = PointAt({600, 250});
    // The same pixel as the traced point, in model coordinates. The two new variables thus start
    // with the values the point already has, and the constraint does not ask it to move.
    const s_point at = view->GetGeometry()->DeviceToModel(wxPoint(600, 250));
    const znValuePtr where = NewVariablePair(*document, at.x.value, at.y.value);
    ASSERT_NE(document->AddCoordinateConstraint(traced, where), nullptr);
    // Takes the pair apart again into its two variables: the locus below runs over `x` and the
    // trace over `y`.
    SymScalar x, y;
    ASSERT_TRUE(GetValueExpression(where, 0).Object()->Components(x, y));
    // The range reaches one unit to either side of the variable's present value, so that value
    // lies inside it.
    locus = document->AddLocus(traced, x, at.x - ZQReal(1), at.x + ZQReal(1), false);
    ASSERT_NE(locus, nullptr);
    // The trace is made from the selection and not from an argument, so the point has to be
    // selected alone first.
    SelectOnly({traced});
    trace = document->AddTraceOfSelection(y, at.y - ZQReal(1), at.y, ZQReal(4), false);
    ASSERT_NE(trace, nullptr);
    znFunctionRequest request;
    // The graph is X^2/4 in a variable X whose value is 1.
    request.variable = SymScalar(L"X", ZQReal(1), false);
    request.first = AlgebraParser(1).Parse(L"X^2/4", false).Object()->AsScalar();
    graph = document->AddFunction(request);
    ASSERT_NE(graph, nullptr);
    znSpringDamperActuatorParams params;
    params.SetDefaultSpring(document->GetEngine(), true);
    params.SetDefaultDamper(document->GetEngine(), false);
    params.SetDefaultActuator(document->GetEngine(), false);
    // The spring shares its end points with the segment. It is the item that the "spring-values"
    // row selects.
    spring = document->AddSpringDamperActuator(a, b, params);
    ASSERT_NE(spring, nullptr);
    znTextSettings settings;
    // The box is given in canvas pixels, x 120 to 320 and y 80 to 140, and converted to page units
    // for the settings. It lies clear of the area in which DragTextBox later draws its own box.
    const wxRect2DDouble page = view->GetGeometry()->DeviceToPageRect(wxRect(120, 80, 200, 60));
    settings.rectangle = wxRealRect(page.m_x, page.m_y, page.m_width, page.m_height);
    settings.text = "<html><body>Kept</body></html>";
    text = document->AddText(settings);
    ASSERT_NE(text, nullptr);
    document->UpdateAllViews();
    Paint();
  }

  Figure Now() {
    // Lets waiting events run first, so that work still queued from the last action is counted in
    // this snapshot and not in the next.
    YieldPending();
    Figure now;
    now.text = znDocIO::WriteText(*document, znDocIO::kSnapshotVariant, false);
    wxCommandProcessor* history = document->GetCommandProcessor();
    // Without a command processor the result has the text, no steps and a current index of -1.
    if (!history) return now;
    int index = 0;
    for (const wxObject* object : history->GetCommands()) {
      const auto* step = static_cast<const wxCommand*>(object);
      now.steps.push_back(step->GetName().ToStdString());
      // Compared by address, because several steps may bear the same name. With three commands and
      // the second one current, `current` becomes 1.
      if (step == history->GetCurrentCommand()) now.current = index;
      ++index;
    }
    return now;
  }

  // Runs `open`, which shows a modal dialog and answers whether it could; `act` runs from the
  // event loop once the dialog is active on screen and must end it. A dialog still open after a
  // minute is cancelled.
  bool WithDialog(const std::function<bool()>& open, const std::function<void(wxDialog&)>& act) {
    // A modal dialog keeps `open` from returning, so the work on it has to come from inside its
    // event loop. A timer looks for the dialog, then queues the call to `act`. The result is true
    // only if `act` was reached and no modal dialog is left on screen.
    bool acted = false;
    int waited = 0;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      wxDialog* dialog = ShownModal();
      if (!dialog) {
        // Counts the ticks that found no dialog. At 100 ms a tick, more than 600 of them is about
        // a minute, after which the search stops and the wait at the end gives up.
        if (++waited > 600) poll.Stop();
        return;
      }
      // Stopped at the first sighting, so that `act` is queued once and not again on later ticks.
      poll.Stop();
      // Queued on the dialog so that the timer handler can return first. The code below runs
      // nested event loops of its own, which would otherwise turn inside that handler.
      dialog->CallAfter([&, dialog] {
        if (!YieldUntilActive(dialog)) {
          ADD_FAILURE() << "the dialog never became active";
          // The dialog is ended even on failure, because `open` cannot return while its modal loop
          // runs.
          dialog->EndModal(wxID_CANCEL);
          return;
        }
        acted = true;
        act(*dialog);
        // `act` may return before its click or key has been handled, so the end of the modal loop
        // is awaited here.
        if (!YieldUntil([&] { return !dialog->IsModal(); }, 10000)) {
          ADD_FAILURE() << "the dialog stayed open";
          dialog->EndModal(wxID_CANCEL);
        }
      });
    });
    poll.Start(100);
    if (!open()) return false;
    // Some openers return before their dialog is up: DragTextBox reports only that the drag was
    // made. The wait therefore goes on until the dialog has come and gone or the search has given
    // up. In the second case `acted` is still false, and so is the result.
    const bool ended =
        YieldUntil([&] { return waited > 600 || (acted && !ShownModal()); }, 90000) && acted;
    poll.Stop();
    return ended;
  }

  // Cancel pressed with the real pointer, or Escape in a box without one.
  void Cancel(wxDialog& dialog) {
    wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
    if (!cancel || !cancel->IsShownOnScreen()) {
      simulator.Char(WXK_ESCAPE);
      return;
    }
    const wxRect box = cancel->GetScreenRect();
    const wxPoint at(box.x + box.width / 2, box.y + box.height / 2);
    simulator.MouseMove(at);
    // The simulated move takes effect through the event queue, and a click sent too early would
    // land elsewhere. If the pointer never arrives, the assertion leaves only this function, and
    // WithDialog ends the dialog after its own wait.
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == at; }));
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
  }

  // A right click on the segment; `choose` gets the canvas menu that the popup would show and
  // sends one of its entries, whose dialog runs inside the click.
  bool FromContextMenu(const std::function<bool(wxMenu&)>& choose) {
    bool shown = false, sent = false;
    // Stands in for the popup, whose own loop would hold the test. `choose` returns after the
    // dialog it opened has closed, so `sent` is set only then.
    view->contextMenuShower = [&](wxMenu& menu, const wxPoint&) {
      shown = true;
      sent = choose(menu);
    };
    // The middle of the segment, (200 + 360) / 2 = 280 at y 520, away from both end points so that
    // the click meets the segment and not a point.
    const wxPoint at = canvas->ClientToScreen(wxPoint(280, 520));
    simulator.MouseMove(at);
    const bool clicked = YieldUntil([&] { return wxGetMousePosition() == at; });
    if (clicked) simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool done = clicked && YieldUntil([&] { return shown; });
    // The function refers to local variables of this call and must be gone before they are.
    view->contextMenuShower = nullptr;
    EXPECT_TRUE(done) << "no context menu";
    EXPECT_TRUE(sent) << "the entry is not on the context menu";
    return done && sent;
  }
  // The text tool chosen from the Draw menu and a box dragged out with the real pointer.
  bool DragTextBox(MenuKeys& keys) {
    // Choosing the command may not switch the mode at once, so the drag waits until the view
    // reports the text mode.
    if (!keys.Choose(wxXmlResource::GetXRCID("DRAW_TEXT_MODE")) ||
        !YieldUntil([&] { return view->GetCurrentModeId() == kTextModeId; }, 10000))
      return false;
    const wxPoint from = canvas->ClientToScreen(wxPoint(450, 420));
    const wxPoint to = canvas->ClientToScreen(wxPoint(620, 480));
    simulator.MouseMove(from);
    if (!YieldUntil([&] { return wxGetMousePosition() == from; })) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    // The drag is broken into eight moves, with events handled between them, so the tool sees a
    // drag and not a jump. Multiplying before dividing makes the last move exact: the offset (170,
    // 60) times 8 / 8 is (170, 60) again.
    for (int step = 1; step <= 8; ++step) {
      simulator.MouseMove(from + (to - from) * step / 8);
      YieldPending();
    }
    // The result is kept until after the release, so the button comes up even when the pointer did
    // not reach the corner.
    const bool moved = YieldUntil([&] { return wxGetMousePosition() == to; });
    leftHeld = false;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    return moved;
  }
  // Labels are compared without mnemonics and accelerator text. Null comes back both for a missing
  // label and for an entry that has no submenu.
  static wxMenu* Submenu(wxMenu& menu, const char* label) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (item->GetItemLabelText() == label) return item->GetSubMenu();
    return nullptr;
  }
  // Gives the id of the entry with this label, or wxID_NONE, which the callers check before they
  // send anything.
  static int Entry(wxMenu& menu, const char* label) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (item->GetItemLabelText() == label) return item->GetId();
    return wxID_NONE;
  }

  std::unique_ptr<znPropertiesDialogs> previousProperties;
  std::unique_ptr<znBoxContentDialogs> previousContent;
  std::unique_ptr<znBoxEditors> previousEditors;
  std::unique_ptr<znSpringDamperActuatorDialog> previousSpring;
  std::unique_ptr<znCurveDialogs> previousCurves;
  std::unique_ptr<znPropertiesMenu> previousMenu;
  std::unique_ptr<znVisibilityConditionAsker> previousAsker;
  // The items of the figure, kept so that the table can name them as selections.
  std::shared_ptr<znItem> a, b, c, d, segment, traced, locus, trace, graph, spring, text;
};

TEST_F(DialogCancelRoadTest, EveryDialogOpensFromItsCommandAndCancelLeavesTheFigureAsItWas) {
  MenuKeys keys(*frame, simulator);
  const auto choose = [&](const char* command) {
    // The command name is captured by value, as the lambda outlives the call that made it; `keys`
    // lives as long as the test.
    return [&keys, command] { return keys.Choose(wxXmlResource::GetXRCID(command)); };
  };
  struct Row {
    // Labels the failures of the row and names its screenshot.
    const char* name;
    // What to select before opening; an empty list clears the selection.
    std::vector<std::shared_ptr<znItem>> selection;
    std::function<bool()> open;
    // Tells whether the dialog that came up is the expected one.
    std::function<bool(wxDialog&)> is;
  };
  // The rows run in order on one figure, so each relies on the cancels before it having changed
  // nothing. EDIT_CURVE_DOMAIN appears four times because the selection decides its dialog: a
  // graph, a locus, a trace and a spring lead to three curve dialogs and the spring parameters.
  const std::vector<Row> rows = {
      {"about",
       {},
       choose("HELP_ABOUT"),
       [&](wxDialog& shown) { return &shown == frame->GetAboutDialog(); }},
      {"save-layout", {}, choose("VIEW_TOOL_CONFIG_ADD"), Is<wxTextEntryDialog>},
      {"display-properties", {segment}, choose("EDIT_PROPERTIES"), Is<znDisplayPropertiesDialog>},
      {"settings", {}, choose("EDIT_SETTINGS"), Is<znSettingsDialog>},
      {"new-function", {}, choose("DRAW_FUNCTION"), Is<znFunctionDialog>},
      {"new-locus", {traced}, choose("DRAW_LOCUS"), Is<znLocusDialog>},
      {"new-trace", {traced, a}, choose("DRAW_ENVELOPE"), Is<znEnvelopeDialog>},
      {"function-domain", {graph}, choose("EDIT_CURVE_DOMAIN"), Is<znFunctionDialog>},
      {"locus-domain", {locus}, choose("EDIT_CURVE_DOMAIN"), Is<znLocusDialog>},
      {"trace-domain", {trace}, choose("EDIT_CURVE_DOMAIN"), Is<znEnvelopeDialog>},
      {"new-spring-damper-actuator",
       {c, d},
       choose("MECHANICS_SPRING_DAMPER_ACTUATOR"),
       Is<znSpringDamperActuatorParamsDialog>},
      {"new-spring", {c, d}, choose("MECHANICS_SPRING"), Is<znSpringDamperActuatorParamsDialog>},
      {"new-damper", {c, d}, choose("MECHANICS_DAMPER"), Is<znSpringDamperActuatorParamsDialog>},
      {"new-actuator",
       {c, d},
       choose("MECHANICS_ACTUATOR"),
       Is<znSpringDamperActuatorParamsDialog>},
      {"spring-values",
       {spring},
       choose("EDIT_CURVE_DOMAIN"),
       Is<znSpringDamperActuatorParamsDialog>},
      {"text-details", {text}, choose("EDIT_DETAILS"), Is<znTextEditor>},
      {"new-text", {}, [&] { return DragTextBox(keys); }, Is<znTextEditor>},
      {"visibility",
       {segment},
       [&] {
         return FromContextMenu([](wxMenu& menu) {
           const int id = Entry(menu, "Visibility Condition...");
           return id != wxID_NONE && menu.SendEvent(id);
         });
       },
       Is<znVisibilityConditionDialog>},
      {"colour-list",
       {segment},
       [&] {
         return FromContextMenu([](wxMenu& menu) {
           // Two levels down; a label missing at either level ends in wxID_NONE and a false
           // answer. The event goes out from the submenu that holds the entry.
           wxMenu* line = Submenu(menu, "Line Properties");
           wxMenu* colours = line ? Submenu(*line, "Line Color") : nullptr;
           const int id = colours ? Entry(*colours, "Edit color list...") : wxID_NONE;
           return id != wxID_NONE && colours->SendEvent(id);
         });
       },
       Is<wxColorChoiceDialog>},
      // The developer's dialog is on the test menu, which only switch t adds: sent as it sends.
      {"test-expression",
       {},
       [&] {
         wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("TEST_EVALUATE_EXPRESSION"));
         command.SetEventObject(frame);
         return frame->ProcessWindowEvent(command);
       },
       Is<znTestExpressionDialog>},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An earlier row may have left another tool active, as "new-text" does when it chooses the
    // text tool.
    view->SetSelectMode();
    if (row.selection.empty()) {
      document->ClearSelection();
      document->OnSelectionChanged();
    } else {
      std::list<znItemHandle> handles(row.selection.begin(), row.selection.end());
      document->SetItemsSelected(handles, true, true);
      document->OnSelectionChanged();
    }
    // Taken after the selection is made, so that selecting is not mistaken for a change caused by
    // the dialog.
    const Figure before = Now();
    // Starts false, so a row in which no dialog appears fails this check too.
    bool right = false;
    const bool ended = WithDialog(row.open, [&](wxDialog& dialog) {
      right = row.is(dialog);
      // The condition never holds, so this is a plain pause of 300 ms with events running, which
      // lets the dialog finish drawing before the screenshot.
      YieldUntil([] { return false; }, 300);
      dialog.Update();
      ScreenScreenshot(row.name);
      Cancel(dialog);
    });
    // These checks do not abort the test, so one failing row still lets the others run.
    EXPECT_TRUE(ended) << "no dialog came up and went";
    EXPECT_TRUE(right) << "another dialog came up";
    const Figure after = Now();
    // Compared inside EXPECT_TRUE, so that a difference prints a short message and not two whole
    // snapshots.
    EXPECT_TRUE(after.text == before.text) << "the figure changed";
    EXPECT_EQ(after.steps, before.steps);
    EXPECT_EQ(after.current, before.current);
  }
}

}  // namespace znDialogCancelRoad_test
