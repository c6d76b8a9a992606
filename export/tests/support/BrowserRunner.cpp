// The browser harness's runner: where its packages are, what is missing, and the report's fields.
#include "export/tests/support/BrowserRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "export/tests/support/ProgramRunner.h"

namespace {

// scripts/test installs playwright-core here and names the folder in QUIRELLE_BROWSER_DIR.
std::filesystem::path HarnessPackages() {
  if (const char* folder = std::getenv("QUIRELLE_BROWSER_DIR"); folder && *folder) return folder;
  return CheckoutFile("build/tools/browser");
}

// The end of the JSON value that starts at begin: a string, a number, a word or a bracket.
std::size_t ValueEnd(const std::string& json, std::size_t begin) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = begin; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      if (!inString && depth == 0) return i + 1;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return json.size();
}

// The value of key among the members of the object that starts at begin.
std::string Member(const std::string& json, std::size_t begin, const std::string& key) {
  std::size_t i = begin + 1;
  while (i < json.size() && json[i] != '}') {
    const std::size_t nameEnd = ValueEnd(json, i);
    const std::string name = json.substr(i, nameEnd - i);
    const std::size_t valueBegin = nameEnd + 1;
    const std::size_t valueEnd = ValueEnd(json, valueBegin);
    if (name == "\"" + key + "\"") return json.substr(valueBegin, valueEnd - valueBegin);
    i = valueEnd + (valueEnd < json.size() && json[valueEnd] == ',' ? 1 : 0);
  }
  return std::string();
}

// A JSON string of the text.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char kDigits[] = "0123456789abcdef";
      quoted += "\\u00";
      quoted += kDigits[(c >> 4) & 0xF];
      quoted += kDigits[c & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// The harness serving this test program's pages: started on the first page, ended with the
// program. Launching chromium costs several times what a page in a fresh context of a running
// one costs, and a test program opens many pages.
class BrowserServer {
 public:
  ~BrowserServer() { Stop(); }

  BrowserReport Run(const std::string& runner, const std::string& request) {
    BrowserReport report;
    if (socket_ < 0 && !Start(runner, report)) return report;
    const std::string line = request + "\n";
    for (std::size_t sent = 0; sent < line.size();) {
      const ssize_t n = send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) {
        report.json = "the browser harness stopped taking pages";
        Stop();
        return report;
      }
      sent += static_cast<std::size_t>(n);
    }
    // What the harness and the browser print before the marker belongs to this page's report,
    // as a run of its own would have printed it before its report.
    static const std::string kMarker = "--quirelle-report ";
    while (true) {
      const std::size_t marker = pending_.find(kMarker);
      const std::size_t end = marker == std::string::npos ? marker : pending_.find('\n', marker);
      const std::size_t reportEnd = end == std::string::npos ? end : pending_.find('\n', end + 1);
      if (reportEnd != std::string::npos) {
        report.status = pending_.compare(marker + kMarker.size(), 1, "0") == 0 ? 0 : 1;
        report.json = pending_.substr(0, marker) + pending_.substr(end + 1, reportEnd - end - 1);
        pending_.erase(0, reportEnd + 1);
        return report;
      }
      char buffer[4096];
      const ssize_t n = read(socket_, buffer, sizeof buffer);
      if (n <= 0) {
        report.json = pending_ + "\n(the browser harness ended before its report)";
        pending_.clear();
        Stop();
        return report;
      }
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
  }

 private:
  bool Start(const std::string& runner, BrowserReport& report) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      report.json = "no socket for the browser harness";
      return false;
    }
    const std::string packages = HarnessPackages().string();
    const pid_t child = fork();
    if (child < 0) {
      close(ends[0]);
      close(ends[1]);
      report.json = "the browser harness could not be started";
      return false;
    }
    if (child == 0) {
      dup2(ends[1], STDIN_FILENO);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      const char* argv[] = {"node", runner.c_str(), packages.c_str(), "--serve", nullptr};
      execvp(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    close(ends[1]);
    socket_ = ends[0];
    child_ = child;
    return true;
  }

  // Its input ends, so the harness closes the browser and leaves; one that does not is killed.
  void Stop() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    if (child_ <= 0) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(child_, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child_ = -1;
  }

  int socket_ = -1;
  pid_t child_ = -1;
  std::string pending_;
};

}  // namespace

bool SkipBrowserCases() {
  const char* skip = std::getenv("QUIRELLE_SKIP_CONSUMERS");
  return skip && std::string(skip) == "browser";
}

std::string MissingBrowser() {
  std::string missing = MissingConsumers({"/usr/bin/chromium", "node", "npm"});
  const std::filesystem::path package =
      HarnessPackages() / "node_modules" / "playwright-core" / "package.json";
  if (!std::filesystem::exists(package))
    missing += (missing.empty() ? "missing consumer: " : ", ") +
               std::string("playwright-core (npm install in ") + HarnessPackages().string() + ")";
  return missing;
}

BrowserReport RunInBrowser(const std::string& page, const std::string& caseName,
                           const std::string& screenshot) {
  BrowserReport report;
  const std::filesystem::path folder = CheckoutFile("export/tests/browser");
  const std::string runner = (folder / "run.js").lexically_normal().string();
  const std::string script = (folder / "cases" / caseName).lexically_normal().string();
  if (!std::filesystem::exists(runner) || !std::filesystem::exists(script)) {
    report.json = "the harness is not at " + folder.lexically_normal().string() +
                  " (set QUIRELLE_SOURCE_DIR to the checkout)";
    return report;
  }
  static BrowserServer server;
  return server.Run(runner,
                    "[" + Quoted(page) + "," + Quoted(script) + "," + Quoted(screenshot) + "]");
}

std::string ReportField(const std::string& json, const std::string& key) {
  // The report is the last thing the harness prints; the browser may have logged before it.
  const std::size_t begin = json.rfind("{\"browser\"");
  if (begin == std::string::npos) return std::string();
  const std::size_t dot = key.find('.');
  if (dot == std::string::npos) return Member(json, begin, key);
  const std::string outer = Member(json, begin, key.substr(0, dot));
  if (outer.empty() || outer[0] != '{') return std::string();
  return Member(outer, 0, key.substr(dot + 1));
}
