// The save dialog on a real view and a gallery made from the schema: the category list, the
// character references of the online form, filing, the replace question, the post to a
// loopback gallery, and the document's state and the temporary folder as they were.
#include "services/znSaveFigureToDBDialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <string>

#include "document/znDoc.h"
#include "services/tests/support/znLocalFigureRepositoryFile.h"
#include "services/znRepositoryHTTPConnection.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/wxXmlResourceEx.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace znSaveFigureToDBDialog_test {

using SaveDialog = znSaveFigureToDBDialog;

// Our temporary files in the system's temporary folder.
std::size_t Temporaries() {
  // The folder is shared with the rest of the system and may already hold such files, so callers
  // compare a count from before with one from after and don't expect zero.
  std::size_t count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(wxFileName::GetTempDir().ToStdString())) {
    const std::string name = entry.path().filename().string();
    // A search backwards from position 0 can match only at the very start, so each test is a
    // prefix test and adds 0 or 1. Both prefixes are needed: "dbEpsExp" doesn't begin with
    // "dbExp".
    count += name.rfind("dbExp", 0) == 0 || name.rfind("dbEpsExp", 0) == 0;
  }
  return count;
}

// Every test gets its own gallery file, settings store and loopback server. The members exist
// before SetUp runs, so it can use their path and address, and whatever a test files or deletes is
// gone for the next one.
class SaveFigureDialogTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    auto* resources = new wxXmlResourceEx;
    resources->InitAllHandlers();
    // A dialog is built from these resources, so a file that fails to load ends the set-up here.
    for (const char* file : {"zn_save_figure_to_db_dialog.xrc", "zn_text_editor.xrc"})
      ASSERT_TRUE(resources->Load(SourceResourceFolder() + file)) << file;
    // The resource object is global to the program. The one in place before is kept, as TearDown
    // has to put it back.
    previous_ = wxXmlResource::Set(resources);
    // Parents come before their children, and siblings are added against the alphabet (B before A,
    // Z before C), so a list in order of insertion would fail the listing test.
    for (const char* path : {"/B", "/A", "/A/Z", "/A/C"}) {
      // The repository lives for one round only, so none of them is still around when a dialog or
      // a query uses the file.
      znLocalFigureRepository local(false, gallery.Path());
      ASSERT_TRUE(local.addCategoryWithPath(path)) << path;
    }
    // The gallery's address has to be in the settings before a dialog is opened, since the submit
    // box is enabled or disabled by it. Here it leads to the loopback server, so a checked box
    // posts there.
    store->Write(wxString("/Settings/") + znRepositoryHTTPConnection::kGalleryKey,
                 wxString(stub.Url("")));
    stub.Serve("/figureGallery/dbAdmin.php", "InsertSucceeded");
  }
  void TearDown() override {
    // Set returns the object it replaces, which is the one made in SetUp, so this one line
    // restores the previous resources and frees ours.
    delete wxXmlResource::Set(previous_);
    ViewWindowTest::TearDown();
  }

  // The dialog is created but not run modally, so a test fills the controls and calls Submit
  // itself. The caller owns it. Settings and document state that the dialog reads on creation must
  // be in place before this call.
  std::unique_ptr<SaveDialog> Open() {
    auto dialog = std::make_unique<SaveDialog>(frame, view, gallery.Path());
    EXPECT_TRUE(dialog->Create());
    return dialog;
  }
  // The choice's labels in order, with the blanks that indent them.
  static std::vector<wxString> Entries(const SaveDialog& dialog) {
    std::vector<wxString> entries;
    for (unsigned i = 0; i < dialog.categoryChoice->GetCount(); ++i)
      entries.push_back(dialog.categoryChoice->GetString(i));
    return entries;
  }
  // The folder is the parent's path with its closing slash: /A/C is looked up as "/A/" and "C", a
  // top category as "/" and its name. The number is read up to the line end that Query leaves
  // after a row. Without a matching row std::stoi throws, which fails the test.
  std::int32_t IdOf(const char* folder, const char* name) {
    return std::stoi(gallery.Query(std::string("SELECT id FROM categories WHERE fullPath = '") +
                                   folder + "' AND name = '" + name + "';"));
  }
  // Looks through all messages recorded since the list was last cleared, so neither their order
  // nor their number matters here.
  bool Messaged(const wxString& part) const {
    for (const auto& message : screen->messages)
      if (message.text.Contains(part)) return true;
    return false;
  }

  GalleryFile gallery;
  ScopedTestStore store;
  LoopbackHttpServer stub;

 private:
  wxXmlResource* previous_ = nullptr;
};

// Units up to U+00FF pass unchanged and those above become hexadecimal references. U+1D49C lies
// outside the basic plane and so takes two: less 0x10000 it is 0xD49C, whose upper bits give
// 0xD800 + 0x35 = 0xD835 and whose lower ten give 0xDC00 + 0x9C = 0xDC9C.
TEST(SaveFigureDialogReferences, UnitsAboveLatinOneBecomeReferencesOneAUnit) {
  struct Case {
    const wchar_t* text;
    const char* sent;
  };
  const Case cases[] = {
      {L"\u03b1", "&#x3b1;"},
      {L"caf\u00e9 \u00ff", "caf\u00e9 \u00ff"},
      {L"\u0100x", "&#x100;x"},
      {L"a\U0001D49Cb", "a&#xd835;&#xdc9c;b"},
      {L"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveDialog::EncodeCharacterReferences(c.text), wxString::FromUTF8(c.sent)) << c.sent;
}

TEST_F(SaveFigureDialogTest, CategoriesListInPreOrderWithSortedSiblingsIndentedThreeBlanks) {
  auto dialog = Open();
  // Each category is followed by its children, which stand three blanks further in than their
  // parent.
  const std::vector<wxString> want = {"A", "   C", "   Z", "B"};
  EXPECT_EQ(Entries(*dialog), want);
  // The ids run parallel to the labels: the entry at index i files into categoryIds[i]. Sorting
  // one without the other would file figures in the wrong category.
  const std::vector<std::int32_t> ids = {IdOf("/", "A"), IdOf("/A/", "C"), IdOf("/A/", "Z"),
                                         IdOf("/", "B")};
  EXPECT_EQ(dialog->categoryIds, ids);
  EXPECT_EQ(dialog->categoryChoice->GetSelection(), 0);
  // The document's last category is selected next time; a deleted one selects the first.
  SaveDialog::SetGalleryCategoryId(document, ids[2]);
  // Filling the list again reads the document's category anew, so the same dialog can show both
  // cases. ids[2] is Z, the third entry, hence index 2.
  dialog->FillCategoryChoice();
  EXPECT_EQ(dialog->categoryChoice->GetSelection(), 2);
  // No category of this gallery has this id, as is the case after a deletion.
  SaveDialog::SetGalleryCategoryId(document, 9999);
  dialog->FillCategoryChoice();
  EXPECT_EQ(dialog->categoryChoice->GetSelection(), 0);
  EXPECT_FALSE(dialog->submitCheckBox->GetValue());
}

TEST_F(SaveFigureDialogTest, AFigureIsFiledAndPostedAndTheDocumentIsLeftAsItWas) {
  // Of two points only the first is selected, so an export that selects everything, or clears the
  // selection, and doesn't restore it is noticed at the end.
  const auto a = document->AddPoint(s_point(-2, -1), 0, ZQReal(0));
  document->AddPoint(s_point(3, 2), 0, ZQReal(0));
  document->SetItemsSelected({a}, true, true);
  // Name, saved flag and modified flag get known values last, after the edits above, which could
  // have changed them.
  document->SetFilename("mine.vq", false);
  document->SetDocumentSaved(true);
  document->Modify(false);
  const std::size_t temporaries = Temporaries();

  auto dialog = Open();
  const std::int32_t z = IdOf("/A/", "Z");
  dialog->SelectCategory(z);
  // ChangeValue sets the text without sending a text event, so no handler of the dialog runs in
  // between.
  dialog->titleText->ChangeValue(L"\u03b1");
  dialog->headerText->ChangeValue("Top");
  dialog->footerText->ChangeValue(L"caf\u00e9");
  dialog->submitCheckBox->SetValue(true);
  EXPECT_TRUE(dialog->Submit());

  const auto requests = stub.Requests();
  // The checks below index the first request, so the test must stop here if there is none.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target,
            "/figureGallery/dbAdmin.php?action=addFigure&categoryId=" + std::to_string(z));
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
  const std::string& body = requests[0].body;
  // The title is encoded twice: alpha first becomes the reference &#x3b1; and then its &, # and ;
  // become %26, %23 and %3b. The footer's e with acute fits Latin-1, so it gets no reference and
  // goes out as its two UTF-8 bytes, c3 and a9.
  EXPECT_EQ(body.rfind("name=%26%23x3b1%3b&footer=caf%c3%a9&header=Top&figureData=", 0), 0u)
      << body.substr(0, 80);
  EXPECT_NE(body.find("&emfData=&epsData="), std::string::npos);
  // The posted path has no closing slash, while the row filed below holds "/A/Z/".
  EXPECT_NE(body.find("&fullPath=%2fA%2fZ&unreviewed=1"), std::string::npos);
  // The field is 13 characters long, so this shows that it ends the body.
  EXPECT_EQ(body.substr(body.size() - 13), "&unreviewed=1");
  EXPECT_TRUE(Messaged("successfully submitted"));
  EXPECT_TRUE(Messaged("successfully saved to local figure gallery"));

  // Filed as typed, with the three pictures at full, half and quarter size and the hash of the
  // fragment's base64, as python reads the file.
  const std::string row = gallery.Query(
      "SELECT name, userCreated, categoryId, fullPath, length(clipboardData) > 0, "
      "substr(hex(imageData), 33, 16), substr(hex(smallImageData), 33, 16), "
      "substr(hex(thumbnailImageData), 33, 16) FROM figures;");
  // Trimming removes the line end after the row, which would otherwise stick to the last field and
  // break its comparison.
  const auto fields = wxSplit(wxString::FromUTF8(row).Trim(), '|');
  ASSERT_EQ(fields.size(), 8u) << row;
  EXPECT_EQ(fields[0], L"\u03b1");
  EXPECT_EQ(fields[1], "1");
  EXPECT_EQ(fields[2], std::to_string(z));
  EXPECT_EQ(fields[3], "/A/Z/");
  EXPECT_EQ(fields[4], "1");
  unsigned long width = 0, height = 0;
  // Hex digits 33 to 48 are bytes 16 to 23 of a picture: its width and then its height, four bytes
  // each with the high byte first. Eight digits are therefore one number.
  ASSERT_TRUE(fields[5].Left(8).ToULong(&width, 16) && fields[5].Mid(8).ToULong(&height, 16));
  EXPECT_GT(width, 100u);
  EXPECT_LE(width, 688u);
  EXPECT_LE(height, 585u);
  // The halves are rounded down by integer division, so a width of 301 would give 150. The format
  // matches the upper-case, zero-padded digits that hex() writes.
  EXPECT_EQ(fields[6], wxString::Format("%08lX%08lX", width / 2, height / 2));
  EXPECT_EQ(fields[7], wxString::Format("%08lX%08lX", width / 4, height / 4));

  // The header and footer stay in the document; nothing else of its state changed.
  EXPECT_EQ(document->headerText, "Top");
  EXPECT_EQ(document->footerText, L"caf\u00e9");
  EXPECT_EQ(document->GetFilename(), "mine.vq");
  EXPECT_TRUE(document->GetDocumentSaved());
  // Taking over the header and footer must not mark the document as modified.
  EXPECT_FALSE(document->IsModified());
  ASSERT_EQ(document->GetSelectionCount(), 1);
  EXPECT_TRUE(a->IsSelected());
  EXPECT_EQ(Temporaries(), temporaries) << "a temporary file is left";
  // The category filed into is remembered in the document, which is what the next dialog selects.
  EXPECT_EQ(SaveDialog::GalleryCategoryId(document), z);
}

TEST_F(SaveFigureDialogTest, TheSameTitleAsksFirstAndNoChangesNothing) {
  document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  auto dialog = Open();
  const std::int32_t b = IdOf("/", "B");
  dialog->SelectCategory(b);
  dialog->titleText->ChangeValue("Square");
  EXPECT_TRUE(dialog->Submit());
  // The id is read along with the name, so a figure deleted and filed again under the same name
  // would show as well.
  const std::string first = gallery.Query("SELECT id, name FROM figures;");

  // The same title in other letter cases: asked; No keeps the first and sends nothing.
  dialog->titleText->ChangeValue("SQUARE");
  // With the box checked, a post sent in spite of the No would reach the loopback server and be
  // seen below.
  dialog->submitCheckBox->SetValue(true);
  screen->messageAnswer = wxNO;
  // The first Submit left its own message, which would spoil the count of one.
  screen->messages.clear();
  EXPECT_FALSE(dialog->Submit());
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text,
            "A Figure of that name already exists, replace it with this one?");
  EXPECT_EQ(screen->messages[0].caption, "Quirelle");
  EXPECT_EQ(gallery.Query("SELECT id, name FROM figures;"), first);
  EXPECT_TRUE(stub.Requests().empty());

  // Yes replaces only that figure.
  screen->messageAnswer = wxYES;
  dialog->submitCheckBox->SetValue(false);
  EXPECT_TRUE(dialog->Submit());
  // One row with the new spelling means the old figure was replaced and not joined by a second.
  EXPECT_EQ(gallery.Query("SELECT count(*), max(name) FROM figures;"), "1|SQUARE\n");
}

TEST_F(SaveFigureDialogTest, NothingIsSentUncheckedOrWithoutTheGallerysAddress) {
  document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  {
    // The block ends this dialog before the address is cleared, so the next one is created under
    // the changed setting.
    auto dialog = Open();
    dialog->titleText->ChangeValue("One");
    EXPECT_TRUE(dialog->submitCheckBox->IsEnabled());
    EXPECT_TRUE(dialog->Submit());
  }
  store->Write(wxString("/Settings/") + znRepositoryHTTPConnection::kGalleryKey, wxString());
  {
    auto dialog = Open();
    EXPECT_FALSE(dialog->submitCheckBox->IsEnabled());
    dialog->titleText->ChangeValue("Two");
    // A disabled box can still be checked from code. Submit then has to see for itself that there
    // is no address, save locally and report success.
    dialog->submitCheckBox->SetValue(true);
    EXPECT_TRUE(dialog->Submit());
  }
  EXPECT_TRUE(stub.Requests().empty());
  // Both figures are filed, whether or not anything could be posted.
  EXPECT_EQ(gallery.Query("SELECT count(*) FROM figures;"), "2\n");
}

TEST_F(SaveFigureDialogTest, AFirstFigureIsFiledIntoAGalleryWithoutCategories) {
  // Done before the dialog opens, so its list is empty and nothing can be selected.
  gallery.Execute("DELETE FROM categories;");
  document->AddPoint(s_point(0, 0), 0, ZQReal(0));
  auto dialog = Open();
  EXPECT_TRUE(dialog->categoryIds.empty());
  EXPECT_EQ(dialog->categoryChoice->GetCount(), 0u);
  dialog->titleText->ChangeValue("First");
  EXPECT_TRUE(dialog->Submit());
  // The submit box is unchecked by default, so saving locally gives the only message.
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, "Figure successfully saved to local figure gallery");
  // Without a selected category the figure goes to the top level, as category 0 with the path "/".
  EXPECT_EQ(gallery.Query("SELECT name, categoryId, fullPath FROM figures;"), "First|0|/\n");

  // At the top level the same title is found again and asked about.
  screen->messageAnswer = wxNO;
  // The title is still in the control, so this files "First" a second time. The search for an
  // existing title must work for category 0 too, though no row in categories has that id.
  EXPECT_FALSE(dialog->Submit());
  EXPECT_EQ(screen->messages.back().text,
            "A Figure of that name already exists, replace it with this one?");
  EXPECT_EQ(gallery.Query("SELECT count(*) FROM figures;"), "1\n");
}

TEST_F(SaveFigureDialogTest, EnterInTheTitleIsConsumedAndSavesNothing) {
  auto dialog = Open();
  wxCommandEvent enter(wxEVT_TEXT_ENTER, dialog->titleText->GetId());
  enter.SetEventObject(dialog->titleText);
  // ProcessEvent gives true only if a handler took the event and didn't skip it. A skipped Enter
  // would be passed on for further handling.
  EXPECT_TRUE(dialog->titleText->GetEventHandler()->ProcessEvent(enter));
  EXPECT_EQ(gallery.Query("SELECT count(*) FROM figures;"), "0\n");
}

}  // namespace znSaveFigureToDBDialog_test
