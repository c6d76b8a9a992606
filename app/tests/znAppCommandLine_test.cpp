// The command line: switches, port, files made absolute, the usage, the resource mode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/cmdline.h>
#include <wx/filename.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znApp.h"
#include "app/znCommandLineFlags.h"
#include "app/znProgramDirectory.h"
#include "fileformat/znDocIOOptions.h"

namespace znAppCommandLine_test {

// Drives a real application object through the toolkit's command-line steps without starting the
// program, then checks the flags, port and file list it ends up with. The fixture builds a fresh
// application for each test, and Parse feeds it one command line through the same hooks the
// toolkit would call. Results land partly in that object and partly in process-wide globals, so
// TearDown puts the globals back to their defaults. A test may call Parse several times on one
// application to see that a later command line replaces what an earlier one set.
class CommandLineTest : public AppTestSession {
 protected:
  // Parses the arguments after the program name; the parser's result.
  int Parse(const std::vector<wxString>& arguments) {
    wxString line;
    // The arguments are joined with spaces and split again by the parser, so one that holds a
    // space would arrive as two.
    for (const wxString& argument : arguments) line += argument + L" ";
    // The string form adds the program's name itself.
    parser_ = std::make_unique<wxCmdLineParser>(line);
    app_->OnInitCmdLine(*parser_);
    // False keeps the parser from showing the usage itself; the result is 0 on success, -1 for
    // help and positive for a syntax error.
    const int result = parser_->Parse(false);
    // Values are taken over only after a successful parse, which is why a refused line or -h
    // leaves the defaults.
    if (result == 0) app_->OnCmdLineParsed(*parser_);
    return result;
  }

  void SetUp() override {
    previous_ = wxApp::GetInstance();
    app_ = std::make_unique<znApp>();
    // Constructing an application object makes it the toolkit's current instance, so the test
    // program's own is put back at once.
    wxApp::SetInstance(previous_);
  }
  void TearDown() override {
    // The application object's destruction clears the toolkit's instance.
    app_.reset();
    wxApp::SetInstance(previous_);
    g_useCurrentDirectory = false;
    g_forceDisplayProperties = false;
    g_wheelDefaultMode = 1;
    znDocIOOptions::Get() = znDocIOOptions();
    ClearProgramDirectory();
  }

  wxAppConsole* previous_ = nullptr;
  std::unique_ptr<znApp> app_;
  // Kept after Parse returns so that a test can still ask it for the usage text.
  std::unique_ptr<wxCmdLineParser> parser_;
};

TEST_F(CommandLineTest, EachSwitchSetsItsFlag) {
  // A switch that sets two things has a row for each; the lambdas capture nothing, so they convert
  // to plain function pointers.
  const struct {
    const wchar_t* argument;
    bool (*flag)(const znApp&);
  } kSwitches[] = {
      {L"-c", [](const znApp& a) { return a.ConvertOnLoad(); }},
      {L"-c", [](const znApp&) { return znDocIOOptions::Get().convertToPlainXml; }},
      {L"-s", [](const znApp& a) { return a.SkipSplash(); }},
      {L"-t", [](const znApp& a) { return a.TestMenu(); }},
      {L"-x", [](const znApp& a) { return a.XmlFiles(); }},
      {L"-x", [](const znApp&) { return znDocIOOptions::Get().writePlainFiles; }},
      {L"-r", [](const znApp& a) { return !a.UseResourceArchive(); }},
      {L"-z", [](const znApp&) { return g_wheelDefaultMode == 0; }},
      {L"-q", [](const znApp&) { return g_useCurrentDirectory; }},
      {L"-f", [](const znApp&) { return g_forceDisplayProperties; }},
      {L"-f", [](const znApp&) { return znDocIOOptions::Get().writeAllProperties; }},
  };
  for (const auto& entry : kSwitches) {
    // The framework has already run SetUp once, so each row first tears down and then rebuilds;
    // the last row's state is left to the framework's own TearDown.
    TearDown();
    SetUp();
    // Nothing given sets nothing (the archive beside the test program selects archive mode).
    ASSERT_EQ(Parse({}), 0);
    EXPECT_FALSE(entry.flag(*app_)) << entry.argument;
    ASSERT_EQ(Parse({entry.argument}), 0) << entry.argument;
    EXPECT_TRUE(entry.flag(*app_)) << entry.argument;
  }
}

TEST_F(CommandLineTest, ThePortIsReadAndMinusOneStandsWithoutIt) {
  ASSERT_EQ(Parse({L"-port", L"5000"}), 0);
  EXPECT_EQ(app_->Port(), 5000);
  ASSERT_EQ(Parse({}), 0);
  EXPECT_EQ(app_->Port(), -1);
}

TEST_F(CommandLineTest, FilesKeepTheirOrderAndAreMadeAbsoluteWithoutMovingTheWorkingDirectory) {
  const wxString before = wxFileName::GetCwd();
  // The names are out of alphabetical order, so sorting would show; the third is already absolute
  // and must come through unchanged.
  ASSERT_EQ(Parse({L"b.vq", L"sub/a.vq", L"/abs/c.vq"}), 0);
  EXPECT_EQ(wxFileName::GetCwd(), before);
  ASSERT_EQ(app_->Files().size(), 3u);
  EXPECT_EQ(app_->Files()[0], before + L"/b.vq");
  EXPECT_EQ(app_->Files()[1], before + L"/sub/a.vq");
  EXPECT_EQ(app_->Files()[2], L"/abs/c.vq");
}

TEST_F(CommandLineTest, HelpFailsAndTheUsageListsTheSwitchesThePortAndTheFiles) {
  EXPECT_NE(Parse({L"-h"}), 0);
  const wxString usage = parser_->GetUsageString();
  for (const wchar_t* name :
       {L"-c", L"-r", L"-s", L"-t", L"-x", L"-z", L"-q", L"-f", L"PortNumber", L"file(s)"})
    EXPECT_NE(usage.Find(name), wxNOT_FOUND) << name << "\n" << usage;
  // The defaults stand.
  EXPECT_EQ(app_->Port(), -1);
  EXPECT_TRUE(app_->Files().empty());
}

TEST_F(CommandLineTest, TheArchiveBesideTheProgramSelectsArchiveModeUnlessRAsksForTheFolder) {
  ASSERT_TRUE(wxFileName::FileExists(GetProgramDirectory() + L"res.zip"));
  ASSERT_EQ(Parse({}), 0);
  EXPECT_TRUE(app_->UseResourceArchive());
  ASSERT_EQ(Parse({L"-r"}), 0);
  EXPECT_FALSE(app_->UseResourceArchive());
}

TEST_F(CommandLineTest, WithQTheProgramDirectoryIsEmptyAndTheArchiveIsLookedForHere) {
  const std::filesystem::path here = std::filesystem::temp_directory_path() / "quirelle-cwd-q";
  std::filesystem::create_directories(here);
  const std::string before = std::filesystem::current_path();
  std::filesystem::current_path(here);
  ASSERT_EQ(Parse({L"-q"}), 0);
  EXPECT_EQ(GetProgramDirectory(), L"");
  EXPECT_FALSE(app_->UseResourceArchive());  // no res.zip in this folder
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // next parse. Its content is no real archive: the name alone decides the mode.
  std::ofstream(here / "res.zip") << "zip";
  ASSERT_EQ(Parse({L"-q"}), 0);
  EXPECT_TRUE(app_->UseResourceArchive());
  EXPECT_EQ(std::filesystem::current_path(), here);
  // The working directory belongs to the whole process, so it is restored before the folder is
  // deleted.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(here);
}

}  // namespace znAppCommandLine_test
