// The clipboard payloads: their byte layouts, the notation texts of a selected item, the formula
// pictures, and round trips through the system clipboard read by another program (xclip).
#include "render/drawing/znDataObjectFactory.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/image.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "document/edit/znBoxSettings.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znLabel.h"
#include "document/items/znLine.h"
#include "document/items/znMass.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/core/ZQBufObject.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/znDocIO.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"
#include "render/drawing/znCustomDataClipboard.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDataObjectFactory_test {

std::string Bytes(const wxDataObjectSimple& data) {
  std::string bytes(data.GetDataSize(), '\0');
  data.GetDataHere(bytes.data());
  return bytes;
}

wxString Payload(wxTextDataObject* data) {
  std::unique_ptr<wxTextDataObject> owned(data);
  return owned ? owned->GetText() : wxString();
}

class DataObjectFactoryTest : public QuantityFigure {
 protected:
  DataObjectFactoryTest() { znDisplayProperties::InitDefaultsTable(); }
  ~DataObjectFactoryTest() override {
    SetAngleMode(0);
    znDisplayProperties::FreeDefaultsTable();
  }
  void Select(const std::shared_ptr<znItem>& item) {
    document.SetItemsSelected({item}, true, true);
  }
  std::vector<wxString> AllTexts() {
    std::vector<wxString> texts;
    for (int type = 0; type < znDataObjectFactory::kNotationCount; ++type)
      texts.push_back(Payload(znDataObjectFactory::MakeResultText(&document, type)));
    return texts;
  }
  // A distance measure between two held points, its result complete.
  std::shared_ptr<znDistanceMeasure> Measured(double x1, double y1, double x2, double y2) {
    const auto a = Fixed(x1, y1), b = Fixed(x2, y2);
    Settle();
    auto measure = std::dynamic_pointer_cast<znDistanceMeasure>(
        document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false));
    EXPECT_NE(measure, nullptr);
    document.UpdateSymbolicResults(false);
    EXPECT_EQ(Finished(*measure).state, znResult::kComplete);
    return measure;
  }
  // Whether Python's minidom parses the text.
  static bool ParsesAsXml(const wxString& text) {
    TemporaryFolder folder;
    folder.Write("t.xml", text.utf8_string());
    int status = 0;
    RunCommand("/usr/bin/python3 -c \"import sys, xml.dom.minidom as m; m.parse(sys.argv[1])\" " +
                   folder.File("t.xml") + " 2>&1",
               &status);
    return status == 0;
  }
};

TEST_F(DataObjectFactoryTest, ThePrivateFormatsHaveTheirExactBytes) {
  Measured(0, 0, 3, 4);
  std::unique_ptr<wxCustomDataObject> xml(znDataObjectFactory::MakeXml(document));
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(xml->GetFormat(), znDataObjectFactory::GetXmlFormat());
  const std::string bytes = Bytes(*xml);
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
  std::string utf16;
  for (char c : declaration) utf16 += std::string{c, '\0'};
  ASSERT_GT(bytes.size(), utf16.size());
  EXPECT_EQ(bytes.substr(0, utf16.size()), utf16);  // 3C 00 3F 00 78 00 ..., no byte-order mark
  EXPECT_NE(bytes.substr(bytes.size() - 2), std::string("\0\0", 2));

  const SymExpression five(SymScalar(5));
  std::unique_ptr<wxCustomDataObject> value(znDataObjectFactory::MakeSymExpression(five));
  ASSERT_NE(value, nullptr);
  const RefCountPtr<ZQBufObject> blob = five.ToBuffer();
  const std::string payload = Bytes(*value);
  EXPECT_EQ(payload, std::string(reinterpret_cast<const char*>(blob->Data()), blob->Size()));
  EXPECT_EQ(payload.substr(8, 4), std::string("\1\0\0\0", 4));
  EXPECT_EQ(znDataObjectFactory::ReadSymExpression(*value).AsString(15), L"5");

  // Damaged payloads and a foreign format read back empty.
  const auto read = [](const std::string& raw, const wxDataFormat& format) {
    wxCustomDataObject data(format);
    data.SetData(raw.size(), raw.data());
    return znDataObjectFactory::ReadSymExpression(data);
  };
  std::string kind3 = payload;
  kind3[8] = 3;
  std::string oversized = payload;
  oversized[0] = '\x7f';
  for (const std::string& bad : {kind3, payload.substr(0, payload.size() - 1), oversized})
    EXPECT_TRUE(read(bad, znDataObjectFactory::GetSymExpressionFormat()).IsEmpty());
  EXPECT_TRUE(read(payload, wxDataFormat("SomethingElse")).IsEmpty());
}

TEST_F(DataObjectFactoryTest, EveryNotationOfACompleteResultAndNoneOfAPendingOne) {
  const auto first = Measured(0, 0, 3, 4);
  const auto second = Measured(10, 0, 10, 2);
  Select(second);
  const std::vector<wxString> texts = AllTexts();
  const znResult result = second->GetValue();
  for (int type = 0; type < znDataObjectFactory::kNotationCount; ++type)
    EXPECT_FALSE(texts[type].empty()) << type;
  EXPECT_TRUE(texts[4].StartsWith("$") && texts[4].EndsWith("$") && !texts[4].StartsWith("$$"))
      << texts[4];
  EXPECT_TRUE(texts[5].StartsWith("$$") && texts[5].EndsWith("$$")) << texts[5];
  EXPECT_EQ(texts[12], wxString(Text(result)));  // the second's value, 15 digits
  EXPECT_NE(texts[12], wxString(Text(first->GetValue())));
  EXPECT_EQ(texts[14], texts[13]);  // C++ writes a scalar as C does
  for (int type : {0, 1, 2}) EXPECT_TRUE(ParsesAsXml(texts[type])) << texts[type];

  // Before its evaluation a new measure gives no text at all, nor does nothing selected.
  const auto pending = AddMeasure<znDistanceMeasure>(first->GetParent(0), second->GetParent(1), 0);
  Select(pending);
  for (const wxString& text : AllTexts()) EXPECT_TRUE(text.empty()) << text;
  document.ClearSelection();
  EXPECT_EQ(znDataObjectFactory::MakeResultText(&document, 12), nullptr);
  EXPECT_EQ(znDataObjectFactory::MakeResultText(nullptr, 12), nullptr);
}

TEST_F(DataObjectFactoryTest, TheNotationsOfTheAngleModeShowDegreesAndTheOthersRadians) {
  const auto l = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  const auto m = Add<znLineInfinite>(Engine().add_line(Real(1), Real(0), Real(0), false));
  Engine().add_direction(l->GetGeometry().Get(), Real(0), false);
  Settle();
  const auto measure = std::dynamic_pointer_cast<znItemSymbolicResult>(document.AddAngleMeasure(
      tqAngleQuadrant(true, false, false), l, m, 0, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  document.UpdateSymbolicResults(false);
  const znResult result = Finished(*measure);
  ASSERT_EQ(result.state, znResult::kComplete);
  Select(std::dynamic_pointer_cast<znItem>(measure));
  const std::vector<wxString> radians = AllTexts();
  SetAngleMode(1);
  const std::vector<wxString> degrees = AllTexts();
  ASSERT_NE(Text(result), DegreeText(result));
  EXPECT_EQ(radians[12], wxString(Text(result)));
  EXPECT_EQ(degrees[12], wxString(DegreeText(result)));
  for (int type = 0; type < znDataObjectFactory::kNotationCount; ++type) {
    const bool followsMode = (type >= 1 && type <= 5) || type == 11 || type == 12;
    if (followsMode)
      EXPECT_NE(degrees[type], radians[type]) << type;
    else
      EXPECT_EQ(degrees[type], radians[type]) << type;
  }
}

TEST_F(DataObjectFactoryTest, WordsInAnAnnotationAreTextAndEscaped) {
  for (const std::wstring words : {L"speed", L"a<b"}) {
    SCOPED_TRACE(wxString(words).utf8_string());
    const auto note = AddItem(std::make_shared<znExpressionAnnotation>(
        0, 0, MUIObjectPtr(L"\"" + words + L"\""), gobject_ptr()));
    Select(note);
    const std::vector<wxString> texts = AllTexts();
    const wxString escaped = words == L"a<b" ? wxString("a&lt;b") : wxString(words);
    EXPECT_EQ(texts[1], "<math></math>");
    for (int type : {0, 1, 2}) EXPECT_TRUE(ParsesAsXml(texts[type])) << texts[type];
    if (words == L"speed") {
      EXPECT_EQ(texts[0],
                "<math><semantics><mrow><mtext>\"speed\"</mtext></mrow><annotation-xml "
                "encoding='MathML-Content'></annotation-xml></semantics></math>");
      EXPECT_EQ(texts[12], "\"speed\"");
    }
    EXPECT_NE(texts[2].find(escaped), wxString::npos) << texts[2];
  }
}

// A mass on a spring along a fixed axis: the inputs copy their given values, the spring the part
// whose label was reached (an absent damper or actuator nothing), and the exact acceleration its
// result.
TEST_F(DataObjectFactoryTest, MechanicsItemsCopyTheirGivenOrMeasuredValues) {
  const auto number = [](double v) { return MakeValueObject(SymExpression(Real(v))); };
  const auto a = Fixed(0, 0);
  const auto axis = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  Engine().add_incidence(a->GetGeometry().Get(), axis->GetGeometry().Get());
  const auto b = Point(3.01, 0);
  Engine().add_incidence(b->GetGeometry().Get(), axis->GetGeometry().Get());
  Settle();
  ASSERT_NE(document.AddDirectionConstraint(axis, 1, number(0)), nullptr);
  const auto distance = document.AddDistanceConstraint(a, b, number(3));
  ASSERT_NE(distance, nullptr);
  const auto mass = std::dynamic_pointer_cast<znMass>(document.AddMass(b, number(1.5)));
  ASSERT_NE(mass, nullptr);
  document.GetMechanicsModel()->SetInclination(Real(0));
  znSpringDamperActuatorParams params;
  params.SetSpring(Real(2), Real(7), true);
  const auto spring = std::dynamic_pointer_cast<znSpringDamperActuator>(
      document.AddSpringDamperActuator(a, b, params));
  ASSERT_NE(spring, nullptr);
  const auto force = std::dynamic_pointer_cast<znAppliedForce>(document.AddAppliedForce(
      a, MakeValueObject(SymExpression(SymVector(Real(1), Real(-2), false)))));
  ASSERT_NE(force, nullptr);
  const auto exact = std::dynamic_pointer_cast<znResultantAcceleration>(
      document.AddResultantAcceleration(distance, 0, nullptr, nullptr, false, true));
  ASSERT_NE(exact, nullptr);
  const znResult acceleration = Finished(*exact);
  ASSERT_EQ(acceleration.state, znResult::kComplete);

  const auto valueText = [&](const std::shared_ptr<znItem>& item) {
    Select(item);
    return Payload(znDataObjectFactory::MakeResultText(&document, 12));
  };
  EXPECT_EQ(valueText(mass), wxString(Text(mass->GetValueResult())));
  EXPECT_EQ(valueText(mass), "1.5");
  EXPECT_EQ(valueText(force), force->GetValueText());
  EXPECT_EQ(valueText(force), "(1,(-2))");
  EXPECT_EQ(valueText(exact), wxString(Text(acceleration)));
  EXPECT_FALSE(valueText(exact).empty());
  struct Part {
    int part;
    const char* text;
  };
  for (const Part& c : {Part{3, "7"}, Part{2, ""}, Part{1, ""}, Part{0, ""}}) {
    spring->currentPart = c.part;
    EXPECT_EQ(valueText(spring), c.text) << c.part;
  }
  // A motor on the axis's direction: the line the user picked.
  const auto motor =
      std::dynamic_pointer_cast<znVelocityAcceleration>(document.AddVelocityAcceleration(
          document.AddDirectionConstraint(axis, 1, number(0)), number(2), number(5)));
  ASSERT_NE(motor, nullptr);
  struct Pick {
    int chosen;
    const char* text;
  };
  for (const Pick& c : {Pick{1, "2"}, Pick{2, "5"}, Pick{0, ""}}) {
    motor->chosenResult = c.chosen;
    EXPECT_EQ(valueText(motor), c.text) << c.chosen;
  }
  spring->currentPart = 3;
  Select(spring);
  for (int type = 0; type < znDataObjectFactory::kNotationCount; ++type)
    EXPECT_FALSE(Payload(znDataObjectFactory::MakeResultText(&document, type)).empty()) << type;
}

TEST_F(DataObjectFactoryTest, ALabelCopiesItsNameAndNoValue) {
  const auto p = Point(1, 1);
  auto label = std::make_shared<znLabel>();
  label->SetParent(p, 0);
  document.AddItem(label);
  Select(label);
  for (const wxString& text : AllTexts()) EXPECT_TRUE(text.empty());
  EXPECT_EQ(Payload(znDataObjectFactory::MakeItemText(&document)), label->GetParentName());
  Select(p);
  EXPECT_EQ(znDataObjectFactory::MakeItemText(&document), nullptr);
}

TEST_F(DataObjectFactoryTest, FormulasArePicturedOneBelowAnother) {
  const MUIObjectPtr small(std::wstring(L"x")), tall(std::wstring(L"y"));
  std::unique_ptr<wxBitmapDataObject> one(znDataObjectFactory::MakeLayoutsBitmap({small}));
  std::unique_ptr<wxBitmapDataObject> two(znDataObjectFactory::MakeLayoutsBitmap({small, tall}));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  const wxImage a = one->GetBitmap().ConvertToImage(), b = two->GetBitmap().ConvertToImage();
  // One pixel beyond the formulas each way; the second formula's height added below the first.
  EXPECT_EQ(b.GetHeight() - 1, 2 * (a.GetHeight() - 1));
  EXPECT_EQ(b.GetWidth(), a.GetWidth());
  const auto inkRows = [](const wxImage& image, int from, int to) {
    int rows = 0;
    for (int y = from; y < to; ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        if (image.GetRed(x, y) < 128) {
          ++rows;
          break;
        }
    return rows;
  };
  const int h = a.GetHeight() - 1;
  EXPECT_GT(inkRows(b, 0, h), 0);
  EXPECT_GT(inkRows(b, h, 2 * h), 0);
  EXPECT_EQ(znDataObjectFactory::MakeLayoutsBitmap({}), nullptr);

  std::unique_ptr<wxCustomDataObject> svg(znDataObjectFactory::MakeLayoutsSvg({small, tall}));
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->GetFormat(), znDataObjectFactory::GetSvgFormat());
  TemporaryFolder folder;
  folder.Write("f.svg", Bytes(*svg));
  int status = 0;
  EXPECT_EQ(RunCommand("xmllint --noout --nonet " + folder.File("f.svg") + " 2>&1", &status), "");
  EXPECT_EQ(status, 0);
}

TEST_F(DataObjectFactoryTest, ACoordinateMeasureIsPicturedByBothItsFormulas) {
  const auto p = Fixed(3, 4);
  Settle();
  const auto measure = document.AddCoordinateMeasure(p, 0, nullptr, nullptr, false);
  document.UpdateSymbolicResults(false);
  ASSERT_EQ(Finished(*std::dynamic_pointer_cast<znItemSymbolicResult>(measure)).state,
            znResult::kComplete);
  Select(measure);
  std::vector<MUIObjectPtr> layouts;
  znDataObjectFactory::CollectItemLayouts(&document, layouts);
  ASSERT_EQ(layouts.size(), 2u);
  std::unique_ptr<wxBitmapDataObject> both(znDataObjectFactory::MakeItemBitmap(&document));
  std::unique_ptr<wxBitmapDataObject> x(znDataObjectFactory::MakeLayoutsBitmap({layouts[0]}));
  std::unique_ptr<wxBitmapDataObject> y(znDataObjectFactory::MakeLayoutsBitmap({layouts[1]}));
  ASSERT_TRUE(both && x && y);
  EXPECT_EQ(both->GetBitmap().GetWidth(),
            std::max(x->GetBitmap().GetWidth(), y->GetBitmap().GetWidth()));
  EXPECT_EQ(both->GetBitmap().GetHeight(),
            x->GetBitmap().GetHeight() + y->GetBitmap().GetHeight() - 1);
}

TEST_F(DataObjectFactoryTest, TheSelectedPicturesAreTheirOwnImagesOneBelowAnother) {
  EXPECT_EQ(znDataObjectFactory::MakePictureBitmap(&document), nullptr);
  const auto filled = [](int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    return image;
  };
  znPictureSettings settings;
  settings.rectangle = wxRealRect(0, 0, 10, 10);
  const auto red = document.AddPastedPicture(settings, filled(20, 10, 220, 0, 0));
  const auto blue = document.AddPastedPicture(settings, filled(30, 5, 0, 0, 220));
  const auto other = document.AddPastedPicture(settings, filled(50, 50, 0, 200, 0));
  ASSERT_TRUE(red && blue && other);
  document.SetItemsSelected({red, blue}, true, true);
  std::unique_ptr<wxBitmapDataObject> bitmap(znDataObjectFactory::MakePictureBitmap(&document));
  ASSERT_NE(bitmap, nullptr);
  const wxImage image = bitmap->GetBitmap().ConvertToImage();
  ASSERT_EQ(image.GetSize(), wxSize(30, 15));
  EXPECT_EQ(image.GetRed(3, 3), 220);
  EXPECT_EQ(image.GetBlue(25, 12), 220);
  // Beside the narrower picture: white, not the unselected green one.
  EXPECT_EQ(image.GetRed(25, 3) + image.GetGreen(25, 3) + image.GetBlue(25, 3), 3 * 255);
  std::unique_ptr<wxCustomDataObject> svg(znDataObjectFactory::MakePictureSvg(&document));
  ASSERT_NE(svg, nullptr);
  const std::string text = Bytes(*svg);
  std::size_t images = 0;
  for (std::size_t at = text.find("<image"); at != std::string::npos;
       at = text.find("<image", at + 1))
    ++images;
  EXPECT_EQ(images, 2u);
  TemporaryFolder folder;
  folder.Write("p.svg", text);
  int status = 0;
  EXPECT_EQ(RunCommand("xmllint --noout --nonet " + folder.File("p.svg") + " 2>&1", &status), "");
  EXPECT_EQ(status, 0);
}

// Runs the command in the background while this process serves the clipboard, up to 20 s.
std::string ServedRun(const TemporaryFolder& folder, const std::string& command) {
  const std::string out = folder.File("out"), done = folder.File("done");
  std::filesystem::remove(done);
  std::system(("(" + command + " > " + out + " 2>/dev/null; touch " + done + ") &").c_str());
  for (int i = 0; i < 2000 && !std::filesystem::exists(done); ++i) {
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return folder.Read("out");
}

TEST_F(DataObjectFactoryTest, PayloadsCrossTheSystemClipboardUnchanged) {
  const auto measure = Measured(0, 0, 3, 4);
  const SymExpression value = GetValueExpression(measure->GetValue().GetValue(), 0);
  // The whole figure as the fragment (an item goes only with its parents), the measure's value.
  document.SelectAll();
  std::unique_ptr<wxCustomDataObject> xml(znDataObjectFactory::MakeXml(document));
  std::unique_ptr<wxCustomDataObject> blob(znDataObjectFactory::MakeSymExpression(value));
  ASSERT_TRUE(xml && blob);
  const std::string xmlBytes = Bytes(*xml), blobBytes = Bytes(*blob);
  auto* composite = new wxDataObjectComposite;
  composite->Add(znDataObjectFactory::MakeXml(document), true);
  Select(measure);
  composite->Add(znDataObjectFactory::MakeSymExpression(value));
  composite->Add(znDataObjectFactory::MakeResultText(&document, 12));
  composite->Add(znDataObjectFactory::MakeItemSvg(&document));
  ASSERT_TRUE(wxTheClipboard->Open());
  ASSERT_TRUE(wxTheClipboard->SetData(composite));
  wxTheClipboard->Close();

  TemporaryFolder folder;
  const std::string targets = ServedRun(folder, "xclip -selection clipboard -t TARGETS -o");
  for (const char* format : {"XML", "SymExpression", "UTF8_STRING", "image/svg+xml"})
    EXPECT_NE(targets.find(format), std::string::npos) << format << " in " << targets;
  EXPECT_EQ(ServedRun(folder, "xclip -selection clipboard -t XML -o"), xmlBytes);
  EXPECT_EQ(ServedRun(folder, "xclip -selection clipboard -t SymExpression -o"), blobBytes);

  // Back through the toolkit: the value, and the fragment read into a new document.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxCustomDataObject readBlob(znDataObjectFactory::GetSymExpressionFormat());
  wxCustomDataObject readXml(znDataObjectFactory::GetXmlFormat());
  EXPECT_TRUE(wxTheClipboard->GetData(readBlob));
  EXPECT_TRUE(wxTheClipboard->GetData(readXml));
  wxTheClipboard->Clear();
  wxTheClipboard->Close();
  EXPECT_EQ(znDataObjectFactory::ReadSymExpression(readBlob).AsString(15), value.AsString(15));
  znDoc copy;
  copy.GetEngine();
  wxString message;
  EXPECT_EQ(Bytes(readXml), xmlBytes);
  znCustomDataClipboard pasted(readXml);
  ASSERT_TRUE(znDocIO::PasteData(copy, pasted, message, true)) << message;
  EXPECT_EQ(copy.itemSet->Size(), document.itemSet->Size());
}

}  // namespace znDataObjectFactory_test
