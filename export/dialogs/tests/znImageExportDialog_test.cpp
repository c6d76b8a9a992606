// The image export dialog's chooser loop, resolution check and remembered entries, with the
// chooser answered by a recording double and the modal loop by the dialog hook.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/dcscreen.h>
#include <wx/ffile.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "export/dialogs/znImageExportDialog.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/XrcTestResource.h"

namespace {

// Answers each chooser call with the next answer, recording what it was shown.
class RecordingChooser : public znImageExportDialog::Chooser {
 public:
  struct Answer {
    bool ok;
    wxString path;
    int filter;
  };
  struct Call {
    wxString title, filter, start;
    int filter_index;
  };
  bool Choose(wxWindow*, const wxString& title, const wxString& filter, const wxString& start,
              int& filterIndex, wxString& path) override {
    // The call is recorded before an answer is applied, so filter_index keeps the value the dialog
    // passed in; filterIndex is an in-out reference that is overwritten below.
    calls->push_back({title, filter, start, filterIndex});
    // An exhausted queue acts as Cancel and leaves path and filterIndex untouched, so a dialog
    // that asks more often than planned ends its loop instead of hanging the test.
    if (answers->empty()) return false;
    const Answer answer = answers->front();
    answers->pop_front();
    path = answer.path;
    filterIndex = answer.filter;
    return answer.ok;
  }
  // Both lists are shared because the chooser is moved into the dialog; a copy of the pointer
  // taken before that is the fixture's way to read the calls afterwards.
  std::shared_ptr<std::deque<Answer>> answers = std::make_shared<std::deque<Answer>>();
  std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
};

// The dialog's modal loop: the box given the text, then OK as its button gives it (closing
// only when the checks pass) or Cancel.
class AnswerImageDialog : public wxModalExpectation {
 public:
  AnswerImageDialog(int answer, wxString resolution)
      : answer_(answer), resolution_(std::move(resolution)) {}
  int Invoke(wxDialog* dialog) const override {
    auto* image = dynamic_cast<znImageExportDialog*>(dialog);
    // wxID_NONE tells the modal hook that this expectation does not match the dialog shown.
    if (!image) return wxID_NONE;
    // The text must go in before Validate, which checks what the box holds. An empty text leaves
    // the loaded value in place.
    if (!resolution_.empty()) image->resolutionBox->SetValue(resolution_);
    // A failed check comes back as Cancel, because no user is there to correct the entry and press
    // OK again.
    if (answer_ == wxID_OK && !image->Validate()) return wxID_CANCEL;
    return answer_;
  }

 protected:
  wxString GetDefaultDescription() const override { return "the image export dialog"; }

 private:
  int answer_;
  wxString resolution_;
};

// The values are positions in the chooser's filter list, so the order must match the filter string
// and the labels array in the first test. They are also the numbers expected under
// /ImageExport/ImageType.
enum Type { kBmp, kJpeg, kTiff, kPng, kXpm };

class ImageExportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path;
    ASSERT_TRUE(SourceFile("res/zn_image_export_dialog.xrc", path));
    wxString text;
    ASSERT_TRUE(wxFFile(path).ReadAll(&text));
    resource = ResourceWith(text);
    // Set hands back the resource that was current, which TearDown puts back. The fixture keeps
    // owning the new one, and TearDown runs before the members are destroyed, so the global
    // pointer does not outlive it.
    previous = wxXmlResource::Set(resource.get());
  }
  void TearDown() override { wxXmlResource::Set(previous); }
  // A dialog whose chooser gives these answers in turn.
  std::unique_ptr<znImageExportDialog> Dialog(std::vector<RecordingChooser::Answer> answers) {
    auto chooser = std::make_unique<RecordingChooser>();
    chooser->answers->assign(answers.begin(), answers.end());
    // Each call to Dialog repoints calls at the newest chooser, so a test with several dialogs
    // sees only the last one's record. It has to be taken before the move below.
    calls = chooser->calls;
    return std::make_unique<znImageExportDialog>(std::move(chooser));
  }
  static int ScreenDpi() { return wxScreenDC().GetPPI().x; }

  ScopedTestStore store;
  ScopedScreenRecorder screen;
  std::unique_ptr<wxXmlResourceEx> resource;
  wxXmlResource* previous = nullptr;
  std::shared_ptr<std::vector<RecordingChooser::Call>> calls;
};

TEST_F(ImageExportDialogTest, TheChooserReconcilesTheExtensionWithTheFilter) {
  struct Case {
    std::vector<RecordingChooser::Answer> answers;
    bool accepted;
    wxString path;
    int type;
    // The start path expected for each chooser call, so its length is also the expected number of
    // calls.
    std::vector<wxString> starts;
  };
  // A known extension beats the filter: pic.jpg under the PNG filter is a JPEG, and PNG in
  // capitals is recognised and kept as typed. With no extension the filter supplies one, so pic
  // under TIFF becomes pic.tif. The unknown .gif is refused and the chooser opens again at /p/pic,
  // without the extension; the second answer, pic.xpm, then settles the type as XPM.
  const Case cases[] = {
      {{{true, "/p/pic.PNG", kPng}}, true, "/p/pic.PNG", kPng, {""}},
      {{{true, "/p/pic.jpg", kPng}}, true, "/p/pic.jpg", kJpeg, {""}},
      {{{true, "/p/pic", kTiff}}, true, "/p/pic.tif", kTiff, {""}},
      {{{true, "/p/pic.gif", kPng}, {true, "/p/pic.xpm", kPng}},
       true,
       "/p/pic.xpm",
       kXpm,
       {"", "/p/pic"}},
      {{{false, "", 0}}, false, "", kBmp, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto dialog = Dialog(c.answers);
    ASSERT_TRUE(dialog->Load());
    // The recorder is shared by all the rows, so it is emptied to make the count of one below
    // belong to this row alone.
    screen->messages.clear();
    EXPECT_EQ(dialog->Browse(), c.accepted);
    EXPECT_EQ(dialog->GetFileName(), c.path);
    EXPECT_EQ(dialog->GetType(), c.type);
    EXPECT_EQ(dialog->fileLabel->GetLabel(), c.path);
    std::vector<wxString> starts;
    for (const auto& call : *calls) {
      starts.push_back(call.start);
      EXPECT_EQ(call.title, "Export Image File");
      EXPECT_EQ(call.filter,
                "BMP file (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg|TIFF file (*.tif)|*.tif|"
                "PNG file (*.png)|*.png|XPM file (*.xpm)|*.xpm");
    }
    EXPECT_EQ(starts, c.starts);
    // The rows share one store and earlier ones accepted other types, so this also shows that
    // Browse on its own remembers nothing.
    EXPECT_EQ(calls->front().filter_index, kBmp) << "the first run starts at BMP";
    if (c.starts.size() == 2) {
      ASSERT_EQ(screen->messages.size(), 1u);
      EXPECT_EQ(screen->messages[0].text, "Invalid file type (*.gif)");
      EXPECT_EQ(screen->messages[0].caption, "Image Export Error");
      // The second round starts from the filter chosen in the refused answer, not from the first
      // run's BMP.
      EXPECT_EQ((*calls)[1].filter_index, kPng);
    }
    const char* const labels[] = {"BMP file (*.bmp)", "JPEG file (*.jpg)", "TIFF file (*.tif)",
                                  "PNG file (*.png)", "XPM file (*.xpm)"};
    EXPECT_EQ(dialog->typeLabel->GetLabel(), c.accepted ? labels[c.type] : "");
  }
}

TEST_F(ImageExportDialogTest, OnlyAWholeResolutionFromOneToTenThousandPasses) {
  auto dialog = Dialog({{true, "/p/pic.png", kPng}});
  ASSERT_TRUE(dialog->Load());
  ASSERT_TRUE(dialog->Browse());
  EXPECT_EQ(dialog->resolutionBox->GetSelection(), 0) << "the first run takes the screen's";
  EXPECT_EQ(dialog->GetResolution(), ScreenDpi());
  struct Case {
    const char* text;
    int resolution;
  };
  // A refused text reads as -1. Signs, a leading space, fractions and exponents are refused even
  // where a number parser might take them, while leading zeros pass, so 0072 is 72. The limits 1
  // and 10000 are themselves allowed, and 0 and 10001 are the nearest values outside.
  const Case cases[] = {{"0", -1},   {"10001", -1},    {"72.5", -1}, {"1e3", -1},
                        {" 72", -1}, {"-5", -1},       {"+5", -1},   {"abc", -1},
                        {"1", 1},    {"10000", 10000}, {"0072", 72}};
  for (const Case& c : cases) {
    dialog->resolutionBox->SetValue(c.text);
    screen->messages.clear();
    EXPECT_EQ(dialog->GetResolution(), c.resolution) << c.text;
    EXPECT_EQ(dialog->Validate(), c.resolution > 0) << c.text;
    if (c.resolution > 0) {
      EXPECT_TRUE(screen->messages.empty());
      continue;
    }
    // GetResolution and Validate have both run by now, so the two together may report only once.
    ASSERT_EQ(screen->messages.size(), 1u) << c.text;
    EXPECT_EQ(screen->messages[0].text, "DPI must be an integer from 1 to 10000\n");
    EXPECT_EQ(screen->messages[0].caption, "DPI Error");
    long from = 0, to = 0;
    // With two pointers GetSelection gives the marked range of the text, unlike the call without
    // arguments above, which gives the chosen list entry. For 10001 the range must span 5
    // characters.
    dialog->resolutionBox->GetSelection(&from, &to);
    EXPECT_EQ(to - from, static_cast<long>(wxString(c.text).length())) << "selected";
  }
}

TEST_F(ImageExportDialogTest, AnEmptyPathIsRefusedAndOkGivesTheTypesOwnExtension) {
  auto empty = Dialog({{true, "", kPng}});
  ASSERT_TRUE(empty->Load());
  // Browse accepts an empty path when the chooser says OK; the refusal comes only from Validate.
  ASSERT_TRUE(empty->Browse());
  EXPECT_FALSE(empty->Validate());
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, "Please enter the full path of the output file.\n");
  EXPECT_EQ(screen->messages[0].caption, "FileName Error");

  auto dialog = Dialog({{true, "/p/pic.PNG", kPng}});
  bool ran = false;
  // Run does the loading and the choosing itself, so neither Load nor Browse is called first.
  wxTEST_DIALOG(ran = dialog->Run(), AnswerImageDialog(wxID_OK, "300"));
  ASSERT_TRUE(ran);
  // The extension is rewritten on OK: the first test shows that Browse alone leaves pic.PNG as it
  // is.
  EXPECT_EQ(dialog->GetFileName(), "/p/pic.png");
  EXPECT_EQ(dialog->GetType(), kPng);
  EXPECT_EQ(dialog->GetResolution(), 300);
}

TEST_F(ImageExportDialogTest, OkRemembersTypeAndResolutionAndCancelNothing) {
  auto first = Dialog({{true, "/p/pic.tif", kTiff}});
  bool ran = false;
  wxTEST_DIALOG(ran = first->Run(), AnswerImageDialog(wxID_OK, "300"));
  ASSERT_TRUE(ran);
  EXPECT_EQ(store->Read("/ImageExport/DPI", wxString()), "300");
  // The default of -1 is no valid type, so a missing entry cannot pass for a stored one.
  EXPECT_EQ(store->ReadLong("/ImageExport/ImageType", -1), kTiff);

  auto second = Dialog({{true, "/p/other.bmp", kBmp}});
  wxTEST_DIALOG(ran = second->Run(), AnswerImageDialog(wxID_CANCEL, "72"));
  EXPECT_FALSE(ran);
  // This proves that 72 did reach the box, without which the unchanged store below would show
  // nothing.
  EXPECT_EQ(second->resolutionBox->GetValue(), "72");
  EXPECT_EQ(store->Read("/ImageExport/DPI", wxString()), "300") << "Cancel stores nothing";
  EXPECT_EQ(store->ReadLong("/ImageExport/ImageType", -1), kTiff);

  // With no answers queued the chooser cancels at once, but the call is still recorded with the
  // filter it was offered.
  auto third = Dialog({});
  ASSERT_TRUE(third->Load());
  EXPECT_EQ(third->resolutionBox->GetValue(), "300") << "remembered";
  EXPECT_FALSE(third->Browse());
  ASSERT_EQ(calls->size(), 1u);
  EXPECT_EQ(calls->front().filter_index, kTiff);
}

TEST_F(ImageExportDialogTest, AMissingResourceShowsNothing) {
  auto bare = std::make_unique<wxXmlResourceEx>();
  wxXmlResource* program = wxXmlResource::Set(bare.get());
  auto dialog = Dialog({{true, "/p/pic.png", kPng}});
  // The checks up to the restoring Set are EXPECT, not ASSERT, because a fatal failure would
  // return early and leave the global pointer on bare after it is destroyed.
  EXPECT_FALSE(dialog->Run());
  EXPECT_TRUE(calls->empty()) << "no chooser either";
  EXPECT_TRUE(screen->messages.empty());
  wxXmlResource::Set(program);
}

}  // namespace
