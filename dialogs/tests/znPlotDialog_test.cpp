// The plot dialog over a real figure: which outputs it offers for a variable, its checks in
// their order with their messages, and what its choices make of a plot's description.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znPlotDialog.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotData.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlotDialog_test {

// Checks one refusal's text and title and answers OK.
class ExpectError : public wxExpectModalBase<wxMessageDialog, ExpectError> {
 public:
  ExpectError(std::string message, std::string caption)
      : message_(std::move(message)), caption_(std::move(caption)) {}

 protected:
  // The comparisons are EXPECTs, so a wrong text or title is recorded and the box is still
  // answered with OK; the code that opened it returns and the test runs to its end.
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(), message_);
    EXPECT_EQ(dialog->GetTitle(), caption_);
    return wxID_OK;
  }

 private:
  std::string message_, caption_;
};

// Fails the test when any modal dialog or message box opens while it lives.
class NoDialog : public wxModalDialogHook {
 public:
  // The hook works from construction to destruction, so the scope around a NoDialog object bounds
  // the calls that must stay silent.
  NoDialog() { Register(); }
  ~NoDialog() override { Unregister(); }

 protected:
  // Any return value other than wxID_NONE keeps wxWidgets from showing the dialog and becomes the
  // result of its ShowModal. The test therefore records a failure and goes on instead of hanging
  // in a modal loop.
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle();
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// Two sides of the variables a and b, and the expressions d = a², e = b + 1 and f = a·b.
class PlotDialogTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A failed ASSERT in the base class only leaves the base SetUp, so the failure has to be asked
    // for here before the document is used.
    if (HasFatalFailure()) return;
    // The static runs the lambda once in the process, although the fixture is built anew for each
    // test. Later tests read the stored outcome, so a failed load fails each of them at the ASSERT
    // below.
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      return wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_plot_dialog.xrc");
    }();
    ASSERT_TRUE(loaded);
    Side(L"a", 100, 120.0);
    Side(L"b", 200, 80.0);
    // The first pair spells out its type, from which the element type of the whole list is
    // deduced. The order matters: it fixes the indexes in `expressions`, 0 for d, 1 for e and 2
    // for f, by which tests delete an output.
    for (const auto& [name, text] : {std::pair{L"d", L"a^2"}, {L"e", L"b+1"}, {L"f", L"a*b"}})
      Expression(name, text);
    // The results are evaluated in the background: wait until each holds its value, which the
    // dialog's dependency check reads.
    ASSERT_TRUE(YieldUntil([&] {
      // One missing or valueless result ends the pass with false, and the next pass starts again
      // from d, so true means that all three held a value in the same pass.
      for (const char* name : {"d", "e", "f"}) {
        znResult r;
        if (!document->FindExpressionResult(name, r) || !r.GetValue()) return false;
      }
      return true;
    }));
  }
  // The drawn span and the variable's value come from the same length: a runs from x = 100 to x =
  // 220 and is constrained to a variable of value 120.
  void Side(const wchar_t* name, int y, double length) {
    const auto p = PointAt({100, y}), q = PointAt({100 + static_cast<int>(length), y});
    document->AddLineSegment(p, q);
    const SymScalar v(std::wstring(name), ZQReal(length), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(v))));
  }
  // The item is made without a name and named afterwards through its generator;
  // FindExpressionResult and the dialog's list then know it by that name. The item is also kept in
  // `expressions`, so that a test can select and remove it.
  std::shared_ptr<znItem> Expression(const wchar_t* name, const wchar_t* text) {
    const auto made = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                              MUIObjectPtr(CEString(text)), 0, nullptr, nullptr);
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(made.get()))
      result->generator.SetName(ZQName(CEString(name)));
    expressions.push_back(made);
    return made;
  }
  // A selected entry gets a trailing "*", so a single comparison covers the entries, their order
  // and the selection: {"d*", "f"} is d chosen and f merely offered.
  static std::vector<std::string> Listed(const znPlotDialog& dialog) {
    std::vector<std::string> names;
    for (unsigned i = 0; i < dialog.expressions->GetCount(); ++i)
      names.push_back(dialog.expressions->GetString(i).ToStdString() +
                      (dialog.expressions->IsSelected(static_cast<int>(i)) ? "*" : ""));
    return names;
  }
  // Setting a wxChoice from code sends no event, so the handler a user's choice would reach is
  // called by hand.
  static void Choose(znPlotDialog& dialog, const wxString& variable) {
    dialog.variables->SetStringSelection(variable);
    wxCommandEvent event(wxEVT_CHOICE);
    dialog.OnVariableChanged(event);
  }
  // In a multiple-selection list each SetStringSelection adds to what is selected, so the old
  // selection is cleared first. An empty list of names leaves nothing selected.
  static void Select(znPlotDialog& dialog, std::initializer_list<const char*> names) {
    dialog.expressions->DeselectAll();
    for (const char* name : names) dialog.expressions->SetStringSelection(name);
  }

  std::vector<std::shared_ptr<znItem>> expressions;
};

// Of the three outputs, d = a² and f = a·b use a, while e = b + 1 and f use b. f is thus the one
// output that can stay listed when the variable changes.
TEST_F(PlotDialogTest, OnlyOutputsOfTheVariableAreListedAndSelectionsThatStayListedAreKept) {
  znPlotDialog dialog(document, nullptr, "Create Plot");
  ASSERT_TRUE(dialog.Load());
  EXPECT_EQ(dialog.GetTitle(), "Create Plot");
  ASSERT_EQ(dialog.variables->GetCount(), 2u);
  EXPECT_EQ(dialog.variables->GetStringSelection(), "a");
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"d*", "f"}));
  EXPECT_TRUE(dialog.ok->IsEnabled());
  // f is listed for both variables, so its selection has to survive the change to b.
  Select(dialog, {"f"});
  Choose(dialog, "b");
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"e", "f*"}));
  // Nothing chosen survives: the first is chosen.
  Select(dialog, {"e"});
  Choose(dialog, "a");
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"d*", "f"}));
  // The range is the variable's slider range.
  znVariable a;
  ASSERT_TRUE(document->variables.FindVariable("a", a));
  EXPECT_EQ(dialog.start->GetValue(), a.GetMinimumText());
  EXPECT_EQ(dialog.end->GetValue(), a.GetMaximumText());
}

// The position in the table below doubles as the stage of the checks: the loop uses the index to
// decide which entries it makes wrong.
struct RefusalCase {
  const char* what;
  const char* message;
};
const RefusalCase kRefusals[] = {
    {"no variable", "Please select a variable to plot against."},
    {"no output", "Please select at least one measurement to plot."},
    {"a start that is no number", "The domain must be numeric."},
};

TEST_F(PlotDialogTest, WrongEntriesAreRefusedInTheirOrderUnderPlotError) {
  for (std::size_t i = 0; i < std::size(kRefusals); ++i) {
    znPlotDialog dialog(document, nullptr, "Create Plot");
    ASSERT_TRUE(dialog.Load());
    // Every wrong entry up to this case's one, so that the earlier checks come first.
    dialog.start->ChangeValue("a");
    // Case 0 has no variable, no output and a bad start; case 1 has no output and a bad start;
    // case 2 has the bad start alone. A check made out of order would show the message of a later
    // case.
    if (i < 2) Select(dialog, {});
    if (i < 1) dialog.variables->SetSelection(wxNOT_FOUND);
    // The dialog is shown because a window that is not on screen cannot take the keyboard focus
    // that the last case checks.
    dialog.Show();
    // Starting from true means that the EXPECT_FALSE below passes only if Validate really ran and
    // refused.
    bool valid = true;
    wxTEST_DIALOG(valid = dialog.Validate(), ExpectError(kRefusals[i].message, "Plot Error"));
    EXPECT_FALSE(valid) << kRefusals[i].what;
    if (i == 2) {
      // Focus can arrive through the event loop after Validate has returned, hence the wait. Its
      // result is dropped because the EXPECT_EQ that follows reports a failure.
      YieldUntil([&] { return wxWindow::FindFocus() == dialog.start; }, 3000);
      EXPECT_EQ(wxWindow::FindFocus(), dialog.start);
      long from = 0, to = 0;
      // The offending text is selected for retyping: the entry "a" is one character long, so the
      // selection runs from 0 to 1.
      dialog.start->GetSelection(&from, &to);
      EXPECT_EQ(from, 0);
      EXPECT_EQ(to, 1);
    }
  }
}

TEST_F(PlotDialogTest, TheChoicesFillThePlotAndAReversedRangeIsSwapped) {
  znPlotDialog dialog(document, nullptr, "Create Plot");
  ASSERT_TRUE(dialog.Load());
  Select(dialog, {"d", "f"});
  dialog.start->ChangeValue("5");
  dialog.end->ChangeValue("1");
  // Validate does the swap in the text fields themselves, 5 and 1 becoming 1 and 5. Apply comes
  // after it and finds the range in increasing order.
  EXPECT_TRUE(dialog.Validate());
  EXPECT_EQ(dialog.start->GetValue(), "1");
  EXPECT_EQ(dialog.end->GetValue(), "5");
  znPlotData data;
  // A region unlike the default one, so that the reset checked further down can be told from a
  // region left untouched.
  data.viewRegion = {1, 2, 3, 4};
  ASSERT_TRUE(dialog.Apply(data));
  EXPECT_EQ(data.variable, "a");
  EXPECT_EQ(data.minimum, 1);
  EXPECT_EQ(data.maximum, 5);
  ASSERT_EQ(data.entries.size(), 2u);
  EXPECT_EQ(data.GetResultName(0), "d");
  EXPECT_EQ(data.GetResultName(1), "f");
  EXPECT_EQ(data.GetResult(0).state, znResult::kComplete);
  // The plot fits its new curves at its next rebuild.
  EXPECT_EQ(data.viewRegion, znPlotViewRegion());
  // The plot's curve is the variable's: a² at a = 3 is 9.
  const SymScalar d = data.GetResultScalar(0);
  SymScalar a;
  ASSERT_TRUE(FindNamedVariable(d, "a", a));
  EXPECT_DOUBLE_EQ(d.ValueAt(a, ZQReal(3.0)).value, 9.0);
}

TEST_F(PlotDialogTest, NumbersAreReadWithADecimalPointInAGermanLocale) {
  // The name is copied into a string because the buffer setlocale returns may be overwritten by
  // the next call to setlocale.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.utf8"), nullptr);
  znPlotDialog dialog(document, nullptr, "Create Plot");
  ASSERT_TRUE(dialog.Load());
  dialog.start->ChangeValue("1.5");
  dialog.end->ChangeValue("2.25");
  bool valid = false;
  {
    // The inner scope limits the hook to Validate: a refusal message there, caused by reading
    // "1.5" with the locale's decimal comma, would be caught as a failure.
    NoDialog none;
    valid = dialog.Validate();
  }
  znPlotData data;
  const bool applied = dialog.Apply(data);
  // The locale goes back before the outcomes are checked, since a failing ASSERT_TRUE(applied)
  // leaves the test at once and would pass the German locale on to the tests after it.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_TRUE(valid);
  ASSERT_TRUE(applied);
  EXPECT_EQ(data.minimum, 1.5);
  EXPECT_EQ(data.maximum, 2.25);
}

// The chosen outputs deleted while the dialog was open: the plot keeps all it had.
TEST_F(PlotDialogTest, ChoicesThatNoLongerNameAnOutputLeaveThePlotAsItWas) {
  znPlotDialog dialog(document, nullptr, "Edit Plot");
  ASSERT_TRUE(dialog.Load());
  Select(dialog, {"d"});
  dialog.start->ChangeValue("2");
  // The plot differs from the dialog's choices in its variable, its output and its range, b, e and
  // 7 to 8 against a, d and a start of 2, so even a partly performed Apply would show.
  znPlotData data(L"b");
  znResult kept;
  ASSERT_TRUE(document->FindExpressionResult("e", kept));
  data.AddResult(kept);
  data.minimum = 7;
  data.maximum = 8;
  data.viewRegion = {1, 2, 3, 4};
  const znPlotData before = data;
  // expressions[0] is d, the one output chosen in the dialog. The dialog was loaded earlier and
  // still holds the name.
  document->SetItemsSelected({expressions[0]}, true, true);
  document->RemoveSelectedItems();
  YieldPending();
  znResult gone;
  ASSERT_FALSE(document->FindExpressionResult("d", gone));
  EXPECT_FALSE(dialog.Apply(data));
  EXPECT_EQ(data.variable, before.variable);
  EXPECT_EQ(data.minimum, before.minimum);
  EXPECT_EQ(data.maximum, before.maximum);
  EXPECT_EQ(data.viewRegion, before.viewRegion);
  ASSERT_EQ(data.entries.size(), 1u);
  EXPECT_EQ(data.GetResultName(0), "e");
}

TEST_F(PlotDialogTest, EditingShowsThePlotsChoicesAndOffersNoDeletedOutput) {
  znPlotData data(L"a");
  // The plot takes f and then d; f is the one deleted below, so the dialog has to skip a name that
  // comes first in the plot's own list.
  for (const char* name : {"f", "d"}) {
    znResult r;
    ASSERT_TRUE(document->FindExpressionResult(name, r));
    data.AddResult(r);
  }
  data.minimum = 1;
  data.maximum = 4;
  document->SetItemsSelected({expressions[2]}, true, true);
  document->RemoveSelectedItems();
  YieldPending();
  // The removal evaluates the figure's results again; the dialog lists those holding a value.
  ASSERT_TRUE(YieldUntil([&] {
    znResult r;
    return document->FindExpressionResult("d", r) && r.GetValue();
  }));
  znPlotDialog dialog(document, nullptr, "Edit Plot");
  ASSERT_TRUE(dialog.Load());
  // FillFrom selects among the entries that Load has listed, so it comes second. Only d remains: e
  // does not use a, and f is gone from the document.
  dialog.FillFrom(data);
  EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"d*"}));
  // The range in the variable's number format.
  double start = 0, end = 0;
  // ToCDouble reads a decimal point whatever the locale. Comparing numbers instead of texts leaves
  // the count of decimals in the field open.
  EXPECT_TRUE(dialog.start->GetValue().ToCDouble(&start));
  EXPECT_TRUE(dialog.end->GetValue().ToCDouble(&end));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
}

}  // namespace znPlotDialog_test
