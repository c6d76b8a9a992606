// The angle-mode check before a figure is opened: the question, its labels, the remembered
// answers and what they leave in the settings store.
#include "fileformat/znDocIOAngleModeDialog.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/xrc/xmlres.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/items/znDisplayProperties.h"
#include "document/znAngleMode.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/znDocIO.h"
#include "toolkit/tests/support/SourceFile.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxConfigEx.h"

namespace znDocIOAngleModeDialog_test {

using Dialog = znDocIO::ResolveFileAngleModeDialog;

template <typename Control>
Control* Find(wxDialog* dialog, const char* name) {
  return dynamic_cast<Control*>(dialog->FindWindow(wxXmlResource::GetXRCID(name)));
}

// Answers the question: which radio, the check box, and the button.
class Answer : public wxExpectModalBase<wxDialog, Answer> {
 public:
  Answer(bool change, bool always, int button, wxString* text = nullptr,
         bool* preselected = nullptr)
      : change_(change), always_(always), button_(button), text_(text), preselected_(preselected) {}

 protected:
  int OnInvoked(wxDialog* dialog) const override {
    auto* keep = Find<wxRadioButton>(dialog, "CAM_KEEP_RADIO");
    auto* change = Find<wxRadioButton>(dialog, "CAM_CHANGE_TO_FILE_RADIO");
    if (text_)
      *text_ = Find<wxStaticText>(dialog, "CAM_STATIC")->GetLabel() + "|" + keep->GetLabel() + "|" +
               change->GetLabel();
    if (preselected_) *preselected_ = change->GetValue();
    (change_ ? change : keep)->SetValue(true);
    Find<wxCheckBox>(dialog, "CAM_ALWAYS_DO_THIS")->SetValue(always_);
    return button_;
  }

 private:
  bool change_, always_;
  int button_;
  wxString* text_;
  bool* preselected_;
};

class AngleModeCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dialog;
    ASSERT_TRUE(SourceFile("res/zn_resolve_file_angle_mode_dialog.xrc", dialog));
    wxXmlResource::Get()->InitAllHandlers();
    ASSERT_TRUE(wxXmlResource::Get()->Load(dialog));
    delete wxConfigEx::Set(new wxConfigEx("QuirelleTests", "Tests", folder.File("user.conf"),
                                          wxString(), wxCONFIG_USE_LOCAL_FILE));
    // The program-wide mode lives in the display defaults, which the program makes at start-up.
    znDisplayProperties::InitDefaultsTable();
  }
  void TearDown() override {
    delete wxConfigEx::Set(nullptr);
    znDisplayProperties::FreeDefaultsTable();
    Dialog::LoadAnswers(nullptr);
  }
  // A figure saved while the program ran in the mode.
  std::filesystem::path FileIn(int mode) {
    SetAngleMode(mode);
    round_trip::Document made;
    const std::filesystem::path path = folder.File(mode ? "degrees.vq" : "radians.vq");
    EXPECT_TRUE(znDocIO::SaveFile(made.document, path, true));
    return path;
  }
  void Remember(bool change, bool dontAsk) {
    wxConfigBase* store = wxConfigEx::Get(false);
    store->Write(wxString("/Settings/") + Dialog::kChangeKey, change);
    store->Write(wxString("/Settings/") + Dialog::kDontAskKey, dontAsk);
    Dialog::LoadAnswers(store);
  }
  // A key as the store holds it: -1 when it was never written.
  int Stored(const char* key) {
    bool value = false;
    return wxConfigEx::ReadBoolean(wxConfigEx::Get(false), wxString("/Settings/") + key, &value)
               ? value
               : -1;
  }

  TemporaryFolder folder;
};

// From the program in radians, a file saved in degrees: each standing answer and each way the
// question can end.
TEST_F(AngleModeCheck, TheAnswerDecidesTheModeAndOnlyAnAnswerGivenIsStored) {
  const std::filesystem::path degrees = FileIn(1);
  const struct {
    const char* name;
    bool rememberedChange, dontAsk;
    bool asked, pickChange, always;
    int button;
    bool sameMode;
    int modeAfter, storedChange, storedDontAsk;
  } cases[] = {
      {"standing keep", false, true, false, false, false, 0, false, 0, 0, 1},
      {"standing change", true, true, false, false, false, 0, true, 1, 1, 1},
      {"asked, change", false, false, true, true, false, wxID_OK, true, 1, 1, 0},
      {"asked, keep always", false, false, true, false, true, wxID_OK, false, 0, 0, 1},
      {"asked, change always", false, false, true, true, true, wxID_OK, true, 1, 1, 1},
      {"asked, keep as before", false, false, true, false, false, wxID_OK, false, 0, 0, 0},
      {"cancelled", false, false, true, true, true, wxID_CANCEL, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Remember(c.rememberedChange, c.dontAsk);
    SetAngleMode(0);
    round_trip::Document target;
    bool sameMode = true;
    if (c.asked) {
      wxTEST_DIALOG(
          EXPECT_TRUE(znDocIO::CheckFileAngleMode(target.document, degrees, true, sameMode)),
          Answer(c.pickChange, c.always, c.button));
    } else {
      // An unexpected dialog fails the test.
      EXPECT_TRUE(znDocIO::CheckFileAngleMode(target.document, degrees, true, sameMode));
    }
    EXPECT_EQ(sameMode, c.sameMode);
    EXPECT_EQ(GetAngleMode(), c.modeAfter);
    EXPECT_EQ(Stored(Dialog::kChangeKey), c.storedChange);
    EXPECT_EQ(Stored(Dialog::kDontAskKey), c.storedDontAsk);
  }
}

TEST_F(AngleModeCheck, TheQuestionNamesBothModesAndPreselectsTheRememberedAnswer) {
  const std::filesystem::path radians = FileIn(0);
  for (const bool remembered : {false, true}) {
    Remember(remembered, false);
    SetAngleMode(1);
    round_trip::Document target;
    bool sameMode = true, preselected = !remembered;
    wxString text;
    wxTEST_DIALOG(znDocIO::CheckFileAngleMode(target.document, radians, true, sameMode),
                  Answer(false, false, wxID_OK, &text, &preselected));
    EXPECT_EQ(preselected, remembered);
    // File's mode, then the program's; keep names the program's, change the file's.
    const wxString shown = text.BeforeFirst('|');
    EXPECT_LT(shown.find("Radians"), shown.find("Degrees")) << text;
    EXPECT_NE(text.AfterFirst('|').BeforeFirst('|').find("Degrees"), wxString::npos) << text;
    EXPECT_NE(text.AfterLast('|').find("Radians"), wxString::npos) << text;
    EXPECT_FALSE(sameMode);
  }
}

TEST_F(AngleModeCheck, AFileInTheProgramsModeOrWithoutOneAsksNothingAndADamagedOneFails) {
  const std::filesystem::path degrees = FileIn(1);
  Remember(false, false);
  round_trip::Document target;
  bool sameMode = false;
  SetAngleMode(1);
  EXPECT_TRUE(znDocIO::CheckFileAngleMode(target.document, degrees, true, sameMode));
  EXPECT_TRUE(sameMode);
  folder.Write("plain.xml", "<document><settings index=\"3\"/></document>");
  sameMode = true;
  SetAngleMode(0);
  EXPECT_TRUE(
      znDocIO::CheckFileAngleMode(target.document, folder.File("plain.xml"), false, sameMode));
  EXPECT_TRUE(sameMode);
  folder.Write("damaged.vq", "not a compressed figure");
  EXPECT_FALSE(
      znDocIO::CheckFileAngleMode(target.document, folder.File("damaged.vq"), true, sameMode));
  EXPECT_EQ(GetAngleMode(), 0);
}

}  // namespace znDocIOAngleModeDialog_test
