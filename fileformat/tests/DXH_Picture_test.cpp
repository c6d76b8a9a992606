// Picture elements: files carry the picture's data (the file's own bytes when nothing shrank),
// snapshots only the key; a stranger's file never has a path opened or a key looked up, and data
// beyond the cache's bounds shows a blank while its text is written back unchanged.
#include "fileformat/DXH_Picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <wx/mstream.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/items/znText.h"
#include "document/model/znDocUndo.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIO.h"
#include "toolkit/Base64Codec.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace DXH_Picture_test {

// The items as a file writes them (pictures with their data) or as a snapshot does.
std::string Write(znDoc& document, bool embed) {
  wxMemoryOutputStream bytes;
  {
    wxUnicodeOutputStream text(bytes, wxConvAuto(), false);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    out.BeginElement(L"document");
    out.CloseStartTag();
    znDocXmlOutputVisitor visitor(&document, out, embed, false);
    visitor.WriteItems();
    out.EndElement();
  }
  std::string result(bytes.GetLength(), '\0');
  bytes.CopyTo(result.data(), result.size());
  return result;
}

std::map<std::wstring, int> Read(znDoc& document, const std::wstring& text, bool byKey) {
  const std::string bytes = TextToUtf16(text);
  znDocXmlParser reader(&document, znDocXmlParser::kLoad);
  reader.picturesByKey = byKey;
  EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
  return reader.GetDroppedCounts();
}

std::vector<std::shared_ptr<znPicture>> Pictures(znDoc& document) {
  std::vector<std::shared_ptr<znPicture>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto picture = std::dynamic_pointer_cast<znPicture>(item)) out.push_back(picture);
  return out;
}

// The CDATA sections of a written text, in order.
std::vector<std::wstring> Sections(const std::wstring& text) {
  std::vector<std::wstring> out;
  for (std::size_t at = text.find(L"<![CDATA["); at != std::wstring::npos;
       at = text.find(L"<![CDATA[", at + 1)) {
    const std::size_t end = text.find(L"]]>", at);
    out.push_back(text.substr(at + 9, end - at - 9));
  }
  return out;
}

class PictureElementTest : public ::testing::Test {
 protected:
  std::string Picture(const std::string& name, int w, int h, wxBitmapType type,
                      bool alpha = false) {
    wxImage image(w, h);
    for (int x = 0; x < w; x += 7) image.SetRGB(wxRect(x, 0, 1, h), 200, x % 256, 40);
    if (alpha) {
      image.InitAlpha();
      for (int x = 0; x < w; ++x) image.SetAlpha(x, 0, static_cast<unsigned char>(x));
    }
    const std::string path = folder.File(name);
    EXPECT_TRUE(image.SaveFile(path, type));
    return path;
  }
  // What PIL reads from the base64 text: its format and size.
  std::string Pil(const std::wstring& data) {
    folder.Write("data.txt", wxString(data).ToStdString());
    int status = 0;
    return RunCommand(
        "/usr/bin/python3 -c \"import base64, io, sys; from PIL import Image; "
        "im = Image.open(io.BytesIO(base64.b64decode(open(sys.argv[1]).read(), validate=True))); "
        "print(im.format, im.size[0], im.size[1])\" '" +
            folder.File("data.txt") + "'",
        &status);
  }
  std::shared_ptr<znItem> AddFile(const std::string& path, double x) {
    znPictureSettings settings;
    settings.rectangle = wxRealRect(x, 0, 20, 10);
    return made.document.AddPictureFromFile(settings, path);
  }

  TemporaryFolder folder;
  round_trip::Document made;
};

TEST_F(PictureElementTest, AFileCarriesEachPictureAndASnapshotItsKey) {
  const std::string jpeg = Picture("photo.jpg", 1600, 1200, wxBITMAP_TYPE_JPEG);
  ASSERT_TRUE(AddFile(Picture("alpha.png", 64, 32, wxBITMAP_TYPE_PNG, true), 0));
  ASSERT_TRUE(AddFile(jpeg, 30));
  ASSERT_TRUE(AddFile(Picture("big.jpg", 3000, 2000, wxBITMAP_TYPE_JPEG), 60));
  znPictureSettings pasted;
  wxImage masked(40, 30);
  masked.SetMaskColour(1, 2, 3);
  const auto paste = made.document.AddPastedPicture(pasted, masked);
  ASSERT_TRUE(paste);
  std::static_pointer_cast<znPicture>(paste)->SetTransparentColour(wxColour(1, 2, 3));

  const std::wstring file = Utf16ToText(Write(made.document, true));
  const auto sections = Sections(file);
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(Pil(sections[0]), "PNG 64 32\n");
  EXPECT_EQ(Pil(sections[1]), "JPEG 1600 1200\n");
  EXPECT_EQ(wxString(sections[1]), Base64Codec::EncodeFile(jpeg));
  EXPECT_EQ(Pil(sections[2]), "JPEG 1500 1000\n");
  EXPECT_EQ(Pil(sections[3]), "PNG 40 30\n");
  EXPECT_NE(file.find(L"mask=\"010203\""), std::wstring::npos);

  // Read as a file: new keys, the same pixels, and the data written back as it was read.
  round_trip::Document opened;
  EXPECT_TRUE(Read(opened.document, file, false).empty());
  const auto before = Pictures(made.document), after = Pictures(opened.document);
  ASSERT_EQ(after.size(), 4u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_NE(after[i]->key, before[i]->key);
    EXPECT_EQ(after[i]->GetImage()->GetWidth(), before[i]->GetImage()->GetWidth());
    EXPECT_EQ(after[i]->GetRect(), before[i]->GetRect());
  }
  EXPECT_TRUE(after[3]->GetImage()->HasMask());
  const std::wstring again = Utf16ToText(Write(opened.document, true));
  EXPECT_EQ(Sections(again), sections);
  EXPECT_EQ(Utf16ToText(Write(opened.document, true)), again);

  // A snapshot has no data and finds its pictures again by key.
  const std::wstring snapshot = Utf16ToText(Write(made.document, false));
  EXPECT_TRUE(Sections(snapshot).empty());
  round_trip::Document restored;
  EXPECT_TRUE(Read(restored.document, snapshot, true).empty());
  const auto back = Pictures(restored.document);
  ASSERT_EQ(back.size(), 4u);
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i]->key, before[i]->key);
}

TEST_F(PictureElementTest, AStrangersFileOpensNoPathAndLooksUpNoKey) {
  const std::string marker = Picture("marker.png", 8, 8, wxBITMAP_TYPE_PNG);
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto earlier = AddFile(marker, 0);
  ASSERT_TRUE(earlier);
  const wxString known = std::static_pointer_cast<znPicture>(earlier)->key;
  const std::size_t entries = znImageManager::Get().Size();
  round_trip::Document read;
  const std::wstring text =
      L"<document><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" source_width=\"12\" "
      L"source_height=\"9\" path=\"" +
      wxString(marker).ToStdWstring() +
      L"\" key=\"\"/><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" source_width=\"3\" "
      L"source_height=\"4\" path=\"" +
      wxString(fifo).ToStdWstring() +
      L"\"/><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" source_width=\"6\" "
      L"source_height=\"7\" key=\"" +
      known.ToStdWstring() + L"\" mask=\"zzzzzz\"/></document>";
  EXPECT_TRUE(Read(read.document, text, false).empty());
  const auto pictures = Pictures(read.document);
  ASSERT_EQ(pictures.size(), 3u);
  const int sizes[3][2] = {{12, 9}, {3, 4}, {6, 7}};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pictures[i]->HasImage()) << i;
    EXPECT_NE(pictures[i]->key, known);
    EXPECT_EQ(pictures[i]->GetImage()->GetWidth(), sizes[i][0]) << i;
    EXPECT_EQ(pictures[i]->GetImage()->GetHeight(), sizes[i][1]) << i;
    EXPECT_EQ(pictures[i]->GetImage()->GetRed(0, 0), 255) << i;
    EXPECT_FALSE(pictures[i]->GetImage()->HasMask()) << i;
  }
  EXPECT_EQ(znImageManager::Get().Size(), entries + 3);
}

TEST_F(PictureElementTest, DataBeyondTheBoundsShowsABlankAndIsWrittenBackUnchanged) {
  // A PNG header declaring 100 000 x 100 000 and a JPEG frame declaring 60 000 x 60 000.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x02", 26);
  png += std::string(40, 'x');
  std::string jpeg("\xff\xd8\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03", 12);
  jpeg += std::string(40, 'y');
  const wxString full = Base64Codec::EncodeFile(Picture("p.png", 30, 20, wxBITMAP_TYPE_PNG));
  const std::wstring datas[] = {Base64Codec::EncodeBytes(png.data(), png.size()).ToStdWstring(),
                                Base64Codec::EncodeBytes(jpeg.data(), jpeg.size()).ToStdWstring(),
                                full.Left(full.length() / 2).ToStdWstring(), L"iVBO@@Rw0KGgo="};
  for (const std::wstring& data : datas) {
    round_trip::Document read;
    const std::wstring text =
        L"<document><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" source_width=\"30\" "
        L"source_height=\"20\"><![CDATA[" +
        data + L"]]></picture></document>";
    EXPECT_TRUE(Read(read.document, text, false).empty());
    const auto pictures = Pictures(read.document);
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_TRUE(pictures[0]->HasImage());
    EXPECT_LE(pictures[0]->GetImage()->GetWidth(), 2048);
    EXPECT_EQ(Sections(Utf16ToText(Write(read.document, true))), std::vector<std::wstring>{data});
  }
}

TEST_F(PictureElementTest, UnusableSizesAndPlacesAreCounted) {
  EXPECT_EQ(DXH_Picture::ReadSourceSide(L"2147483647", 16384), 0);
  EXPECT_EQ(DXH_Picture::ReadSourceSide(L"-3", 16384), 0);
  EXPECT_EQ(DXH_Picture::ReadSourceSide(L"12.5", 16384), 0);
  EXPECT_EQ(DXH_Picture::ReadSourceSide(L"16384", 16384), 16384);
  wxColour mask;
  EXPECT_FALSE(DXH_Picture::ReadMask(L"zzzzzz", mask));
  EXPECT_TRUE(DXH_Picture::ReadMask(L"0A0b0C", mask));
  EXPECT_EQ(mask, wxColour(10, 11, 12));
  round_trip::Document read;
  const auto dropped = Read(
      read.document,
      L"<document><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" source_width=\"2147483647\" "
      L"source_height=\"9\"/><picture x=\"0\" y=\"0\" width=\"5\" height=\"5\" "
      L"source_width=\"-3\" source_height=\"9\"/><picture x=\"0\" y=\"0\" width=\"5\" "
      L"source_width=\"3\" source_height=\"9\"/></document>",
      false);
  EXPECT_EQ(dropped.at(L"picture"), 3);
  const auto pictures = Pictures(read.document);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_FALSE(pictures[0]->HasImage());
  EXPECT_FALSE(pictures[1]->HasImage());
}

// One undo and one redo of each box add in its caller's step: the text after undo is the text
// before, after redo the text after, and a redone picture finds its pixels again through its key.
TEST_F(PictureElementTest, EachBoxAddIsUndoneAndRedone) {
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  {
    StorageScope storage;
    const std::string file = Picture("undo.png", 24, 16, wxBITMAP_TYPE_PNG);
    wxImage pasted(9, 5);
    pasted.SetRGB(wxRect(0, 0, 9, 5), 10, 20, 30);
    const std::function<bool(znDoc&)> adds[] = {[](znDoc& d) {
                                                  znTextSettings settings;
                                                  settings.rectangle = wxRealRect(1, 2, 30, 10);
                                                  settings.text = "<html>a <b>b</b></html>";
                                                  return !!d.AddText(settings);
                                                },
                                                [&file](znDoc& d) {
                                                  znPictureSettings settings;
                                                  settings.rectangle = wxRealRect(0, 0, 20, 10);
                                                  return !!d.AddPictureFromFile(settings, file);
                                                },
                                                [&pasted](znDoc& d) {
                                                  znPictureSettings settings;
                                                  settings.rectangle = wxRealRect(5, 5, 20, 10);
                                                  return !!d.AddPastedPicture(settings, pasted);
                                                }};
    int which = 0;
    for (const auto& add : adds) {
      StoredDocument figure;
      const std::wstring before = figure.Text();
      {
        // The adds make no step of their own: the caller's scope makes it, as the view's does.
        znDocUndo step(&figure.document, "Add Box");
        ASSERT_TRUE(add(figure.document)) << which;
        step.discard = 0;
      }
      const std::wstring after = figure.Text();
      ASSERT_TRUE(figure.History().Undo()) << which;
      EXPECT_EQ(figure.Text(), before) << which;
      ASSERT_TRUE(figure.History().Redo()) << which;
      EXPECT_EQ(figure.Text(), after) << which;
      const auto pictures = Pictures(figure.document);
      if (which == 2) {
        ASSERT_EQ(pictures.size(), 1u);
        ASSERT_TRUE(pictures[0]->HasImage());
        EXPECT_EQ(pictures[0]->GetImage()->GetWidth(), 9);
        EXPECT_EQ(pictures[0]->GetImage()->GetRed(4, 2), 10);
        EXPECT_EQ(pictures[0]->GetImage()->GetBlue(4, 2), 30);
      }
      ++which;
    }
  }
  if (ownTable) znDisplayDefaults::Free();
}

// Editing a text box and resizing a box by one edge, each in its step as the view makes it: one
// undo gives the text before the step, one redo the text after, rich text and pixels included.
TEST_F(PictureElementTest, EditsAndResizesAreUndoneAndRedone) {
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  {
    StorageScope storage;
    StoredDocument figure;
    znTextSettings words;
    words.rectangle = wxRealRect(1, 2, 30, 10);
    words.text = "<html>first <b>draft</b></html>";
    ASSERT_TRUE(figure.document.AddText(words));
    znPictureSettings place;
    place.rectangle = wxRealRect(40, 0, 20, 10);
    ASSERT_TRUE(
        figure.document.AddPictureFromFile(place, Picture("edit.png", 24, 12, wxBITMAP_TYPE_PNG)));
    figure.document.Modify(false);
    // The items as the document holds them now (undo and redo read them afresh).
    const auto textItem = [&figure] {
      std::shared_ptr<znText> found;
      for (const auto& item : figure.document.itemSet->drawOrder.Entries())
        if (auto t = std::dynamic_pointer_cast<znText>(item)) found = t;
      return found;
    };
    const auto resize = [](const std::shared_ptr<znResizeableBox>& box, int edge, double by) {
      ASSERT_TRUE(box);
      box->SetSelected(true);
      box->edgeFlags = edge;
      box->DragBy(s_vector(ZQReal(by), ZQReal(by)), 1, 0);
      box->SetSelected(false);
    };
    const std::function<void()> steps[] = {
        [&] {
          const auto text = textItem();
          ASSERT_TRUE(text && text->SetHtml("<html><i>second</i> draft</html>"));
          text->SetDisplayProperties(text->displayProperties);
        },
        [&] { resize(textItem(), znResizeableBox::kRight, 12.5); },
        [&] { resize(Pictures(figure.document).at(0), znResizeableBox::kBottom, -4); },
        [&] { resize(Pictures(figure.document).at(0), znResizeableBox::kLeft, 30); },
    };
    int which = 0;
    for (const auto& change : steps) {
      const std::wstring before = figure.Text();
      {
        znDocUndo step(&figure.document, "Edit");
        change();
        step.discard = 0;
        figure.document.Modify(true);
      }
      const std::wstring after = figure.Text();
      const wxString textAfter = textItem()->text;
      const wxRealRect boxAfter = Pictures(figure.document).at(0)->GetRect();
      ASSERT_NE(after, before) << which;
      ASSERT_TRUE(figure.History().Undo()) << which;
      EXPECT_EQ(figure.Text(), before) << which;
      ASSERT_TRUE(figure.History().Redo()) << which;
      EXPECT_EQ(figure.Text(), after) << which;
      // The redone items themselves: the text, the box and the picture's pixels again.
      EXPECT_EQ(textItem()->text, textAfter) << which;
      const auto pictures = Pictures(figure.document);
      ASSERT_EQ(pictures.size(), 1u) << which;
      EXPECT_EQ(pictures[0]->GetRect(), boxAfter) << which;
      ASSERT_TRUE(pictures[0]->HasImage()) << which;
      EXPECT_EQ(pictures[0]->GetImage()->GetWidth(), 24) << which;
      ++which;
    }
  }
  if (ownTable) znDisplayDefaults::Free();
}

// A saved figure of rich text and pictures, inflated, is XML an outside reader takes, with no
// network and no external entity.
TEST_F(PictureElementTest, ASavedFigureOfTextsAndPicturesIsWellFormedXml) {
  znTextSettings words;
  words.rectangle = wxRealRect(1, 2, 30, 10);
  words.text = wxString::FromUTF8("<html>a ]]&gt; b &amp; c\td<b>bold</b> \xF0\x9D\x90\x80</html>");
  ASSERT_TRUE(made.document.AddText(words));
  words.text = "plain <html> later";
  ASSERT_TRUE(made.document.AddText(words));
  ASSERT_TRUE(AddFile(Picture("lint.png", 30, 20, wxBITMAP_TYPE_PNG, true), 0));
  ASSERT_TRUE(AddFile(Picture("lint.jpg", 30, 20, wxBITMAP_TYPE_JPEG), 40));
  const std::string path = folder.File("figure.vq");
  ASSERT_TRUE(znDocIO::SaveFile(made.document, path, true));
  int status = 0;
  RunCommand(
      "python3 -c \"import sys, zlib; open(sys.argv[2], 'wb').write(zlib.decompress("
      "open(sys.argv[1], 'rb').read()))\" '" +
          path + "' '" + path + ".xml'",
      &status);
  ASSERT_EQ(status, 0);
  const std::string lint = RunCommand("xmllint --noout --nonet '" + path + ".xml' 2>&1", &status);
  EXPECT_EQ(status, 0) << lint;
  EXPECT_EQ(lint, "");
}

}  // namespace DXH_Picture_test
