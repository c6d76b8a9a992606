// The picture cache: sizes halved on loading, keys, the one rotated copy, the file's own bytes
// kept as data when nothing shrank, and pictures refused by their declared size before decoding.
#include "document/items/znImageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/Base64Codec.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znImageManager_test {

class ImageManagerTest : public ::testing::Test {
 protected:
  // A picture file of the size and kind; answers its path.
  std::string Picture(const std::string& name, int w, int h, wxBitmapType type) {
    wxImage image(w, h);
    for (int x = 0; x < w; ++x) image.SetRGB(wxRect(x, 0, 1, h), x % 251, (x * 7) % 253, 90);
    const std::string path = folder.File(name);
    EXPECT_TRUE(image.SaveFile(path, type));
    return path;
  }
  // A PNG signature and header declaring the size, followed by bytes that decode to nothing.
  static std::string DeclaredPng(std::uint32_t w, std::uint32_t h) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    bytes.append("\x08\x02\0\0\0\0\0\0\0", 9).append(64, 'x');
    return bytes;
  }
  // Whether Python's base64 decodes the text to exactly the file's bytes.
  bool DecodesToFile(const wxString& data, const std::string& path) {
    folder.Write("data.txt", data.ToStdString());
    int status = 0;
    const std::string out = RunCommand(
        "/usr/bin/python3 -c \"import base64, sys; "
        "print(base64.b64decode(open(sys.argv[1]).read(), validate=True) == "
        "open(sys.argv[2], 'rb').read())\" '" +
            folder.File("data.txt") + "' '" + path + "'",
        &status);
    return status == 0 && out == "True\n";
  }

  TemporaryFolder folder;
  znImageManager cache;
};

TEST_F(ImageManagerTest, LoadedPicturesAreHalvedUntilBothSidesFit) {
  const struct {
    int w, h, keptW, keptH;
  } cases[] = {
      {5000, 3000, 1250, 750}, {2048, 2048, 2048, 2048}, {2049, 10, 1024, 5}, {10, 8193, 2, 2048}};
  for (const auto& c : cases) {
    const std::string path = Picture("p.png", c.w, c.h, wxBITMAP_TYPE_PNG);
    const wxString key = cache.LoadPicture(path);
    ASSERT_TRUE(cache.Contains(key)) << c.w << "x" << c.h;
    const auto image = cache.GetImage(key);
    EXPECT_EQ(image->GetWidth(), c.keptW) << c.w << "x" << c.h;
    EXPECT_EQ(image->GetHeight(), c.keptH) << c.w << "x" << c.h;
    EXPECT_EQ(cache.GetFileName(key), wxString(path));
  }
}

TEST_F(ImageManagerTest, EveryLoadIsANewKeyOfTheClockAndACounter) {
  const std::string path = Picture("p.png", 20, 10, wxBITMAP_TYPE_PNG);
  const wxString a = cache.LoadPicture(path), b = cache.LoadPicture(path);
  EXPECT_NE(a, b);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_TRUE(a.Matches("??:??:??:00000000")) << a;
  EXPECT_TRUE(b.Matches("??:??:??:00000001")) << b;
  EXPECT_FALSE(cache.Contains(""));
  EXPECT_FALSE(cache.Contains("12:00:00:00000000"));
  EXPECT_EQ(cache.GetImage("nothing"), nullptr);
  EXPECT_TRUE(cache.GetData("nothing").empty());
  EXPECT_TRUE(cache.GetFileName("nothing").empty());
}

TEST_F(ImageManagerTest, OneRotatedCopyIsKeptForTheLastAngle) {
  const wxString key = cache.LoadPicture(Picture("p.png", 40, 20, wxBITMAP_TYPE_PNG));
  const auto plain = cache.GetImage(key);
  const auto at30 = cache.GetImage(key, 30);
  ASSERT_NE(at30, nullptr);
  EXPECT_NE(at30, plain);
  EXPECT_EQ(cache.GetImage(key, 30), at30);
  const auto at45 = cache.GetImage(key, 45);
  EXPECT_NE(at45, at30);
  EXPECT_EQ(cache.GetImage(key, 45), at45);
  EXPECT_EQ(cache.GetImage(key, 0), plain);
  // Turned by 90 degrees the sides swap (give or take the rotation's rounding).
  const auto at90 = cache.GetImage(key, 90);
  EXPECT_NEAR(at90->GetWidth(), 20, 1);
  EXPECT_NEAR(at90->GetHeight(), 40, 1);
}

TEST_F(ImageManagerTest, AFilePictureThatKeptItsSizeKeepsItsOwnBytes) {
  for (const wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG}) {
    const std::string small = Picture("small", 64, 48, type);
    const wxString key = cache.LoadPicture(small);
    ASSERT_TRUE(cache.Contains(key));
    EXPECT_TRUE(DecodesToFile(cache.GetData(key), small)) << type;
    // A shrunk picture is encoded afresh, in its own kind, at its kept size.
    const std::string large = Picture("large", 4100, 30, type);
    const wxString shrunk = cache.LoadPicture(large);
    const wxString data = cache.GetData(shrunk);
    ASSERT_FALSE(data.empty());
    EXPECT_FALSE(DecodesToFile(data, large)) << type;
    const wxString again = cache.AddImageData(data, "");
    EXPECT_EQ(cache.GetImage(again)->GetWidth(), 1025);
    EXPECT_EQ(cache.GetImage(again)->GetType(), type);
  }
}

TEST_F(ImageManagerTest, PastedAndEmbeddedPictures) {
  wxImage wide(4097, 3);
  const wxString pasted = cache.AddImage(wide);
  ASSERT_TRUE(cache.Contains(pasted));
  EXPECT_EQ(cache.GetImage(pasted)->GetWidth(), 2048);
  EXPECT_EQ(cache.GetImage(pasted)->GetHeight(), 1);
  EXPECT_TRUE(cache.GetFileName(pasted).empty());
  // Embedded data is the picture's data as given, and is not shrunk.
  const std::string path = Picture("p.png", 3000, 2, wxBITMAP_TYPE_PNG);
  const wxString data = Base64Codec::EncodeFile(path);
  const wxString embedded = cache.AddImageData(data, "elsewhere.png");
  EXPECT_EQ(cache.GetImage(embedded)->GetWidth(), 3000);
  EXPECT_EQ(cache.GetData(embedded), data);
  EXPECT_EQ(cache.GetFileName(embedded), "elsewhere.png");
  EXPECT_TRUE(cache.AddImage(wxImage()).empty());
}

TEST_F(ImageManagerTest, PicturesBeyondTheLimitsAreRefusedBeforeDecoding) {
  znImageLimits limits;
  limits.maxSide = 500;
  limits.maxDecodedBytes = 400 * 400 * 4;
  limits.maxDataChars = 4000;
  cache.SetLimits(limits);
  folder.Write("huge.png", DeclaredPng(100000, 100000));
  const std::string tall = Picture("tall.png", 20, 501, wxBITMAP_TYPE_PNG);
  const std::string square = Picture("square.png", 401, 401, wxBITMAP_TYPE_PNG);
  folder.Write("text.png", "not a picture at all");
  wxString reason;
  for (const std::string& name : {std::string("huge.png"), std::string("tall.png"),
                                  std::string("square.png"), std::string("text.png")}) {
    EXPECT_TRUE(cache.LoadPicture(folder.File(name), &reason).empty()) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
  EXPECT_TRUE(cache.LoadPicture(folder.File("missing.png"), &reason).empty());
  EXPECT_TRUE(cache.AddImage(wxImage(401, 401), &reason).empty());
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(cache.Size(), 0u);

  // The reader's road keeps a blank of the declared size, halved to the loaded side.
  const wxString huge = cache.AddImageData(Base64Codec::EncodeFile(folder.File("huge.png")), "",
                                           &reason, wxSize(30, 40));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(cache.GetImage(huge)->GetWidth(), 1562);
  EXPECT_EQ(cache.GetImage(huge)->GetHeight(), 1562);
  // Data longer than the cap, and data that does not decode, give a blank of the fallback size.
  const struct {
    wxString data;
  } blanks[] = {{wxString('A', 4004)},
                {wxString("@@@@")},
                {Base64Codec::EncodeText("not a picture")},
                {Base64Codec::EncodeBytes(DeclaredPng(30, 30).data(), 60)}};
  for (const auto& c : blanks) {
    const wxString key = cache.AddImageData(c.data, "", &reason, wxSize(3000, 40));
    EXPECT_FALSE(reason.empty()) << c.data.Left(20);
    ASSERT_TRUE(cache.Contains(key));
    const bool declared = c.data.StartsWith("iVBOR");
    EXPECT_EQ(cache.GetImage(key)->GetWidth(), declared ? 30 : 1500) << c.data.Left(20);
    EXPECT_EQ(cache.GetImage(key)->GetHeight(), declared ? 30 : 20) << c.data.Left(20);
  }
  // Within the limits everything loads as before.
  const wxString fits = cache.LoadPicture(Picture("fits.png", 400, 400, wxBITMAP_TYPE_PNG));
  EXPECT_TRUE(cache.Contains(fits));
}

}  // namespace znImageManager_test
