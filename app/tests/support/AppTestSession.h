// The app tests' toolkit session and resources: a display, the image and archive handlers, and
// the program's resources loaded from the "res" folder beside the test program.
#pragma once

#include <gtest/gtest.h>

#include <wx/string.h>

// The folder beside the test program that links the source resources, ending in "/".
wxString AppResourceFolder();

class AppTestSession : public ::testing::Test {
 protected:
  // A toolkit session for the suite, with the resources loaded through the program's loader.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};
