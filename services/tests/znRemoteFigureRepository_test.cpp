// The online library against a stub service on loopback: paths, form fields, merge, retries.
#include "services/znRemoteFigureRepository.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "dialogs/znCustomDialog.h"
#include "services/tests/support/znRepositoryReplies.h"
#include "services/znRepositoryHTTPConnection.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/ScopedTestStore.h"

namespace {

// The lists, a figure's details and the connection test share this path and differ in the "mode"
// parameter. The stub looks at the path alone, so one served reply answers all of them until the
// next is served.
const char* const kAccess = "/tessalyAccess.php";

class RemoteFigureRepositoryTest : public ::testing::Test {
 protected:
  // The members, repository_ included, are built before this body runs. The address therefore has
  // to be read from the store at the time of a request, which is also why UseAddress works in the
  // middle of a test.
  RemoteFigureRepositoryTest() {
    UseAddress("http://127.0.0.1:" + std::to_string(server_.Port()));
    // The site is what the user is shown in the connection question; the requests go to the
    // service address.
    store_->Write("/Settings/Library.ServiceSite", "http://library.example");
    repository_.useService = true;
  }
  void UseAddress(const std::string& address) {
    store_->Write("/Settings/Library.Service", wxString(address));
  }
  // Every entry has local id 1 and leaves the remote id alone. After a merge, 1 with -1 marks an
  // entry that stayed, and -1 with a remote id one that came from the service.
  static std::unique_ptr<znRepositoryFigure> Listed(const wxString& name, const wxString& hash,
                                                    bool userCreated) {
    auto figure = std::make_unique<znRepositoryFigure>();
    figure->name = name;
    figure->hashCode = hash;
    figure->userCreated = userCreated;
    figure->localId = 1;
    return figure;
  }

  ScopedScreenRecorder screen_;
  ScopedTestStore store_;
  LoopbackHttpServer server_;
  znRemoteFigureRepository repository_;
};

TEST_F(RemoteFigureRepositoryTest, ListFiguresSendsThePlainHashesAndMergesTheReply) {
  // The reply mixes good and bad names. "a/b" and the name with a tab are left out. "New" carries
  // its reference escaped once more, so the XML reader yields the reference as text and a second
  // step turns it into the letter.
  server_.Serve(kAccess, "<figures>" + FigureElement("Circle", "5", "c5") +
                             FigureElement("Square", "6") + FigureElement("a/b", "8") +
                             FigureElement("New&amp;#x3b1;", "7") +
                             FigureElement("Tab\tName", "9") + "</figures>");
  znRepositoryFigureList list;
  // The user's Square stands before the library's on purpose: a merge that took the first entry of
  // the same name would overwrite the user's work.
  list.push_back(Listed("Square", "abc", true));
  list.push_back(Listed("Circle", "x-y", false));
  list.push_back(Listed("Square", "s-1", false));
  list.push_back(Listed("Other", "d9", false));
  ASSERT_TRUE(repository_.ListFigures(list, 7));

  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/tessalyAccess.php?mode=figureList&categoryId=7");
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
  // Decoded, this is a condition for each known figure: hashCode != "abc" and hashCode != "d9".
  // "x-y" and "s-1" are left out because the hyphen makes them no plain hash codes, and the text
  // goes into the service's query as it is.
  EXPECT_EQ(requests[0].body,
            "hashes=%20AND%20%20hashCode%20%21%3d%20%22abc%22%20AND%20%20hashCode%20%21%3d%20%22d9%"
            "22");

  std::vector<std::tuple<std::wstring, int, int>> merged;
  for (const auto& figure : list) {
    merged.emplace_back(figure->name.ToStdWstring(), figure->localId, figure->remoteId);
  }
  // Circle 5 and Square 6 take the places of the library entries, Other stays since the reply does
  // not name it, and New comes last. The user's Square gets "(local)" because the service has one
  // of the same title.
  const std::vector<std::tuple<std::wstring, int, int>> expected = {{L"Square (local)", 1, -1},
                                                                    {L"Circle", -1, 5},
                                                                    {L"Square", -1, 6},
                                                                    {L"Other", 1, -1},
                                                                    {L"New\u03b1", -1, 7}};
  // The user's figure is passed over and the library one after it replaced in its place.
  EXPECT_EQ(merged, expected);
  EXPECT_EQ(list[1]->hashCode, "c5");
}

// The letter is the bytes C3 A9, in base64 "w6k=", and "~~~" becomes "fn5+". Both "=" and "+" have
// to be escaped: form decoding would read a bare "+" as a blank and spoil the base64. In this
// request the field name carries the prefix "A.".
TEST_F(RemoteFigureRepositoryTest, SearchSendsTheQueryAsEscapedBase64) {
  server_.Serve("/tessalySearch.php", "<figures>" + FigureElement("Found", "3") + "</figures>");
  znRepositoryFigureList list;
  list.push_back(Listed("Known", "k1", false));
  ASSERT_TRUE(repository_.Search(list, wxString::FromUTF8("\xc3\xa9")));
  ASSERT_TRUE(repository_.Search(list, "~~~"));
  // An empty query is sent like any other, hence three requests.
  ASSERT_TRUE(repository_.Search(list, ""));
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/tessalySearch.php?q=w6k%3d");
  EXPECT_EQ(requests[1].target, "/tessalySearch.php?q=fn5%2b");
  EXPECT_EQ(requests[0].body, "hashes=%20AND%20%20A%2ehashCode%20%21%3d%20%22k1%22");
  // The service's copy replaced the figure found first; its empty hash code is plain too.
  EXPECT_EQ(requests[2].body,
            "hashes=%20AND%20%20A%2ehashCode%20%21%3d%20%22k1%22%20AND%20%20A%2ehashCode%20%21%3d%"
            "20%22%22");
  // The service's own reading of the query: form-decoded, then base64.
  for (int i = 0; i < 2; ++i) {
    // The request target can stand in single quotes for the shell because the escaped query holds
    // none. With validate=True python refuses characters outside the base64 alphabet instead of
    // skipping them, so a bad escape shows in the status.
    int status = 0;
    const std::string decoded = RunCommand(
        "/usr/bin/python3 -c \"import base64,sys,urllib.parse;"
        "q=urllib.parse.parse_qs(urllib.parse.urlsplit(sys.argv[1]).query)['q'][0];"
        "sys.stdout.write(base64.b64decode(q,validate=True).decode('utf-8'))\" '" +
            requests[i].target + "'",
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(decoded, i == 0 ? "\xc3\xa9" : "~~~");
  }
  // Three searches brought the same figure three times, and it is there once: each copy took the
  // place of the one before.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name, "Known");
  EXPECT_EQ(list[1]->name, "Found");
  EXPECT_EQ(list[1]->remoteId, 3);
}

TEST_F(RemoteFigureRepositoryTest, CategoriesFiguresAndTheTestTakeTheirPaths) {
  server_.Serve(kAccess,
                "<categories><category id=\"2\" numFigures=\"4\"><name>Good</name><fullPath>/"
                "</fullPath><subcategory id=\"21\"><subcategoryName>Sub</subcategoryName>"
                "</subcategory><subcategory id=\"22\"><subcategoryName>x/y</subcategoryName>"
                "</subcategory></category><category id=\"3\"><name>a/b</name></category>"
                "<category id=\"4\"><name>Bad path</name><fullPath>/../x</fullPath></category>"
                "<category id=\"5\"><name>" +
                    std::string(300, 'n') +
                    "</name></category>"
                    "</categories>");
  // Two of the four categories stay. "a/b" goes for the slash in its name and "Bad path" for the
  // ".." in its path, and "x/y" is dropped from the subcategories of Good. The name of 300 letters
  // is cut to the limit, not refused.
  znRepositoryCategoryList categories;
  ASSERT_TRUE(repository_.ListCategories(categories, 12));
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[0]->name, "Good");
  EXPECT_EQ(categories[0]->numFigures, 4);
  ASSERT_EQ(categories[0]->subcategories.size(), 1u);
  EXPECT_EQ(categories[0]->subcategories[0].id, 21);
  EXPECT_EQ(categories[1]->name.length(), znRemoteFigureRepository::kMaxNameLength);
  // The same list is passed again and still has two entries, so the reply replaces the categories
  // and is not added to them, unlike the figures of ListFigures and Search.
  ASSERT_TRUE(repository_.FullCategoryList(categories));
  EXPECT_EQ(categories.size(), 2u);

  // The stub answers by path; each operation's reply is served before it.
  server_.Serve(kAccess,
                "<figureDetail><name>D&amp;#x3b1;</name><figureData>PAB6AG4ALwA+AA==</figureData>"
                "</figureDetail>");
  std::unique_ptr<znRepositoryFigure> figure;
  ASSERT_TRUE(repository_.GetFigureWithId(figure, 44));
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->name, L"D\u03b1");
  ASSERT_TRUE(figure->clipboardData);
  EXPECT_EQ(figure->clipboardData->GetSize(), 10u);
  // The stub still serves the figure's details here, and the test of the connection succeeds with
  // them: it does not ask for a reply of a special kind.
  EXPECT_TRUE(repository_.TestConnection());

  const auto requests = server_.Requests();
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& request : requests) {
    seen.emplace_back(request.method + " " + request.target, request.headers.at("content-type"));
  }
  // The full list is the request for one category with the id left empty. The GET requests carry
  // "text/xml", whereas the posted figure list has the form type.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"GET /tessalyAccess.php?mode=categoryList&categoryId=12", "text/xml"},
      {"GET /tessalyAccess.php?mode=categoryList&categoryId=", "text/xml"},
      {"GET /tessalyAccess.php?mode=figureData&figureId=44", "text/xml"},
      {"GET /tessalyAccess.php?mode=test", "text/xml"}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(screen_->messages.empty());
}

TEST_F(RemoteFigureRepositoryTest, BadRepliesAddNothing) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    bool result;
  };
  // The result tells whether a usable answer came, not whether it held figures. An empty body,
  // status 500 and 33 MiB of blanks fail; a reply that arrives but cannot be parsed counts as a
  // list with nothing in it. The 500 carries a good figure to show that the status is heeded
  // before the body.
  const Case kCases[] = {
      {"empty", "", 200, false},
      {"server error", "<figures>" + FigureElement("A", "1") + "</figures>", 500, false},
      {"truncated", "<figures>" + FigureElement("A", "1") + "<figure id=\"2\">", 200, true},
      {"too big", std::string(33u << 20, ' '), 200, false},
      {"document type", "<!DOCTYPE figures SYSTEM \"/etc/passwd\"><figures/>", 200, true},
  };
  for (const Case& c : kCases) {
    server_.Serve(kAccess, c.body, c.status);
    znRepositoryFigureList list;
    list.push_back(Listed("Kept", "k", false));
    EXPECT_EQ(repository_.ListFigures(list, 1), c.result) << c.what;
    ASSERT_EQ(list.size(), 1u) << c.what;
    EXPECT_EQ(list[0]->name, "Kept") << c.what;
    std::unique_ptr<znRepositoryFigure> figure;
    // Asking for one figure is stricter: where the list call may succeed with nothing, this one
    // fails unless a figure comes out.
    EXPECT_FALSE(repository_.GetFigureWithId(figure, 1)) << c.what;
    EXPECT_FALSE(figure) << c.what;
  }
  EXPECT_TRUE(screen_->messages.empty());
}

// A name alone does not make a figure. The data is missing, empty, or made of "@", which is
// outside the base64 alphabet; each must fail and leave the pointer null.
TEST_F(RemoteFigureRepositoryTest, ADetailWithoutTheFiguresDataIsNoFigure) {
  const char* const kDetails[] = {
      "<figureDetail><name>N</name></figureDetail>",
      "<figureDetail><name>N</name><figureData></figureData></figureDetail>",
      "<figureDetail><name>N</name><figureData>@@@@</figureData></figureDetail>",
  };
  for (const char* detail : kDetails) {
    server_.Serve(kAccess, detail);
    std::unique_ptr<znRepositoryFigure> figure;
    EXPECT_FALSE(repository_.GetFigureWithId(figure, 1)) << detail;
    EXPECT_FALSE(figure) << detail;
  }
}

TEST_F(RemoteFigureRepositoryTest, AClosedPortAsksAfterTheRetriesAndNoEndsIt) {
  UseAddress("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()));
  // The recorder's answer to the question. With No the call gives up and returns, and the single
  // message below shows that the retries before it went by without asking.
  screen_->messageAnswer = wxNO;
  znRepositoryFigureList list;
  EXPECT_FALSE(repository_.ListFigures(list, 1));
  ASSERT_EQ(screen_->messages.size(), 1u);
  EXPECT_EQ(screen_->messages[0].caption, "Connection Error");
  // wxYES_NO is two bits, wxYES and wxNO. Comparing with the whole mask demands both buttons,
  // where a plain test for non-zero would pass with one.
  EXPECT_EQ(screen_->messages[0].style & wxYES_NO, wxYES_NO);
  const wxString& text = screen_->messages[0].text;
  EXPECT_TRUE(text.StartsWith("<p>" + wxTheApp->GetAppDisplayName() +
                              " is unable to connect to the Geometry Tessaly. <br/>Please make"))
      << text;
  EXPECT_TRUE(text.EndsWith(
      "online at:<br><a href=\"http://library.example\">http://library.example</a></p>"))
      << text;
  EXPECT_TRUE(list.empty());
}

// An unusable address fails without a retry question, whereas a service that is switched off
// counts as success with nothing found. The empty address appears in both roles, so it is
// useService that decides in the last case.
TEST_F(RemoteFigureRepositoryTest, NoAddressOrNoServiceContactsNothing) {
  struct Case {
    const char* address;
    bool useService;
    bool result;
  };
  const Case kCases[] = {{"", true, false},
                         {"https://127.0.0.1:1", true, false},
                         {"http://127.0.0.1:1/path", true, false},
                         {"http://user@127.0.0.1:1", true, false},
                         {"", false, true}};
  for (const Case& c : kCases) {
    UseAddress(c.address);
    repository_.useService = c.useService;
    znRepositoryFigureList list;
    znRepositoryCategoryList categories;
    std::unique_ptr<znRepositoryFigure> figure;
    EXPECT_EQ(repository_.ListFigures(list, 1), c.result) << c.address;
    EXPECT_EQ(repository_.Search(list, "x"), c.result) << c.address;
    EXPECT_EQ(repository_.ListCategories(categories, 1), c.result) << c.address;
    EXPECT_EQ(repository_.GetFigureWithId(figure, 1), c.result) << c.address;
    EXPECT_EQ(repository_.TestConnection(), c.result) << c.address;
    EXPECT_TRUE(list.empty() && categories.empty() && !figure) << c.address;
  }
  // The stub listens at none of these addresses, so its empty list is not enough. A failed
  // connection would have asked the user, which the empty message list rules out.
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(screen_->messages.empty());
}

TEST(RepositoryHTTPConnection, TakesPlainHttpAddressesOnly) {
  struct Case {
    const char* address;
    bool ok;
    const char* host;
    unsigned short port;
  };
  // Port 80 is assumed when none is given, the scheme may be in capitals and one closing slash is
  // allowed. The port must be 1 to 65535 and digits to the end: 65536 would wrap to 0 in an
  // unsigned short, and "8x" must not pass as 8. Host and port are not compared for refused
  // addresses.
  const Case kCases[] = {{"http://library.example", true, "library.example", 80},
                         {"HTTP://10.0.0.1:8080/", true, "10.0.0.1", 8080},
                         {"http://h:0", false, "", 0},
                         {"http://h:65536", false, "", 0},
                         {"http://:80", false, "", 0},
                         {"ftp://h", false, "", 0},
                         {"http://h:8x", false, "", 0}};
  for (const Case& c : kCases) {
    wxString host;
    unsigned short port = 0;
    EXPECT_EQ(znRepositoryHTTPConnection::ParseAddress(c.address, host, port), c.ok) << c.address;
    if (c.ok) {
      EXPECT_EQ(host, c.host);
      EXPECT_EQ(port, c.port);
    }
  }
}

// The program's own screen asks with its message box, whose body is HTML.
TEST(RepositoryHTTPConnection, TheProgramsScreenAsksInTheHtmlMessageBox) {
  ScopedTestStore store;
  store->Write("/Settings/Library.GallerySite", "http://gallery.example");
  // Install hands back the services it replaces. They are put back right after the question, so
  // that the following tests have their own screen again.
  auto previous = ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
  // With false the connection speaks for the gallery, so the message names the Figure Gallery and
  // links to the gallery site.
  znRepositoryHTTPConnection connection(false);
  wxString title;
  wxTimer poll;
  // AskRetry does not return while its dialog is open, so the answer has to come from a timer
  // started before it, whose events the dialog's own loop delivers. A tick that finds no modal
  // dialog yet does nothing and the next one looks again.
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<znCustomDialog*>(window);
      if (!dialog || !dialog->IsModal()) continue;
      // The title is copied while the dialog still exists, and the timer is stopped first so that
      // no later tick ends the dialog twice.
      title = dialog->GetTitle();
      poll.Stop();
      dialog->EndModal(wxID_NO);
      return;
    }
  });
  poll.Start(10);
  const bool retry = connection.AskRetry();
  ScreenServices::Install(std::move(previous));
  EXPECT_FALSE(retry);
  EXPECT_EQ(title, "Connection Error");
  const wxString message = connection.GetRetryMessage();
  EXPECT_TRUE(message.Contains("unable to connect to the Figure Gallery. <br/>")) << message;
  EXPECT_TRUE(message.EndsWith(
      "<a "
      "href=\"http://gallery.example/figureGallery\">http://gallery.example/figureGallery</a></p>"))
      << message;
}

}  // namespace
