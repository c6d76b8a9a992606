// The real program's update check at start-up, one scenario per process: the program runs with
// the start-up probe (so that it quits after its first paint) against a stub service on
// 127.0.0.1, and the settings file it leaves tells when it last made contact.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/datetime.h>

#include "app/tests/startup/StartupSession.h"
#include "services/tests/support/znUpdateCheckerSilentServer.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using namespace startup_session;

std::string ReadSettings() {
  std::ifstream in(ConfigFile(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The [Updates] group of a contact on `date`, with the month counted from 0.
std::string UpdatesGroup(const wxDateTime& date) {
  return "[Updates]\nYear=" + std::to_string(date.GetYear()) +
         "\nMonth=" + std::to_string(static_cast<int>(date.GetMonth())) +
         "\nDay=" + std::to_string(date.GetDay()) + "\n";
}

// Starts the program with the service's base address and the stored group; answers its exit
// status, -1 when it did not exit normally.
int RunProgram(const std::string& base, const std::string& updates) {
  WriteSettings(std::string(kWindowSettings) + "[Settings]\nUpdates.Service=" + base + "\n" +
                updates);
  const fs::path probe =
      fs::temp_directory_path() / ("quirelle-update-probe-" + std::to_string(getpid()));
  const std::string program = (GetProgramFolder() + L"quirelle").ToStdString();
  const std::string command = "QUIRELLE_STARTUP_PROBE='" + probe.string() + "' '" + program + "'";
  const int status = std::system(command.c_str());
  fs::remove(probe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kCheck = "/updates/checkForUpdates.php?major=3&minor=3&build=7&platform=1";

TEST(UpdateCheckProgram, ADueContactSendsOneRequestAndStoresTodayWithTheMonthFromZero) {
  LoopbackHttpServer stub;
  ASSERT_NE(stub.Port(), 0);
  stub.Serve("/updates/checkForUpdates.php", "<znupdate_result result=\"1\"/>");
  EXPECT_EQ(RunProgram(stub.Url(""), ""), 0);
  ASSERT_EQ(stub.Requests().size(), 1u);
  EXPECT_EQ(stub.Requests()[0].target, kCheck);
  const std::string settings = ReadSettings();
  EXPECT_NE(settings.find(UpdatesGroup(wxDateTime::Today())), std::string::npos) << settings;
}

TEST(UpdateCheckProgram, TheStartUpContactsOnlyOnceThirtyDaysHavePassed) {
  LoopbackHttpServer stub;
  ASSERT_NE(stub.Port(), 0);
  stub.Serve("/updates/checkForUpdates.php", "<znupdate_result result=\"1\"/>");
  const wxDateTime today = wxDateTime::Today();
  EXPECT_EQ(RunProgram(stub.Url(""), UpdatesGroup(today - wxDateSpan::Days(29))), 0);
  EXPECT_EQ(stub.Requests().size(), 0u);
  EXPECT_EQ(RunProgram(stub.Url(""), UpdatesGroup(today - wxDateSpan::Days(30))), 0);
  EXPECT_EQ(stub.Requests().size(), 1u);
  // Without a base address nothing is contacted, however old the date.
  EXPECT_EQ(RunProgram("", UpdatesGroup(today - wxDateSpan::Days(400))), 0);
  EXPECT_EQ(stub.Requests().size(), 1u);
}

TEST(UpdateCheckProgram, AServiceThatNeverAnswersCostsOneConnectionAndTheTimeOut) {
  SilentServer silent;
  ASSERT_NE(silent.Port(), 0);
  const std::string stored = UpdatesGroup(wxDateTime(2, wxDateTime::Jan, 2020));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunProgram("http://127.0.0.1:" + std::to_string(silent.Port()), stored), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(silent.Connections(), 1);
  const std::string settings = ReadSettings();
  EXPECT_NE(settings.find(stored), std::string::npos) << settings;
}

}  // namespace
