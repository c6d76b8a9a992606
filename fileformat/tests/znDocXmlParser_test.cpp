// The document reader's frame: statuses, the document element, header and footer, references,
// the item registry with the engine and drawing orders, and the lookups the handlers share.
#include "fileformat/znDocXmlParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/items/znPointOffsetAttachment.h"
#include "document/tests/support/DocFigure.h"
#include "document/tests/support/TestAttachedItem.h"
#include "fileformat/znDocXmlHandler.h"

namespace znDocXmlParser_test {

using Handler = znDocXmlParser::znDocXmlHandler;

// Stands in for the point handler: a point at x, y, registered as the real one registers.
class TestPointHandler : public Handler {
 public:
  using Handler::Handler;
  // Adding, registering and setting the draw index must keep this order, because the draw index
  // goes to the item registered last. A point without draw_index is treated like one with -1.
  void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
    znDoc* document = Document();
    // Without a document there is no engine to make a point in, so the element is skipped.
    if (!document) return;
    // Thrown before anything is made, so a refused point leaves no item behind.
    if (attributes[L"throw"] == L"1") throw std::runtime_error("refused");
    const s_point at = ParsePoint(attributes[L"x"], attributes[L"y"]);
    auto item = std::make_shared<znPoint>(
        document->engine->add_point_xy(SymScalar(at.get_x()), SymScalar(at.get_y()), false));
    document->AddItem(item);
    Reader().RegisterItem(attributes[L"id"], item, ParseInt(attributes[L"index"]));
    Reader().SetLastItemDrawIndex(ParseInt(attributes[L"draw_index"]));
    read.push_back(item);
  }
  // The points in the order they were read, held here so that tests can compare them by identity.
  std::vector<std::shared_ptr<znItem>> read;
};

// Records the "parent" references an item element holds when it ends.
class ReferenceRecorder : public Handler {
 public:
  using Handler::Handler;
  void StartElement(const std::wstring&, znXMLAttributeMap&) override {
    // Cleared only when the item element starts, so references in elements nested inside it add up
    // until it ends.
    Reader().ClearReferences();
  }
  void EndElement(const std::wstring&, std::wstring) override {
    // Holds the list of the element that ended last, not a sum over several elements.
    parents.clear();
    for (int i = 0; i < Reader().CountReferences(L"parent"); ++i)
      parents.push_back(Reader().GetReference(L"parent", i));
  }
  std::vector<std::wstring> parents;
};

class DocXmlReader : public DocFigure {
 protected:
  // Makes a reader with a fresh point handler, and points then refers to that newest handler. The
  // handler is built on a reference to the reader, which stays valid because returning the
  // unique_ptr moves only the pointer. Once the reader is gone, only the handler's list of points
  // may be used.
  std::unique_ptr<znDocXmlParser> Reader(int mode) {
    auto reader = std::make_unique<znDocXmlParser>(&document, mode);
    points = std::make_shared<TestPointHandler>(*reader);
    reader->RegisterHandler(L"point", points);
    return reader;
  }
  bool Read(znDocXmlParser& reader, const std::string& text) {
    // The length is passed along, so the text need not end at its first zero byte.
    return reader.ReadBuffer(text.data(), text.size());
  }
  // Returns the items in drawing order as plain pointers, for comparing identity. They are valid
  // only while the document keeps the items.
  std::vector<const znItem*> DrawOrder() const {
    std::vector<const znItem*> order;
    for (const auto& entry : document.itemSet->drawOrder.Entries()) order.push_back(entry.get());
    return order;
  }
  std::shared_ptr<TestPointHandler> points;
};

// Separates three outcomes: no document, malformed input that adds nothing, and a handler's
// failure, which has the malformed status but keeps what was read before it.
TEST_F(DocXmlReader, StatusesOfTheReads) {
  // No document.
  znDocXmlParser none(nullptr, znDocXmlParser::kLoad);
  const std::string good = "<zn><document type=\"geometry\"/></zn>";
  EXPECT_FALSE(none.ReadBuffer(good.data(), good.size()));
  EXPECT_EQ(none.GetStatus(), znDocXmlParser::kNoDocument);
  // The missing document is reported ahead of the missing file, which alone would give kMalformed.
  EXPECT_FALSE(none.ReadFile("/nonexistent/figure.xml"));
  EXPECT_EQ(none.GetStatus(), znDocXmlParser::kNoDocument);
  // A good read, then malformed input after a complete point: nothing is added.
  {
    auto reader = Reader(znDocXmlParser::kLoad);
    EXPECT_TRUE(Read(*reader, good));
    EXPECT_EQ(reader->GetStatus(), znDocXmlParser::kGood);
  }
  // The inputs are a tag cut off in the middle, an unclosed root, a wrong end tag, an empty text,
  // and a UTF-16 byte order mark followed by half a character. The first three hold a complete
  // point, which must not reach the document.
  for (const std::string bad :
       {"<zn><point id=\"1\" x=\"0\" y=\"0\"/><point", "<zn><point id=\"1\" x=\"0\" y=\"0\"/>",
        "<zn><point id=\"1\" x=\"0\" y=\"0\"/></nz>", "", "\xff\xfe<"}) {
    auto reader = Reader(znDocXmlParser::kLoad);
    EXPECT_FALSE(Read(*reader, bad));
    EXPECT_EQ(reader->GetStatus(), znDocXmlParser::kMalformed) << bad;
    EXPECT_EQ(document.itemSet->Size(), 0u) << bad;
  }
  // A handler's failure ends the read as malformed input does; what came before is the undo
  // scope's to restore.
  auto reader = Reader(znDocXmlParser::kLoad);
  EXPECT_FALSE(
      Read(*reader, "<zn><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" throw=\"1\"/></zn>"));
  EXPECT_EQ(reader->GetStatus(), znDocXmlParser::kMalformed);
  // Unlike with malformed text, the first point has been handled by the time the second one
  // throws.
  EXPECT_EQ(points->read.size(), 1u);
}

// The kind is 0 for geometry and 1 for a graph. A load takes the kind from the text, while a merge
// compares it with the document's own and refuses a mismatch.
TEST_F(DocXmlReader, TheDocumentKindIsSetByALoadAndGuardsAMerge) {
  const std::string graphWithPoint =
      "<zn><document type=\"graph\"/><point id=\"1\" x=\"0\" y=\"0\"/></zn>";
  const std::string geometryWithPoint =
      "<zn><document type=\"geometry\"/><point id=\"1\" x=\"0\" y=\"0\"/></zn>";
  const auto before = Point(3, 4);
  const auto order = DrawOrder();
  {
    // The document element precedes the point, and its refusal must end the read before the point
    // handler is called. Items, drawing order and kind are all checked to be as they were.
    auto reader = Reader(znDocXmlParser::kMerge);
    EXPECT_FALSE(Read(*reader, graphWithPoint));
    EXPECT_EQ(reader->GetStatus(), znDocXmlParser::kGraphIntoGeometry);
    EXPECT_TRUE(points->read.empty());
    EXPECT_EQ(document.itemSet->Size(), 1u);
    EXPECT_EQ(DrawOrder(), order);
    EXPECT_EQ(document.documentType, 0);
  }
  // Turned into a graph, the same document now refuses the geometry text and accepts the graph
  // text.
  document.documentType = 1;
  {
    auto reader = Reader(znDocXmlParser::kMerge);
    EXPECT_FALSE(Read(*reader, geometryWithPoint));
    EXPECT_EQ(reader->GetStatus(), znDocXmlParser::kGeometryIntoGraph);
    EXPECT_EQ(document.itemSet->Size(), 1u);
  }
  {
    auto reader = Reader(znDocXmlParser::kMerge);
    EXPECT_TRUE(Read(*reader, graphWithPoint));
    EXPECT_EQ(points->read.size(), 1u);
  }
  // Loads: the kind is exactly "graph"; another letter case of the element is not read.
  const struct {
    const char* text;
    int kind;
  } loads[] = {{"<zn><document type=\"graph\"/></zn>", 1},
               {"<zn><document type=\"Graph\"/></zn>", 0},
               {"<zn><document/></zn>", 0},
               {"<zn><Document type=\"graph\"/></zn>", 7}};
  for (const auto& load : loads) {
    // The value 7 is neither kind, so it shows whether the reader touched the field. "Graph" and a
    // missing type both set 0, while the element Document is passed over, leaving 7, and the read
    // still succeeds.
    document.documentType = 7;
    auto reader = Reader(znDocXmlParser::kLoad);
    EXPECT_TRUE(Read(*reader, load.text));
    EXPECT_EQ(document.documentType, load.kind) << load.text;
  }
}

// Only white space at the two ends is dropped. In the second case the entity becomes a plain
// ampersand and the nested b element vanishes with its text, so the spaces on either side of it
// meet as two. In the third, the line break and space between a and b stay.
TEST_F(DocXmlReader, HeaderAndFooterLoseTheirOuterWhiteSpace) {
  const struct {
    const char* text;
    const wchar_t* header;
    const wchar_t* footer;
  } cases[] = {
      {"<zn><document_header>  \n\t \r\n </document_header></zn>", L"", L"old"},
      {"<zn><document_header> Page &amp; <b>x</b> one\n</document_header></zn>", L"Page &  one",
       L"old"},
      {"<zn><document_footer>\n  a\n b  </document_footer></zn>", L"old", L"a\n b"},
  };
  for (const auto& c : cases) {
    // Both texts are filled beforehand, so a case also shows that an element absent from the input
    // leaves its text alone.
    document.headerText = document.footerText = "old";
    auto reader = Reader(znDocXmlParser::kLoad);
    EXPECT_TRUE(Read(*reader, c.text));
    EXPECT_EQ(document.headerText.ToStdWstring(), c.header) << c.text;
    EXPECT_EQ(document.footerText.ToStdWstring(), c.footer) << c.text;
  }
}

TEST_F(DocXmlReader, ParentAndChildReferencesInDocumentOrder) {
  auto reader = Reader(znDocXmlParser::kLoad);
  auto recorder = std::make_shared<ReferenceRecorder>(*reader);
  reader->RegisterHandler(L"line_segment", recorder);
  EXPECT_TRUE(Read(*reader,
                   "<zn><line_segment><parent id=\"3\"/><child id=\"1\"/><function_variables>"
                   "<parent id=\"2\"/></function_variables></line_segment></zn>"));
  // A child reference is listed under parent too, and so is the one nested in function_variables:
  // 3, 1 and 2 in the order of the text.
  EXPECT_EQ(recorder->parents, (std::vector<std::wstring>{L"3", L"1", L"2"}));
  // An index past the end, a negative index and an unknown name all give an empty string, so
  // handlers can ask without checking the count first.
  EXPECT_EQ(reader->GetReference(L"parent", 3), L"");
  EXPECT_EQ(reader->GetReference(L"parent", -1), L"");
  EXPECT_EQ(reader->CountReferences(L"nothing"), 0);
  EXPECT_EQ(reader->GetReference(L"nothing", 0), L"");
  reader->ClearReferences();
  // References added by code go through the same list: after the clear, 7 is at index 0 and 8 at
  // index 1.
  reader->AddReference(L"parent", L"7");
  reader->AddReference(L"parent", L"8");
  EXPECT_EQ(reader->GetReference(L"parent", 1), L"8");
  EXPECT_EQ(reader->GetReference(L"parent", 2), L"");
  reader->RemoveReferences(L"parent");
  EXPECT_EQ(reader->CountReferences(L"parent"), 0);
}

// The third point reuses id 1, so the lookup finds it and no longer the first, although all three
// points were read.
TEST_F(DocXmlReader, UnknownIdsFindNothingAndLaterRegistrationsReplace) {
  auto reader = Reader(znDocXmlParser::kLoad);
  EXPECT_TRUE(Read(*reader,
                   "<zn><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"1\" y=\"0\"/>"
                   "<point id=\"1\" x=\"2\" y=\"0\"/></zn>"));
  ASSERT_EQ(points->read.size(), 3u);
  EXPECT_EQ(reader->FindItemById(L"9"), nullptr);
  // Asked twice because a failed lookup must not leave an entry behind that changes the next
  // answer.
  EXPECT_EQ(reader->FindItemById(L"9"), nullptr);
  EXPECT_EQ(reader->FindItemById(L"1"), points->read[2]);
  EXPECT_EQ(reader->FindItemById(L"2"), points->read[1]);
  EXPECT_EQ(reader->GetLastItem().lock(), points->read[2]);
  // An element whose item comes at its end starts with fresh properties and no settings.
  reader->CurrentProperties().SetPointSize(9);
  reader->SetPendingResultSettings(znResultSettings());
  // Registering a null item resets the properties and the pending settings and also clears the
  // last item, so nothing meant for an earlier element carries over to the next.
  reader->RegisterItem(L"angle_measure", nullptr, -1);
  EXPECT_TRUE(reader->CurrentProperties().SetMask().None());
  EXPECT_FALSE(reader->AreResultSettingsPending());
  EXPECT_EQ(reader->GetLastItem().lock(), nullptr);
}

// The index values 2, 0, 3, 1 are a permutation of the four engine places and differ from the
// order of creation. Each point must end at the index its element gave.
TEST_F(DocXmlReader, TheEngineOrderOfTheFileIsRestored) {
  auto reader = Reader(znDocXmlParser::kLoad);
  EXPECT_TRUE(Read(*reader,
                   "<zn><point id=\"1\" x=\"0\" y=\"0\" index=\"2\"/>"
                   "<point id=\"2\" x=\"1\" y=\"0\" index=\"0\"/>"
                   "<point id=\"3\" x=\"2\" y=\"0\" index=\"3\"/>"
                   "<point id=\"4\" x=\"3\" y=\"0\" index=\"1\"/></zn>"));
  ASSERT_EQ(points->read.size(), 4u);
  const int expected[] = {2, 0, 3, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(document.GetObjectIndex(points->read[i]), expected[i]);
}

TEST_F(DocXmlReader, DrawKeysOrderTheDrawingAndEqualKeysKeepReadOrder) {
  // Generated figures: draw indexes with repeats and without one (-1), judged by a stable sort
  // of the read order by key, -1 standing for below every given index.
  std::mt19937 random(55);
  for (int round = 0; round < 12; ++round) {
    // Points of the previous round would otherwise show up in the drawing order compared at the
    // end.
    document.ClearContents();
    document.GetEngine();
    // Between 2 and 31 points.
    const int count = 2 + static_cast<int>(random() % 30);
    std::string text = "<zn>";
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) {
      // The keys run from -1 to 4, only six values, so any round with more than six points must
      // contain equal keys.
      const int key = static_cast<int>(random() % 6) - 1;
      keys.push_back(key);
      text += "<point id=\"" + std::to_string(i) + "\" x=\"" + std::to_string(i) + "\" y=\"0\"";
      // A key of -1 is sometimes written out and sometimes left out, and the two must mean the
      // same. The extra random number is drawn only for such keys.
      if (key != -1 || random() % 2) text += " draw_index=\"" + std::to_string(key) + "\"";
      text += "/>";
    }
    text += "</zn>";
    auto reader = Reader(znDocXmlParser::kLoad);
    ASSERT_TRUE(Read(*reader, text));
    ASSERT_EQ(points->read.size(), static_cast<std::size_t>(count));
    // Points without a draw index are counted as well, so there is one key per point.
    EXPECT_EQ(reader->CountDrawKeys(), count);
    std::vector<int> expected(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) expected[static_cast<std::size_t>(i)] = i;
    // Keys 2, -1, 0, -1 give the order 1, 3, 2, 0: the two points at -1 come first in read order,
    // then the keys 0 and 2. The sort must be stable, or equal keys could lose their read order.
    std::stable_sort(expected.begin(), expected.end(), [&keys](int a, int b) {
      const auto rank = [&keys](int i) { return keys[i] == -1 ? -1000 : keys[i]; };
      return rank(a) < rank(b);
    });
    std::vector<const znItem*> order;
    for (int i : expected) order.push_back(points->read[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(DrawOrder(), order) << text;
  }
}

// The held items stay together in the middle. The read point without a draw index goes below them,
// and those with 0 and 7 go above, so even the lowest given index lies over a and b.
TEST_F(DocXmlReader, AMergeStacksAroundTheItemsTheDocumentHeld) {
  const auto a = Point(0, 0);
  const auto b = Point(1, 0);
  document.documentType = 0;
  auto reader = Reader(znDocXmlParser::kMerge);
  ASSERT_TRUE(Read(*reader,
                   "<zn><point id=\"1\" x=\"2\" y=\"0\" draw_index=\"0\"/>"
                   "<point id=\"2\" x=\"3\" y=\"0\"/>"
                   "<point id=\"3\" x=\"4\" y=\"0\" draw_index=\"7\"/></zn>"));
  ASSERT_EQ(points->read.size(), 3u);
  // A key given again for the same item replaces its first one.
  reader->SetDrawIndex(-1, points->read[0]);
  // The key is replaced, not added. The drawing order checked next still has this point above a
  // and b, so changing a key after the read doesn't move the item.
  EXPECT_EQ(reader->CountDrawKeys(), 3);
  // Without a draw index below what the document held, with one above it, each in its order.
  EXPECT_EQ(DrawOrder(),
            (std::vector<const znItem*>{points->read[1].get(), a.get(), b.get(),
                                        points->read[0].get(), points->read[2].get()}));
}

TEST_F(DocXmlReader, FilesAreReadThroughTheSameFrame) {
  const std::string path = testing::TempDir() + "/quirelle_reader_test.xml";
  {
    // The inner block closes the file, so its content is written out before the reader opens it.
    std::ofstream file(path, std::ios::binary);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zn><document type=\"graph\"/>"
            "<point id=\"1\" x=\"0.5\" y=\"nan\"/></zn>";
  }
  auto reader = Reader(znDocXmlParser::kLoad);
  // The y value "nan" doesn't end the read: the point is still handled.
  EXPECT_TRUE(reader->ReadFile(path));
  EXPECT_EQ(document.documentType, 1);
  EXPECT_EQ(points->read.size(), 1u);
  EXPECT_FALSE(reader->IsExistingVariableName(L"a"));
  auto missing = Reader(znDocXmlParser::kLoad);
  EXPECT_FALSE(missing->ReadFile(path + ".missing"));
  // A file that can't be opened has no status of its own and counts as malformed.
  EXPECT_EQ(missing->GetStatus(), znDocXmlParser::kMalformed);
  // Reached even when a check above fails, since this test uses only EXPECT checks, which don't
  // leave the function.
  std::remove(path.c_str());
}

TEST_F(DocXmlReader, LookupsOfValuesAnnotationsAndCategoryDefaults) {
  auto reader = Reader(znDocXmlParser::kLoad);
  znDisplayProperties red;
  red.SetPointSize(7);
  reader->SetCategoryDefaults(5, red);
  // The categories 37 and -1 are out of range: setting them has no effect, and reading them gives
  // properties with nothing set. Category 36 was never set and reads the same way.
  reader->SetCategoryDefaults(37, red);
  reader->SetCategoryDefaults(-1, red);
  EXPECT_EQ(reader->GetCategoryDefaults(5).GetPointSize(5), 7);
  EXPECT_TRUE(reader->GetCategoryDefaults(37).SetMask().None());
  EXPECT_TRUE(reader->GetCategoryDefaults(-1).SetMask().None());
  EXPECT_TRUE(reader->GetCategoryDefaults(36).SetMask().None());

  const SymExpression a(SymScalar(ZQReal(2.0)));
  const SymExpression b(SymScalar(ZQReal(3.0)));
  reader->SetExpression(L"value", a);
  reader->SetExpression(L"value_in_degrees", b);
  reader->SetExpression(L"value_x", b);
  // The pair holds the expression under the name itself and the one under the name with
  // "_in_degrees" added. For value_x there is no such partner, so the second is empty, and a name
  // never set gives an empty expression.
  const auto values = reader->GetValueExpressions(L"value");
  EXPECT_FALSE(values.first.IsEmpty());
  EXPECT_FALSE(values.second.IsEmpty());
  EXPECT_TRUE(reader->GetValueExpressions(L"value_x").second.IsEmpty());
  EXPECT_TRUE(reader->GetValueExpression(L"value_y").IsEmpty());
  EXPECT_TRUE(reader->HasExpression(L"value_x"));
  reader->ClearExpressions();
  EXPECT_FALSE(reader->HasExpression(L"value"));

  MUIObjectPtr layout;
  // The 9 shows whether the call writes the mode. It survives until an angle mode has been set for
  // the name, so callers must initialise the variable themselves.
  int mode = 9;
  EXPECT_FALSE(reader->GetAnnotation(L"value", layout, mode));
  // A null layout still counts as an annotation being present: the result turns true.
  reader->SetAnnotation(L"value", MUIObjectPtr());
  EXPECT_TRUE(reader->GetAnnotation(L"value", layout, mode));
  EXPECT_EQ(mode, 9);
  reader->SetAnnotationAngleMode(L"value", 1);
  EXPECT_TRUE(reader->GetAnnotation(L"value", layout, mode));
  EXPECT_EQ(mode, 1);

  reader->AddPolygonSegment({}, {}, {}, L"arc");
  reader->AddPolygonSegment({}, {}, {}, L"curve");
  reader->AddPolygonSegment({}, {}, {}, L"ngon");
  // The kind is matched by exact spelling. Both arc and curve give 1, ngon gives 2, and any other
  // word tried, here Arc with a capital, gives 0.
  reader->AddPolygonSegment({}, {}, {}, L"Arc");
  std::vector<int> kinds;
  for (const auto& segment : reader->GetPolygonSegments()) kinds.push_back(segment.kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 1, 2, 0}));
}

TEST_F(DocXmlReader, AttachModesAndPlacesReachOnlyAttachedItems) {
  auto reader = Reader(znDocXmlParser::kLoad);
  Handler handler(*reader);
  const auto point = Point(1, 2);
  // The item only has the point as its parent and is never added to the document, as the handler
  // works on the item it is given.
  auto label =
      std::make_shared<TestAttachedItem>(std::initializer_list<std::shared_ptr<znItem>>{point},
                                         std::make_shared<znPointOffsetAttachment>());
  handler.Reset();
  // After Reset no mode is set, so nothing is applied and the item keeps constant_clearance.
  EXPECT_FALSE(handler.ApplyAttachMode(label));
  EXPECT_EQ(label->GetAttachMode(), znAttachMode::constant_clearance);
  znXMLAttributeMap attributes{{L"attach_mode", L"constant_distance"}};
  handler.attachMode = Handler::ReadAttachMode(attributes);
  // A mode is now present, so these two refusals are due to the target: a point isn't an attached
  // item, and null is accepted and ignored.
  EXPECT_FALSE(handler.ApplyAttachMode(point));
  EXPECT_FALSE(handler.ApplyAttachMode(nullptr));
  EXPECT_TRUE(handler.ApplyAttachMode(label));
  EXPECT_EQ(label->GetAttachMode(), znAttachMode::constant_distance);
  EXPECT_TRUE(handler.PlaceAttachedItem(label, s_point(4, -3)));
  // The position must come back exactly as given, without an offset from the parent at (1, 2).
  EXPECT_EQ(label->GetPosition(true), s_point(4, -3));
  EXPECT_FALSE(handler.PlaceAttachedItem(point, s_point(4, -3)));
  EXPECT_FALSE(handler.PlaceAttachedItem(nullptr, s_point(4, -3)));
  // Each element starts without a mode.
  handler.Reset();
  EXPECT_EQ(handler.attachMode, -1);
}

TEST_F(DocXmlReader, PropertiesAndResultSettingsGoOnlyToLiveItemsThatTakeThem) {
  auto reader = Reader(znDocXmlParser::kLoad);
  Handler handler(*reader);
  const auto point = Point(1, 2);
  znDisplayProperties properties;
  properties.SetPointSize(11);
  EXPECT_FALSE(handler.ApplyDisplayProperties(nullptr, properties));
  EXPECT_TRUE(handler.ApplyDisplayProperties(point, properties));
  // The size is read back through the item's own display category, which shows that the value
  // reached the item itself.
  EXPECT_EQ(point->GetDisplayProperties()->GetPointSize(point->GetDisplayCategory()), 11);
  // Settings reach nothing unless a "result_settings" is pending, and never a point.
  EXPECT_FALSE(handler.ApplyResultSettings(point));
  reader->SetPendingResultSettings(znResultSettings());
  // Settings are pending this time, so the refusal comes from the point's kind and, on the next
  // line, from there being no item.
  EXPECT_FALSE(handler.ApplyResultSettings(point));
  EXPECT_FALSE(handler.ApplyResultSettings(nullptr));
}

}  // namespace znDocXmlParser_test
