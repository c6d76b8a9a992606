// The table dialogs in the program's own frame, reached with the real pointer and keys: the
// table tool's dragged box and the table dialog make one "Add Table" step whose box draws its
// cells; the box's edit dialog copies its cells as HTML onto the real clipboard and prints them
// through GTK's print dialog to a PDF file; the properties command sets the rows and the
// title; Cancel leaves the figure and its history as they were.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gtk/print.h>
#include <wx/listbox.h>
#include <wx/process.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/PanelRoadSession.h"
#include "app/tests/support/ToolkitDialogAnswer.h"
#include "app/znToolPanelDrawing.h"
#include "dialogs/znPlotBoxPainter.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "dialogs/znTableDialog.h"
#include "dialogs/znTableEditDialog.h"
#include "dialogs/znTablePropertiesDialog.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znTableBox.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znResizeableBoxImage.h"
#include "toolkit/tests/support/RunCommand.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znTableRoad_test {

// A process that says when it ended and how.
class Ending : public wxProcess {
 public:
  Ending(bool& ended, int& status) : ended_(ended), status_(status) {}
  void OnTerminate(int, int status) override {
    status_ = status;
    ended_ = true;
  }

 private:
  bool& ended_;
  int& status_;
};

// A run of a consumer: what it printed, and a failure when it is missing or fails.
std::string Consume(const std::string& command) {
  int status = 0;
  const std::string out = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

// GTK's file printer told, through the print data's own settings, to write to `path` (the name a
// person types in the print dialog). The settings' setter is looked up in the running toolkit,
// whose headers the tests do not build against.
bool PrintToFile(wxPrintData& data, const std::string& path) {
  data.ConvertToNative();
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  using Setter = void (*)(GtkPrintSettings*, const char*, const char*);
  auto* set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
  if (!native || !native->GetPrintConfig() || !set) return false;
  set(native->GetPrintConfig(), "output-uri", ("file://" + path).c_str());
  return true;
}

class TableRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    previousDialogs = znBoxContentDialogs::Install(std::make_unique<znProgramBoxContentDialogs>());
    previousEditors = znBoxEditors::Install(std::make_unique<znProgramBoxEditors>());
    znBoxPainter::Install(std::make_unique<znPlotBoxPainter>());
    PanelRoadSession::SetUp();
    if (HasFatalFailure()) return;
    HideGrid();
    // A side of the variable a and the expression d = a².
    const auto p = PointAt({100, 600}), q = PointAt({220, 600});
    document->AddLineSegment(p, q);
    const SymScalar a(std::wstring(L"a"), ZQReal(120.0), true);
    ASSERT_TRUE(document->AddDistanceConstraint(p, q, MakeValueObject(SymExpression(a))));
    const auto made = document->AddExpression(s_point(ZQReal(0.0), ZQReal(0.0)),
                                              MUIObjectPtr(CEString(L"a^2")), 0, nullptr, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(made.get());
    ASSERT_NE(result, nullptr);
    result->generator.SetName(ZQName(CEString(L"d")));
    ASSERT_TRUE(YieldUntil([&] {
      znResult r;
      return document->FindExpressionResult("d", r) && r.GetValue();
    }));
    YieldPending();
    Paint();
  }
  void TearDown() override {
    PanelRoadSession::TearDown();
    znBoxPainter::Install(nullptr);
    znBoxEditors::Install(std::move(previousEditors));
    znBoxContentDialogs::Install(std::move(previousDialogs));
  }
  // The table tool taken from the Draw panel and its box dragged over the canvas.
  void DragTableBox() {
    auto* drawing = PanelOf<znToolPanelDrawing>("Draw");
    ASSERT_TRUE(drawing && ClickWindow(drawing->FindWindow(Id("DRAW_TABLE_MODE"))));
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kTableModeId; }));
    ASSERT_TRUE(YieldUntilActive(frame));
    const wxPoint from(350, 60), to(650, 300);
    ASSERT_TRUE(PointerAt(canvas->ClientToScreen(from)));
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    YieldPending();
    for (int i = 1; i <= 10; ++i) {
      simulator.MouseMove(canvas->ClientToScreen(from + (to - from) * i / 10));
      YieldPending();
    }
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
  }
  // The field clicked, its text replaced by the typed one.
  void TypeInto(wxTextCtrl* field, const char* text) {
    Click(field);
    ASSERT_TRUE(YieldUntilKeysReach(field));
    field->SelectAll();
    simulator.Text(text);
    ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == text; })) << field->GetValue();
  }
  // d chosen, 5 rows from 0 to 2, the last two reached with Tab.
  void Fill(znTableDialog& dialog) {
    ASSERT_EQ(dialog.variables->GetStringSelection(), "a");
    ASSERT_EQ(dialog.expressions->GetCount(), 1u);
    EXPECT_TRUE(dialog.expressions->IsSelected(0));
    TypeInto(dialog.rows, "5");
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(YieldUntilKeysReach(dialog.start));
    dialog.start->SelectAll();
    simulator.Text("0");
    ASSERT_TRUE(YieldUntil([&] { return dialog.start->GetValue() == "0"; }));
    simulator.Char(WXK_TAB);
    ASSERT_TRUE(YieldUntilKeysReach(dialog.end));
    dialog.end->SelectAll();
    simulator.Text("2");
    ASSERT_TRUE(YieldUntil([&] { return dialog.end->GetValue() == "2"; }));
  }
  void ClickTool(wxToolBar* toolbar, const char* name) {
    ASSERT_NE(toolbar, nullptr);
    const int index = toolbar->GetToolPos(wxXmlResource::GetXRCID(name));
    ASSERT_GE(index, 0) << name;
    const int count = static_cast<int>(toolbar->GetToolsCount());
    const int width = toolbar->GetBestSize().x / count;
    ClickAt(toolbar, wxPoint(width * index + width / 2, toolbar->GetClientSize().y / 2));
    YieldUntil([] { return false; }, 800);
  }
  void TypeIntoRow(wxPropertyGrid* grid, const char* name, const char* text) {
    ASSERT_NE(grid, nullptr);
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr);
    grid->EnsureVisible(row);
    YieldPending();
    const wxRect rect = grid->GetPropertyRect(row, row);
    // The row's place in the scrolled grid.
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 30, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControl() != nullptr; }));
    YieldPending();
    if (auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl())) editor->SelectAll();
    simulator.Text(text);
    YieldPending();
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == text; }))
        << grid->GetPropertyValueAsString(name);
    YieldUntil([] { return false; }, 800);
  }
  std::shared_ptr<znTableBox> Box() { return Find<znTableBox>(); }
  wxRect Device() {
    return znResizeableBoxImage::DeviceRect(*Box(), *view->GetGeometry(), nullptr, nullptr);
  }
  int ScreenInk(const std::string& step, const wxRect& screen) {
    ScreenScreenshot(step);
    wxImage image;
    if (!image.LoadFile(ArtifactFolder() + "/screen-" + step + ".png", wxBITMAP_TYPE_PNG))
      return -1;
    int n = 0;
    for (int y = screen.y; y < screen.GetBottom(); ++y)
      for (int x = screen.x; x < screen.GetRight(); ++x)
        n += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160;
    return n;
  }
  // The clipboard's HTML as xclip reads it into the file. The program owns the clipboard: it
  // keeps serving it while xclip runs.
  bool ReadClipboardHtml(const std::string& path) {
    bool ended = false;
    int status = -1;
    Ending process(ended, status);
    const wxString command =
        "sh -c 'xclip -selection clipboard -t text/html -o > \"" + path + "\"'";
    if (wxExecute(command, wxEXEC_ASYNC, &process) <= 0) return false;
    if (!YieldUntil([&] { return ended; }, 20000)) {
      wxProcess::Kill(process.GetPid(), wxSIGKILL);
      YieldUntil([&] { return ended; }, 2000);
      return false;
    }
    return status == 0;
  }
  static std::string Read(const std::string& path) {
    std::string text;
    if (FILE* in = fopen(path.c_str(), "r")) {
      char buffer[512];
      std::size_t n = 0;
      while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
      fclose(in);
    }
    return text;
  }

  std::unique_ptr<znBoxContentDialogs> previousDialogs;
  std::unique_ptr<znBoxEditors> previousEditors;
};

TEST_F(TableRoadTest, ATableIsAddedCopiedAsHtmlAndGivenRowsAndATitle) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(WithDialog<znTableDialog>([&] { DragTableBox(); },
                                        [&](znTableDialog& dialog) {
                                          Fill(dialog);
                                          ScreenScreenshot("table-filled");
                                          Click(dialog.ok);
                                        }));
  ASSERT_TRUE(Box());
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Table");
  const std::shared_ptr<znPlotData> data = Box()->GetTableData();
  EXPECT_EQ(data->variable, "a");
  EXPECT_EQ(data->rows, 5);
  EXPECT_EQ(data->minimum, 0);
  EXPECT_EQ(data->maximum, 2);
  ASSERT_EQ(data->entries.size(), 1u);
  EXPECT_EQ(data->GetResultName(0), "d");
  canvas->Refresh();
  canvas->Update();
  YieldUntil([] { return false; }, 500);
  const wxRect device = Device();
  const wxPoint corner = canvas->ClientToScreen(device.GetTopLeft());
  EXPECT_GT(ScreenInk("table",
                      wxRect(corner.x + 8, corner.y + 40, device.width - 16, device.height - 48)),
            100);
  ASSERT_TRUE(document->OnSaveDocument(ArtifactFolder() + "/table-dialog.vq"));
  Command("EDIT_SELECT_MODE");
  YieldPending();

  // The edit dialog from a double click in the box: every cell copied as HTML and printed.
  const std::string printed = std::filesystem::absolute(ArtifactFolder() + "/table-print.pdf");
  ASSERT_TRUE(WithDialog<znTableEditDialog>(
      [&] {
        ASSERT_TRUE(PointerAt(canvas->ClientToScreen(
            wxPoint(device.x + device.width / 2, device.y + device.height / 2))));
        simulator.MouseDblClick(wxMOUSE_BTN_LEFT);
      },
      [&](znTableEditDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Table of d vs a");
        znTable* grid = dialog.GetTable();
        ClickAt(grid->GetGridWindow(), wxPoint(20, 10));
        simulator.Char('a', wxMOD_CONTROL);
        if (!YieldUntil([&] { return grid->IsSelection(); }, 3000)) grid->SelectAll();
        YieldPending();
        ClickTool(dialog.GetToolBar(), "TE_COPY_HTML");
        ScreenScreenshot("table-edit");
        // Print, with "Print to File" chosen in GTK's dialog with the keys.
        std::error_code error;
        std::filesystem::remove(printed, error);
        ASSERT_TRUE(PrintToFile(document->pageSetup.GetPrintData(), printed));
        EXPECT_TRUE(AnswerToolkitDialog(
            dialog, simulator, [&] { ClickTool(dialog.GetToolBar(), "TE_PRINT"); },
            {[&] { simulator.Char(WXK_DOWN); }, [&] { simulator.Char(WXK_RETURN); }},
            [&] { ScreenScreenshot("table-print-dialog"); }));
        EXPECT_TRUE(YieldUntil([&] { return std::filesystem::exists(printed); }, 30000))
            << "nothing printed to " << printed;
        // The job is done once the file stops growing for a few tenths of a second.
        std::uintmax_t size = 0;
        for (int look = 0; look < 60; ++look) {
          YieldUntil([] { return false; }, 300);
          const std::uintmax_t now = std::filesystem::file_size(printed, error);
          if (!error && now > 0 && now == size) break;
          size = now;
        }
        ScreenScreenshot("table-printed");
        Click(dialog.FindWindow(wxID_OK));
      }));
  EXPECT_EQ(Steps(), steps + 2);
  EXPECT_EQ(LastStep(), "Edit Table");
  const std::string copy = ArtifactFolder() + "/table-copy.html";
  ASSERT_TRUE(ReadClipboardHtml(copy));
  const std::string html = Read(copy);
  EXPECT_NE(html.find("<table"), std::string::npos) << html;
  EXPECT_NE(html.find("1.500000"), std::string::npos) << html;
  EXPECT_NE(html.find("2.250000"), std::string::npos) << html;
  // The printed file is a PDF that Ghostscript runs, with the table's numbers in its text.
  EXPECT_EQ(Read(printed).rfind("%PDF-", 0), 0u);
  Consume("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + printed + "'");
  const std::string text = Consume("pdftotext '" + printed + "' -");
  EXPECT_NE(text.find("1.500000"), std::string::npos) << text;
  EXPECT_NE(text.find("2.250000"), std::string::npos) << text;

  // The properties command: 7 rows and the title "Samples".
  ASSERT_TRUE(WithDialog<znTablePropertiesDialog>(
      [&] {
        SelectOnly({Box()});
        Command("EDIT_PROPERTIES");
      },
      [&](znTablePropertiesDialog& dialog) {
        TypeIntoRow(dialog.GetGrid(), "rows", "7");
        TypeIntoRow(dialog.GetGrid(), "title", "Samples");
        ScreenScreenshot("table-properties");
        Click(dialog.FindWindow(wxID_OK));
      }));
  EXPECT_EQ(Steps(), steps + 3);
  EXPECT_EQ(Box()->GetTableData()->rows, 7);
  EXPECT_EQ(Box()->GetDisplayProperties()->GetTableProperties(31).title, "Samples");
  canvas->Refresh();
  canvas->Update();
  ScreenScreenshot("table-edited");
  ASSERT_TRUE(document->OnSaveDocument(ArtifactFolder() + "/table-edited.vq"));
}

TEST_F(TableRoadTest, CancelLeavesTheFigureAndItsHistoryAsTheyWere) {
  const std::size_t steps = Steps(), items = document->itemSet->Size();
  const wxString last = LastStep();
  ASSERT_TRUE(WithDialog<znTableDialog>([&] { DragTableBox(); },
                                        [&](znTableDialog& dialog) {
                                          Fill(dialog);
                                          Click(dialog.FindWindow(wxID_CANCEL));
                                        }));
  EXPECT_FALSE(Box());
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastStep(), last);
  EXPECT_EQ(document->itemSet->Size(), items);
  ScreenScreenshot("table-cancelled");
}

}  // namespace znTableRoad_test
