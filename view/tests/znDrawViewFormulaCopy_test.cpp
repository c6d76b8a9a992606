// The formula copy commands of a real view: which notation each puts on the clipboard, when they
// are enabled, and the empty copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/xrc/xmlres.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/results/znResult.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "render/drawing/znDataObjectFactory.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

namespace {

// The command of each notation code, in code order from 1.
const std::vector<std::pair<const char*, int>> kCopyCommands = {
    {"COPY_CONTENT_MATHML", 1},
    {"COPY_PRESENTATION_MATHML", 2},
    {"COPY_TEX_WIKIPEDIA", 3},
    {"COPY_TEX_INLINE", 4},
    {"COPY_TEX_STANDALONE", 5},
    {"COPY_MATHEMATICA_INPUT", 6},
    {"COPY_MAPLE_INPUT", 7},
    {"COPY_DERIVE_INPUT", 8},
    {"COPY_MUPAD_INPUT", 9},
    {"COPY_MAXIMA_INPUT", 10},
    {"COPY_NSPIRE_INPUT", 11},
    {"COPY_STRING_INPUT", 12},
    {"COPY_C", 13},
    {"COPY_CPP", 14},
    {"COPY_JAVA", 15},
    {"COPY_JAVASCRIPT", 16},
    {"COPY_ACTIONSCRIPT", 17},
    {"COPY_CSHARP", 18},
    {"COPY_LUA", 19},
    {"COPY_VBA", 20},
    {"COPY_VB_DOTNET", 21},
    {"COPY_MATLAB", 22},
};

// Offers the Mathematica app's dialog and nothing else.
class MathematicaDialogOnly : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    // Reported as cancelled by the user, which tells the caller apart from a printout that failed.
    cancelled = true;
    return false;
  }
  // The one question answered with yes, and only for this kind, so the test can enable the app's
  // command without offering any other dialog.
  bool OffersAppExport(int kind) const override { return kind == znAppExportRequest::kMathematica; }
};

// Builds a figure with a computed angle, sends the copy commands by their resource names and reads
// back what landed on the clipboard.
class FormulaCopyTest : public FigureViewTest {
 protected:
  void TearDown() override {
    // The copied text would otherwise stay on the clipboard for the tests that follow.
    if (wxTheClipboard->Open()) {
      wxTheClipboard->Clear();
      wxTheClipboard->Close();
    }
    FigureViewTest::TearDown();
  }
  // The exact angle at A of a triangle with sides a, b, c, its result complete and selected:
  // a formula with a function, powers and a quotient, which every notation writes its own way.
  std::shared_ptr<znItem> SelectedMeasure() {
    // Called for its effect: the lines below reach straight for document->engine.
    document->GetEngine();
    const SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                                SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                                SymScalar(std::wstring(L"c"), ZQReal(4), true)};
    // The names go into the engine's variable table before any constraint refers to them.
    for (const SymScalar& side : sides) document->engine->variables().variables().Add(side);
    const auto A = PointAt({420, 220}), B = PointAt({300, 420}), C = PointAt({560, 420});
    const auto AB = document->AddLineSegment(A, B), AC = document->AddLineSegment(A, C);
    document->AddLineSegment(B, C);
    const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
    // Side a lies opposite A, with b and c meeting there. The cosine of the angle is (b² + c² -
    // a²) / (2bc), here (20.25 + 16 - 30.25) / 36 = 1/6, so the values do form a triangle.
    EXPECT_NE(document->AddDistanceConstraint(B, C, value(sides[0])), nullptr);
    EXPECT_NE(document->AddDistanceConstraint(A, C, value(sides[1])), nullptr);
    EXPECT_NE(document->AddDistanceConstraint(A, B, value(sides[2])), nullptr);
    auto measure = std::dynamic_pointer_cast<znAngleMeasure>(document->AddAngleMeasure(
        tqAngleQuadrant(false, false, false), AB, AC, 0, nullptr, nullptr, false));
    EXPECT_NE(measure, nullptr);
    // An ASSERT cannot be used in a function that returns a value, so null goes back and the
    // callers assert on it.
    if (!measure) return measure;
    EXPECT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    Select(measure);
    return measure;
  }
  // Makes the item the sole selection. OnSelectionChanged is called by hand after the selection is
  // set, so the document has dealt with the change before a command is asked.
  void Select(const std::shared_ptr<znItem>& item) {
    document->ClearSelection();
    document->SetItemsSelected({znItemHandle(item)}, true, true);
    document->OnSelectionChanged();
  }
  bool Enabled(const char* name) {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(name));
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }
  static void PutText(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // Being void, this helper may assert, but a failure returns from the helper alone and the test
    // goes on.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
  // The clipboard's text, and whether it offered any.
  static std::pair<bool, wxString> ClipboardText() {
    if (!wxTheClipboard->Open()) return {false, wxString()};
    wxTextDataObject text;
    // Either text format will do, and GetData is called only when one is there.
    const bool offered =
        wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
    if (offered) wxTheClipboard->GetData(text);
    wxTheClipboard->Close();
    return {offered, text.GetText()};
  }
  // Asks the factory directly for the notation, past the view and the clipboard. The factory may
  // return null when there is no formula, which becomes an empty string; otherwise the object is
  // owned and freed here.
  static wxString Expected(znDoc* document, int code) {
    std::unique_ptr<wxTextDataObject> text(znDataObjectFactory::MakeResultText(document, code));
    return text ? text->GetText() : wxString();
  }
};

// Compares each command's clipboard text with what the factory writes for the code in the table,
// which ties the command name to its code.
TEST_F(FormulaCopyTest, EachCommandCopiesTheSelectedResultInItsOwnNotation) {
  ASSERT_TRUE(SelectedMeasure());
  std::vector<wxString> seen;
  for (const auto& [name, code] : kCopyCommands) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Enabled(name));
    // A command that did nothing would leave this text behind and fail the comparison.
    PutText(L"before");
    Command(name);
    const wxString expected = Expected(document, code);
    // With an empty expectation a copy that produced nothing would pass, so the test stops here
    // instead.
    ASSERT_FALSE(expected.empty());
    const auto [offered, text] = ClipboardText();
    EXPECT_TRUE(offered);
    EXPECT_EQ(text, expected);
    // Kept in table order. As the codes run from 1 without gaps, the text of a code is at index
    // code - 1.
    seen.push_back(text);
  }
  // Each family's own spelling of the arc cosine, so that a command bound to a neighbour's code
  // shows above where their texts differ, and here where they agree.
  const std::vector<std::pair<int, std::wstring>> starts = {{1, L"<math><apply><arccos/>"},
                                                            {2, L"<math><mrow>"},
                                                            {4, L"$arccos"},
                                                            {6, L"ArcCos["},
                                                            {10, L"acos("},
                                                            {13, L"acos("},
                                                            {15, L"Math.acos("},
                                                            {18, L"Math.Acos("},
                                                            {19, L"math.acos("}};
  // A guard for the indexing below: code 19, the highest one looked up, needs seen[18].
  ASSERT_EQ(seen.size(), kCopyCommands.size());
  for (const auto& [code, start] : starts)
    EXPECT_TRUE(seen[code - 1].StartsWith(start)) << code << ": " << seen[code - 1];
}

// Changes one condition at a time, first the mode and then the selected item, and asks all the
// commands after each change.
TEST_F(FormulaCopyTest, TheCommandsWaitForTheSelectModeAndAResult) {
  const auto measure = SelectedMeasure();
  ASSERT_TRUE(measure);
  const auto a = PointAt({200, 200}), b = PointAt({400, 400});
  const auto segment = document->AddLineSegment(a, b);
  const auto c = PointAt({300, 100});
  // Puts the third point on the segment. The item wanted is the incidence itself, something
  // selectable that carries no formula to copy.
  const auto incidence = document->AddIncidence(c, segment);
  ASSERT_TRUE(incidence);

  Select(measure);
  // The measure is still what was selected, so the mode is the reason for the refusal.
  SetLoggingMode(kDrawPointModeId, "draw");
  for (const auto& [name, code] : kCopyCommands) EXPECT_FALSE(Enabled(name)) << name;
  view->SetSelectMode();
  // Selected again after the mode change, so the result does not hang on whether the selection
  // survived it.
  Select(measure);
  for (const auto& [name, code] : kCopyCommands) EXPECT_TRUE(Enabled(name)) << name;
  Select(incidence);
  for (const auto& [name, code] : kCopyCommands) EXPECT_FALSE(Enabled(name)) << name;
  // A plain point has no result either, so being in the select mode is not enough.
  Select(a);
  for (const auto& [name, code] : kCopyCommands) EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(FormulaCopyTest, TheMathematicaAppFollowsTheFormulaRuleOnceItsDialogIsThere) {
  ASSERT_TRUE(SelectedMeasure());
  // The formula commands are available at this point, so the app's command can be disabled only
  // for want of its dialog.
  ASSERT_TRUE(Enabled("COPY_MAXIMA_INPUT"));
  EXPECT_FALSE(Enabled("COPY_MATHEMATICA_APPLET"));
  // The dialogs are shared by the whole program, so the earlier ones are kept and put back at the
  // end of the test.
  auto previous = znExportDialogs::Install(std::make_unique<MathematicaDialogOnly>());
  EXPECT_TRUE(Enabled("COPY_MATHEMATICA_APPLET"));
  SetLoggingMode(kDrawPointModeId, "draw");
  // With the dialog there the command still obeys the rule of the other copies: outside the select
  // mode it is off.
  EXPECT_FALSE(Enabled("COPY_MATHEMATICA_APPLET"));
  znExportDialogs::Install(std::move(previous));
}

TEST_F(FormulaCopyTest, AnEmptyFormulaStillReplacesTheClipboard) {
  const auto point = PointAt({300, 300});
  Select(point);
  // Establishes the starting point: for a selected point the factory has no text in code 10, the
  // code of COPY_MAXIMA_INPUT.
  ASSERT_TRUE(Expected(document, 10).empty());
  PutText(L"before");
  Command("COPY_MAXIMA_INPUT");
  const auto [offered, text] = ClipboardText();
  // The earlier "before" must be gone and no text offered in its place. Leaving it would let the
  // user paste an old text and take it for the new copy.
  EXPECT_FALSE(offered) << text;
}

}  // namespace
