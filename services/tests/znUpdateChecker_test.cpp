// The update check against a stub service on 127.0.0.1: the request, the dialogs of each answer,
// the 30-day rule and its stored date, the accepted update that downloads nothing, and services
// that are unreachable, silent or hostile.
#include "services/znUpdateChecker.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/modalhook.h>

#include "services/tests/support/znUpdateCheckerSilentServer.h"
#include "toolkit/BrowserLauncher.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/ScopedTestStore.h"

namespace {

// The stub is told only the path, while the targets it records keep the query. The query in
// kRequest therefore has to match the version {3, 3, 7} that Run gives each checker.
constexpr const char* kCheckPath = "/updates/checkForUpdates.php";
constexpr const char* kRequest = "/updates/checkForUpdates.php?major=3&minor=3&build=7&platform=1";
constexpr const char* kWebSite = "https://www.quirelle.example/upgrade";

// One server lives for the whole process, started on first use and shared by all the tests. Its
// request log is not emptied between them, so a test compares counts taken before and after, or
// reads the last entry, and never relies on a total.
LoopbackHttpServer& UpdateStub() {
  static LoopbackHttpServer server;
  return server;
}

// The attributes go in as raw XML, so a test can leave out the result or give one that is no
// number.
std::string Reply(const std::string& attributes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><znupdate_result " + attributes + "/>";
}

// The modal dialogs shown (the program's message box among them), each ended before it shows.
class DialogRecorder : public wxModalDialogHook {
 public:
  // The text stays empty for a dialog that has no HTML window among its direct children.
  struct Shown {
    wxString title;
    wxString text;
  };
  // Registration lasts as long as the recorder, so a dialog opened outside a test's lifetime is
  // not caught here.
  DialogRecorder() { Register(); }
  ~DialogRecorder() override { Unregister(); }
  std::vector<Shown> shown;

 protected:
  // wxWidgets shows a dialog only when the hooks answer wxID_NONE. Any other value becomes the
  // result of ShowModal at once, so a test never waits for a user. The title and text are read
  // here because this is the last moment the dialog is in hand.
  int Enter(wxDialog* dialog) override {
    wxString text;
    for (wxWindow* child : dialog->GetChildren())
      if (auto* html = dynamic_cast<wxHtmlWindow*>(child)) text = html->ToText();
    shown.push_back({dialog->GetTitle(), text});
    return wxID_YES;
  }
  // The base declares this pure virtual, so a body is required, and there is nothing to undo.
  void Exit(wxDialog*) override {}
};

// The list belongs to the fixture and must outlive the launcher. TearDown takes the launcher out
// before the fixture's members go. OpenUrl answers true, so the caller sees a successful launch
// although no browser starts.
class RecordingBrowser : public BrowserLauncher {
 public:
  explicit RecordingBrowser(std::vector<wxString>* opened) : opened_(opened) {}
  bool OpenUrl(const wxString& url) override {
    opened_->push_back(url);
    return true;
  }

 private:
  std::vector<wxString>* opened_;
};

// The browser, the clock and the timing are process-wide settings of the code under test. SetUp
// swaps in recording versions and keeps the former ones, and TearDown puts those back. In between,
// a test sets the service, the reply and the stored date, calls Run, and then looks at the
// outcome, the recorders and the store.
class UpdateCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(UpdateStub().Port(), 0);
    previousBrowser_ = BrowserLauncher::Set(std::make_unique<RecordingBrowser>(&opened));
    // The clock reads the member at every call, so a test moves time simply by assigning to now.
    previousClock_ = znUpdateChecker::SetClock([this] { return now; });
    znUpdateChecker::Timing timing;
    // A silent service costs one second of real time, and a pause between attempts is counted
    // instead of waited for.
    timing.readSeconds = 1;
    timing.retryPause = [this] { ++retryPauses; };
    previousTiming_ = znUpdateChecker::SetTiming(timing);
    // The base is scheme, host and port alone; the checker adds the path and the query itself.
    SetService(UpdateStub().Url(""));
    store->Write(znUpdateChecker::kWebSiteKey, kWebSite);
  }
  // The clock and the pause capture this fixture and the browser points into it, so leaving any of
  // them installed would have later code use a destroyed object.
  void TearDown() override {
    znUpdateChecker::SetTiming(previousTiming_);
    znUpdateChecker::SetClock(previousClock_);
    BrowserLauncher::Set(std::move(previousBrowser_));
  }

  void SetService(const std::string& base) {
    store->Write(znUpdateChecker::kServiceKey, wxString(base));
  }
  // A later call replaces the earlier reply, which lets one test step through several answers.
  void Answer(const std::string& body, int status = 200) {
    UpdateStub().Serve(kCheckPath, body, status);
  }
  // The month counts from zero, as the checker stores it: 1 March 2026 is written as 2026, 2, 1.
  void StoreDate(int year, int month, int day) {
    store->Write("/Updates/Year", year);
    store->Write("/Updates/Month", month);
    store->Write("/Updates/Day", day);
  }
  // The fallback of -100 is a value no test stores, so a missing entry cannot be mistaken for a
  // stored 0 or -1.
  std::vector<long> StoredDate() {
    std::vector<long> date;
    for (const char* key : {"/Updates/Year", "/Updates/Month", "/Updates/Day"})
      date.push_back(store->ReadLong(key, -100));
    return date;
  }

  struct Outcome {
    bool accepted = false;
    bool installed = false;
    int result = 0;
    // The requests the check sent.
    std::vector<std::string> requests;
  };
  // One caller's round: a fresh checker, its check, and its download when accepted.
  Outcome Run(int flags) {
    // The log already holds the requests of earlier rounds, so only those from this index on
    // belong to this one.
    const std::size_t before = UpdateStub().Requests().size();
    // A checker keeps its first answer, so each round needs a new one to make a new check.
    znUpdateChecker checker({"Quirelle", {3, 3, 7}});
    Outcome outcome;
    // The download follows only an accepted offer, and the result is read after both steps. When
    // nothing was accepted, installed stays false.
    outcome.accepted = checker.Check(flags);
    if (outcome.accepted) outcome.installed = checker.DownloadAndInstall(nullptr);
    outcome.result = checker.Result();
    const auto requests = UpdateStub().Requests();
    for (std::size_t i = before; i < requests.size(); ++i)
      outcome.requests.push_back(requests[i].target);
    // Nothing is ever left in the store's group.
    EXPECT_EQ(store->GetPath(), "");
    return outcome;
  }

  static constexpr int kStartUp = znUpdateChecker::kStartUp;
  // The check a user asks for: it reports what it finds and ignores the 30-day wait, so most table
  // tests can repeat it without clearing the stored date.
  static constexpr int kCommand = znUpdateChecker::kShowMessages | znUpdateChecker::kCheckNow;

  ScopedTestStore store;
  ScopedScreenRecorder screen;
  DialogRecorder dialogs;
  std::vector<wxString> opened;
  // Noon on 14 May 2026, which a contact stores as 2026, 4, 14.
  wxDateTime now = wxDateTime(14, wxDateTime::May, 2026, 12, 0, 0);
  int retryPauses = 0;

 private:
  std::unique_ptr<BrowserLauncher> previousBrowser_;
  std::function<wxDateTime()> previousClock_;
  znUpdateChecker::Timing previousTiming_;
};

TEST_F(UpdateCheckerTest, TheRequestNamesTheVersionAndATestRequestOnlyForOne) {
  Answer(Reply("result=\"1\""));
  struct Case {
    const char* flag;
    std::string target;
  };
  // Only the exact text "1" adds "&d=1". "11" shows that a mere prefix is not enough, and "yes"
  // that other words do not count.
  const Case cases[] = {
      {nullptr, kRequest}, {"1", std::string(kRequest) + "&d=1"},
      {"yes", kRequest},   {"11", kRequest},
      {"", kRequest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag ? c.flag : "(absent)");
    // Removing the entry first keeps the value of the case before out of a case that means it to
    // be absent.
    store->DeleteEntry("/update_test");
    if (c.flag) store->Write("/update_test", c.flag);
    const Outcome outcome = Run(kCommand);
    EXPECT_EQ(outcome.requests, std::vector<std::string>{c.target});
    const auto request = UpdateStub().Requests().back();
    EXPECT_EQ(request.method, "GET");
  }
}

TEST_F(UpdateCheckerTest, EachAnswerShowsItsDialogWhereTheFlagsAllowIt) {
  struct Case {
    const char* name;
    std::string reply;
    int flags;
    // The code from the reply, or -1 when the reply has no result that can be read. An explicit 0
    // and an unreadable reply thus differ: the command shows an error box for the first and
    // nothing for the second.
    int result;
    // Message boxes as "caption: text"; the program's HTML boxes as their caption.
    std::vector<wxString> messages;
    std::vector<wxString> boxes;
  };
  const wxString upToDate =
      "Up to Date: You are currently using the most recent version of "
      "Quirelle.";
  const wxString offer =
      "Update Available: There is a new update of Quirelle available.  Would "
      "you like to download it now?";
  const Case cases[] = {
      {"up to date, command", Reply("result=\"1\""), kCommand, 1, {upToDate}, {}},
      {"no answer, start-up", Reply("result=\"0\""), kStartUp, 0, {}, {}},
      {"up to date, start-up", Reply("result=\"1\""), kStartUp, 1, {}, {}},
      {"offer, start-up", Reply("result=\"2\""), kStartUp, 2, {offer}, {}},
      {"offer, command", Reply("result=\"2\""), kCommand, 2, {offer}, {}},
      {"major upgrade, start-up", Reply("result=\"5\""), kStartUp, 5, {}, {"Update Available"}},
      {"explicit 0, command", Reply("result=\"0\""), kCommand, 0, {}, {"Update Error"}},
      {"no element, command", "<reply result=\"1\"/>", kCommand, -1, {}, {}},
      {"not a number, command", Reply("result=\"two\""), kCommand, -1, {}, {}},
      {"unknown code, command", Reply("result=\"3\""), kCommand, 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each contact stores today's date, which would keep the next start-up case from sending its
    // request.
    store->DeleteGroup("/Updates");
    Answer(c.reply);
    screen->messages.clear();
    dialogs.shown.clear();
    const Outcome outcome = Run(c.flags);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.requests.size(), 1u);
    // Whole lists are compared, so an empty expected list also proves that no unexpected message
    // appeared.
    std::vector<wxString> messages;
    for (const auto& message : screen->messages)
      messages.push_back(message.caption + ": " + message.text);
    EXPECT_EQ(messages, c.messages);
    // The hook ends these boxes with wxID_YES, yet the major upgrade must still not count as
    // accepted; only the answer to the offer's message box can do that.
    std::vector<wxString> boxes;
    for (const auto& box : dialogs.shown) boxes.push_back(box.title);
    EXPECT_EQ(boxes, c.boxes);
    // The offer is a question; the answer that says no here installs nothing.
    EXPECT_FALSE(outcome.accepted);
  }
}

TEST_F(UpdateCheckerTest, TheHtmlBoxesNameTheProductTheChecklistAndTheWebSite) {
  Answer(Reply("result=\"5\""));
  // The address holds characters that HTML treats as markup. Unless they are escaped, "<2>" would
  // be taken for a tag and vanish from the text read back below.
  store->Write(znUpdateChecker::kWebSiteKey, "https://www.quirelle.example/a?b=1&c=<2>");
  Run(kStartUp);
  Answer(Reply("result=\"0\""));
  Run(kCommand);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_NE(dialogs.shown[0].text.Find("There is a new major upgrade of Quirelle available."),
            wxNOT_FOUND);
  EXPECT_NE(dialogs.shown[0].text.Find("Please visit https://www.quirelle.example/a?b=1&c=<2> for "
                                       "details on pricing."),
            wxNOT_FOUND)
      << dialogs.shown[0].text;
  EXPECT_NE(dialogs.shown[1].text.Find("Quirelle is unable to connect to the internet to check "
                                       "for updates."),
            wxNOT_FOUND);
  EXPECT_NE(dialogs.shown[1].text.Find("You are connected to internet"), wxNOT_FOUND)
      << dialogs.shown[1].text;
}

TEST_F(UpdateCheckerTest, AContactStoresTheDateWithTheMonthFromZeroAndTheVersion) {
  Answer(Reply("result=\"1\""));
  EXPECT_EQ(Run(kStartUp).requests.size(), 1u);
  // May is the fifth month and is stored as 4.
  EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 4, 14}));
  EXPECT_EQ(store->ReadLong("/Updates/major", 0), 3);
  EXPECT_EQ(store->ReadLong("/Updates/minor", 0), 3);
  EXPECT_EQ(store->ReadLong("/Updates/build", 0), 7);
  // The same day again: nothing is sent.
  now = wxDateTime(14, wxDateTime::May, 2026, 23, 59, 0);
  EXPECT_TRUE(Run(kStartUp).requests.empty());
  // A reply without an answer still counts as a contact.
  Answer("<nothing/>");
  // With the date gone a contact is due again, so the request and the date checked next come from
  // this round.
  store->DeleteGroup("/Updates");
  EXPECT_EQ(Run(kStartUp).requests.size(), 1u);
  EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 4, 14}));
}

TEST_F(UpdateCheckerTest, TheStartUpCheckWaitsThirtyWholeDaysTheCommandNever) {
  Answer(Reply("result=\"1\""));
  struct Case {
    const char* name;
    wxDateTime at;
    int flags;
    bool contacts;
  };
  // The same day as the 2026, 2, 1 stored before each case, at midnight, so the spans below count
  // whole days from it.
  const wxDateTime stored(1, wxDateTime::Mar, 2026);
  const Case cases[] = {
      {"29 days and 23:59", stored + wxTimeSpan::Days(29) + wxTimeSpan(23, 59), kStartUp, false},
      {"the 30th day", stored + wxTimeSpan::Days(30), kStartUp, true},
      {"a year on", stored + wxTimeSpan::Days(365), kStartUp, true},
      {"the command, the same day", stored, kCommand, true},
      {"the command, 29 days on", stored + wxTimeSpan::Days(29), kCommand, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case because a contact replaces it with the date of that case.
    StoreDate(2026, 2, 1);
    now = c.at;
    const Outcome outcome = Run(c.flags);
    EXPECT_EQ(outcome.requests.size(), c.contacts ? 1u : 0u);
    // A start-up check that is not yet due ends with 0, not with the -1 of a checker that has not
    // checked.
    EXPECT_EQ(outcome.result, c.contacts ? 1 : 0);
    if (!c.contacts) {
      EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 2, 1}));
    }
  }
}

TEST_F(UpdateCheckerTest, AStoredDateThatIsNoDateMakesAContactDue) {
  Answer(Reply("result=\"1\""));
  struct Case {
    const char* year;
    const char* month;
    const char* day;
  };
  // Months run from 0 to 11, so 12 and -1 are out of range, "1", "29" is 29 February of a common
  // year, and "3", "31" is 31 April. The others have a day 0, text that is no number, an empty
  // day, a year too large, a year 0 and no year at all.
  const Case cases[] = {
      {"2026", "12", "1"}, {"2026", "-1", "1"},  {"2026", "1", "29"}, {"2026", "3", "31"},
      {"2026", "4", "0"},  {"abc", "4", "1"},    {"2026", "4", ""},   {"99999999999", "4", "1"},
      {"0", "4", "1"},     {nullptr, "4", "14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.year ? c.year : "(none)") + "-" + c.month + "-" + c.day);
    store->DeleteGroup("/Updates");
    // Stored as text so that words, empty values and oversized numbers reach the checker as they
    // are.
    if (c.year) store->Write("/Updates/Year", c.year);
    store->Write("/Updates/Month", c.month);
    store->Write("/Updates/Day", c.day);
    EXPECT_EQ(Run(kStartUp).requests.size(), 1u);
    EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 4, 14}));
  }
  // 29 February of a leap year is a date.
  StoreDate(2028, 1, 29);
  // One day after the stored 29 February 2028. Were that date refused, a contact would be due and
  // a request would be sent.
  now = wxDateTime(1, wxDateTime::Mar, 2028);
  EXPECT_TRUE(Run(kStartUp).requests.empty());
}

TEST_F(UpdateCheckerTest, YesToAnOfferOpensTheWebSiteAndDownloadsNothing) {
  // The process id keeps two runs on one machine from seeing each other's file in the shared
  // temporary directory.
  const std::string installer = "quirelle-update-" + std::to_string(getpid()) + ".run";
  UpdateStub().Serve("/files/" + installer, "#!/bin/sh\ntouch /tmp/ran\n");
  // The offer points at a file the stub really serves, so a download would succeed and show up as
  // a second request.
  Answer(Reply("result=\"2\" url=\"" + UpdateStub().Url("/files/" + installer) +
               "\" size=\"26\" hash=\"\""));
  screen->messageAnswer = wxYES;
  const std::string temporary = wxFileName::GetTempDir().ToStdString() + "/" + installer;
  struct Case {
    const char* site;
    bool opens;
  };
  // Only an http or https address with a host and no blanks is opened, its scheme in either case.
  // Accepting the offer counts as accepted even when no page can be opened.
  const Case cases[] = {
      {kWebSite, true},
      {"HTTP://www.quirelle.example/", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https://www.quirelle.example/a b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    opened.clear();
    store->Write(znUpdateChecker::kWebSiteKey, c.site);
    for (int flags : {kStartUp, kCommand}) {
      const Outcome outcome = Run(flags);
      EXPECT_TRUE(outcome.accepted);
      EXPECT_FALSE(outcome.installed);
      EXPECT_EQ(outcome.requests, std::vector<std::string>{kRequest});
      // The start-up round of the next site needs a contact to be due again.
      store->DeleteGroup("/Updates");
    }
    // Two rounds for each site, start-up and command, so an address that opens is recorded twice.
    EXPECT_EQ(opened, c.opens ? std::vector<wxString>(2, c.site) : std::vector<wxString>{});
    EXPECT_FALSE(wxFileName::FileExists(temporary));
  }
}

TEST_F(UpdateCheckerTest, ABaseAddressThatIsNotHttpHostAndPortMakesNoContact) {
  Answer(Reply("result=\"1\""));
  const std::string port = std::to_string(UpdateStub().Port());
  // Each entry breaks one part of the rule: the scheme, the host, the port's range or digits, or
  // something before or after host and port.
  const std::string bases[] = {
      "",
      "https://127.0.0.1:" + port,
      "ftp://127.0.0.1:" + port,
      "127.0.0.1:" + port,
      "http://",
      "http://127.0.0.1:" + port + "/",
      "http://127.0.0.1:" + port + "/other",
      "http://127.0.0.1:" + port + "?x=1",
      "http://user@127.0.0.1:" + port,
      "http://127.0.0.1:0",
      "http://127.0.0.1:99999",
      "http://127.0.0.1:+" + port,
      "http://127.0.0.1:",
      "http://127.0.0.1 :" + port,
  };
  for (const std::string& base : bases) {
    SCOPED_TRACE(base);
    SetService(base);
    dialogs.shown.clear();
    const Outcome start = Run(kStartUp);
    EXPECT_TRUE(start.requests.empty());
    EXPECT_EQ(start.result, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    // The command says it could not connect.
    const Outcome command = Run(kCommand);
    EXPECT_TRUE(command.requests.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Update Error");
    // Neither round reached the service, so no date is stored and the next start-up check stays
    // due.
    EXPECT_EQ(StoredDate(), (std::vector<long>{-100, -100, -100}));
  }
  // The counterpart to the refused bases: the scheme may be in capitals, and the same stub then
  // gets its request.
  SetService("HTTP://127.0.0.1:" + port);
  EXPECT_EQ(Run(kStartUp).requests.size(), 1u);
}

TEST_F(UpdateCheckerTest, AnOversizedOrFailedReplyIsNoAnswerAndKeepsTheDate) {
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  // The first four bodies hold a valid offer, so a result of 0 shows that the size or the status
  // alone rejects the reply. In the last, the byte 0xFF can never occur in UTF-8.
  const Case cases[] = {
      {"10 MiB", Reply("result=\"2\"") + std::string(10 << 20, ' '), 200},
      {"just over 64 KiB", Reply("result=\"2\"") + std::string(64 << 10, ' '), 200},
      {"not found", Reply("result=\"2\""), 404},
      {"server error", Reply("result=\"2\""), 500},
      {"not UTF-8", "<znupdate_result result=\"2\" url=\"\xff\"/>", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 2 January is more than 30 days before the clock's 14 May, so the start-up check is due in
    // each case.
    StoreDate(2026, 0, 2);
    Answer(c.body, c.status);
    screen->messages.clear();
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = Run(kStartUp);
    // The bound shows that a 10 MiB reply does not hold up the start.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(outcome.requests.size(), 1u);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(screen->messages.empty());
    EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 0, 2}));
  }
  // A reply just under the cap is read.
  Answer(Reply("result=\"1\"") + std::string((64 << 10) - 200, ' '));
  // The element and its XML declaration take 67 bytes and the blanks 65336, which makes 65403, or
  // 133 below the 65536 of 64 KiB. The failed rounds left the old date, so the check is still due.
  EXPECT_EQ(Run(kStartUp).result, 1);
}

TEST_F(UpdateCheckerTest, AServiceThatNeverAnswersEndsTheStartUpCheckAfterItsTimeOut) {
  SilentServer silent;
  ASSERT_NE(silent.Port(), 0);
  SetService("http://127.0.0.1:" + std::to_string(silent.Port()));
  StoreDate(2026, 0, 2);
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = Run(kStartUp);
  const auto took = std::chrono::steady_clock::now() - start;
  // The lower bound proves that the check did wait for its one-second limit, with some room for
  // timer error; the upper one leaves space for a slow machine but not for repeated attempts.
  EXPECT_GE(took, std::chrono::milliseconds(900));
  EXPECT_LT(took, std::chrono::seconds(3));
  EXPECT_EQ(outcome.result, 0);
  // A time-out at start-up is not retried.
  EXPECT_EQ(silent.Connections(), 1);
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 0, 2}));
}

TEST_F(UpdateCheckerTest, AClosedPortCostsTheStartUpOneAttemptAndTheCommandItsRetries) {
  const int port = ClosedLoopbackPort();
  ASSERT_NE(port, 0);
  SetService("http://127.0.0.1:" + std::to_string(port));
  StoreDate(2026, 0, 2);
  EXPECT_EQ(Run(kStartUp).result, 0);
  // No pause means that the start-up check gave up after its first failed attempt.
  EXPECT_EQ(retryPauses, 0);
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_TRUE(dialogs.shown.empty());
  // The command tries five times, asks, and on No reports that it could not connect.
  const Outcome command = Run(kCommand);
  EXPECT_EQ(command.result, 0);
  // One pause is counted for each of the five failed attempts, and the single question that
  // follows shows that No ends the round.
  EXPECT_EQ(retryPauses, 5);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Connection Failed");
  EXPECT_EQ(screen->messages[0].text, "Connection attempt failed, retry?");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Update Error");
  EXPECT_EQ(StoredDate(), (std::vector<long>{2026, 0, 2}));
}

TEST_F(UpdateCheckerTest, ACheckerChecksOnceAndDownloadAndInstallReusesItsAnswer) {
  Answer(Reply("result=\"2\""));
  znUpdateChecker checker({"Quirelle", {3, 3, 7}});
  // The value before any check has run.
  EXPECT_EQ(checker.Result(), -1);
  const std::size_t before = UpdateStub().Requests().size();
  // The second call asks for an immediate check too, yet it answers from the first, as the request
  // count below confirms.
  EXPECT_TRUE(checker.Check(znUpdateChecker::kNoDialogs | znUpdateChecker::kCheckNow));
  EXPECT_TRUE(checker.Check(znUpdateChecker::kNoDialogs | znUpdateChecker::kCheckNow));
  // False although the offer was accepted: the call opens the web site and installs nothing.
  EXPECT_FALSE(checker.DownloadAndInstall(nullptr));
  EXPECT_EQ(UpdateStub().Requests().size(), before + 1);
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_EQ(opened, std::vector<wxString>{kWebSite});
  // A fresh checker's download checks first, without dialogs, when a contact is due.
  store->DeleteGroup("/Updates");
  znUpdateChecker fresh({"Quirelle", {3, 3, 7}});
  // It needs a contact of its own, hence one more request, and it opens the web site a second time
  // without asking.
  EXPECT_FALSE(fresh.DownloadAndInstall(nullptr));
  EXPECT_EQ(UpdateStub().Requests().size(), before + 2);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(screen->messages.empty());
}

}  // namespace
