// The link to Mathematica through the fake MathLink library: the first-run questions, the
// checked launch, the closes with and without Exit, and a failed open released.
#include "app/znMathematicaLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znFileAsker.h"
#include "toolkit/tests/support/FakeMathLinkSession.h"
#include "toolkit/tests/support/ScopedTestStore.h"

namespace znMathematicaLink_test {

using Calls = std::vector<std::string>;

// Answers the open chooser with a path and counts the questions.
class ProgramAsker : public znFileAsker {
 public:
  // The list of questions is shared with the fixture, since Answer puts a new asker in place while
  // the count has to run on across all of them.
  explicit ProgramAsker(std::shared_ptr<std::vector<wxString>> asked, wxString answer)
      : asked_(std::move(asked)), answer_(std::move(answer)) {}
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return ""; }
  wxString AskOpenFile(wxWindow*, const wxString& title, const wxString& wildcard) override {
    // Title and wildcard are joined by a bar so that one comparison checks both, as in "Please
    // browse to Mathematica|*".
    asked_->push_back(title + L"|" + wildcard);
    return answer_;
  }

 private:
  std::shared_ptr<std::vector<wxString>> asked_;
  wxString answer_;
};

// The first-run message, checked and answered.
class ExpectFirstRun : public wxExpectModalBase<wxMessageDialog, ExpectFirstRun> {
 public:
  // The answer is the button id the message returns: wxID_OK goes on to the file chooser,
  // wxID_CANCEL ends the attempt to connect.
  explicit ExpectFirstRun(int answer) : answer_(answer) {}

 protected:
  // Runs in place of showing the message, and what it returns becomes the result of ShowModal. The
  // checks are EXPECT ones because ASSERT needs a function that returns void.
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetTitle(), "Send to Mathematica");
    EXPECT_EQ(dialog->GetMessage(),
              "This appears to be the first time you have sent an expression to Mathematica or "
              "your Mathematica installation path has changed.\n\nPlease browse to the location "
              "of Mathematica on your computer and find Mathematica");
    return answer_;
  }

 private:
  int answer_;
};

// A refusal that names the setting.
class ExpectRefusal : public wxExpectModalBase<wxMessageDialog, ExpectRefusal> {
 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetTitle(), "Send to Mathematica");
    // Only the quoted name of the setting is looked for, so the rest of the wording may change
    // without touching this test.
    EXPECT_NE(dialog->GetMessage().Find("\"Mathematica\""), wxNOT_FOUND) << dialog->GetMessage();
    return wxID_OK;
  }
};

// Each test starts with the fake library configured and no program stored, which is the first-run
// state until StoreProgram is called. The links are locals of the tests, so they are gone before
// the fake and the store are.
class MathematicaLinkTest : public AppTestSession {
 protected:
  void SetUp() override {
    // The library is a key under /Settings and the program one at the root. The current path is
    // state of the store, so it is put back afterwards.
    store->SetPath(L"/Settings");
    store->Write(L"MathLink.Library", wxString(QUIRELLE_FAKE_MATHLINK));
    store->SetPath(L"/");
    // Set hands back the asker it replaces. This one is from before the test and returns in
    // TearDown; those replaced later by Answer are simply dropped.
    previousAsker = znFileAsker::Set(std::make_unique<ProgramAsker>(asked, L""));
  }
  void TearDown() override { znFileAsker::Set(std::move(previousAsker)); }
  void StoreProgram(const std::string& path) {
    store->SetPath(L"/");
    store->Write(L"Mathematica", wxString::FromUTF8(path));
  }
  wxString StoredProgram() {
    store->SetPath(L"/");
    return store->Read(L"Mathematica", L"<none>");
  }
  void Answer(const wxString& path) {
    znFileAsker::Set(std::make_unique<ProgramAsker>(asked, path));
  }
  // The three calls of a successful launch, in order. The path stands in quotes inside a single
  // argument followed by -mathlink; the backslashes are the JSON record's escapes for those
  // quotes. The path is pasted in as it is, so this fits only paths that JSON need not escape.
  static Calls Opened(const std::string& path) {
    return {R"({"call": "MLInitialize", "args": []})",
            R"({"call": "MLOpenArgv", "args": ["-linkname", "\")" + path +
                R"(\" -mathlink", "-linkmode", "launch"]})",
            R"({"call": "MLConnect", "args": []})"};
  }

  ScopedTestStore store;
  FakeMathLinkSession fake;
  std::shared_ptr<std::vector<wxString>> asked = std::make_shared<std::vector<wxString>>();
  std::unique_ptr<znFileAsker> previousAsker;
};

TEST_F(MathematicaLinkTest, AStoredProgramLaunchesAsOneQuotedUnitAndAnUnsafeOneNotAtAll) {
  const std::string plain = fake.MakeFile("Mathematica", true);
  // This name holds spaces and text that reads like a link option. Unless the whole path stays one
  // quoted unit, part of it could be taken for a second -linkmode.
  const std::string spaced = fake.MakeFile("Wolfram Mathematica -linkmode listen ", true);
  const std::string quoted = fake.MakeFile("Math\"ematica", true);
  const std::string backslash = fake.MakeFile("Math\\ematica", true);
  const std::string data = fake.MakeFile("Mathematica-notes", false);
  for (const std::string& path : {plain, spaced}) {
    // Clearing at the top of each round also drops whatever the previous round's link recorded
    // when it was destroyed.
    fake.Clear();
    znMathematicaLink link;
    // The program is stored after the link is built, so this also shows that the setting is read
    // by Connect and not by the constructor.
    StoreProgram(path);
    EXPECT_NE(link.Connect(), nullptr) << path;
    EXPECT_EQ(fake.Lines(), Opened(path));
    EXPECT_TRUE(asked->empty());
    // Open: asked again, the same link and no call.
    const MathLinkHandle open = link.Connect();
    EXPECT_EQ(link.Connect(), open);
    EXPECT_EQ(fake.Lines().size(), 3u);
  }
  // A quote or a backslash would alter the quoted unit, and the third file is no program. All
  // three exist, so the result is a refusal, with no library call and no file question.
  for (const std::string& path : {quoted, backslash, data}) {
    fake.Clear();
    znMathematicaLink link;
    StoreProgram(path);
    MathLinkHandle opened = nullptr;
    // The assignment happens inside the macro, which fails the test if the expected message does
    // not appear.
    wxTEST_DIALOG(opened = link.Connect(), ExpectRefusal());
    EXPECT_EQ(opened, nullptr) << path;
    EXPECT_TRUE(fake.Calls().empty()) << path;
    EXPECT_TRUE(asked->empty()) << path;
  }
  // A program gone since: the first-run question again.
  fake.Clear();
  znMathematicaLink link;
  // A path where no file exists leads to the first-run message, unlike an existing file that
  // cannot be used, which is refused.
  StoreProgram(plain + "-uninstalled");
  MathLinkHandle opened = nullptr;
  wxTEST_DIALOG(opened = link.Connect(), ExpectFirstRun(wxID_CANCEL));
  EXPECT_EQ(opened, nullptr);
  EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(MathematicaLinkTest, TheFirstRunAsksOnceAndRemembersOnlyAProgram) {
  const std::string program = fake.MakeFile("Mathematica", true);
  const std::string data = fake.MakeFile("Mathematica-notes", false);
  {
    // Cancel: no chooser, no setting, no link.
    znMathematicaLink link;
    MathLinkHandle opened = nullptr;
    wxTEST_DIALOG(opened = link.Connect(), ExpectFirstRun(wxID_CANCEL));
    EXPECT_EQ(opened, nullptr);
    EXPECT_TRUE(asked->empty());
    EXPECT_EQ(StoredProgram(), "<none>");
    EXPECT_TRUE(fake.Calls().empty());
  }
  {
    // A file that is no program is refused and not remembered.
    Answer(wxString::FromUTF8(data));
    znMathematicaLink link;
    MathLinkHandle opened = nullptr;
    // Two messages are expected in this order: the first-run one, then the refusal. The chooser
    // between them is answered by ProgramAsker and shows no dialog.
    wxTEST_DIALOG(opened = link.Connect(), ExpectFirstRun(wxID_OK),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(StoredProgram(), "<none>");
    EXPECT_TRUE(fake.Calls().empty());
  }
  {
    Answer(wxString::FromUTF8(program));
    znMathematicaLink link;
    MathLinkHandle opened = nullptr;
    wxTEST_DIALOG(opened = link.Connect(), ExpectFirstRun(wxID_OK));
    EXPECT_NE(opened, nullptr);
    EXPECT_EQ(StoredProgram(), wxString::FromUTF8(program));
    EXPECT_EQ(fake.Lines(), Opened(program));
    // One question came from the refused file and one from this block, so the cancelled block
    // added none.
    ASSERT_EQ(asked->size(), 2u);
    // Any file may be chosen; only an executable one is taken.
    EXPECT_EQ(asked->back(), "Please browse to Mathematica|*");
  }
  // Remembered: no question the next time.
  fake.Clear();
  // A new link object knows nothing of the earlier answer, so the path can only come from the
  // store. A message here would be unexpected.
  znMathematicaLink again;
  EXPECT_NE(again.Connect(), nullptr);
  EXPECT_EQ(fake.Lines(), Opened(program));
}

TEST_F(MathematicaLinkTest, ClosingSendsExitOnlyWhenAskedAndAFailedLaunchIsReleased) {
  StoreProgram(fake.MakeFile("Mathematica", true));
  znMathematicaLink link;
  // Close reports whether there was a link to close; without one it returns false and leaves the
  // library alone.
  EXPECT_FALSE(link.Close(true));
  EXPECT_TRUE(fake.Calls().empty());
  ASSERT_NE(link.Connect(), nullptr);
  fake.Clear();
  EXPECT_TRUE(link.Close(true));
  // Whole lines are compared, not just names, to check that Exit goes out with no arguments. It is
  // a packet of its own, ended and flushed before the link closes.
  EXPECT_EQ(
      fake.Lines(),
      (Calls{R"({"call": "MLNewPacket", "args": []})",
             R"({"call": "MLPutFunction", "args": ["Exit", 0]})",
             R"({"call": "MLEndPacket", "args": []})", R"({"call": "MLFlush", "args": []})",
             R"({"call": "MLClose", "args": []})", R"({"call": "MLDeinitialize", "args": []})"}));
  EXPECT_FALSE(link.IsOpen());
  ASSERT_NE(link.Connect(), nullptr);
  fake.Clear();
  EXPECT_TRUE(link.Close(false));
  EXPECT_EQ(fake.Calls(), (Calls{"MLClose", "MLDeinitialize"}));
  EXPECT_FALSE(link.Close(false));

  struct Case {
    const char* fail;
    Calls calls;
  };
  // What must be released depends on how far the launch got. A failed open still has an
  // initialized environment to give back; a failed initialize has nothing, so MLDeinitialize must
  // not follow.
  const Case failures[] = {
      {"open", {"MLInitialize", "MLOpenArgv", "MLDeinitialize"}},
      {"initialize", {"MLInitialize"}},
  };
  for (const Case& c : failures) {
    setenv("QUIRELLE_FAKE_MATHLINK_FAIL", c.fail, 1);
    fake.Clear();
    EXPECT_EQ(link.Connect(), nullptr) << c.fail;
    EXPECT_EQ(link.Connect(), nullptr) << c.fail;
    // Each attempt starts from a fresh environment and leaves none behind.
    Calls twice = c.calls;
    // Two attempts must record the sequence twice: for "open" that is six calls, the second three
    // the same as the first.
    twice.insert(twice.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(fake.Calls(), twice) << c.fail;
    EXPECT_FALSE(link.IsOpen());
    EXPECT_FALSE(link.Close(true));
  }
  unsetenv("QUIRELLE_FAKE_MATHLINK_FAIL");
  fake.Clear();
  // The same object connects once the failure is lifted, so failed attempts leave no state that
  // blocks a later one.
  EXPECT_NE(link.Connect(), nullptr);
  EXPECT_EQ(fake.Calls(), (Calls{"MLInitialize", "MLOpenArgv", "MLConnect"}));
}

TEST_F(MathematicaLinkTest, WithoutACompleteLibraryThereIsNoLinkAndNoQuestion) {
  StoreProgram(fake.MakeFile("Mathematica", true));
  // The setting is written before the link is built in each round. A program is stored, so the
  // library alone decides the outcome.
  for (const wxString& library : {wxString(), wxString(QUIRELLE_FAKE_MATHLINK_PARTIAL)}) {
    store->SetPath(L"/Settings");
    store->Write(L"MathLink.Library", library);
    store->SetPath(L"/");
    znMathematicaLink link;
    EXPECT_EQ(link.Library(), nullptr) << library;
    EXPECT_EQ(link.Connect(), nullptr) << library;
    EXPECT_FALSE(link.Close(true));
  }
  // Nothing was called in either round, and no message was expected, so the missing library ends
  // Connect before any question is put.
  EXPECT_TRUE(fake.Calls().empty());
}

}  // namespace znMathematicaLink_test
