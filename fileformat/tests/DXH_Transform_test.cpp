// Transformations through the item writer and reader: each kind applied to a point and a
// segment comes back with its lists and its pairs told to the engine, and hostile elements are
// dropped and counted without leaving a transformation behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/items/znNgon.h"
#include "document/items/znPolygon.h"
#include "document/items/znTransform.h"
#include "document/tests/support/QuantityFigure.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

namespace DXH_Transform_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

// The engine's transformations of every kind.
int CountTransformObjects(znDoc& document) {
  int count = 0;
  const gob_list& objects = document.GetEngine()->objects();
  for (gob_cursor walk = objects.cursor(); gobject* object = gob_list::first_unlocked(walk);)
    if (object->kind() >= gk_transform && object->kind() <= gk_dilatation) ++count;
  return count;
}

// The explicit pairs the engine was told, in list order: a segment's through its ends, as the
// transform made its image.
int CountToldPairs(znDoc& document, const znTransform& item) {
  int told = 0;
  const gobject_ptr transform = item.GetGeometry();
  const auto imageOf = [&](gobject* from) {
    return document.engine->find_object_for_symbolic(*transform, *from);
  };
  for (std::size_t i = 0; i < item.sources.size() && i < item.images.size(); ++i) {
    const auto source = item.sources[i].item.lock(), image = item.images[i].item.lock();
    if (!item.sources[i].explicitFlag || !source || !image) continue;
    gobject* from = source->GetGeometry().Get();
    gobject* to = image->GetGeometry().Get();
    const auto* a = dynamic_cast<const gsegment*>(from);
    const auto* b = dynamic_cast<const gsegment*>(to);
    if (a && b ? imageOf(a->end1.Get()) == b->end1.Get() && imageOf(a->end2.Get()) == b->end2.Get()
               : imageOf(from) == to)
      ++told;
  }
  return told;
}

// The first image's place once the first source is held at (1.5, 0.25).
s_point MovedImage(znDoc& document, const znTransform& item) {
  const auto source = item.sources.at(0).item.lock(), image = item.images.at(0).item.lock();
  if (!source || !image) return s_point(0, 0);
  document.engine->add_coordinate(source->GetGeometry().Get(), SymScalar(ZQReal(1.5)),
                                  SymScalar(ZQReal(0.25)));
  { znDocResolveConstraints lock(&document); }
  s_vector at(0, 0);
  image->GetNumericPosition(at);
  return at;
}

class TransformFile : public QuantityFigure {
 protected:
  std::shared_ptr<znItem> P(double x, double y) {
    return document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
};

struct KindCase {
  const wchar_t* tag;
  // The transform item over a fresh figure's defining items, added to the document.
  std::function<std::shared_ptr<znTransform>(TransformFile&, znDoc&)> make;
};

// A transform of every kind, each over defining items of its own.
std::vector<KindCase> TransformKinds() {
  const auto centre = [](znDoc& doc) { return doc.AddPoint(s_point(-1, 0.5), 0, ZQReal(0)); };
  return {
      {L"<rotation ",
       [centre](TransformFile&, znDoc& doc) -> std::shared_ptr<znTransform> {
         const auto c = centre(doc);
         return std::make_shared<znRotation>(
             doc.engine->add_rotation(c->GetGeometry().Get(), SymScalar(ZQReal(0.75))), c, nullptr);
       }},
      {L"<dilation ",
       [centre](TransformFile&, znDoc& doc) -> std::shared_ptr<znTransform> {
         const auto c = centre(doc);
         return std::make_shared<znDilation>(
             doc.engine->add_dilatation(c->GetGeometry().Get(), SymScalar(ZQReal(3))), c, nullptr);
       }},
      {L"<reflection ",
       [](TransformFile&, znDoc& doc) -> std::shared_ptr<znTransform> {
         const auto p = doc.AddPoint(s_point(0, -1), 0, ZQReal(0));
         const auto q = doc.AddPoint(s_point(0.5, 3), 0, ZQReal(0));
         const auto mirror = doc.AddLineSegment(p, q);
         return std::make_shared<znReflection>(
             doc.engine->add_reflection(mirror->GetGeometry().Get()), mirror);
       }},
      {L"<translation ",
       [](TransformFile&, znDoc& doc) -> std::shared_ptr<znTransform> {
         const auto p = doc.AddPoint(s_point(0, 0), 0, ZQReal(0));
         const auto q = doc.AddPoint(s_point(1, 2), 0, ZQReal(0));
         const auto vector = doc.AddVector(p, q);
         return std::make_shared<znTranslation>(
             doc.engine->add_translation(vector->GetGeometry().Get()), vector);
       }},
  };
}

TEST_F(TransformFile, EveryKindAppliedToAPointAndASegmentComesBackWithItsPairs) {
  const std::vector<KindCase> kinds = TransformKinds();
  for (const KindCase& kind : kinds) {
    round_trip::Document made;
    znDoc& doc = made.document;
    const auto a = doc.AddPoint(s_point(1, 0), 0, ZQReal(0));
    const auto b = doc.AddPoint(s_point(2, 1), 0, ZQReal(0));
    const auto c = doc.AddPoint(s_point(3, -1), 0, ZQReal(0));
    const auto bc = doc.AddLineSegment(b, c);
    const std::shared_ptr<znTransform> transform = kind.make(*this, doc);
    ASSERT_TRUE(transform && transform->GetGeometry()) << kind.tag;
    doc.AddItem(transform);
    doc.ApplyTransformToItems(transform, {a, bc});
    { znDocResolveConstraints lock(&doc); }
    ASSERT_GE(transform->images.size(), 2u) << kind.tag;
    const std::wstring text = ExpectRoundTrip(doc, 10);
    EXPECT_NE(text.find(kind.tag), std::wstring::npos) << kind.tag;
    EXPECT_NE(text.find(L"type=\"transformed\" explicit_transform=\"1\""), std::wstring::npos);

    round_trip::Document read;
    EXPECT_TRUE(ReadText(read.document, text).empty()) << kind.tag;
    const auto transforms = ItemsOf<znTransform>(read.document);
    ASSERT_EQ(transforms.size(), 1u) << kind.tag;
    const znTransform& back = *transforms[0];
    EXPECT_EQ(back.sources.size(), transform->sources.size()) << kind.tag;
    EXPECT_EQ(back.images.size(), transform->images.size()) << kind.tag;
    EXPECT_EQ(back.GetTypeName(), transform->GetTypeName());
    // Every explicit pair is told, the segment's too, which the engine made from its ends'.
    EXPECT_EQ(CountToldPairs(read.document, back), 2) << kind.tag;
    EXPECT_EQ(CountTransformObjects(read.document), 1) << kind.tag;
    // The first source, held elsewhere in both figures, takes its image along alike.
    const s_point moved = MovedImage(doc, *transform);
    const s_point movedBack = MovedImage(read.document, back);
    EXPECT_NEAR(movedBack.x.value, moved.x.value, 1e-9) << kind.tag;
    EXPECT_NEAR(movedBack.y.value, moved.y.value, 1e-9) << kind.tag;
  }
}

// The text without its engine indices.
std::wstring WithoutEngineIndices(const std::wstring& text) {
  std::wstring out;
  const std::wstring key = L" index=\"";
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, key.size(), key) == 0) {
      i = text.find(L'"', i + key.size()) + 1;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

// A square n-gon and a quadrilateral, transformed by every kind, are saved with their images
// and come back as n-gon and polygon items on image points where the transform put them.
TEST_F(TransformFile, EveryKindAppliedToAnNgonAndAPolygonComesBackWithTheirImages) {
  for (const KindCase& kind : TransformKinds()) {
    round_trip::Document made;
    znDoc& doc = made.document;
    const auto centre = doc.AddPoint(s_point(1, 2), 0, ZQReal(0));
    const auto corner = doc.AddPoint(s_point(3, 2), 0, ZQReal(0));
    const auto square = doc.AddNGon(centre, corner, SymScalar(4));
    ASSERT_NE(square, nullptr) << kind.tag;
    std::vector<gobject_ptr> corners;
    for (const s_point& at : {s_point(0, -2), s_point(2, -2), s_point(2, -1), s_point(0, 1)})
      corners.push_back(doc.AddPoint(at, 0, ZQReal(0))->GetGeometry());
    const auto polygon = doc.LoadPolygon(corners, {});
    ASSERT_NE(polygon, nullptr) << kind.tag;
    const std::shared_ptr<znTransform> transform = kind.make(*this, doc);
    ASSERT_TRUE(transform && transform->GetGeometry()) << kind.tag;
    doc.AddItem(transform);
    doc.engine->clear_flags();
    doc.ApplyTransformToItems(transform, {square, polygon});
    { znDocResolveConstraints lock(&doc); }
    ASSERT_EQ(ItemsOf<znNgon>(doc).size(), 2u) << kind.tag;
    ASSERT_EQ(ItemsOf<znPolygon>(doc).size(), 2u) << kind.tag;
    // Written again after reading, the figure is the first one but for the engine's order of
    // the image's sides, which the reader makes in its own order: the images are where they were.
    const std::wstring first = Utf16ToText(WriteItemsBytes(&doc));
    round_trip::Document again;
    EXPECT_TRUE(ReadText(again.document, first).empty()) << kind.tag;
    const std::wstring text = Utf16ToText(WriteItemsBytes(&again.document));
    std::vector<double> before, after;
    EXPECT_EQ(round_trip::Skeleton(WithoutEngineIndices(first), before),
              round_trip::Skeleton(WithoutEngineIndices(text), after))
        << kind.tag;
    ASSERT_EQ(before.size(), after.size()) << kind.tag;
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_NEAR(before[i], after[i], 1e-11) << kind.tag << " " << i;

    round_trip::Document read;
    EXPECT_TRUE(ReadText(read.document, text).empty()) << kind.tag;
    { znDocResolveConstraints lock(&read.document); }
    const auto ngons = ItemsOf<znNgon>(read.document);
    ASSERT_EQ(ngons.size(), 2u) << kind.tag;
    EXPECT_EQ(ItemsOf<znPolygon>(read.document).size(), 2u) << kind.tag;
    for (const auto& ngon : ngons) EXPECT_EQ(ngon->GetCountText(), "4") << kind.tag;
    const auto transforms = ItemsOf<znTransform>(read.document);
    ASSERT_EQ(transforms.size(), 1u) << kind.tag;
    EXPECT_EQ(transforms[0]->images.size(), transform->images.size()) << kind.tag;
    // The n-gon's and the polygon's pairs are told again.
    EXPECT_EQ(CountToldPairs(read.document, *transforms[0]), 2) << kind.tag;
  }
}

TEST_F(TransformFile, AReflectionKeepsItsAttachModeAndTheListsTheirFileOrder) {
  const std::wstring text =
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"0\" y=\"2\"/>"
      L"<line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/><point id=\"4\" x=\"1\" y=\"1\"/>"
      L"<point id=\"5\" x=\"-1\" y=\"1\"/><point id=\"6\" x=\"2\" y=\"1\"/>"
      L"<point id=\"7\" x=\"-2\" y=\"1\"/><point id=\"8\" x=\"5\" y=\"5\"/>"
      L"<reflection id=\"9\" line=\"3\" attach_mode=\"constant_distance\">"
      L"<transformed_child id=\"4\" type=\"source\" explicit_transform=\"1\"/>"
      L"<transformed_child id=\"6\" type=\"source\" explicit_transform=\"1\"/>"
      L"<transformed_child id=\"5\" type=\"transformed\" explicit_transform=\"1\"/>"
      L"<transformed_child id=\"7\" type=\"transformed\" explicit_transform=\"1\"/>"
      L"<transformed_child id=\"8\" type=\"transformed\" explicit_transform=\"0\"/>"
      L"</reflection></document>";
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto reflections = ItemsOf<znReflection>(read.document);
  ASSERT_EQ(reflections.size(), 1u);
  const znReflection& reflection = *reflections[0];
  EXPECT_EQ(reflection.GetAttachMode(), znAttachMode::constant_distance);
  ASSERT_EQ(reflection.sources.size(), 2u);
  ASSERT_EQ(reflection.images.size(), 3u);
  EXPECT_FALSE(reflection.images[2].explicitFlag);
  EXPECT_EQ(CountToldPairs(read.document, reflection), 2);
}

TEST_F(TransformFile, HostileTransformationsAreDroppedAndLeaveNothingInTheEngine) {
  const std::wstring head =
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"0\" y=\"2\"/>"
      L"<line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/><point id=\"4\" x=\"1\" y=\"1\"/>"
      L"<point id=\"5\" x=\"-1\" y=\"1\"/><circle id=\"6\" center=\"1\" radius=\"2\"/>";
  const std::wstring pair =
      L"<transformed_child id=\"4\" type=\"source\" explicit_transform=\"1\"/>"
      L"<transformed_child id=\"5\" type=\"transformed\" explicit_transform=\"1\"/>";
  const std::wstring value =
      L"<symscalar name=\"value\"><![CDATA[<math><cn type='real'>2</cn></math>]]></symscalar>";
  const struct {
    const wchar_t* what;
    const wchar_t* tag;
    std::wstring element;
  } cases[] = {
      {L"an explicit flag spelled true", L"reflection",
       L"<reflection id=\"9\" line=\"3\"><transformed_child id=\"4\" type=\"source\" "
       L"explicit_transform=\"true\"/><transformed_child id=\"5\" type=\"transformed\" "
       L"explicit_transform=\"true\"/></reflection>"},
      {L"a mirror that is a circle", L"reflection",
       L"<reflection id=\"9\" line=\"6\">" + pair + L"</reflection>"},
      {L"a vector that is a segment", L"translation",
       L"<translation id=\"9\" vector=\"3\">" + pair + L"</translation>"},
      {L"no image", L"reflection",
       L"<reflection id=\"9\" line=\"3\"><transformed_child id=\"4\" type=\"source\" "
       L"explicit_transform=\"1\"/></reflection>"},
      {L"a rotation without a value", L"rotation",
       L"<rotation id=\"9\" point=\"1\" x=\"0\" y=\"0\">" + pair + L"</rotation>"},
      {L"a dilation about a segment", L"dilation",
       L"<dilation id=\"9\" point=\"3\" x=\"0\" y=\"0\">" + pair + value + L"</dilation>"},
      {L"a pair of a point and a circle", L"dilation",
       L"<dilation id=\"9\" point=\"1\" x=\"0\" y=\"0\"><transformed_child id=\"4\" "
       L"type=\"source\" explicit_transform=\"1\"/><transformed_child id=\"6\" "
       L"type=\"transformed\" explicit_transform=\"1\"/>" +
           value + L"</dilation>"},
  };
  for (const auto& c : cases) {
    round_trip::Document read;
    const auto dropped = ReadText(read.document, head + c.element + L"</document>");
    EXPECT_EQ(dropped.count(c.tag) ? dropped.at(c.tag) : 0, 1) << c.what;
    EXPECT_TRUE(ItemsOf<znTransform>(read.document).empty()) << c.what;
    EXPECT_EQ(CountTransformObjects(read.document), 0) << c.what;
    // Taking the transformation out leaves what defined it.
    EXPECT_EQ(ItemsOf<znPoint>(read.document).size(), 4u) << c.what;
  }
  // The same dilation with a point pair and a value is read.
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, head + L"<dilation id=\"9\" point=\"1\" x=\"0\" y=\"0\">" +
                                          pair + value + L"</dilation></document>")
                  .empty());
  EXPECT_EQ(ItemsOf<znDilation>(read.document).size(), 1u);
}

}  // namespace DXH_Transform_test
