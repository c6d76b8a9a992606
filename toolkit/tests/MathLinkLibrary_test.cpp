// The MathLink library loaded whole or not at all, and the launch of Mathematica refused for any
// path that could add arguments or name something other than a program.
#include "toolkit/MathLinkLibrary.h"

#include <gtest/gtest.h>

#include "toolkit/MathematicaLaunch.h"
#include "toolkit/tests/support/FakeMathLinkSession.h"

TEST(MathLinkLibrary, LoadsOnlyAnAbsoluteLibraryWithEveryEntryPoint) {
  FakeMathLinkSession session;
  const std::unique_ptr<MathLinkLibrary> whole = MathLinkLibrary::Load(QUIRELLE_FAKE_MATHLINK);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(MathLinkLibrary::EntryPointNames().size(), 17u);
  // The resolved calls reach the library: the fake records them.
  const MathLinkCalls& calls = whole->Calls();
  MathLinkEnv env = calls.initialize(nullptr);
  ASSERT_NE(env, nullptr);
  calls.deinitialize(env);
  EXPECT_EQ(session.Calls(), (std::vector<std::string>{"MLInitialize", "MLDeinitialize"}));

  const std::string empty = session.MakeFile("not-a-library-", false);
  struct Case {
    std::string path;
    const char* why;
  };
  const Case refused[] = {
      {QUIRELLE_FAKE_MATHLINK_PARTIAL, "lacks MLPutString"},
      {"libquirelle_fake_mathlink.so", "relative"},
      {"", "empty"},
      {"/nonexistent/libML64i4.so", "missing"},
      {empty, "no library"},
      {"/tmp", "a folder"},
  };
  for (const Case& c : refused) EXPECT_EQ(MathLinkLibrary::Load(c.path), nullptr) << c.why;
}

TEST(MathematicaLaunch, ThePathIsOneQuotedUnitOrNothingIsLaunched) {
  FakeMathLinkSession session;
  const std::string plain = session.MakeFile("Mathematica", true);
  const std::string spaced = session.MakeFile("Wolfram Mathematica -run ", true);
  const std::string quoted = session.MakeFile("Math\"ematica", true);
  const std::string backslash = session.MakeFile("Math\\ematica", true);
  const std::string control = session.MakeFile("Math\nematica", true);
  const std::string data = session.MakeFile("Mathematica-data", false);
  ASSERT_FALSE(plain.empty() || spaced.empty() || quoted.empty() || backslash.empty() ||
               control.empty() || data.empty());
  struct Case {
    std::string path;
    MathematicaLaunchStatus status;
  };
  using S = MathematicaLaunchStatus;
  const Case cases[] = {
      {plain, S::kReady},       {spaced, S::kReady},          {quoted, S::kRefused},
      {backslash, S::kRefused}, {control, S::kRefused},       {data, S::kRefused},
      {"/tmp", S::kRefused},    {"Mathematica", S::kRefused}, {plain + "-gone", S::kMissing},
      {"", S::kMissing},
  };
  for (const Case& c : cases) {
    const MathematicaLaunch launch = MakeMathematicaLaunch(wxString::FromUTF8(c.path));
    EXPECT_EQ(launch.status, c.status) << c.path;
    if (launch.status == S::kReady) {
      EXPECT_EQ(launch.arguments,
                (std::vector<std::string>{"-linkname", "\"" + c.path + "\" -mathlink", "-linkmode",
                                          "launch"}))
          << c.path;
    } else {
      EXPECT_TRUE(launch.arguments.empty()) << c.path;
    }
    if (launch.status == S::kRefused) {
      EXPECT_NE(launch.reason.Find("\"Mathematica\""), wxNOT_FOUND);
    }
  }
}
