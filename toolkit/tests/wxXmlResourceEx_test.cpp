// Tests of the resource object: the named handlers' registry, the toolkit's handlers when they
// are off, notebooks, and the program's resources from a folder or an archive.
#include "toolkit/wxXmlResourceEx.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <fstream>

#include "support/RunCommand.h"
#include "support/XrcTestResource.h"
#include "toolkit/wxBitmapButtonEx.h"
#include "toolkit/wxDialogEx.h"
#include "toolkit/wxDialogExXmlHandler.h"

namespace wxXmlResourceEx_test {

TEST(wxXmlResourceEx, TheRegistryOfNamedHandlers) {
  wxXmlResourceEx resource;
  auto* buttons = new znToolPanelButtonXmlHandler;
  resource.AddNamedHandler(buttons, wxXmlResourceEx::kBitmapButtonHandler);
  resource.AddNamedHandler(new wxAuiToolbarXmlHandler, wxXmlResourceEx::kAuiToolbarHandler);
  // The lookup returns the very object that was added, and an unknown name gives null rather than
  // an error.
  EXPECT_EQ(resource.FindNamedHandler(wxXmlResourceEx::kBitmapButtonHandler), buttons);
  EXPECT_EQ(resource.FindNamedHandler(L"NO_SUCH_HANDLER"), nullptr);
  EXPECT_FALSE(resource.EnableNamedHandler(L"NO_SUCH_HANDLER"));
  // The result counts the handlers, here the two added above. They stay registered while off,
  // which is why one can be turned on again by its name.
  EXPECT_EQ(resource.DisableNamedHandlers(), 2);
  EXPECT_FALSE(buttons->IsEnabled());
  EXPECT_TRUE(resource.EnableNamedHandler(wxXmlResourceEx::kBitmapButtonHandler));
  EXPECT_TRUE(buttons->IsEnabled());
}

TEST(wxXmlResourceEx, DisabledHandlersLeaveTheObjectsToTheToolkit) {
  // One in-memory picture serves both buttons and the tool, so the test needs no image file.
  const wxString red = MemoryBitmap(L"red16.png", 16, 16, *wxRED);
  auto resource =
      ResourceWith(Xrc(L"<object class=\"wxPanel\" name=\"PLAIN_PANEL\">"
                       L"<object class=\"wxBitmapButton\" name=\"wxID_PVD_PLAY\"><bitmap>" +
                       red +
                       L"</bitmap></object>"
                       L"<object class=\"wxBitmapButton\" name=\"EDIT_SELECT_MODE\"><bitmap>" +
                       red +
                       L"</bitmap></object>"
                       L"<object class=\"wxToolBar\" name=\"PLAIN_TOOLBAR\">"
                       L"<object class=\"tool\" name=\"PLAIN_TOOL\"><bitmap>" +
                       red +
                       L"</bitmap></object>"
                       L"</object></object>"));
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"plain");
  wxPanel* panel = resource->LoadPanel(frame, L"PLAIN_PANEL");
  ASSERT_NE(panel, nullptr);
  for (const char* name : {"wxID_PVD_PLAY", "EDIT_SELECT_MODE"}) {
    wxWindow* button = panel->FindWindow(wxXmlResource::GetXRCID(name));
    ASSERT_NE(button, nullptr) << name;
    // Compares the exact class. IsKindOf would also accept a class derived from wxBitmapButton,
    // and so could not show that the toolkit's own handler built the button.
    EXPECT_EQ(button->GetClassInfo(), wxCLASSINFO(wxBitmapButton)) << name;
  }
  wxWindow* toolbar = panel->FindWindow(XRCID("PLAIN_TOOLBAR"));
  ASSERT_NE(toolbar, nullptr);
  EXPECT_TRUE(toolbar->IsKindOf(wxCLASSINFO(wxToolBar)));
  // The panel and its children belong to the frame and go with it; they are not deleted one by
  // one.
  frame->Destroy();
}

TEST(wxXmlResourceEx, NotebooksAndDialogs) {
  auto resource = ResourceWith(
      Xrc(L"<object class=\"wxDialog\" name=\"OUTER_DLG\"><title>Outer</title><size>300,200</size>"
          L"<centered>1</centered>"
          L"<object class=\"wxNotebook\" name=\"SYMBOL_NOTEBOOK\">"
          L"<object class=\"notebookpage\"><label>One</label>"
          L"<object class=\"wxPanel\" name=\"PAGE_ONE\"/></object>"
          L"</object></object>"));
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"notebooks");
  // Found although it is nested in a dialog.
  wxNotebook* notebook = resource->LoadNotebook(frame, L"SYMBOL_NOTEBOOK");
  ASSERT_NE(notebook, nullptr);
  // The parent is the frame passed in, not the dialog that surrounds the notebook in the resource:
  // only the notebook was built.
  EXPECT_EQ(notebook->GetParent(), frame);
  EXPECT_EQ(notebook->GetPageCount(), 1u);
  // Silences the error the toolkit logs for a name it cannot find. It lasts to the end of the
  // test, so messages from the dialog part are muted too.
  wxLogNull quiet;
  EXPECT_EQ(resource->LoadNotebook(frame, L"NO_SUCH_NOTEBOOK"), nullptr);
  // The dialog handler, when installed, builds the program's dialog base.
  resource->InsertHandler(new wxDialogExXmlHandler);
  // InsertHandler puts a handler at the front of the list, where it is asked before the stock one
  // that also accepts wxDialog. Added at the end, it would not get its turn.
  wxDialog* dialog = resource->LoadDialog(frame, L"OUTER_DLG");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsKindOf(wxCLASSINFO(wxDialogEx)));
  EXPECT_EQ(dialog->GetTitle(), L"Outer");
  // The <size> element sets the client area, so the window with its frame may be larger.
  EXPECT_EQ(dialog->GetClientSize(), wxSize(300, 200));
  dialog->Destroy();
  frame->Destroy();
}

TEST(wxXmlResourceEx, ProgramResourcesFromTheFolderOrTheArchive) {
  namespace fs = std::filesystem;
  const fs::path program = TempPath("program");
  fs::create_directories(program / "res");
  std::ofstream(program / "res" / "panels.xrc")
      << Xrc(L"<object class=\"wxPanel\" name=\"FOLDER_PANEL\"/>").ToStdString();
  {
    // The scope gives this resource an end before the archive is tried. The second part starts
    // with a new object, so the folder's panel cannot still be loaded there from here.
    wxXmlResourceEx resource;
    resource.InitAllHandlers();
    EXPECT_TRUE(resource.LoadProgramResources(program.string()));
    auto* frame = new wxFrame(nullptr, wxID_ANY, L"folder");
    EXPECT_NE(resource.LoadPanel(frame, L"FOLDER_PANEL"), nullptr);
    frame->Destroy();
  }
  // An archive beside the program wins over the folder.
  const fs::path zip = program / "res.zip";
  int status = -1;
  const std::string xrc = Xrc(L"<object class=\"wxPanel\" name=\"ARCHIVE_PANEL\"/>").ToStdString();
  const fs::path source = TempPath("archive.xrc");
  std::ofstream(source) << xrc;
  // Python builds the archive, with the zip path as argv[1] and the source as argv[2]. The entry
  // is named dialogs.xrc, unlike the folder's panels.xrc. The with block closes the archive, which
  // writes the directory a zip needs to be readable.
  RunCommand(
      "python3 -c \"import sys,zipfile\nwith zipfile.ZipFile(sys.argv[1],'w') as z: "
      "z.write(sys.argv[2],'dialogs.xrc')\" " +
          zip.string() + " " + source.string(),
      &status);
  ASSERT_EQ(status, 0);
  {
    wxXmlResourceEx resource;
    resource.InitAllHandlers();
    EXPECT_TRUE(resource.LoadProgramResources(program.string()));
    auto* frame = new wxFrame(nullptr, wxID_ANY, L"archive");
    EXPECT_NE(resource.LoadPanel(frame, L"ARCHIVE_PANEL"), nullptr);
    wxLogNull quiet;
    // The folder still holds panels.xrc, so a null here shows that it is not read at all when the
    // archive exists, rather than merged with it.
    EXPECT_EQ(resource.LoadPanel(frame, L"FOLDER_PANEL"), nullptr);
    frame->Destroy();
  }
  fs::remove_all(program);
  fs::remove(source);
  wxXmlResourceEx resource;
  // Archive and folder are both gone by now, and the load reports this through its result.
  EXPECT_FALSE(resource.LoadProgramResources(program.string()));
}

TEST(wxXmlResourceEx, GetAndSetTheInstance) {
  wxXmlResourceEx* first = wxXmlResourceEx::Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(wxXmlResourceEx::Get(), first);
  // The toolkit's own getter returns the same object, so code that knows only wxXmlResource uses
  // this instance too.
  EXPECT_EQ(wxXmlResource::Get(), first);
  auto* replacement = new wxXmlResourceEx;
  EXPECT_EQ(wxXmlResourceEx::Set(replacement), first);
  EXPECT_EQ(wxXmlResource::Get(), replacement);
  // Set hands back the former instance without deleting it, and ownership passes to the caller.
  // The last line does the same for the replacement and leaves no instance set.
  delete first;
  delete wxXmlResourceEx::Set(nullptr);
}

}  // namespace wxXmlResourceEx_test
