// Hostile inputs through both XML readers: each is refused quickly and in little memory, and
// neither reader opens a file or makes a request that the text names.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fileformat/xml/znXMLDOM.h"
#include "fileformat/xml/znXMLParser.h"

namespace XMLInputSafety_test {

namespace fs = std::filesystem;

// Counts every call of the handlers it is registered for.
class Counter : public znXMLHandler {
 public:
  void StartElement(const std::wstring&, znXMLAttributeMap&) override { ++calls; }
  void EndElement(const std::wstring&, std::wstring text) override {
    ++calls;
    seen += text;
  }
  int calls = 0;
  std::wstring seen;
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A Python HTTP server on 127.0.0.1 that prints each request's path until it sees "/end".
class LoopbackServer {
 public:
  LoopbackServer() {
    script_ = fs::temp_directory_path() / ("xml_safety_server_" + std::to_string(getpid()) + ".py");
    std::ofstream(script_) << R"(import http.server, time
ended = False
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        global ended
        ended = ended or self.path == "/end"
        print("request " + self.path, flush=True)
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b'<!ENTITY e "leaked">')
    def log_message(self, *args):
        pass
s = http.server.HTTPServer(("127.0.0.1", 0), H)
print(s.server_address[1], flush=True)
s.timeout = 1
end = time.time() + 20
while not ended and time.time() < end:
    s.handle_request()
)";
    const std::string command = "python3 -u " + script_.string();
    pipe_ = popen(command.c_str(), "r");
    char line[64] = {};
    if (pipe_ && fgets(line, sizeof line, pipe_)) port = std::atoi(line);
  }
  ~LoopbackServer() {
    if (pipe_) pclose(pipe_);
    fs::remove(script_);
  }
  // Asks for "/end" and returns every line the server printed.
  std::vector<std::string> Finish() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      const std::string request = "GET /end HTTP/1.0\r\n\r\n";
      (void)!write(s, request.data(), request.size());
      char reply[256];
      while (read(s, reply, sizeof reply) > 0) {
      }
    }
    close(s);
    std::vector<std::string> lines;
    char line[256];
    while (fgets(line, sizeof line, pipe_)) {
      std::string l(line);
      while (!l.empty() && l.back() == '\n') l.pop_back();
      lines.push_back(l);
      if (l == "request /end") break;
    }
    return lines;
  }
  int port = 0;

 private:
  fs::path script_;
  FILE* pipe_ = nullptr;
};

class XMLInputSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    secret_ = fs::temp_directory_path() / ("xml_safety_secret_" + std::to_string(getpid()));
    std::ofstream(secret_) << "SECRET-TEXT";
    watch_ = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch_, 0);
    ASSERT_GE(inotify_add_watch(watch_, secret_.c_str(), IN_OPEN | IN_ACCESS), 0);
  }
  void TearDown() override {
    close(watch_);
    fs::remove(secret_);
  }
  bool SecretWasOpened() {
    char events[4096];
    return read(watch_, events, sizeof events) > 0;
  }

  fs::path secret_;
  int watch_ = -1;
};

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

TEST_F(XMLInputSafety, HostileInputsAreRefusedByBothReaders) {
  LoopbackServer server;
  ASSERT_GT(server.port, 0) << "python3 must run the loopback server";
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port);
  const std::string file = "file://" + secret_.string();
  std::string bomb = "<!DOCTYPE a [<!ENTITY e0 \"lol\">";
  for (int i = 1; i < 12; ++i) {
    bomb += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) bomb += "&e" + std::to_string(i - 1) + ";";
    bomb += "\">";
  }
  bomb += "]><a>&e11;</a>";
  const std::string kHostile[] = {
      bomb,
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + file + "\">]><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + secret_.string() + "\">]><a>&e;</a>",
      "<!DOCTYPE a SYSTEM \"" + url + "/doctype.dtd\"><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + url + "/parameter.dtd\"> %p;]><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + url + "/general.xml\">]><a>&e;</a>",
      "<?xml-stylesheet href=\"" + url + "/style.xsl\"?><!DOCTYPE a><a/>",
      Nested(100000),
      "<a>&undeclared;</a>",
      "<a><b>text cut inside an elem",
      // Socket requests: broken after the start tag, an entity in an attribute, a NUL byte.
      "<a source=\"Maple\" type=\"New File\"><</a>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + file + "\">]><a exprname=\"&e;\"></a>",
      std::string("<a type=\"Get\0Input\"></a>", 24),
  };
  for (const std::string& text : kHostile) {
    const std::string shown = text.substr(0, 80);
    const long peakBefore = PeakKilobytes();
    // Processor time, which a busy machine does not stretch as it stretches the wall clock.
    const std::clock_t start = std::clock();

    auto counter = std::make_shared<Counter>();
    znXMLParser parser;
    parser.RegisterHandler(L"a", counter);
    EXPECT_FALSE(parser.ParseBuffer(text.data(), text.size())) << shown;
    EXPECT_FALSE(parser.ParseText(std::wstring(text.begin(), text.end()))) << shown;
    EXPECT_EQ(counter->calls, 0) << shown;
    EXPECT_FALSE(parser.ErrorText().empty()) << shown;

    znXMLDOM dom;
    EXPECT_FALSE(dom.Parse(std::u16string(text.begin(), text.end()))) << shown;
    EXPECT_FALSE(dom.ErrorText().empty()) << shown;

    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 2.0) << shown;
    EXPECT_LT(PeakKilobytes() - peakBefore, 200L * 1024) << shown;
  }
  EXPECT_FALSE(SecretWasOpened());
  // The server answers, and the only request it saw is the closing one.
  EXPECT_EQ(server.Finish(), std::vector<std::string>{"request /end"});
  // The watch itself sees an opening.
  std::ifstream(secret_).get();
  EXPECT_TRUE(SecretWasOpened());
}

}  // namespace XMLInputSafety_test
