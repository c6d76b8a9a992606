// Tests of the picture image: size limit on load, save type and base64 read back by PIL.
#include "toolkit/wxImageEx.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace wxImageEx_test {

TEST(wxImageEx, LimitSizeHalvesUntilBothSidesFit) {
  struct Case {
    int w, h, wantW, wantH;
  };
  // Both sides are halved together, rounding down, until neither exceeds 2048. 5000x3000 becomes
  // 2500x1500, still too wide, and then 1250x750. For 3x9000 the height goes 4500, 2250, 1125,
  // while the width goes to 1 and stays there.
  const Case cases[] = {{5000, 3000, 1250, 750},
                        {4097, 10, 2048, 5},
                        {2048, 2048, 2048, 2048},
                        {10, 4100, 2, 1025},
                        {3, 9000, 1, 1125}};  // a side never halves to nothing
  for (const auto& c : cases) {
    wxImageEx image(c.w, c.h);
    image.SetType(wxBITMAP_TYPE_JPEG);
    EXPECT_TRUE(image.keepSource);
    image.LimitSize();
    EXPECT_EQ(image.GetWidth(), c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(image.GetHeight(), c.wantH) << c.w << "x" << c.h;
    EXPECT_EQ(image.GetType(), wxBITMAP_TYPE_JPEG);
    // Cleared in every case, even for 2048x2048, whose size does not change.
    EXPECT_FALSE(image.keepSource);
  }
}

TEST(wxImageEx, LoadingLimitsAndClearsKeepSource) {
  wxImage wide(4097, 10);
  wxMemoryOutputStream out;
  ASSERT_TRUE(wide.SaveFile(out, wxBITMAP_TYPE_PNG));
  wxMemoryInputStream in(out);
  wxImageEx fromStream;
  ASSERT_TRUE(fromStream.LoadFile(in, wxBITMAP_TYPE_PNG));
  // `LoadFile` applies the limit itself: 4097 is halved once to 2048, and 10 to 5.
  EXPECT_EQ(fromStream.GetSize(), wxSize(2048, 5));
  EXPECT_FALSE(fromStream.keepSource);
  EXPECT_EQ(fromStream.GetSaveType(), wxBITMAP_TYPE_PNG);

  TemporaryFolder folder;
  const wxString name = folder.File("small.png");
  ASSERT_TRUE(wxImage(30, 20).SaveFile(name, wxBITMAP_TYPE_PNG));
  wxImageEx fromFile;
  ASSERT_TRUE(fromFile.LoadFile(name, wxBITMAP_TYPE_ANY));
  EXPECT_EQ(fromFile.GetSize(), wxSize(30, 20));
  // An image already within the limit loses the flag as well; loading is what clears it, not
  // shrinking.
  EXPECT_FALSE(fromFile.keepSource);
  wxImageEx missing;
  // Silences the log for the rest of the scope, as the missing file would otherwise be reported.
  wxLogNull quiet;
  EXPECT_FALSE(missing.LoadFile(folder.File("none.png"), wxBITMAP_TYPE_ANY));
  // A failed load leaves the flag as it was constructed.
  EXPECT_TRUE(missing.keepSource);
}

TEST(wxImageEx, Base64OpensInPilWithTheSameSize) {
  const wxBitmapType types[] = {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG};
  for (const wxBitmapType type : types) {
    wxImageEx image(37, 23);
    image.SetRGB(wxRect(0, 0, 10, 10), 200, 30, 40);
    image.SetType(type);
    EXPECT_EQ(image.GetSaveType(), type);
    wxString text;
    ASSERT_TRUE(image.ToBase64(text));
    TemporaryFolder folder;
    folder.Write("image.b64", text.ToStdString());
    int status = 0;
    // `validate=True` makes Python reject characters outside the Base64 alphabet, line breaks
    // included, so the text must be one unbroken run. PIL works out the format from the bytes,
    // which checks the encoding independently of wxWidgets.
    const std::string output = RunCommand(
        "/usr/bin/python3 -c \"import base64, io, sys; from PIL import Image; "
        "im = Image.open(io.BytesIO(base64.b64decode(open(sys.argv[1]).read(), validate=True))); "
        "print(im.format, im.size[0], im.size[1])\" " +
            folder.File("image.b64"),
        &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, std::string(type == wxBITMAP_TYPE_PNG ? "PNG" : "JPEG") + " 37 23\n");
  }
  // An image without data must fail and also empty the text, so that a caller cannot take the old
  // content for a result.
  wxString text = L"old";
  EXPECT_FALSE(wxImageEx().ToBase64(text));
  EXPECT_TRUE(text.empty());
}

}  // namespace wxImageEx_test
