// Tests of the web-link handler: the browser call, the page it returns and what a query opens.
#include "toolkit/wxHyperlinkFSHandler.h"

#include <gtest/gtest.h>
#include <wx/stream.h>
#include <wx/uri.h>

#include <memory>
#include <vector>

#include "toolkit/BrowserLauncher.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace wxHyperlinkFSHandler_test {

// Only borrows the vector, which must outlive it. It reports success for any address, so the
// handler goes on as if a browser had opened.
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

// The browser is a recorder for the life of a test.
class HyperlinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // `Set` hands back the launcher it replaces, which `TearDown` puts back.
    previous_ = BrowserLauncher::Set(std::make_unique<RecordingBrowser>(&opened_));
  }
  void TearDown() override {
    BrowserLauncher::Set(std::move(previous_));
    // The locations are static and would otherwise still be allowed in the next test.
    wxHyperlinkFSHandler::ClearProgramLocations();
  }
  // Reads until a read yields nothing, and appends only the `n` bytes received, since the last
  // block is usually shorter than the buffer. The stream is used up afterwards.
  static std::string Content(wxFSFile* file) {
    std::string text;
    char buffer[256];
    for (;;) {
      file->GetStream()->Read(buffer, sizeof buffer);
      const std::size_t n = file->GetStream()->LastRead();
      if (n == 0) break;
      text.append(buffer, n);
    }
    return text;
  }

  std::vector<wxString> opened_;
  std::unique_ptr<BrowserLauncher> previous_;
  wxHyperlinkFSHandler handler_;
  wxFileSystem fs_;
};

TEST(wxHyperlinkFSHandlerNormalise, Cases) {
  struct Case {
    const wchar_t* in;
    const wchar_t* want;
  };
  const Case cases[] = {{L"http:example.com#a", L"//example.com/"},
                        {L"http://example.com/a/b#x#y", L"//example.com/a/b#x"},
                        {L"http:/x", L"//x/"},
                        {L"http://host", L"//host/"},
                        {L"#only", L"///"},
                        {L"nocolon", L"///"}};
  for (const auto& c : cases)
    EXPECT_EQ(wxHyperlinkFSHandler::NormaliseHttpLocation(c.in), c.want) << c.in;
}

TEST_F(HyperlinkTest, CanOpenOnlyHttpLinks) {
  EXPECT_TRUE(handler_.CanOpen(L"http://example.com/page.html"));
  // The "http:" prefix is enough; the slashes are not required.
  EXPECT_TRUE(handler_.CanOpen(L"http:example.com"));
  EXPECT_FALSE(handler_.CanOpen(L"https://example.com/"));
  EXPECT_FALSE(handler_.CanOpen(L"file:/etc/passwd"));
  EXPECT_FALSE(handler_.CanOpen(L"page.html"));
}

TEST_F(HyperlinkTest, OpensTheBrowserAndSaysSo) {
  std::unique_ptr<wxFSFile> file(handler_.OpenFile(fs_, L"http://example.com/a"));
  ASSERT_TRUE(file);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], L"http://example.com/a");
  EXPECT_EQ(file->GetMimeType(), L"text/html");
  EXPECT_EQ(Content(file.get()), "<p>http://example.com/a was opened in your default browser</p>");
}

TEST_F(HyperlinkTest, QueryOpensOnlyTheProgramsOwnPages) {
  TemporaryFolder folder;
  folder.Write("help.html", "<p>help</p>");
  wxHyperlinkFSHandler::AddProgramLocation(wxString(folder.Path()) + L"/");
  // `BuildURI` escapes what a URI may not hold, so the handler has to unescape the path after the
  // "?" before it can find the file.
  const wxString help =
      wxURI(L"http://example.com/?" + wxString(folder.File("help.html"))).BuildURI();
  std::unique_ptr<wxFSFile> page(handler_.OpenFile(fs_, help));
  ASSERT_TRUE(page);
  EXPECT_EQ(Content(page.get()), "<p>help</p>");
  // Another local file, a climb out of the folder and another scheme open nothing.
  const wxString refused[] = {L"http://example.com/?/etc/passwd",
                              L"http://example.com/?" + wxString(folder.Path()) + L"/../x",
                              L"http://example.com/?file:" + wxString(folder.File("help.html"))};
  for (const wxString& link : refused) EXPECT_EQ(handler_.OpenFile(fs_, link), nullptr) << link;
  // One call for the help page and three for the refused links: the browser is opened even when
  // the query's page is not.
  EXPECT_EQ(opened_.size(), 4u);
  EXPECT_EQ(handler_.OpenFile(fs_, L"mailto:someone"), nullptr);
  // Still four, so a link of another scheme is turned away before the browser is called.
  EXPECT_EQ(opened_.size(), 4u);
}

}  // namespace wxHyperlinkFSHandler_test
