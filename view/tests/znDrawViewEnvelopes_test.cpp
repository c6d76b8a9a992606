// Envelopes in a paint: the traced items drawn once per parameter value, the canvas's picture
// reused and moved by a small pan and drawn again past its edge, a new picture where a pan of
// nothing would put the old one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/dcmemory.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znEnvelope.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/nodes/variable_array.h"
#include "render/geometry/znEnvelopeBufferSet.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znDragMode.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

namespace {

// Keeps the values a traced segment is drawn at.
class EnvelopeStepRecorder final : public znItemImage {
 public:
  EnvelopeStepRecorder() : znItemImage(znRendererKind::LineSegment, 2) {}
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle&) override {}
  void DrawAtValue(tqDC*, const znViewGeometry*, const znItemHandle&, const znItemLookup*,
                   const SymScalar&, ZQReal value) override {
    values.push_back(value.value);
  }
  std::vector<double> values;
};

class DrawViewEnvelopesTest : public FigureViewTest {
 protected:
  // A segment B C with |A B| = t, the figure's own variable (3 at first), traced
  // while t runs over the range.
  std::shared_ptr<znItem> TracedSegment(double start, double end, double steps) {
    const auto a = PointAt({300, 300});
    const auto b = PointAt({400, 300});
    const auto c = PointAt({450, 200});
    segment = document->AddLineSegment(b, c);
    znValuePtr three, t;
    MakeValueObjectFromText(three, CEString(L"3"));
    MakeValueObjectFromText(t, CEString(L"t"));
    const auto distance = document->AddDistanceConstraint(a, b, three);
    EXPECT_NE(distance, nullptr);
    EXPECT_TRUE(document->SetItemValue(distance, t, -1, true));
    EXPECT_NE(segment, nullptr);
    // The figure's own t, as the envelope dialog would offer it.
    variable_array variables;
    document->GetVariableValues(variables);
    SymScalar variable;
    for (std::int32_t i = 0; i < variables.count(); ++i)
      if (variables.name_at(i).ToString() == L"t") variable = variables.variable_at(i);
    EXPECT_TRUE(variable.Node());
    return document->AddTrace(variable, ZQReal(start), ZQReal(end), ZQReal(steps), {segment},
                              false);
  }
  wxImage PaintImage(bool envelopeBuffers) {
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    {
      wxGCDCEx context(memory);
      canvas->Draw(context, true, envelopeBuffers);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
  }
  wxRect Bounds(const std::shared_ptr<znItem>& item) const {
    const auto* entry = view->itemExtents.Find(item);
    return entry ? entry->bounds : wxRect();
  }
  // The pixels within the rectangle where the two paints differ.
  static int Ink(const wxImage& image, const wxImage& without, const wxRect& within) {
    int ink = 0;
    for (int y = std::max(0, within.y); y < std::min(image.GetHeight(), within.GetBottom()); ++y)
      for (int x = std::max(0, within.x); x < std::min(image.GetWidth(), within.GetRight()); ++x)
        if (image.GetRed(x, y) != without.GetRed(x, y) ||
            image.GetGreen(x, y) != without.GetGreen(x, y) ||
            image.GetBlue(x, y) != without.GetBlue(x, y))
          ++ink;
    return ink;
  }
  std::shared_ptr<znItem> segment;
};

TEST_F(DrawViewEnvelopesTest, EachParameterValueIsDrawnOnceWithOrWithoutThePicture) {
  struct Case {
    double start, end, steps;
    std::vector<double> values;
  };
  const Case cases[] = {
      {0, 1, 3, {0, 0.5, 1}},
      {0.25, 0.75, 1, {0.25}},
      {0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
      {1, 0, 3, {}},
  };
  for (const bool buffers : {false, true}) {
    for (const Case& c : cases) {
      document->ClearContents();
      const auto envelope = TracedSegment(c.start, c.end, c.steps);
      ASSERT_NE(envelope, nullptr);
      auto recorder = std::make_shared<EnvelopeStepRecorder>();
      view->images.Set(znRendererKind::LineSegment, recorder);
      PaintImage(buffers);
      // Without the picture both passes draw every step; with it only its one drawing does.
      std::vector<double> expected;
      for (int pass = 0; pass < (buffers ? 1 : 2); ++pass)
        expected.insert(expected.end(), c.values.begin(), c.values.end());
      EXPECT_EQ(recorder->values, expected)
          << c.start << ".." << c.end << " in " << c.steps << (buffers ? " with the picture" : "");
      // A second paint reuses the picture.
      recorder->values.clear();
      PaintImage(buffers);
      EXPECT_EQ(recorder->values.size(), buffers ? 0u : 2 * c.values.size());
    }
  }
}

TEST_F(DrawViewEnvelopesTest, APanReusesThePictureAndMovesItsShapesPastItsEdgeItIsDrawnAgain) {
  const auto envelope = TracedSegment(2, 8, 4);
  ASSERT_NE(envelope, nullptr);
  // The figure without it, then what the envelope covers when drawn afresh, with no picture.
  ASSERT_EQ(document->SetItemHidden(envelope, true), 1);
  const wxImage without = PaintImage(false);
  ASSERT_EQ(document->SetItemHidden(envelope, false), 1);
  const wxImage direct = PaintImage(false);
  const wxRect fresh = Bounds(envelope);
  ASSERT_FALSE(fresh.IsEmpty());
  EXPECT_GT(Ink(direct, without, fresh), 50);

  // A new picture lands where a pan of nothing would put it, and draws the envelope's ink.
  const wxImage first = PaintImage(true);
  znEnvelopeBufferSet& cache = *canvas->envelopeBuffers;
  const auto picture = cache.Find(envelope);
  ASSERT_NE(picture, nullptr);
  const wxRect cached = Bounds(envelope);
  EXPECT_LE(std::abs(cached.x - fresh.x) + std::abs(cached.y - fresh.y), 2);
  EXPECT_LE(std::abs(cached.width - fresh.width) + std::abs(cached.height - fresh.height), 2);
  EXPECT_GT(Ink(first, without, fresh), 50);
  Screenshot("envelope");

  // A few pixels of pan: the same picture, the shapes moved by the pan.
  znViewGeometry* geometry = view->GetGeometry();
  const wxPoint before = geometry->ModelToDevice(s_point(0, 0));
  geometry->Pan(s_vector(5, 3));
  const wxPoint shift = geometry->ModelToDevice(s_point(0, 0)) - before;
  ASSERT_NE(shift, wxPoint(0, 0));
  PaintImage(true);
  EXPECT_EQ(cache.Find(envelope), picture);
  EXPECT_EQ(Bounds(envelope).GetTopLeft(), cached.GetTopLeft() + shift);
  Screenshot("panned");

  // Past the picture's edge it is drawn again.
  geometry->Pan(s_vector(2000, 0));
  PaintImage(true);
  EXPECT_NE(cache.Find(envelope), picture);
  EXPECT_EQ(cache.GetCount(), 1u);
}

TEST_F(DrawViewEnvelopesTest, APaintOfAnEnvelopeLeavesTheFigureAndItsColoursAsTheyWere) {
  const auto envelope = TracedSegment(0, 1, 3);
  ASSERT_NE(envelope, nullptr);
  const znDisplayProperties before = *segment->GetDisplayProperties();
  document->Modify(false);
  ForgetSteps();
  PaintImage(true);
  PaintImage(false);
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(TakeSteps().empty());
  const int category = segment->GetDisplayCategory();
  EXPECT_EQ(segment->GetDisplayProperties()->GetLineColour(category),
            before.GetLineColour(category));
  // A hidden envelope is not drawn, nor recorded.
  ASSERT_EQ(document->SetItemHidden(envelope, true), 1);
  PaintImage(true);
  EXPECT_EQ(view->itemExtents.Find(envelope), nullptr);
}

TEST_F(DrawViewEnvelopesTest, AnEnvelopeSetToHideDuringADragIsGoneUntilTheDragEnds) {
  const auto hiding = TracedSegment(2, 8, 3);
  ASSERT_NE(hiding, nullptr);
  SymScalar t;
  ZQReal from(0), to(0), count(0);
  std::dynamic_pointer_cast<znEnvelope>(hiding)->GetParameters(t, from, to, count);
  const auto other = document->AddLineSegment(PointAt({500, 400}), PointAt({600, 450}));
  const auto staying = document->AddTrace(t, from, to, ZQReal(5), {other}, false);
  ASSERT_NE(staying, nullptr);
  ASSERT_NE(staying, hiding);
  znDisplayProperties properties = *hiding->GetDisplayProperties();
  properties.SetHideDuringDrag(true);
  hiding->SetDisplayProperties(properties);
  PaintImage(true);
  znEnvelopeBufferSet& cache = *canvas->envelopeBuffers;
  ASSERT_NE(cache.Find(hiding), nullptr);
  // The drag mode's start hides it and drops its picture; the other stays.
  {
    auto drag = std::make_shared<znDragMode>(view, wxPoint(400, 300));
    EXPECT_EQ(cache.Find(hiding), nullptr);
    EXPECT_NE(cache.Find(staying), nullptr);
    PaintImage(true);
    EXPECT_EQ(view->itemExtents.Find(hiding), nullptr);
    EXPECT_NE(view->itemExtents.Find(staying), nullptr);
    drag->OnDragEnd();
  }
  PaintImage(true);
  EXPECT_NE(view->itemExtents.Find(hiding), nullptr);
  EXPECT_NE(cache.Find(hiding), nullptr);
}

}  // namespace
