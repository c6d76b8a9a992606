// The domain, function, locus and envelope dialogs over a real figure: their checks and
// messages, templates, remembered variables and the steps their edits store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znDomainDialog.h"
#include "dialogs/znEnvelopeDialog.h"
#include "dialogs/znFunctionDialog.h"
#include "dialogs/znLocusDialog.h"
#include "dialogs/znProgramCurveDialogs.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/znEnvelope.h"
#include "document/items/znFunction.h"
#include "document/items/znItemVisitor.h"
#include "document/results/znValueObject.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/znAngleMode.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/solver/figure_engine.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace znCurveDialogs_test {

// Checks one refusal's text and title and answers OK.
class ExpectError : public wxExpectModalBase<wxMessageDialog, ExpectError> {
 public:
  // The two texts are copied into the expectation, so the temporaries built in a wxTEST_DIALOG
  // line need not outlive it.
  ExpectError(std::string message, std::string caption)
      : message_(std::move(message)), caption_(std::move(caption)) {}

 protected:
  // wx calls this in place of showing the box. The checks are EXPECT and not ASSERT because the
  // method returns an int, and so that a wrong text still ends the box with an answer and the code
  // under test runs on.
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(), message_);
    EXPECT_EQ(dialog->GetTitle(), caption_);
    return wxID_OK;
  }

 private:
  std::string message_, caption_;
};

// Answers a dialog of class D by running `act` on it; its result is the dialog's ending.
template <class D>
class Answer : public wxExpectModalBase<D, Answer<D>> {
 public:
  // The action usually fills in fields and then returns wxID_OK or wxID_CANCEL. The dialog is not
  // really shown, so no OK button is pressed and its validation does not run by itself. An action
  // that wants the entries checked has to call Validate.
  explicit Answer(std::function<int(D&)> act) : act_(std::move(act)) {}

 protected:
  // The returned id becomes the result of ShowModal. A dialog of another class does not reach this
  // method, so a test also proves which class was opened.
  int OnInvoked(D* dialog) const override { return act_(*dialog); }

 private:
  std::function<int(D&)> act_;
};

// Fails the test when any modal dialog or message box opens while it lives.
class NoDialog : public wxModalDialogHook {
 public:
  // wx keeps a bare pointer to a registered hook, so registration has to last exactly as long as
  // the object. The tests put it in a small block of its own so that a later wxTEST_DIALOG in the
  // same test is not caught by it.
  NoDialog() { Register(); }
  ~NoDialog() override { Unregister(); }

 protected:
  int Enter(wxDialog* dialog) override {
    // The failure is recorded and the dialog is answered with Cancel instead of being shown, so an
    // unexpected box fails the test rather than leaving it waiting for a user.
    ADD_FAILURE() << "unexpected dialog " << dialog->GetTitle();
    return wxID_CANCEL;
  }
  // The base class requires it. There is nothing to undo, since Enter keeps the dialog from being
  // shown.
  void Exit(wxDialog*) override {}
};

// Gives the tests their expected expressions. Comparing the AsString text of two parsed
// expressions, rather than a typed text with a printed one, keeps the comparison independent of
// how the printer writes a formula.
SymScalar Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false).Object()->AsScalar();
}

// Fixture for tests that need a document, the dialog resources and a settings store. Each test
// starts without remembered variables and without recorded steps, so whatever TakeSteps returns
// was stored by the test itself.
class CurveDialogsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure in the base SetUp leaves only that function, so it has to be asked for here
    // before the rest is built on it.
    if (HasFatalFailure()) return;
    // The resources belong to the process and are loaded by the first test that gets here. A
    // failed load is remembered too: the flag stays false and later tests stop at the assertion
    // below.
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      // Load stands before "&& all" in the loop, so a file that fails does not stop the remaining
      // ones from being tried, and one failure still makes the result false.
      bool all = true;
      for (const char* file :
           {"zn_edit_curve_dialog.xrc", "zn_edit_locus_dialog.xrc", "zn_edit_envelope_dialog.xrc"})
        all = wxXmlResource::Get()->Load(SourceResourceFolder() + file) && all;
      return all;
    }();
    ASSERT_TRUE(loaded);
    // The remembered variables go to a store of the test's own.
    wxStringInputStream empty("");
    // Set returns the store in use until now without deleting it, and TearDown puts it back. The
    // new store reads the empty stream while it is constructed, so the stream may be a local, and
    // it has no file behind it.
    previousStore = wxConfigBase::Set(new wxFileConfig(empty));
    // The dialogs hold the last variable outside any dialog object, so a choice made in an earlier
    // test would otherwise still be selected here.
    znLocusDialog::ForgetDefaultVariable();
    znEnvelopeDialog::ForgetDefaultVariable();
    ForgetSteps();
  }
  void TearDown() override {
    // Set hands back the store it replaces, which once SetUp has finished is the test's own, and
    // the caller has to delete it. The variables are forgotten after the exchange so that names
    // read from the test's store do not stay in memory.
    delete wxConfigBase::Set(previousStore);
    znLocusDialog::ForgetDefaultVariable();
    znEnvelopeDialog::ForgetDefaultVariable();
    FigureViewTest::TearDown();
  }

  // y = a x^2 + b over every x, which makes the variables a and b.
  std::shared_ptr<znItem> Parabola() {
    // The document is used directly, without a dialog, so tests of the dialogs do not depend on
    // the function dialog to get their figure.
    znFunctionRequest request;
    request.variable = SymScalar(std::wstring(L"X"), ZQReal(1), false);
    request.first = Parsed(L"a*X^2+b");
    request.second = SymScalar(0);
    std::shared_ptr<znItem> made = document->AddFunction(request);
    // The equation constraint that defines it, as the function command adds it.
    znValuePtr value = MakeValueObject(SymExpression(request.first), 0);
    // The constraint takes the same expression as the request, so the curve and its equation
    // agree.
    document->AddFunctionEquationConstraint(made, value, znFunction::kCartesian);
    // Brings the document's variable list up to date with the a and b of the new equation. The
    // locus and envelope dialogs offer their choices from the document's variables.
    document->variables.Synchronize();
    // Drops the steps of building the figure, so tests can compare TakeSteps with exactly the
    // steps of their edit.
    ForgetSteps();
    return made;
  }

  wxConfigBase* previousStore = nullptr;
};

// ---- The domain fields.

struct DomainCase {
  const char* start;
  const char* end;
  const char* message;  // empty when accepted
  const char* caption;
  // Tells which field gets the focus after a refusal. It is false for errors about both fields,
  // because those send the user to the end field.
  bool onStart;
};

TEST_F(CurveDialogsTest, DomainEntriesAreCheckedInOrderAndTheFaultyFieldIsFocused) {
  // The rows fix the order of the checks. With "t" and "u" both entries are bad, yet only <Start>
  // is reported. "1/0" gets past the check of the single field and fails the later one for valid
  // values. "0" to "0" is refused because the start must be strictly less than the end.
  const DomainCase cases[] = {
      {"0", "0", "<Start> must be less than <End>", "Error in <Start> and <End>", false},
      {"1", "0", "<Start> must be less than <End>", "Error in <Start> and <End>", false},
      {"0", "1/0", "<Start> and <End> must be valid values.", "Error in <Start> and <End>", false},
      {"t", "1", "Please enter a valid number for <Start>", "Error in <Start>", true},
      {"", "1", "Please enter a valid number for <Start>", "Error in <Start>", true},
      {"t", "u", "Please enter a valid number for <Start>", "Error in <Start>", true},
      {"0", "2*", "Please enter a valid number for <End>", "Error in <End>", false},
      {"pi", "2*pi", "", "", false},
      {"-sqrt(2)", "1/3", "", "", false},
  };
  for (const DomainCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
    // The dialog is put together by hand from two text fields, which is what ValidateDomain works
    // on, so no resource and no derived dialog is involved. The fields are children of the dialog
    // and are destroyed with it.
    znDomainDialog dialog;
    dialog.Create(frame, wxID_ANY, "domain");
    dialog.startControl = new wxTextCtrl(&dialog, wxID_ANY, "", wxPoint(0, 0));
    dialog.endControl = new wxTextCtrl(&dialog, wxID_ANY, "", wxPoint(0, 40));
    dialog.startControl->ChangeValue(c.start);
    dialog.endControl->ChangeValue(c.end);
    // The focus can only be checked in a window that is really shown and active, hence the wait
    // before the validation.
    dialog.Show();
    YieldUntilActive(&dialog);
    ZQReal start(0), end(0);
    // Without messages nothing is shown (a box would fail the empty expectation list).
    bool quiet = true;
    {
      NoDialog none;
      quiet = dialog.ValidateDomain(start, end, false);
    }
    // The silent call has to reach the same verdict as the one with messages: true exactly for the
    // rows without a message.
    EXPECT_EQ(quiet, !*c.message);
    if (!*c.message) {
      // An accepted row also fills in the two values. For "-sqrt(2)" and "1/3" they are about
      // -1.414 and 0.333.
      EXPECT_LT(start.value, end.value);
      continue;
    }
    bool valid = true;
    wxTEST_DIALOG(valid = dialog.ValidateDomain(start, end, true),
                  ExpectError(c.message, c.caption));
    EXPECT_FALSE(valid);
    wxTextCtrl* faulty = c.onStart ? dialog.startControl : dialog.endControl;
    // The focus may change only after pending events are handled, so the test polls for it instead
    // of reading it once.
    EXPECT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == faulty; }));
    long from = -1, to = -1;
    faulty->GetSelection(&from, &to);
    // The whole entry is selected, so typing replaces it, while the faulty text itself stays in
    // the field.
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, faulty->GetLastPosition());
    EXPECT_EQ(faulty->GetValue(), c.onStart ? c.start : c.end);
  }
}

// ---- The function dialog.

TEST_F(CurveDialogsTest, EachTypeOffersItsTemplateWithTheNamesTheGeneratorHandsOutNext) {
  struct TypeCase {
    int type;
    const char* first;
    const char* firstLabel;
    const char* second;
    const char* start;
    const char* end;
    bool secondEnabled;
  };
  // No variable exists yet, so the templates use a and b. The Cartesian row leaves both ends
  // empty, which stands for an unrestricted domain, and only the parametric form has a second
  // equation to enable.
  const TypeCase cases[] = {
      {znFunction::kCartesian, "a*X^2+b", "Y=", "", "", "", false},
      {znFunction::kPolar, "a*T+b", "r=", "", "0", "6.28", false},
      {znFunction::kParametric, "a*T^2", "X=", "T+b", "-2", "2", true},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.type);
    znFunctionDialog dialog(document);
    // An empty handle means a new function. The type can then still be chosen, unlike for the
    // transformed function tested further down.
    ASSERT_TRUE(dialog.LoadDialog(znItemHandle(), c.type));
    EXPECT_EQ(dialog.firstField->GetValue(), c.first);
    EXPECT_EQ(dialog.firstLabel->GetLabel(), c.firstLabel);
    EXPECT_EQ(dialog.secondField->GetValue(), c.second);
    EXPECT_EQ(dialog.secondField->IsEnabled(), c.secondEnabled);
    EXPECT_EQ(dialog.startControl->GetValue(), c.start);
    EXPECT_EQ(dialog.endControl->GetValue(), c.end);
    EXPECT_TRUE(dialog.typeChoice->IsEnabled());
  }
  // Once a and b exist the template moves on, and showing it took no name from the generator.
  Parabola();
  znFunctionDialog dialog(document);
  ASSERT_TRUE(dialog.LoadDialog(znItemHandle(), znFunction::kCartesian));
  EXPECT_EQ(dialog.firstField->GetValue(), "c*X^2+d");
  // The generator still offers c although the template above already shows c and d. Had the dialog
  // taken the names, this would be a later one.
  EXPECT_EQ(wxString(document->GetEngine()->next_name(0, false).ToString()), "c");
}

TEST_F(CurveDialogsTest, EquationsAreCheckedAndTheirRightHandSideKept) {
  struct EquationCase {
    const char* text;
    const char* stored;  // empty when refused
  };
  // "Y=X^2" loses its left side, and "sin(X" is accepted with the missing parenthesis supplied.
  // "Y=" is refused because nothing remains after the left side, just like an empty field.
  const EquationCase cases[] = {
      {"a*X^2+b", "a*X^2+b"}, {"Y=X^2", "X^2"}, {"sin(X", "sin(X)"}, {"Y=", ""},
      {"a*X^+", ""},          {"", ""},
  };
  for (const EquationCase& c : cases) {
    SCOPED_TRACE(c.text);
    znFunctionDialog dialog(document);
    ASSERT_TRUE(dialog.LoadDialog(znItemHandle(), znFunction::kCartesian));
    dialog.firstField->ChangeValue(c.text);
    bool valid = false;
    if (*c.stored) {
      {
        NoDialog none;
        valid = dialog.Validate();
      }
      EXPECT_TRUE(valid);
      SymScalar out;
      // Validate only tells whether the entry is good, so the field is checked a second time to
      // get the expression it was read as.
      ASSERT_TRUE(dialog.ValidateEquation(dialog.firstField, out, false));
      EXPECT_EQ(wxString(out.AsString(15)),
                wxString(Parsed(wxString(c.stored).wc_str()).AsString(15)));
    } else {
      wxTEST_DIALOG(valid = dialog.Validate(),
                    ExpectError("Please enter a valid equation.", "Error in equation"));
      EXPECT_FALSE(valid);
      // A refusal leaves the typed text alone, so the user can correct it.
      EXPECT_EQ(dialog.firstField->GetValue(), c.text);
    }
  }
}

TEST_F(CurveDialogsTest, ANewFunctionComesBackInTheRequestAndCancelLeavesItAlone) {
  struct NewCase {
    int type;
    const char* first;
    const char* second;
    const char* start;
    const char* end;
  };
  const NewCase cases[] = {
      {znFunction::kCartesian, "a*X^2+b", "", "", ""},
      {znFunction::kPolar, "a*T+b", "", "0", "6.28"},
      {znFunction::kParametric, "a*T^2", "T+b", "-2", "2"},
  };
  for (const NewCase& c : cases) {
    SCOPED_TRACE(c.type);
    znFunctionRequest request;
    znFunctionDialog dialog(document);
    bool asked = false;
    wxTEST_DIALOG(asked = dialog.AskNewFunction(request),
                  Answer<znFunctionDialog>([&](znFunctionDialog& shown) {
                    // Setting the selection from code sends no choice event, so FillFields is
                    // called by hand to load the template of the new type. The ends are typed
                    // after it, since it would overwrite them. The type constants serve as
                    // positions in the choice.
                    shown.typeChoice->SetSelection(c.type);
                    shown.FillFields(znItemHandle());
                    shown.startControl->ChangeValue(c.start);
                    shown.endControl->ChangeValue(c.end);
                    return shown.Validate() ? wxID_OK : wxID_CANCEL;
                  }));
    ASSERT_TRUE(asked);
    EXPECT_EQ(request.form, c.type);
    EXPECT_EQ(wxString(request.first.AsString(15)),
              wxString(Parsed(wxString(c.first).wc_str()).AsString(15)));
    if (*c.second) {
      EXPECT_EQ(wxString(request.second.AsString(15)),
                wxString(Parsed(wxString(c.second).wc_str()).AsString(15)));
    }
    // Two empty ends leave the request's unrestricted domain.
    EXPECT_EQ(request.start.value, std::atof(c.start));
    // atof gives 0 for an empty text, so the Cartesian row expects 0 for both ends, while the
    // polar row expects 0 and 6.28.
    EXPECT_EQ(request.end.value, std::atof(c.end));
  }
  znFunctionRequest request;
  znFunctionDialog dialog(document);
  bool asked = true;
  wxTEST_DIALOG(asked = dialog.AskNewFunction(request),
                Answer<znFunctionDialog>([](znFunctionDialog&) { return wxID_CANCEL; }));
  EXPECT_FALSE(asked);
  EXPECT_TRUE(TakeSteps().empty());
  // After three accepted dialogs and a cancelled one the next free name is still a: asking only
  // fills the request, and adding the function is left to the caller.
  EXPECT_EQ(wxString(document->GetEngine()->next_name(0, false).ToString()), "a");
}

// In degree mode a polar function typed into a new dialog and the same one typed into an edit
// reach the item in one and the same radian form.
TEST_F(CurveDialogsTest, PolarExpressionsAreConvertedAlikeWhenNewAndWhenEdited) {
  DefaultsTable defaults;
  SetAngleMode(1);
  znFunctionRequest request;
  znFunctionDialog dialog(document);
  bool asked = false;
  wxTEST_DIALOG(asked = dialog.AskNewFunction(request),
                Answer<znFunctionDialog>([](znFunctionDialog& shown) {
                  shown.typeChoice->SetSelection(znFunction::kPolar);
                  shown.FillFields(znItemHandle());
                  shown.firstField->ChangeValue("sin(T)");
                  return shown.Validate() ? wxID_OK : wxID_CANCEL;
                }));
  ASSERT_TRUE(asked);
  // The conversion changes its two arguments in place. A polar function has just one expression,
  // so the second argument is a dummy.
  SymScalar edited = Parsed(L"sin(T)"), unused(0);
  znFunctionDialog::ToRadianTrigs(edited, unused);
  // Makes sure the conversion really changes sin(T) in this mode. Otherwise the comparison below
  // would also hold if neither path converted anything.
  EXPECT_NE(wxString(edited.AsString(15)), "sin(T)");
  EXPECT_EQ(wxString(request.first.AsString(15)), wxString(edited.AsString(15)));
}

TEST_F(CurveDialogsTest, AFunctionMadeByATransformationHasLockedEmptyEquations) {
  const auto parabola = std::dynamic_pointer_cast<znFunction>(Parabola());
  ASSERT_TRUE(parabola);
  // The flag is set by hand, without a real transformation, because it is what the dialog looks
  // at. It is cleared again at the end of the test.
  parabola->transformFlag = true;
  znFunctionDialog dialog(document);
  ASSERT_TRUE(dialog.LoadDialog(parabola, znFunction::kCartesian));
  EXPECT_TRUE(dialog.equationsLocked);
  EXPECT_EQ(dialog.firstField->GetValue(), "");
  EXPECT_FALSE(dialog.firstField->IsEnabled());
  EXPECT_FALSE(dialog.typeChoice->IsEnabled());
  bool valid = false;
  {
    NoDialog none;
    // Validation passes with an empty first field, which an unlocked dialog refuses, so the domain
    // of such a curve can still be edited.
    valid = dialog.Validate();
  }
  EXPECT_TRUE(valid);
  parabola->transformFlag = false;
}

TEST_F(CurveDialogsTest, EditingAFunctionsDomainIsOneStepAndCancelNone) {
  const std::shared_ptr<znItem> parabola = Parabola();
  ASSERT_TRUE(parabola);
  // Runs one edit and tells whether it was both accepted and an actual change. The answer comes
  // from the caller and Validate is not called here, so EditFunction itself has to take the typed
  // ends from the fields.
  const auto edit = [&](const char* start, const char* end, int answer) {
    znFunctionDialog dialog(document);
    bool changed = false, applied = false;
    wxTEST_DIALOG(applied = dialog.EditFunction(parabola, changed),
                  Answer<znFunctionDialog>([&](znFunctionDialog& shown) {
                    EXPECT_EQ(shown.firstField->GetValue(),
                              wxString(Parsed(L"a*X^2+b").AsString(15)));
                    shown.startControl->ChangeValue(start);
                    shown.endControl->ChangeValue(end);
                    return answer;
                  }));
    return applied && changed;
  };
  EXPECT_FALSE(edit("-1", "3", wxID_CANCEL));
  EXPECT_TRUE(TakeSteps().empty());
  // Uses the same values as the cancelled edit on purpose. Had Cancel already stored -1 and 3,
  // this edit would find nothing to change and return false.
  EXPECT_TRUE(edit("-1", "3", wxID_OK));
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Curve Parameters"});
  const auto domain = std::dynamic_pointer_cast<znFunction>(parabola)->GetDomain();
  EXPECT_EQ(domain.first.value, -1.0);
  EXPECT_EQ(domain.second.value, 3.0);
  // The same values again change nothing and store nothing.
  EXPECT_FALSE(edit("-1", "3", wxID_OK));
  EXPECT_TRUE(TakeSteps().empty());
}

// ---- The locus dialog.

TEST_F(CurveDialogsTest, TheLocusVariableIsRememberedAcrossRuns) {
  {
    // Without variables: an empty choice and the domain 0 to 1.
    znLocusDialog dialog(document);
    ASSERT_TRUE(dialog.LoadDialog(znItemHandle()));
    EXPECT_EQ(dialog.variableChoice->GetCount(), 0u);
    EXPECT_EQ(dialog.startControl->GetValue(), "0");
    EXPECT_EQ(dialog.endControl->GetValue(), "1");
  }
  Parabola();
  {
    znLocusDialog dialog(document);
    ASSERT_TRUE(dialog.LoadDialog(znItemHandle()));
    // Nothing remembered: the first variable, from 0 to 1 (its slider range when it has one).
    EXPECT_EQ(dialog.variableChoice->GetStringSelection(), "a");
    // Just a and b are offered. The X of the parabola is the function's own variable and does not
    // count as one of the document's.
    ASSERT_EQ(dialog.variableChoice->GetCount(), 2u);
  }
  SymScalar variable;
  ZQReal start(0), end(0);
  znLocusDialog dialog(document);
  bool asked = false;
  wxTEST_DIALOG(asked = dialog.AskNewLocus(variable, start, end),
                Answer<znLocusDialog>([](znLocusDialog& shown) {
                  shown.variableChoice->SetStringSelection("b");
                  shown.startControl->ChangeValue("0");
                  shown.endControl->ChangeValue("1");
                  return shown.Validate() ? wxID_OK : wxID_CANCEL;
                }));
  ASSERT_TRUE(asked);
  EXPECT_EQ(wxString(variable.AsString(15)), "b");
  EXPECT_EQ(start.value, 0.0);
  EXPECT_EQ(end.value, 1.0);
  wxString stored;
  // Get returns the store installed by SetUp, so this shows that accepting the dialog writes the
  // name to the settings and does not merely keep it in memory.
  EXPECT_TRUE(wxConfigBase::Get()->Read("/Settings/LocusEdit.DefaultLocusVariable", &stored));
  EXPECT_EQ(stored, "b");
  // A new run reads it back from the store.
  znLocusDialog::ForgetDefaultVariable();
  // The name in memory was dropped just before, so b can only come from the store. Without that
  // the first variable, a, would be selected.
  znLocusDialog again(document);
  ASSERT_TRUE(again.LoadDialog(znItemHandle()));
  EXPECT_EQ(again.variableChoice->GetStringSelection(), "b");
}

// ---- The envelope dialog.

TEST_F(CurveDialogsTest, TheStepCountIsAWholeNumberFromOneTo200) {
  // Gives the dialog a variable to select. Without one the variable is refused, as the next test
  // shows, and the accepted rows would fail.
  Parabola();
  struct StepsCase {
    const char* text;
    double accepted;  // 0 when refused
  };
  // Both limits, 1 and 200, are allowed. The entry is evaluated, so "10*5" counts as 50, while
  // "2.5" is a number but not a whole one and "1/0" has no usable value.
  const StepsCase cases[] = {{"50", 50}, {"1", 1},   {"200", 200}, {"10*5", 50}, {"0", 0},
                             {"201", 0}, {"2.5", 0}, {"x", 0},     {"1/0", 0}};
  for (const StepsCase& c : cases) {
    SCOPED_TRACE(c.text);
    znEnvelopeDialog dialog(document);
    ASSERT_TRUE(dialog.LoadDialog(znItemHandle()));
    EXPECT_EQ(dialog.stepsControl->GetValue(), "50");
    dialog.stepsControl->ChangeValue(c.text);
    dialog.startControl->ChangeValue("0");
    dialog.endControl->ChangeValue("1");
    ZQReal start(0), end(0), steps(0);
    SymScalar variable;
    bool valid = false;
    if (c.accepted) {
      {
        NoDialog none;
        // Messages are switched on here too, so an accepted entry is shown to open no box even
        // when it could.
        valid = dialog.ValidateFields(start, end, steps, variable, true);
      }
      EXPECT_TRUE(valid);
      EXPECT_EQ(steps.value, c.accepted);
    } else {
      wxTEST_DIALOG(valid = dialog.ValidateFields(start, end, steps, variable, true),
                    ExpectError("<Step Count> must be an integer value between 1 and 200.",
                                "Error in <Step Count>"));
      EXPECT_FALSE(valid);
      EXPECT_EQ(dialog.stepsControl->GetValue(), c.text);
    }
  }
}

TEST_F(CurveDialogsTest, AnEnvelopeWithoutVariablesIsRefused) {
  znEnvelopeDialog dialog(document);
  ASSERT_TRUE(dialog.LoadDialog(znItemHandle()));
  EXPECT_EQ(dialog.variableChoice->GetCount(), 0u);
  bool valid = true;
  wxTEST_DIALOG(valid = dialog.Validate(),
                ExpectError("Please choose a valid <Parametric Varaible>.",
                            "Error in <Parametric Variable>"));
  EXPECT_FALSE(valid);
}

TEST_F(CurveDialogsTest, EditingAnEnvelopeStoresOneStepOnlyWhenSomethingChanged) {
  const std::shared_ptr<znItem> parabola = Parabola();
  // The trace is made of the selected items, so the parabola has to be selected first. It is
  // traced over a from 0 to 1 in 5 steps, the values the edits below start from.
  document->SetItemsSelected({parabola}, true, true);
  const std::shared_ptr<znItem> envelope =
      document->AddTraceOfSelection(Parsed(L"a"), ZQReal(0), ZQReal(1), ZQReal(5), true);
  ASSERT_TRUE(std::dynamic_pointer_cast<znEnvelope>(envelope));
  ForgetSteps();
  const auto edit = [&](const char* steps) {
    znEnvelopeDialog dialog(document);
    bool applied = false;
    wxTEST_DIALOG(applied = dialog.EditEnvelope(envelope),
                  Answer<znEnvelopeDialog>([&](znEnvelopeDialog& shown) {
                    EXPECT_EQ(shown.variableChoice->GetStringSelection(), "a");
                    EXPECT_EQ(shown.startControl->GetValue(), "0.0");
                    shown.stepsControl->ChangeValue(steps);
                    return shown.Validate() ? wxID_OK : wxID_CANCEL;
                  }));
    return applied;
  };
  // The count is already 5, so nothing is stored, yet the result is true: EditEnvelope reports
  // that the dialog was accepted, not that something changed.
  EXPECT_TRUE(edit("5"));
  EXPECT_TRUE(TakeSteps().empty());
  wxString remembered;
  // The variable is remembered even though this edit changed nothing in the envelope.
  EXPECT_TRUE(
      wxConfigBase::Get()->Read("/Settings/EnvelopeEdit.DefaultEnvelopeVariable", &remembered));
  EXPECT_EQ(remembered, "a");
  EXPECT_TRUE(edit("8"));
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Trace Parameters"});
  SymScalar variable;
  ZQReal start(0), end(0), steps(0);
  std::dynamic_pointer_cast<znEnvelope>(envelope)->GetParameters(variable, start, end, steps);
  EXPECT_EQ(steps.value, 8.0);
}

// The view's Edit Domain command opens the installed dialogs on the selected curve.
TEST_F(CurveDialogsTest, EditDomainOpensTheRealDialogOfTheSelectedCurve) {
  // Install returns the dialogs in use before. They are put back at the end, so other tests do not
  // get the program's dialogs.
  std::unique_ptr<znCurveDialogs> previous =
      znCurveDialogs::Install(std::make_unique<znProgramCurveDialogs>());
  const std::shared_ptr<znItem> parabola = Parabola();
  document->SetItemsSelected({parabola}, true, true);
  // The command picks the dialog by the selected item. If it opened another class for the
  // parabola, this expectation would not be met.
  wxTEST_DIALOG(SendCommand("EDIT_CURVE_DOMAIN"),
                Answer<znFunctionDialog>([](znFunctionDialog& shown) {
                  shown.startControl->ChangeValue("0");
                  shown.endControl->ChangeValue("4");
                  return shown.Validate() ? wxID_OK : wxID_CANCEL;
                }));
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Curve Parameters"});
  EXPECT_EQ(std::dynamic_pointer_cast<znFunction>(parabola)->GetDomain().second.value, 4.0);

  document->SetItemsSelected({parabola}, true, true);
  const std::shared_ptr<znItem> envelope =
      document->AddTraceOfSelection(Parsed(L"a"), ZQReal(0), ZQReal(1), ZQReal(5), true);
  ASSERT_TRUE(envelope);
  document->SetItemsSelected({envelope}, true, true);
  // Drops the step of adding the envelope, so that the edit below is the only one counted.
  ForgetSteps();
  wxTEST_DIALOG(SendCommand("EDIT_CURVE_DOMAIN"),
                Answer<znEnvelopeDialog>([](znEnvelopeDialog& shown) {
                  // Only the end is typed. The start and the step count keep what was loaded from
                  // the envelope, so the range goes from 0 to 1 to 0 to 2.
                  shown.endControl->ChangeValue("2");
                  return shown.Validate() ? wxID_OK : wxID_CANCEL;
                }));
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Set Trace Parameters"});
  SymScalar variable;
  ZQReal start(0), end(0), steps(0);
  std::dynamic_pointer_cast<znEnvelope>(envelope)->GetParameters(variable, start, end, steps);
  EXPECT_EQ(end.value, 2.0);
  znCurveDialogs::Install(std::move(previous));
}

}  // namespace znCurveDialogs_test
