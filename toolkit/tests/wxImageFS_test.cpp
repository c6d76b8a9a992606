// Tests of images and bitmaps loaded through the virtual file system.
#include "toolkit/wxImageFS.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include "toolkit/tests/support/XrcTestResource.h"

namespace wxImageFS_test {

TEST(wxImageFS, LoadsFromTheMemoryFileSystem) {
  const wxString name = MemoryBitmap(L"imagefs.png", 7, 5, *wxBLUE);
  wxImageFS image;
  ASSERT_TRUE(image.LoadFile(name, wxBITMAP_TYPE_ANY));
  EXPECT_EQ(image.GetSize(), wxSize(7, 5));
  EXPECT_EQ(image.GetBlue(3, 3), 255);
  wxImageFS byMime;
  EXPECT_TRUE(byMime.LoadFile(name, L"image/png"));
  wxLogNull quiet;
  wxImageFS missing;
  EXPECT_FALSE(missing.LoadFile(L"memory:absent.png", wxBITMAP_TYPE_ANY));
}

TEST(wxBitmapFS, KeepsItsBitmapWhenTheLoadFails) {
  const wxString name = MemoryBitmap(L"bitmapfs.png", 9, 4, *wxRED);
  wxBitmapFS bitmap;
  ASSERT_TRUE(bitmap.LoadFile(name));
  EXPECT_EQ(bitmap.GetSize(), wxSize(9, 4));
  wxLogNull quiet;
  EXPECT_FALSE(bitmap.LoadFile(L"memory:absent.png"));
  EXPECT_EQ(bitmap.GetSize(), wxSize(9, 4));
}

}  // namespace wxImageFS_test
