// Tests of the layout the renderers keep on their items (label sizes, mark forms, curve caches,
// shown values and places): a paint only reads it, even while it draws, and the layout stores
// what the paint then draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/items/znAngle.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znCircleRadius.h"
#include "document/items/znConic.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znDirection.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointProportionalAttachment.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymVector.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAngleAnnotationImage.h"
#include "render/renderers/znAngleConstraintImage.h"
#include "render/renderers/znAngleMeasureImage.h"
#include "render/renderers/znAppliedForceImage.h"
#include "render/renderers/znAppliedTorqueImage.h"
#include "render/renderers/znCircleRadiusAnnotationImage.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znConicImage.h"
#include "render/renderers/znDifferentialEquationImage.h"
#include "render/renderers/znDirectionAnnotationImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znEquationMeasureImage.h"
#include "render/renderers/znFunctionImage.h"
#include "render/renderers/znPointProportionalImage.h"

namespace LayOutPaint_test {

// The recording context that runs a check before each line, polygon and text it is given.
class WatchingDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  void DoDrawLines(int n, const wxPoint points[], wxCoord x, wxCoord y) override {
    Check();
    RecordingDCImpl::DoDrawLines(n, points, x, y);
  }
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord x, wxCoord y,
                     wxPolygonFillMode mode) override {
    Check();
    RecordingDCImpl::DoDrawPolygon(n, points, x, y, mode);
  }
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
    Check();
    RecordingDCImpl::DoDrawLine(x1, y1, x2, y2);
  }
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
    Check();
    RecordingDCImpl::DoDrawText(text, x, y);
  }
  std::function<void()> check;

 private:
  void Check() {
    if (check) check();
  }
};

class WatchingDC : public wxDC {
 public:
  WatchingDC() : wxDC(new WatchingDCImpl(this)) {}
  WatchingDCImpl& Impl() { return static_cast<WatchingDCImpl&>(*GetImpl()); }
};

std::string Exact(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

class LayOutPaintTest : public RendererFigure {
 protected:
  LayOutPaintTest() : paint(&watching) { paint.visibleRect = wxRect(0, 0, 800, 600); }
  ~LayOutPaintTest() override { znBackgroundEvaluate::CancelAll(); }

  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  static tqAngleQuadrant Quadrant() { return tqAngleQuadrant(true, true, false); }
  // Two fixed segments from the origin: along x and at 0.7 radians.
  void Lines() {
    const auto o = Fixed(0, 0), p = Fixed(5, 0), q = Fixed(5 * std::cos(0.7), 5 * std::sin(0.7));
    first = Segment(o, p);
    second = Segment(o, q);
    Settle();
  }
  void FixedCircle() {
    const auto centre = Fixed(0, 0), rim = Fixed(5, 0);
    circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
    Settle();
  }
  // The attachment's reach from what it is attached to, which the layout sets; null without one.
  static ZQReal* Reach(znItem& item) {
    auto* attached = dynamic_cast<znAttachedItem*>(&item);
    if (!attached) return nullptr;
    if (auto* lines = dynamic_cast<znLineLineAngleAttachment*>(attached->GetAttachment().get()))
      return &lines->extraRadius;
    if (auto* path = dynamic_cast<znPointProportionalAttachment*>(attached->GetAttachment().get()))
      return &path->presetDistance;
    return nullptr;
  }
  static std::string ValueText(const znResult& result) {
    return ::HasValue(result.GetValue())
               ? wxString(::GetValueExpression(result.GetValue(), 0).AsString(15)).ToStdString()
               : std::string();
  }
  // What a layout may write: a label's model size, the attachment's reach, an angle's
  // orientation and mark forms, a direction mark's crowded state, the label position that
  // follows; a curve's cache; a load's value; a shown result and a box's place. A conic's own
  // value, which no layout writes.
  static std::vector<std::string> Kept(znItem& item) {
    std::vector<std::string> kept;
    if (auto* attached = dynamic_cast<znAttachedItem*>(&item)) {
      for (double v : {attached->GetLabelExtent().x.value, attached->GetLabelExtent().y.value,
                       attached->GetPosition(false).x.value, attached->GetPosition(false).y.value})
        kept.push_back(Exact(v));
    }
    if (const ZQReal* reach = Reach(item)) kept.push_back(Exact(reach->value));
    if (const auto* angle = dynamic_cast<znAngle*>(&item)) {
      kept.push_back(Exact(angle->GetOrientation()));
      kept.push_back(Exact(angle->smallMark));
      kept.push_back(Exact(angle->previewSmallMark));
    }
    if (const auto* direction = dynamic_cast<znDirection*>(&item))
      kept.push_back(Exact(direction->crowdedMark));
    if (const auto* curve = dynamic_cast<znLineCacheItem*>(&item))
      kept.push_back(Exact(curve->IsCacheValid()));
    if (const auto* load = dynamic_cast<znMechanicsValueInput*>(&item))
      kept.push_back(ValueText(load->GetValue()));
    if (const auto* equations = dynamic_cast<znDifferentialEquation*>(&item)) {
      for (double v :
           {equations->deviceX, equations->deviceY, equations->GetModelPosition().x.value,
            equations->GetModelPosition().y.value})
        kept.push_back(Exact(v));
      kept.push_back(Exact(equations->displayStale));
    }
    if (const auto* equation = dynamic_cast<znEquation*>(&item))
      kept.push_back(Exact(equation->displayStale));
    if (const auto* conic = dynamic_cast<znConic*>(&item))
      if (const auto* vertex = dynamic_cast<const gellipse*>(conic->GetGeometry().Get()))
        for (const s_point& p : {vertex->ellipse.p0, vertex->ellipse.p1, vertex->ellipse.p2})
          kept.insert(kept.end(), {Exact(p.x.value), Exact(p.y.value)});
    return kept;
  }
  // One paint under key 9 for renderers that keep the caller's key, the item checked at each
  // drawing call to hold what it held before.
  tqExtentRecorder Paint(const std::function<void()>& draw, znItem& item) {
    const std::vector<std::string> before = Kept(item);
    int calls = 0;
    watching.Impl().check = [&] {
      ++calls;
      EXPECT_EQ(Kept(item), before) << "while drawing";
    };
    paint.BeginExtentRecording(0);
    paint.SetTargetKey(9);
    draw();
    paint.EndExtentRecording();
    watching.Impl().check = nullptr;
    EXPECT_GT(calls, 0);
    return paint.GetExtentRecorder();
  }

  std::shared_ptr<znLineSegment> first, second;
  std::shared_ptr<znCircle> circle;
  WatchingDC watching;
  tqDC paint;
  znAngleMeasureImage angleMeasure;
  znAngleConstraintImage angleConstraint;
  znAngleAnnotationImage angleAnnotation;
  znCircleRadiusConstraintImage radiusConstraint;
  znCircleRadiusAnnotationImage radiusAnnotation;
  znDirectionConstraintImage directionConstraint;
  znDirectionAnnotationImage directionAnnotation;
  znPointProportionalImage proportional;
  znFunctionImage function;
  znAppliedForceImage force{2};
  znAppliedTorqueImage torque{2};
  znDifferentialEquationImage equations{2};
  znEquationMeasureImage equation;
  znConicImage conic;
};

TEST_F(LayOutPaintTest, PaintsOnlyReadTheLayoutAndTheLayoutStoresTheDrawnLabelsSize) {
  struct Case {
    const char* name;
    znItemImage* image;
    std::function<std::shared_ptr<znItem>()> add;
    // The key of the label (or the curve) the paint draws.
    int labelKey;
    // Whether the item keeps its label's size.
    bool sized;
    // The attachment's reach the layout sets; negative: the item keeps none.
    std::function<double(znItem&)> reach;
    // Puts the item in a state no layout leaves, so that a paint that lays out shows; null:
    // the label size and the reach set to values no layout stores.
    std::function<void(const std::shared_ptr<znItem>&)> unsettle = nullptr;
    // The paint; null: the renderer's Draw.
    std::function<void(const std::shared_ptr<znItem>&)> draw = nullptr;
  };
  const auto arc = [&](znItem& item) {
    return (znAngleImage::GetArcRadius(&geometry, &paint, dynamic_cast<znAngle&>(item)) +
            angleMeasure.MarginInModel(&geometry))
        .value;
  };
  const auto mark = [&](znItem& item) {
    return (znDirectionImage::MarkLength(&geometry, &paint, item) +
            directionConstraint.MarginInModel(&geometry))
        .value;
  };
  const auto none = [](znItem&) { return -1.0; };
  const auto offPoint = [&](znItem& item) {
    return 5 * geometry.PixelsToModel(GetItemCharWidth(&paint, &geometry, item)).value;
  };
  SymScalar u(std::wstring(L"u"), ZQReal(0), false);
  const Case cases[] = {
      {"angle measure", &angleMeasure,
       [&] {
         Lines();
         return document.AddAngleMeasure(Quadrant(), first, second, 1, nullptr, nullptr, false);
       },
       2, true, arc},
      {"angle constraint", &angleConstraint,
       [&] {
         Lines();
         return document.AddAngleConstraint(Number(0.7), first, second, Quadrant());
       },
       2, true, arc},
      {"angle annotation", &angleAnnotation,
       [&] {
         Lines();
         return document.AddAngleAnnotation(Quadrant(), first, second,
                                            MUIObjectPtr(std::wstring(L"alpha")));
       },
       2, true, arc},
      {"radius constraint", &radiusConstraint,
       [&] {
         FixedCircle();
         return document.AddCircleRadiusConstraint(circle, Number(5));
       },
       1, true, none},
      {"radius annotation", &radiusAnnotation,
       [&] {
         FixedCircle();
         return document.AddCircleRadiusAnnotation(circle, MUIObjectPtr(std::wstring(L"r")));
       },
       1, true, none},
      {"direction constraint", &directionConstraint,
       [&] {
         Lines();
         return document.AddDirectionConstraint(second, 1, Number(0.7));
       },
       2, true, mark},
      {"direction annotation", &directionAnnotation,
       [&] {
         Lines();
         return document.AddDirectionAnnotation(second, 1, MUIObjectPtr(std::wstring(L"theta")));
       },
       2, true, mark},
      {"proportional point", &proportional,
       [&] {
         const auto a = Fixed(0, 0), b = Fixed(10, 0);
         const auto path = Segment(a, b);
         const auto point = Point(3, 1);
         Settle();
         return document.AddPointProportionality(path, point, Number(0.5));
       },
       1, false, offPoint},
      {"function", &function,
       [&] {
         const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
         auto item =
             std::make_shared<znCartesianFunction>(Engine().add_function(x * x / SymScalar(10), x));
         document.AddItem(item);
         Settle();
         return std::shared_ptr<znItem>(item);
       },
       1, false, none,
       // A paint samples a curve without a cache for itself.
       [](const std::shared_ptr<znItem>& item) {
         dynamic_cast<znLineCacheItem&>(*item).InvalidateCache();
       }},
      {"applied force", &force,
       [&] {
         const auto p = Fixed(1, 1);
         Settle();
         return document.AddAppliedForce(p, Pair(1, -2));
       },
       2, false, none,
       // The model's force changes behind the item's back: the shown value is the last read.
       [](const std::shared_ptr<znItem>& item) {
         dynamic_cast<znAppliedForce&>(*item).AsAppliedForce()->SetForce(
             SymVector(Real(3), Real(4), false));
       }},
      {"applied torque", &torque,
       [&] {
         const auto a = Fixed(0, 0), b = Fixed(4, 0);
         const auto segment = Segment(a, b);
         Settle();
         return document.AddAppliedTorque(segment, Number(3));
       },
       2, false, none,
       [](const std::shared_ptr<znItem>& item) {
         dynamic_cast<znAppliedTorque&>(*item).AsAppliedTorque()->SetTorque(Real(7));
       }},
      {"equations of motion", &equations,
       [&] {
         Settle();
         const znValuePtr saved = Number(2);
         return document.AddDifferentialEquation(250, 120, 2, &saved, nullptr, false);
       },
       9, false, none,
       // Placed once in the model; then a place and a shown result no layout would leave.
       [&](const std::shared_ptr<znItem>& item) {
         equations.LayOut(&paint, &geometry, item);
         auto& box = dynamic_cast<znDifferentialEquation&>(*item);
         box.deviceX += 30;
         box.displayStale = true;
       }},
      {"equation measure", &equation,
       [&] {
         FixedCircle();
         auto item = std::make_shared<znEquationMeasure>(document, circle, 1, 1, 0);
         document.AddItem(item);
         Settle();
         return std::shared_ptr<znItem>(item);
       },
       1, false, none,
       [&](const std::shared_ptr<znItem>& item) {
         equation.LayOut(&paint, &geometry, item);
         dynamic_cast<znEquation&>(*item).displayStale = true;
       }},
      {"conic at a value", &conic,
       [&] {
         const auto f1 = Add<znPoint>(Engine().add_point_xy(u - Real(12), Real(0), false));
         const auto f2 = Add<znPoint>(Engine().add_point_xy(u + Real(12), Real(0), false));
         const auto on = Add<znPoint>(Engine().add_point_xy(u, Real(9), false));
         const auto made = Add<znConic>(
             Engine().add_central_conic(f1->GetGeometry().Get(), f2->GetGeometry().Get(),
                                        on->GetGeometry().Get(), conic_type::ellipse, false));
         Settle();
         return std::shared_ptr<znItem>(made);
       },
       1, false, none, [](const std::shared_ptr<znItem>&) {},
       [&](const std::shared_ptr<znItem>& item) {
         conic.DrawAtValue(&paint, &geometry, item, nullptr, u, ZQReal(5));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<znItem> item = c.add();
    ASSERT_NE(item, nullptr);
    Settle();
    if (c.unsettle) {
      c.unsettle(item);
    } else {
      // A layout none of them would store: a paint that stores one shows.
      const s_vector unlikely(7, 7);
      if (auto* angleItem = dynamic_cast<znAngle*>(item.get())) angleItem->SetLabelExtent(unlikely);
      if (auto* radius = dynamic_cast<znCircleRadius*>(item.get()))
        radius->SetLabelExtent(unlikely);
      if (auto* direction = dynamic_cast<znDirection*>(item.get())) {
        // The crowded state the layout would not leave, so that a paint that switches it shows.
        c.image->LayOut(&paint, &geometry, item);
        direction->crowdedMark = !direction->crowdedMark;
        direction->SetLabelExtent(unlikely);
      }
      if (ZQReal* reach = Reach(*item)) *reach = 0.5;
      if (auto* angle = dynamic_cast<znAngle*>(item.get())) {
        angle->SetOrientation(angle->IsOppositeSector());
        // The alternate mark never takes the small form: forms a paint would switch off.
        angle->smallMark = angle->previewSmallMark = true;
      }
    }
    const auto draw = [&] {
      if (c.draw)
        c.draw(item);
      else
        c.image->Draw(&paint, &geometry, item);
    };
    const std::vector<std::string> before = Kept(*item);
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(Paint(draw, *item).GetKeyBounds(c.labelKey).IsEmpty()) << i;
      EXPECT_EQ(Kept(*item), before) << i;
    }

    c.image->LayOut(&paint, &geometry, item);
    const std::vector<std::string> laidOut = Kept(*item);
    const wxRect label = Paint(draw, *item).GetKeyBounds(c.labelKey);
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_EQ(Kept(*item), laidOut);
    const auto attached = std::dynamic_pointer_cast<znAttachedItem>(item);
    // Model scale 10: the extent is the drawn label's size.
    if (c.sized) {
      ASSERT_NE(attached, nullptr);
      EXPECT_NEAR(10 * attached->GetLabelExtent().x.value, label.width, 1);
      EXPECT_NEAR(10 * attached->GetLabelExtent().y.value, label.height, 1);
    }
    const double reach = c.reach(*item);
    if (reach >= 0) {
      ASSERT_NE(Reach(*item), nullptr);
      EXPECT_DOUBLE_EQ(Reach(*item)->value, reach);
    }
    if (auto* angle = dynamic_cast<znAngle*>(item.get())) {
      EXPECT_EQ(angle->GetOrientation(), !angle->IsOppositeSector());
    }
    if (auto* curve = dynamic_cast<znLineCacheItem*>(item.get())) {
      EXPECT_TRUE(curve->IsCacheValid());
    }
  }
}

}  // namespace LayOutPaint_test
