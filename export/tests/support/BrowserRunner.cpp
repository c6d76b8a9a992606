// The browser harness's runner: where its packages are, what is missing, and the report's fields.
#include "export/tests/support/BrowserRunner.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "export/tests/support/ProgramRunner.h"

namespace {

// The checkout: QUIRELLE_SOURCE_DIR when set, else two folders above the test program
// (build/<configuration>/), as scripts/test lays it out.
std::filesystem::path SourceRoot() {
  if (const char* root = std::getenv("QUIRELLE_SOURCE_DIR"); root && *root) return root;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() / ".." / ".."
               : program.parent_path() / ".." / "..";
}

// scripts/test installs playwright-core here and names the folder in QUIRELLE_BROWSER_DIR.
std::filesystem::path HarnessPackages() {
  if (const char* folder = std::getenv("QUIRELLE_BROWSER_DIR"); folder && *folder) return folder;
  return SourceRoot() / "build" / "tools" / "browser";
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
  const std::filesystem::path folder = SourceRoot() / "export" / "tests" / "browser";
  const std::string runner = (folder / "run.js").lexically_normal().string();
  const std::string script = (folder / "cases" / caseName).lexically_normal().string();
  if (!std::filesystem::exists(runner) || !std::filesystem::exists(script)) {
    report.json = "the harness is not at " + folder.lexically_normal().string() +
                  " (set QUIRELLE_SOURCE_DIR to the checkout)";
    return report;
  }
  std::vector<std::string> command = {"node", runner, HarnessPackages().string(), page, script};
  if (!screenshot.empty()) command.push_back(screenshot);
  const ProgramRun run = RunProgram(command);
  report.status = run.status;
  report.json = run.output;
  return report;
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
