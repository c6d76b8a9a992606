// The app names each use accepts: a file's name, and a Java applet's class name.
#include "toolkit/AppNames.h"

#include <gtest/gtest.h>

namespace AppNames_test {

TEST(AppNames, AJavaAppIsNamedByAJavaIdentifierThatIsNoKeyword) {
  const struct {
    const char* name;
    bool java, file;
  } kNames[] = {
      {"TriangleApp", true, true}, {"_x1", true, true},    {"$a", true, true},
      {"My App", false, true},     {"3d", false, true},    {"class", false, true},
      {"true", false, true},       {"_", false, true},     {"a-b", false, true},
      {"a/b", false, false},       {"a\\b", false, false}, {"..", false, false},
      {"x..y", false, false},      {"", false, false},     {"Größe", false, true},
      {".", false, false},
  };
  for (const auto& n : kNames) {
    SCOPED_TRACE(n.name);
    const wxString name = wxString::FromUTF8(n.name);
    const wxString java = CheckAppName(name, AppNameUse::kJavaClassName);
    EXPECT_EQ(java.empty(), n.java) << java;
    EXPECT_EQ(CheckAppName(name, AppNameUse::kFileName).empty(), n.file);
    // The refusal names what was refused.
    if (!n.java && !name.empty()) {
      EXPECT_NE(java.find(name), wxString::npos) << java;
    }
  }
}

}  // namespace AppNames_test
