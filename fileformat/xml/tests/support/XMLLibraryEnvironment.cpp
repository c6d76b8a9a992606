// Initialises the XML parser library once for the whole test program.
#include <gtest/gtest.h>

#include "fileformat/xml/XMLLibrary.h"

namespace {

class XMLLibraryEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(XMLLibrary::Initialize()); }
  void TearDown() override { XMLLibrary::Terminate(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new XMLLibraryEnvironment);

}  // namespace
