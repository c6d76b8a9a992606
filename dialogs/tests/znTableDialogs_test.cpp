// The table dialog, the table properties dialog and the table edit dialog over a real figure:
// the checks in their order with their messages, what OK stores and what Cancel leaves.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znTable.h"
#include "dialogs/znTableDialog.h"
#include "dialogs/znTableEditDialog.h"
#include "dialogs/znTablePropertiesDialog.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znPlotData.h"
#include "document/model/znOutputMap.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace znTableDialogs_test {

// Checks one refusal's text and title and answers OK.
class ExpectError : public wxExpectModalBase<wxMessageDialog, ExpectError> {
 public:
  ExpectError(std::string message, std::string caption)
      : message_(std::move(message)), caption_(std::move(caption)) {}

 protected:
  // The modal hook calls this in place of showing the message box, and the returned code becomes
  // the result of ShowModal. The EXPECT macros record a mismatch and go on, so the dialog still
  // gets its answer and the refusing Validate can return.
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(), message_);
    EXPECT_EQ(dialog->GetTitle(), caption_);
    return wxID_OK;
  }

 private:
  std::string message_, caption_;
};

// Closes the edit dialog with the answer.
class Answers : public wxExpectModalBase<znTableEditDialog, Answers> {
 public:
  explicit Answers(int code) : code_(code) {}

 protected:
  // No button is pressed and no event loop runs: the code goes straight back as the result of
  // ShowModal. What the dialog then stores or leaves alone depends on that number only.
  int OnInvoked(znTableEditDialog*) const override { return code_; }

 private:
  int code_;
};

// Both dialogs must refuse with this same text, which is compared whole. The row counts it allows
// run from 1 to 5000.
const char kRowsMessage[] =
    "The number of rows in a table must be an integer greater than zero and less than 5001.";

// A side of length t, the expression d = t² and the equation measurement-free figure.
class TableDialogTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so without this check the
    // lines below would run on a figure that was not set up.
    if (HasFatalFailure()) return;
    // The static makes the handlers and the two resource files load once for the whole test
    // process, at the first test. The outcome is kept, so after a failed load the ASSERT below
    // stops each later test too.
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      return wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_table_dialog.xrc") &&
             wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_table_edit_toolbar.xrc");
    }();
    ASSERT_TRUE(loaded);
    const auto p = PointAt({100, 100}), q = PointAt({150, 100});
    document->AddLineSegment(p, q);
    const SymScalar t(std::wstring(L"t"), ZQReal(50.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(t))));
    // The first pair fixes the element type as two wide string pointers, and that lets the second
    // be a bare brace list.
    for (const auto& [name, text] : {std::pair{L"d", L"t^2"}, {L"e", L"t+1"}}) {
      const auto made = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                                MUIObjectPtr(CEString(text)), 0, nullptr, nullptr);
      if (auto* result = dynamic_cast<znItemSymbolicResult*>(made.get()))
        result->generator.SetName(ZQName(CEString(name)));
    }
    // Both results computed, their values there.
    ASSERT_TRUE(YieldUntil([&] {
      for (const char* name : {"d", "e"}) {
        znResult r;
        if (!document->FindExpressionResult(name, r) ||
            GetValueExpression(r.GetValue(), 0).IsEmpty())
          return false;
      }
      return true;
    }));
  }
  // Clears the list first and then adds the names one by one, so the list must allow several
  // selections. An empty list of names leaves nothing chosen, which the test of editing rows
  // relies on.
  static void Select(znTableDialog& dialog, std::initializer_list<const char*> names) {
    dialog.expressions->DeselectAll();
    for (const char* name : names) dialog.expressions->SetStringSelection(name);
  }
};

// One pair of entries with the refusal it must bring. When rowsFocused is false, the focus is
// expected in the start field.
struct RefusalCase {
  const char* rows;
  const char* start;
  const char* message;
  bool rowsFocused;
};
// The first four cases carry a bad start value as well, so they pass only if the rows are checked
// before the limits. 0 and 5001 lie just outside the allowed range; 5000 is its upper end and lets
// the check go on to the "x".
const RefusalCase kRefusals[] = {
    {"0", "x", kRowsMessage, true},
    {"5001", "x", kRowsMessage, true},
    {"12.5", "x", kRowsMessage, true},
    {"abc", "x", kRowsMessage, true},
    {"5000", "x", "The variable limits must be numeric.", false},
};

TEST_F(TableDialogTest, WrongEntriesAreRefusedInTheirOrderUnderTableErrorWithTheFieldFocused) {
  for (const RefusalCase& c : kRefusals) {
    znTableDialog dialog(document, nullptr);
    ASSERT_TRUE(dialog.Load());
    // ChangeValue sets the text without sending a text event, so the fields hold just these
    // entries when Validate reads them.
    dialog.rows->ChangeValue(c.rows);
    dialog.start->ChangeValue(c.start);
    // The dialog has to be on screen, since a hidden window cannot take the keyboard focus that is
    // checked below.
    dialog.Show();
    bool valid = true;
    wxTEST_DIALOG(valid = dialog.Validate(), ExpectError(c.message, "Table Error"));
    EXPECT_FALSE(valid) << c.rows;
    wxTextCtrl* focused = c.rowsFocused ? dialog.rows : dialog.start;
    // The focus can arrive only after events have been handled, hence the wait. Its result is not
    // used because the next line reports a focus that never came.
    YieldUntil([&] { return wxWindow::FindFocus() == focused; }, 3000);
    EXPECT_EQ(wxWindow::FindFocus(), focused) << c.rows;
    long from = 0, to = 0;
    // The whole entry must be selected, from 0 to the last position, so that typing replaces it.
    focused->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, focused->GetLastPosition());
  }
}

TEST_F(TableDialogTest, SwappedLimitsAreExchangedAndReadWithADecimalPointInGerman) {
  // The string returned by setlocale may be overwritten by the next call, so it is copied before
  // the locale changes.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // The German locale must be installed on the machine, otherwise setlocale returns null and the
  // test stops here. Under it the C functions expect a comma, and a plain strtod would read "1.5"
  // as 1.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.utf8"), nullptr);
  znTableDialog dialog(document, nullptr);
  ASSERT_TRUE(dialog.Load());
  dialog.rows->ChangeValue("5");
  dialog.start->ChangeValue("1.5");
  dialog.end->ChangeValue("0");
  // Validate is what exchanges the limits: the start of 1.5 lies above the end of 0, so afterwards
  // the fields read 0 and 1.5. Both results are kept in variables and checked once the old locale
  // is back, so a failed check on them does not leave the German one set.
  const bool valid = dialog.Validate();
  znPlotData data;
  const bool applied = dialog.Apply(data);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_TRUE(valid);
  EXPECT_EQ(dialog.start->GetValue(), "0");
  EXPECT_EQ(dialog.end->GetValue(), "1.5");
  ASSERT_TRUE(applied);
  EXPECT_EQ(data.rows, 5);
  EXPECT_EQ(data.variable, "t");
  EXPECT_EQ(data.minimum, 0);
  EXPECT_EQ(data.maximum, 1.5);
  // Nothing was selected by hand, so the single entry d is the choice that Load itself made.
  ASSERT_EQ(data.entries.size(), 1u);
  EXPECT_EQ(data.GetResultName(0), "d");
}

// Edit rows: the variable stays fixed, the range is shown, and OK with nothing chosen keeps the
// old columns and rows.
TEST_F(TableDialogTest, EditingRowsKeepsTheVariableAndNothingChosenChangesNothing) {
  // The data outlives the first dialog, which is gone when the block ends. The second dialog can
  // therefore know the range and the columns only through FillFrom.
  znPlotData data;
  {
    znTableDialog dialog(document, nullptr);
    ASSERT_TRUE(dialog.Load());
    Select(dialog, {"d", "e"});
    dialog.rows->ChangeValue("4");
    dialog.start->ChangeValue("0.25");
    dialog.end->ChangeValue("1.75");
    ASSERT_TRUE(dialog.Apply(data));
  }
  znTableDialog dialog(document, nullptr);
  ASSERT_TRUE(dialog.Load());
  dialog.FillFrom(data);
  dialog.variables->Disable();
  EXPECT_FALSE(dialog.variables->IsEnabled());
  EXPECT_EQ(dialog.rows->GetValue(), "4");
  double start = 0, end = 0;
  // The texts are read back as numbers, always with a decimal point, so the test does not depend
  // on how many digits the dialog writes. 0.25 and 1.75 are exact in binary and can be compared
  // with ==.
  EXPECT_TRUE(dialog.start->GetValue().ToCDouble(&start));
  EXPECT_TRUE(dialog.end->GetValue().ToCDouble(&end));
  EXPECT_EQ(start, 0.25);
  EXPECT_EQ(end, 1.75);
  EXPECT_TRUE(dialog.expressions->IsSelected(0));
  EXPECT_TRUE(dialog.expressions->IsSelected(1));
  Select(dialog, {});
  dialog.rows->ChangeValue("9");
  // With no expression chosen, Apply answers false and must not write a part of the entries: the
  // field says 9 rows, but the data stays at 4 rows and two columns.
  EXPECT_FALSE(dialog.Apply(data));
  EXPECT_EQ(data.rows, 4);
  EXPECT_EQ(data.entries.size(), 2u);
}

// An equation is no value to tabulate: a circle's equation over t is left out of the list
// while the expressions over t stay in it.
TEST_F(TableDialogTest, AnEquationMeasurementIsNeverOffered) {
  const auto c = PointAt({300, 100}), s = PointAt({350, 100});
  const auto circle = document->AddCircle(c, s);
  ASSERT_TRUE(circle);
  // Same name and value as the t of SetUp, so the radius and the side's length share one variable.
  const SymScalar t(std::wstring(L"t"), ZQReal(50.0), true);
  ASSERT_TRUE(document->AddCircleRadiusConstraint(circle, MakeValueObject(SymExpression(t))));
  ASSERT_TRUE(document->AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 1, false));
  // The equation's result is there and depends on t, so only the filter keeps it out; the new
  // constraint on t evaluates d and e again, and the dialog offers only results that are there.
  std::wstring equation;
  // Each attempt looks through the measurements for one whose expression uses t and notes its
  // name. The name is kept between attempts, so it is not lost while d and e are still being
  // evaluated.
  ASSERT_TRUE(YieldUntil([&] {
    znOutputMap measurements, expressions;
    document->GetMeasurementsAndExpressions(measurements, expressions);
    for (const auto& [name, result] : measurements) {
      std::map<std::wstring, znVariable> used;
      document->GetVariablesOf(used, GetValueExpression(result.GetValue(), 0));
      if (used.count(L"t")) equation = name.ToStdWstring();
    }
    for (const char* name : {"d", "e"}) {
      znResult r;
      if (!document->FindExpressionResult(name, r) || GetValueExpression(r.GetValue(), 0).IsEmpty())
        return false;
    }
    return !equation.empty();
  }));
  znTableDialog dialog(document, nullptr);
  ASSERT_TRUE(dialog.Load());
  // The offered expressions belong to the selected variable, so the comparison below means
  // something only while t is selected.
  ASSERT_EQ(dialog.variables->GetStringSelection(), "t");
  std::vector<std::string> offered;
  for (unsigned i = 0; i < dialog.expressions->GetCount(); ++i)
    offered.push_back(dialog.expressions->GetString(i).utf8_string());
  EXPECT_EQ(offered, (std::vector<std::string>{"d", "e"})) << "equation " << wxString(equation);
}

TEST_F(TableDialogTest, ThePropertiesDialogShowsItsRowsAndRefusesBadBounds) {
  auto data = std::make_shared<znPlotData>(L"t");
  data->rows = 3;
  data->minimum = 0;
  data->maximum = 1;
  // The dialog works on this record and on the shared data directly; ReadBack is the step after
  // which both are checked for the grid's values.
  znTableDisplayProperties record;
  znTablePropertiesDialog dialog(nullptr, data, record, "Table Properties");
  wxPropertyGrid* grid = dialog.GetGrid();
  for (const char* name :
       {"title", "titlefont", "font", "labels", "horz", "vert", "rows", "min", "max"})
    EXPECT_NE(grid->GetPropertyByName(name), nullptr) << name;
  EXPECT_EQ(grid->GetPropertyByName("min")->GetLabel(), "t Min");
  EXPECT_EQ(grid->GetPropertyByName("max")->GetLabel(), "t Max");
  const char* bounds =
      "There is an error with the table bounds.  Please make sure the min value is less than the "
      "max value.";
  struct Case {
    const char *min, *max, *rows, *message;
  };
  // Equal bounds are refused as well as reversed ones, and unlike the table dialog this one does
  // not exchange them. The third case has good bounds, so only its row count can be at fault; the
  // fourth fails as text before any comparison of numbers.
  const Case cases[] = {
      {"1", "1", "3", bounds},
      {"2", "1", "3", bounds},
      {"0", "1", "5001", kRowsMessage},
      {"x", "1", "3",
       "There is an error with your input.  Please make sure all values are valid numbers."},
  };
  for (const Case& c : cases) {
    // All three values are set in each pass, so no bad entry is carried over from the case before.
    grid->SetPropertyValueString("min", c.min);
    grid->SetPropertyValueString("max", c.max);
    grid->SetPropertyValueString("rows", c.rows);
    bool valid = true;
    wxTEST_DIALOG(valid = dialog.Validate(), ExpectError(c.message, "Validation Error"));
    EXPECT_FALSE(valid) << c.min << " " << c.max << " " << c.rows;
  }
  // These entries are good, 5000 being the largest row count allowed, so Validate must pass
  // without a message. They stay in the grid and are what the data is compared with at the end.
  grid->SetPropertyValueString("min", "0.5");
  grid->SetPropertyValueString("max", "2");
  grid->SetPropertyValueString("rows", "5000");
  EXPECT_TRUE(dialog.Validate());
  // The alignments store the toolkit's flags.
  const long horizontal[] = {0, 0x900, 0x200}, vertical[] = {0, 0x900, 0x400};
  for (int i = 0; i < 3; ++i) {
    grid->SetPropertyValue("horz", horizontal[i]);
    grid->SetPropertyValue("vert", vertical[i]);
    grid->SetPropertyValue("labels", false);
    grid->SetPropertyValueString("title", "Samples");
    // Copies the grid's values to the record and the data. Both alignments change in each pass, so
    // a value left over from the pass before would show.
    dialog.ReadBack();
    EXPECT_EQ(record.horizontalAlignment, horizontal[i]);
    EXPECT_EQ(record.verticalAlignment, vertical[i]);
  }
  EXPECT_FALSE(record.showRowLabels);
  EXPECT_EQ(record.title, "Samples");
  EXPECT_EQ(data->rows, 5000);
  EXPECT_EQ(data->minimum, 0.5);
  EXPECT_EQ(data->maximum, 2);
}

// Closes the properties dialog with Cancel.
class CancelProperties : public wxExpectModalBase<znTablePropertiesDialog, CancelProperties> {
 protected:
  int OnInvoked(znTablePropertiesDialog*) const override { return wxID_CANCEL; }
};

TEST_F(TableDialogTest, ThePropertiesDialogCancelledChangesNothing) {
  auto data = std::make_shared<znPlotData>(L"t");
  data->rows = 3;
  data->maximum = 1;
  // A full copy is needed because the dialog shares the data through its pointer; a second pointer
  // would follow every change.
  const znPlotData before = *data;
  znTableDisplayProperties record;
  znTablePropertiesDialog dialog(nullptr, data, record, "Table Properties");
  dialog.GetGrid()->SetPropertyValueString("rows", "7");
  dialog.GetGrid()->SetPropertyValueString("max", "9");
  dialog.GetGrid()->SetPropertyValueString("title", "Samples");
  dialog.GetGrid()->SetPropertyValue("labels", false);
  // Starts at 0 so that wxID_CANCEL can only have come from ShowModal.
  int answer = 0;
  wxTEST_DIALOG(answer = dialog.ShowModal(), CancelProperties());
  EXPECT_EQ(answer, wxID_CANCEL);
  EXPECT_EQ(data->rows, before.rows);
  EXPECT_EQ(data->maximum, before.maximum);
  // The whole record is compared with a default one, so the edited title and row labels would both
  // be noticed.
  EXPECT_TRUE(record == znTableDisplayProperties());
}

// Widths: 120 is stored, back at 80 the entry goes; OK stores the scroll position, Cancel
// nothing; the geometry comes back from the settings.
TEST_F(TableDialogTest, TheEditDialogStoresSizesOnOkOnlyAndKeepsItsGeometry) {
  // The settings go to a temporary file, so the test neither reads nor changes those of the user.
  // Set hands back the former object without deleting it, and it is put back at the end.
  wxFileConfig* store =
      new wxFileConfig("QuirelleTest", wxEmptyString, wxFileName::CreateTempFileName("tables"));
  wxConfigBase* previous = wxConfigBase::Set(store);
  auto data = std::make_shared<znPlotData>(L"t");
  // 200 rows are far more than a window of 480 pixels can show. With a table that fits there would
  // be nothing to scroll, and the scroll position would stay at 0.
  data->rows = 200;
  data->maximum = 1;
  // Each call builds a new dialog over the same data, changes the width, scroll position and
  // geometry, and closes it with the given answer. What one run stores is therefore the starting
  // point of the next.
  const auto run = [&](int answer, int width) {
    znTableEditDialog dialog(document, nullptr, data, znTableDisplayProperties(), -1, "Table",
                             wxDefaultPosition, wxSize(640, 480), wxCAPTION | wxRESIZE_BORDER,
                             "dialogBox");
    dialog.GetTable()->SetColSize(0, width);
    dialog.GetTable()->Scroll(0, 7);
    // The size differs from the 640 by 480 given to the constructor, so a restored size can be
    // told from the default one.
    dialog.SetSize(wxRect(30, 40, 500, 400));
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), Answers(answer));
    return result;
  };
  // Cancel runs first, while the data is still untouched; after an OK an empty map and a zero
  // scroll position would prove nothing.
  EXPECT_EQ(run(wxID_CANCEL, 120), wxID_CANCEL);
  EXPECT_TRUE(data->columnWidths.empty());
  EXPECT_EQ(data->scrollY, 0);
  EXPECT_EQ(run(wxID_OK, 120), wxID_OK);
  EXPECT_EQ(data->GetColumnWidth(0), 120);
  EXPECT_EQ(data->columnWidths.count(0), 1u);
  EXPECT_GT(data->scrollY, 0);
  // This needs the entry of 120 from the run before. 80 is the default width, and the entry must
  // be erased and not stored as 80.
  EXPECT_EQ(run(wxID_OK, 80), wxID_OK);
  EXPECT_TRUE(data->columnWidths.empty());
  {
    // The constructor asks for 640 by 480 again, yet the stored 500 by 400 must win.
    znTableEditDialog dialog(document, nullptr, data, znTableDisplayProperties(), -1, "Table",
                             wxDefaultPosition, wxSize(640, 480), wxCAPTION | wxRESIZE_BORDER,
                             "dialogBox");
    EXPECT_EQ(dialog.GetSize(), wxSize(500, 400));
    long width = 0;
    store->SetPath("/Settings");
    EXPECT_TRUE(store->Read("TableEdit.Width", &width));
    EXPECT_EQ(width, 500);
  }
  // The former settings become current again before the store is deleted, so the global pointer
  // never refers to a deleted object.
  wxConfigBase::Set(previous);
  delete store;
}

}  // namespace znTableDialogs_test
