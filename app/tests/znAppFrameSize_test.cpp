// The stored frame size: kept when large enough, else the screen's, full screen.
#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znApp.h"

namespace znAppFrameSize_test {

class FrameSizeTest : public AppTestSession {};

TEST_F(FrameSizeTest, ASmallStoredSizeGivesTheScreenFullScreenAndNoLayout) {
  const wxSize screen = wxGetDisplaySize();
  const struct {
    bool stored;
    int width, height;
    bool used;
    int wantWidth, wantHeight;
    bool wantFullScreen;
  } kCases[] = {
      {false, screen.x, screen.y, true, screen.x, screen.y, true},
      {true, 399, 299, false, screen.x, screen.y, true},
      {true, 400, 10, true, 400, 10, false},
      {true, 10, 300, true, 10, 300, false},
  };
  for (const auto& entry : kCases) {
    // Read from an empty stream, the store has no file: nothing is left for the next run to read.
    wxStringInputStream nothing(wxString{});
    auto* store = new wxFileConfig(nothing);
    if (entry.stored) {
      store->Write(L"/Frame.Width", entry.width);
      store->Write(L"/Frame.Height", entry.height);
      store->Write(L"/Frame.FullScreen", false);
    }
    delete wxConfigBase::Set(store);
    // What start-up reads, then the adjustment.
    int width = store->ReadLong(L"/Frame.Width", screen.x);
    int height = store->ReadLong(L"/Frame.Height", screen.y);
    bool fullScreen = store->ReadBool(L"/Frame.FullScreen", true);
    EXPECT_EQ(znApp::AdjustFrameSize(width, height, fullScreen, true), entry.used)
        << entry.width << " x " << entry.height;
    EXPECT_EQ(width, entry.wantWidth);
    EXPECT_EQ(height, entry.wantHeight);
    EXPECT_EQ(fullScreen, entry.wantFullScreen);
  }
  // Without re-reading a small size is simply refused.
  int width = 10, height = 10;
  bool fullScreen = false;
  EXPECT_FALSE(znApp::AdjustFrameSize(width, height, fullScreen, false));
  EXPECT_EQ(width, 10);
  delete wxConfigBase::Set(nullptr);
}

}  // namespace znAppFrameSize_test
