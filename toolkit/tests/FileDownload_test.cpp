// Downloads from a stub server on 127.0.0.1: progress, the digest and size checks, the
// temporary file, the proxy and the caps.
#include "toolkit/FileDownload.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "toolkit/MD5Digest.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RecordingProgressServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

LoopbackHttpServer& DownloadStub() {
  static LoopbackHttpServer server;
  return server;
}

LoopbackHttpServer& ProxyStub() {
  static LoopbackHttpServer server;
  return server;
}

// The bytes the stub serves for fill=N.
std::string FilledBytes(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(i % 251));
  return bytes;
}

wxString DigestOf(const std::string& bytes) {
  MD5Context context;
  context.Update(bytes.data(), bytes.size());
  return context.FinishHex();
}

// The environment variables of the proxy rule, cleared for the life of the object.
class ProxyEnvironment {
 public:
  ProxyEnvironment() {
    for (const char* name : kNames) unsetenv(name);
  }
  ~ProxyEnvironment() {
    for (const char* name : kNames) unsetenv(name);
  }
  static constexpr const char* kNames[] = {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"};
};

class FileDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(DownloadStub().Port(), 0); }

  int Download(const std::string& target, const wxString& digest, wxInt64 expectedSize = 2000,
               const NetworkLimits& limits = {}) {
    FileDownload download("Update", "Downloading", DownloadStub().Url(target), Target(),
                          expectedSize);
    download.SetLimits(limits);
    return download.Run(digest);
  }
  std::string Target() const { return folder.File("setup.bin"); }
  // Every name in the folder but the target's.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename() != "setup.bin") names.push_back(entry.path().filename());
    }
    return names;
  }

  ProxyEnvironment environment;
  TemporaryFolder folder;
  ScopedProgressRecorder progress;
};

TEST_F(FileDownloadTest, ACompleteDownloadWithItsDigestTakesThePath) {
  const std::string bytes = FilledBytes(2000);
  for (const wxString& digest : {DigestOf(bytes), DigestOf(bytes).Upper()}) {
    SCOPED_TRACE(digest);
    folder.Write("setup.bin", "old");
    progress->updates.clear();
    mode_t temporaryMode = 0;
    progress->onUpdate = [&] {
      for (const auto& name : Leftovers()) {
        struct stat info {};
        if (stat(folder.File(name).c_str(), &info) == 0) temporaryMode = info.st_mode & 07777;
      }
    };
    EXPECT_EQ(Download("/reply?fill=2000", digest), FileDownload::kDownloaded);
    EXPECT_EQ(folder.Read("setup.bin"), bytes);
    EXPECT_EQ(temporaryMode, 0600u);
    EXPECT_TRUE(Leftovers().empty());
    ASSERT_EQ(progress->updates.size(), 3u);
    EXPECT_EQ(progress->updates[0].value, 50);
    EXPECT_EQ(progress->updates[1].value, 100);
    EXPECT_EQ(progress->updates[2].value, 100);
    EXPECT_EQ(progress->updates[2].message, "Download Completed");
  }
  EXPECT_EQ(progress->titles.back(), "Update");
  EXPECT_EQ(progress->maximums.back(), 100);
}

TEST_F(FileDownloadTest, AnythingButACompleteMatchingDownloadLeavesThePathAsItWas) {
  const std::string bytes = FilledBytes(2000);
  const wxString digest = DigestOf(bytes);
  struct Case {
    const char* name;
    std::string target;
    wxString digest;
    int cancelAt;
    int result;
  };
  const Case cases[] = {
      {"wrong digest", "/reply?fill=2000", DigestOf("other"), -1, FileDownload::kCorrupted},
      {"cancel after 1000 bytes", "/reply?fill=2000", digest, 0, FileDownload::kNothingUsable},
      {"closed after 1500 of 2000", "/reply?fill=2000&send=1500", DigestOf(FilledBytes(1500)), -1,
       FileDownload::kNothingUsable},
      {"404", "/reply?status=404&fill=2000", digest, -1, FileDownload::kNothingUsable},
      {"redirect", "/reply?status=302&fill=2000", digest, -1, FileDownload::kNothingUsable},
      {"malformed length", "/reply?fill=2000&announce=2e3", digest, -1,
       FileDownload::kNothingUsable},
      {"not a digest", "/reply?fill=2000", "0123456789abcdef0123456789abcdeX", -1,
       FileDownload::kNothingUsable},
  };
  for (const bool existing : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (existing ? ", over a file" : ", no file"));
      std::filesystem::remove(Target());
      if (existing) folder.Write("setup.bin", "old");
      progress->updates.clear();
      progress->cancelAt = c.cancelAt;
      EXPECT_EQ(Download(c.target, c.digest), c.result);
      EXPECT_EQ(std::filesystem::exists(Target()), existing);
      if (existing) {
        EXPECT_EQ(folder.Read("setup.bin"), "old");
      }
      EXPECT_TRUE(Leftovers().empty());
      if (c.result == FileDownload::kCorrupted) {
        ASSERT_FALSE(progress->updates.empty());
        EXPECT_EQ(progress->updates.back().message, "Download Corrupted");
      }
    }
  }
}

TEST_F(FileDownloadTest, WithoutAnExpectedDigestNothingIsFetched) {
  const std::size_t before = DownloadStub().Requests().size();
  EXPECT_EQ(Download("/reply?fill=2000", ""), FileDownload::kNothingUsable);
  EXPECT_EQ(Download("/reply?fill=2000", "  "), FileDownload::kNothingUsable);
  EXPECT_EQ(DownloadStub().Requests().size(), before);
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(FileDownloadTest, BadAddressesGiveNothing) {
  for (const char* url :
       {"ftp://127.0.0.1/x", "not a url", "http:///x", "http://127.0.0.1:99999/x"}) {
    SCOPED_TRACE(url);
    FileDownload download("Update", "Downloading", url, Target(), 10);
    EXPECT_EQ(download.Run(DigestOf("x")), FileDownload::kNothingUsable);
  }
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(FileDownloadTest, TheProxyVariableSendsTheRequestThroughTheProxy) {
  ASSERT_NE(ProxyStub().Port(), 0);
  const std::string bytes = FilledBytes(2000);
  const std::string target = "/reply?fill=2000";
  const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(ProxyStub().Port()) + "/";
  struct Case {
    const char* name;
    const char* variable;
    std::string value;
    const char* noProxy;
    bool throughProxy;
  };
  const Case cases[] = {
      {"http_proxy", "http_proxy", proxyUrl, nullptr, true},
      {"none", nullptr, "", nullptr, false},
      {"upper case only", "HTTP_PROXY", proxyUrl, nullptr, false},
      {"no_proxy lists the host", "http_proxy", proxyUrl, "localhost,127.0.0.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProxyEnvironment clean;
    if (c.variable) setenv(c.variable, c.value.c_str(), 1);
    if (c.noProxy) setenv("no_proxy", c.noProxy, 1);
    const std::size_t direct = DownloadStub().Requests().size();
    const std::size_t proxied = ProxyStub().Requests().size();
    EXPECT_EQ(Download(target, DigestOf(bytes)), FileDownload::kDownloaded);
    EXPECT_EQ(ProxyStub().Requests().size(), proxied + (c.throughProxy ? 1 : 0));
    EXPECT_EQ(DownloadStub().Requests().size(), direct + (c.throughProxy ? 0 : 1));
    if (c.throughProxy) {
      const auto request = ProxyStub().Requests().back();
      EXPECT_EQ(request.target, DownloadStub().Url(target));
      EXPECT_EQ(request.headers.at("host"), "127.0.0.1:" + std::to_string(DownloadStub().Port()));
    } else {
      EXPECT_EQ(DownloadStub().Requests().back().target, target);
    }
  }
}

TEST_F(FileDownloadTest, DownloadsStopAtTheirCaps) {
  NetworkLimits limits;
  limits.maxDownloadBytes = 4000;
  struct Case {
    const char* name;
    std::string target;
    std::string bytes;
    int result;
  };
  const Case cases[] = {
      {"no length, at the cap", "/reply?fill=4000&announce=none", FilledBytes(4000),
       FileDownload::kDownloaded},
      {"no length, past the cap", "/reply?stream=50000000", std::string(4001, '\0'),
       FileDownload::kNothingUsable},
      {"announced past the cap", "/reply?fill=4001", FilledBytes(4001),
       FileDownload::kNothingUsable},
      {"announced 10^15, ten bytes sent", "/reply?fill=10&announce=1000000000000000",
       FilledBytes(10), FileDownload::kNothingUsable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("setup.bin", "old");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Download(c.target, DigestOf(c.bytes), 4000, limits), c.result);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(folder.Read("setup.bin"), c.result == FileDownload::kDownloaded ? c.bytes : "old");
    EXPECT_TRUE(Leftovers().empty());
  }
}

}  // namespace
