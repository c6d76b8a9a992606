// Tests of images and bitmaps loaded through the virtual file system.
#include "toolkit/wxImageFS.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

#include "toolkit/tests/support/TemporaryFolder.h"

#include "toolkit/tests/support/XrcTestResource.h"

namespace wxImageFS_test {

TEST(wxImageFS, LoadsFromTheMemoryFileSystem) {
  const wxString name = MemoryBitmap(L"imagefs.png", 7, 5, *wxBLUE);
  wxImageFS image;
  ASSERT_TRUE(image.LoadFile(name, wxBITMAP_TYPE_ANY));
  EXPECT_EQ(image.GetSize(), wxSize(7, 5));
  // Reads a pixel as well as the size, to show that the picture's content came through.
  EXPECT_EQ(image.GetBlue(3, 3), 255);
  wxImageFS byMime;
  // The overload taking a MIME type has its own check, as it is given the format by another route.
  EXPECT_TRUE(byMime.LoadFile(name, L"image/png"));
  wxLogNull quiet;
  wxImageFS missing;
  EXPECT_FALSE(missing.LoadFile(L"memory:absent.png", wxBITMAP_TYPE_ANY));
}

// An archive entry's stream cannot seek back, which finding the image's type needs.
TEST(wxImageFS, LoadsAnEntryOfAnArchiveOfAnyType) {
  TemporaryFolder folder;
  const wxString archive = folder.File("images.zip");
  {
    wxMemoryOutputStream png;
    wxImage(6, 3).SaveFile(png, wxBITMAP_TYPE_PNG);
    wxFileOutputStream file(archive);
    wxZipOutputStream zip(file);
    zip.PutNextEntry("inside.png");
    wxMemoryInputStream bytes(png);
    zip.Write(bytes);
    // Closing writes the archive's directory, without which its entries cannot be found. The
    // enclosing block then ends the zip stream before the file stream beneath it, so the file is
    // complete before it is read.
    ASSERT_TRUE(zip.Close());
  }
  const wxString entry = wxFileSystem::FileNameToURL(archive) + "#zip:inside.png";
  // Handlers are registered for the whole process, so one is added only if the entry cannot be
  // opened yet. wxFileSystem then owns it.
  if (!std::unique_ptr<wxFSFile>(wxFileSystem().OpenFile(entry)))
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  wxImageFS image;
  ASSERT_TRUE(image.LoadFile(entry, wxBITMAP_TYPE_ANY));
  EXPECT_EQ(image.GetSize(), wxSize(6, 3));
  wxImageFS byMime;
  EXPECT_TRUE(byMime.LoadFile(entry, L"image/png"));
}

TEST(wxBitmapFS, KeepsItsBitmapWhenTheLoadFails) {
  const wxString name = MemoryBitmap(L"bitmapfs.png", 9, 4, *wxRED);
  wxBitmapFS bitmap;
  ASSERT_TRUE(bitmap.LoadFile(name));
  EXPECT_EQ(bitmap.GetSize(), wxSize(9, 4));
  wxLogNull quiet;
  EXPECT_FALSE(bitmap.LoadFile(L"memory:absent.png"));
  // Still the 9x4 picture of the first load: a failed one must not leave the bitmap empty.
  EXPECT_EQ(bitmap.GetSize(), wxSize(9, 4));
}

}  // namespace wxImageFS_test
