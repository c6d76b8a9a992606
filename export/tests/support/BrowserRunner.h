// Runs an exported page in Debian's chromium through the harness of export/tests/browser.
#pragma once

#include <string>

struct BrowserReport {
  // 0 when the page opened and the case ran to its end.
  int status = -1;
  // The harness's JSON report, or what it printed instead.
  std::string json;
};

// What the browser cases need and this machine lacks, in one text; empty when all is there.
std::string MissingBrowser();
// The case is a file of export/tests/browser/cases; the screenshot path may be empty.
BrowserReport RunInBrowser(const std::string& page, const std::string& caseName,
                           const std::string& screenshot = std::string());
// The JSON text of one of the report's fields ("pageErrors"), or of a value the case read
// ("values.width"); empty when it is not there.
std::string ReportField(const std::string& json, const std::string& key);

// A browser case fails naming what is missing; only QUIRELLE_SKIP_CONSUMERS=browser skips it.
#define QUIRELLE_REQUIRE_BROWSER()                              \
  do {                                                          \
    const std::string quirelle_missing = MissingBrowser();      \
    if (!quirelle_missing.empty()) {                            \
      if (SkipBrowserCases()) GTEST_SKIP() << quirelle_missing; \
      FAIL() << quirelle_missing;                               \
    }                                                           \
  } while (false)

bool SkipBrowserCases();
