// The HTML export dialog over a real view's figure: its rows, checks, stores and remembered
// folder, with the modal loop answered by the dialog hook.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "document/items/znItemSymbolicResult.h"
#include "document/znDoc.h"
#include "document/znHtmlSettings.h"
#include "export/dialogs/znHtmlExportDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

// Answers the dialog's modal loop: the rows filled by `fill`, then OK (when the dialog's checks
// pass, as the OK button does) or Cancel.
class AnswerHtmlDialog : public wxModalExpectation {
 public:
  AnswerHtmlDialog(int answer, std::function<void(znHtmlExportDialog&)> fill)
      : answer_(answer), fill_(std::move(fill)) {}
  // The hook calls this in place of the modal loop. wxID_NONE tells it that the dialog is not the
  // expected one, which is reported as a failure.
  int Invoke(wxDialog* dialog) const override {
    auto* html = dynamic_cast<znHtmlExportDialog*>(dialog);
    if (!html) return wxID_NONE;
    fill_(*html);
    // An answer from the hook bypasses the OK button's handler, so the checks must be run here.
    // Without the call, OK would be returned with nothing validated or stored. A failed check
    // becomes Cancel, since no one is there to correct the entry.
    if (answer_ == wxID_OK && !html->Validate()) return wxID_CANCEL;
    return answer_;
  }

 protected:
  // wxModalExpectation requires this text and puts it into the message when the expected dialog
  // does not appear.
  wxString GetDefaultDescription() const override { return "the HTML export dialog"; }

 private:
  int answer_;
  std::function<void(znHtmlExportDialog&)> fill_;
};

class HtmlExportDialogTest : public FigureViewTest {
 protected:
  // The variables are added straight to the engine, without constraints, before the expressions
  // that use them. The outputs vector then holds the distance at 0, a+b at 1 and a*b at 2, and the
  // tests rely on those places.
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    document->GetEngine();
    for (const wchar_t* name : {L"a", L"b"})
      document->engine->variables().variables().Add(SymScalar(std::wstring(name), ZQReal(2), true));
    const auto A = PointAt({300, 300}), B = PointAt({500, 300});
    ASSERT_TRUE(A && B);
    const auto distance = document->AddDistanceMeasure(A, B, 0, nullptr, nullptr, false);
    ASSERT_TRUE(distance);
    outputs.push_back(dynamic_cast<znItemSymbolicResult&>(*distance).GetNameString());
    for (const wchar_t* text : {L"a+b", L"a*b"}) {
      const auto expression =
          document->AddExpression(s_point(0, 0), MUIObjectPtr(CEString(text)), 0, nullptr, nullptr);
      ASSERT_TRUE(expression);
      outputs.push_back(dynamic_cast<znItemSymbolicResult&>(*expression).GetNameString());
    }
  }
  // The row is checked first so that a misspelt name is reported by name. The assertion leaves
  // this helper alone; the calling test goes on.
  static void Set(znHtmlExportDialog& dialog, const wxString& row, const wxVariant& value) {
    ASSERT_TRUE(dialog.GetGrid()->GetPropertyByName(row)) << row;
    dialog.GetGrid()->SetPropertyValue(row, value);
  }
  // The page's entries as a person leaves them.
  void FillPage(znHtmlExportDialog& dialog, const wxString& name = "page") {
    // These are the three entries Validate insists on. The name has no extension, so the page file
    // becomes page.html.
    Set(dialog, "Output Directory", wxString(folder.Path()));
    Set(dialog, "File Name", name);
    Set(dialog, "Webpage Title", "My page");
  }

  ScopedTestStore store;
  TemporaryFolder folder;
  std::vector<wxString> outputs;
};

TEST_F(HtmlExportDialogTest, TheGridHasTheSettingsTheOutputsAndTheFormsButNoInputs) {
  znHtmlSettings settings;
  znHtmlExportDialog dialog(canvas, view, &settings);
  dialog.Fill();
  std::vector<wxString> categories;
  for (auto it = dialog.GetGrid()->GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
    categories.push_back((*it)->GetLabel());
  // The engine holds a and b, yet there is no "Inputs" category. The comparison also fixes the
  // order of the categories.
  EXPECT_EQ(categories,
            (std::vector<wxString>{"Html Export Settings", "Outputs", "Expression Output Forms"}));
  wxPGProperty* outputsCategory = dialog.GetGrid()->GetPropertyByLabel("Outputs");
  ASSERT_TRUE(outputsCategory);
  std::vector<wxString> rows;
  for (unsigned i = 0; i < outputsCategory->GetChildCount(); ++i) {
    wxPGProperty* row = outputsCategory->Item(i);
    rows.push_back(row->GetName());
    std::vector<wxString> children;
    for (unsigned j = 0; j < row->GetChildCount(); ++j)
      children.push_back(row->Item(j)->GetLabel());
    // The exact list matters: a "UI Type" child, as the other export grids have, would fail here.
    EXPECT_EQ(children, (std::vector<wxString>{"Show in Export", "Label"})) << row->GetName();
  }
  // Rows are named after the outputs and stand in the order in which SetUp created them.
  EXPECT_EQ(rows, outputs);
  // The test sets no title, so the row starts from the view's own.
  EXPECT_EQ(dialog.GetGrid()->GetPropertyValueAsString("Webpage Title"), view->GetTitleName());
  EXPECT_TRUE(dialog.GetGrid()->GetPropertyByName("Display TI-Nspire input"));
}

TEST_F(HtmlExportDialogTest, ChecksComeInOrderAndAnExistingPageIsAskedAbout) {
  struct Case {
    wxString file, directory, title;
    std::vector<wxString> messages;
  };
  // Each case fills one more entry than the one before, so the single message shows which check
  // comes first: file name, then directory, then title. With all three empty, just the file name
  // is complained about.
  const Case cases[] = {
      {"", "", "", {"Please enter a filename for the webpage."}},
      {"page", "", "", {"Please choose an output directory for the webpage."}},
      {"page", folder.Path(), "", {"Please enter a title for the webpage."}},
      {"page", folder.Path(), "T", {}},
  };
  for (const Case& c : cases) {
    znHtmlSettings settings;
    znHtmlExportDialog dialog(canvas, view, &settings);
    dialog.Fill();
    Set(dialog, "Output Directory", c.directory);
    Set(dialog, "File Name", c.file);
    Set(dialog, "Webpage Title", c.title);
    // The screen collects messages over the whole test; clearing it leaves those of this Validate
    // call.
    screen->messages.clear();
    EXPECT_EQ(dialog.Validate(), c.messages.empty());
    std::vector<wxString> shown;
    for (const auto& message : screen->messages) {
      shown.push_back(message.text);
      EXPECT_EQ(message.caption, "Export Error");
    }
    EXPECT_EQ(shown, c.messages);
  }
  { std::ofstream(folder.File("page.html")) << "old"; }
  for (const bool yes : {false, true}) {
    znHtmlSettings settings;
    znHtmlExportDialog dialog(canvas, view, &settings);
    dialog.Fill();
    FillPage(dialog);
    screen->messages.clear();
    screen->yes = yes;
    // Validate does more than check: when it succeeds, the entries are already in settings, as the
    // outputFile check below shows. Calling it merely to test the entries would therefore change
    // the settings.
    EXPECT_EQ(dialog.Validate(), yes);
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].caption, "Export Warning");
    EXPECT_EQ(screen->messages[0].text,
              "The file page.html already exists.  Do you want to overwrite it?");
    EXPECT_EQ(settings.outputFile.empty(), !yes) << "No keeps the entries unstored";
  }
}

TEST(HtmlExportDialogNames, AMissingExtensionBecomesHtml) {
  // Any dot counts as an extension, even a trailing one, so "page." stays as typed. An empty name
  // stays empty instead of becoming ".html", which keeps the missing-name check working.
  const std::pair<wxString, wxString> cases[] = {{"page", "page.html"},
                                                 {"page.txt", "page.txt"},
                                                 {"page.", "page."},
                                                 {"page.htm", "page.htm"},
                                                 {"", ""}};
  for (const auto& [typed, file] : cases)
    EXPECT_EQ(znHtmlExportDialog::PageFileName(typed), file) << typed;
}

TEST_F(HtmlExportDialogTest, OkStoresTheEntriesAndCancelLeavesTheSettings) {
  // The header holds a backslash followed by the letter n, two characters and not a line break.
  // Whatever the grid does with the pair while editing, storing has to give back the same two
  // characters.
  document->htmlSettings.header = "first\\nsecond";
  document->htmlSettings.footer = "<p>x</p>";
  znHtmlSettings settings = document->htmlSettings;
  const znHtmlSettings before = settings;
  bool asked = false;
  // The entries are filled in before Cancel is answered, so this proves that editing the grid
  // touches neither the settings nor the remembered folder.
  wxTEST_DIALOG(
      asked = znProgramExportDialogs().AskHtmlExport(canvas, view, settings),
      AnswerHtmlDialog(wxID_CANCEL, [this](znHtmlExportDialog& dialog) { FillPage(dialog); }));
  EXPECT_FALSE(asked);
  EXPECT_EQ(settings.outputFile, before.outputFile);
  EXPECT_EQ(settings.title, before.title);
  EXPECT_TRUE(settings.GetOutputSettings().empty());
  EXPECT_FALSE(store->HasEntry("/Settings/HtmlDialog.OutputDir"));

  // A leftover input record. The HTML dialog offers no inputs, so OK must clear it; the empty
  // input table below depends on that.
  settings.SetInputSettings(znExportVariableSettings("a", "a", 1, true, false));
  wxTEST_DIALOG(asked = znProgramExportDialogs().AskHtmlExport(canvas, view, settings),
                AnswerHtmlDialog(wxID_OK, [this](znHtmlExportDialog& dialog) {
                  FillPage(dialog);
                  Set(dialog, "Display Maple input", false);
                  Set(dialog, outputs[1] + ".Label", "sum");
                  Set(dialog, outputs[2] + ".Show in Export", false);
                }));
  ASSERT_TRUE(asked);
  // Directory and file name are joined into one path, with the extension added on the way: "page"
  // in the folder becomes the folder's page.html.
  EXPECT_EQ(settings.outputFile, wxString(folder.File("page.html")));
  EXPECT_EQ(settings.title, "My page");
  EXPECT_EQ(settings.header, "first\\nsecond") << "the line-break pair comes back as it went";
  EXPECT_EQ(settings.footer, "<p>x</p>");
  // The forms are keyed by the bare name: the row "Display Maple input" sets the entry "Maple".
  // Maxima was not touched and stays on.
  EXPECT_FALSE(settings.outputForms.at(L"Maple"));
  EXPECT_TRUE(settings.outputForms.at(L"Maxima"));
  EXPECT_TRUE(settings.GetInputSettings().empty());
  // Hidden outputs are stored too. The product has shown set to false but still has its record, so
  // there are 3 and not 2.
  ASSERT_EQ(settings.GetOutputSettings().size(), 3u);
  const auto& sum = settings.GetOutputSettings().at(outputs[1].ToStdWstring());
  EXPECT_EQ(sum.label, "sum");
  EXPECT_TRUE(sum.shown);
  // Output rows here have no control kind to choose, and the record says so with 0.
  EXPECT_EQ(sum.uiType, 0);
  EXPECT_FALSE(settings.GetOutputSettings().at(outputs[2].ToStdWstring()).shown);
  EXPECT_EQ(store->Read("/Settings/HtmlDialog.OutputDir", wxString()), wxString(folder.Path()));

  // Remembered for a page with no file yet; a page with one keeps its own.
  znHtmlSettings fresh;
  // The settings are new, so the directory can come from nowhere but the store entry that the
  // accepted dialog wrote.
  znHtmlExportDialog remembered(canvas, view, &fresh);
  remembered.Fill();
  EXPECT_EQ(remembered.GetGrid()->GetPropertyValueAsString("Output Directory"),
            wxString(folder.Path()));
  // The folder is remembered, the file name is not.
  EXPECT_EQ(remembered.GetGrid()->GetPropertyValueAsString("File Name"), "");
  znHtmlSettings own;
  // An existing path takes precedence over the remembered folder and is split at its last
  // separator: "/elsewhere" and "own.html".
  own.outputFile = "/elsewhere/own.html";
  znHtmlExportDialog kept(canvas, view, &own);
  kept.Fill();
  EXPECT_EQ(kept.GetGrid()->GetPropertyValueAsString("Output Directory"), "/elsewhere");
  EXPECT_EQ(kept.GetGrid()->GetPropertyValueAsString("File Name"), "own.html");
}

}  // namespace
