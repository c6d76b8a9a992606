// The app generator's item visits over a document's figure: which object each item kind makes,
// with which style, what the draw list gets, what is shared, ordered and left out.
#include <gtest/gtest.h>

#include <wx/font.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znEnvelope.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znLabel.h"
#include "document/items/znPointTrace.h"
#include "document/tests/support/DocFigure.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/AppletMathExpression.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/tests/support/AppTestTexts.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace applet_generator_visits_test {

using app_test::Text;

class GeneratorVisitsTest : public DocFigure {
 protected:
  // Walks the document's items through a generator of the target; the generator keeps the model.
  std::unique_ptr<znAppletGeneratorVisitor> Walk(std::int32_t target = 0) {
    std::unique_ptr<znAppletGeneratorVisitor> generator;
    if (target == znAppletGeneratorVisitor::kPage)
      generator = std::make_unique<znJavaScriptGeneratorVisitor>(&document, document.appletSettings,
                                                                 false, CEString(), false);
    else
      generator =
          std::make_unique<znAppletGeneratorVisitor>(&document, document.appletSettings, target);
    EXPECT_TRUE(generator->model);
    if (generator->model) document.Accept(*generator, false);
    return generator;
  }
  // The drawn object made for the item's graph object, else the first one made for it.
  static AppletGeometryObject* Found(znAppletGeneratorVisitor& generator,
                                     const std::shared_ptr<znItem>& item) {
    for (AppletGeometryObject* drawn : generator.model->itemObjects)
      if (drawn->key == item->GetGeometry()) return drawn;
    return generator.model->objects.FindByGraphObject(item->GetGeometry().Get());
  }
  // The document's label items.
  std::vector<znLabel*> Labels() {
    struct Collect : znItemVisitor {
      void VisitLabel(znLabel& item, const znItemHandle&) override { found.push_back(&item); }
      std::vector<znLabel*> found;
    } collect;
    document.Accept(collect, false);
    return collect.found;
  }
  // What the view drew last, given to the graphs once the figure is solved.
  void Draw() {
    for (auto& [graph, pieces] : caches) graph->SetCache(pieces);
  }
  std::vector<std::pair<std::shared_ptr<znCartesianFunction>, znSegmentList>> caches;
  static bool Drawn(znAppletGeneratorVisitor& generator, const AppletGeometryObject* object) {
    const auto& drawn = generator.model->itemObjects;
    return object && std::find(drawn.begin(), drawn.end(), object) != drawn.end();
  }
  static std::size_t Index(znAppletGeneratorVisitor& generator,
                           const AppletGeometryObject* object) {
    for (std::size_t i = 0; i < generator.model->objects.size(); ++i)
      if (&generator.model->objects[i] == object) return i;
    ADD_FAILURE() << "not in the model";
    return 0;
  }
  // A function graph without a domain, drawn by the view in the given number of pieces from
  // x = -1 on.
  std::shared_ptr<znCartesianFunction> Graph(int pieces) {
    const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
    auto graph = std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x));
    document.AddItem(graph);
    znSegmentList drawn;
    for (int i = 0; i < pieces; ++i) {
      znCachedSegment piece;
      piece.start = s_point(-1 + 0.05 * i, 0);
      piece.end = s_point(-1 + 0.05 * (i + 1), 0);
      drawn.push_back(piece);
    }
    caches.push_back({graph, drawn});
    return graph;
  }
};

// One figure of every kind the builder has: each item makes its object kind with its style and is
// drawn; a label sets its point's label and draws nothing; an envelope's lines are its own.
TEST_F(GeneratorVisitsTest, EachItemKindMakesItsObjectWithItsStyle) {
  const auto p0 = Point(0, 0), p1 = Point(2, 0), p2 = Point(1, 3), q = Point(0, 2.5);
  const auto segment = Segment(p0, p1);
  const auto vector = document.AddVector(p1, p2);
  const auto line = Line(0, 1, -1);
  const auto circle = document.AddCircle(p0, p1);
  ASSERT_TRUE(vector && circle);
  const auto arc = Arc(circle, p1, q);
  auto axis = std::make_shared<znLineAxis>(Engine().add_line(Real(0), Real(1), Real(0), false), 0);
  document.AddItem(axis);
  const auto trace = document.AddPointTrace(p2);
  document.AddPointLabel(p0);
  const SymScalar t = UserVariable(L"t", 0.5);
  auto envelope = std::make_shared<znEnvelope>(
      t, ZQReal(0), ZQReal(1), ZQReal(4), std::list<znItemHandle>{segment, line}, gobject_ptr());
  document.AddItem(envelope);
  const auto fine = Graph(80), coarse = Graph(75);
  const wchar_t hostile[] = L"A\"</script><b id=pw>x</b>'\\";
  p0->GetGeometry()->set_name(ZQName(CEString(hostile)));
  Settle();
  Draw();
  ASSERT_EQ(Labels().size(), 1u);
  znLabel* label = Labels()[0];
  ASSERT_NE(trace, nullptr);
  // Looks the visits copy.
  segment->displayProperties.SetLineColour(wxColour(10, 20, 30));
  segment->displayProperties.SetLineWidth(3);
  segment->displayProperties.SetArrowPlacement(1);
  vector->displayProperties.SetArrowPlacement(1);
  circle->displayProperties.SetFillColour(wxColour(1, 2, 3));
  circle->displayProperties.SetTransparency(40);
  p2->displayProperties.SetPointColour(wxColour(200, 10, 20));
  p2->displayProperties.SetPointSize(5);
  axis->displayProperties.SetTextColour(wxColour(7, 8, 9));
  envelope->displayProperties.SetTransparency(60);
  label->displayProperties.SetTextColour(wxColour(90, 91, 92));
  label->displayProperties.SetTextFont(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN).Bold());

  const auto generator = Walk();
  znAppletGeneratorVisitor& g = *generator;
  struct Row {
    const char* kind;
    std::shared_ptr<znItem> item;
    std::function<bool(AppletGeometryObject*)> isKind;
    bool drawn;
  };
  const auto of = [](auto* tag) {
    using Kind = std::remove_pointer_t<decltype(tag)>;
    return [](AppletGeometryObject* o) { return dynamic_cast<Kind*>(o) != nullptr; };
  };
  const std::vector<Row> rows = {
      {"point", p2, of((SymScalarAppletGeometryPoint*)nullptr), true},
      {"segment", segment, of((SymScalarAppletGeometryLineSegment*)nullptr), true},
      {"vector", vector, of((SymScalarAppletGeometryLineSegment*)nullptr), true},
      {"line", line, of((SymScalarAppletGeometryInfiniteLine*)nullptr), true},
      {"circle", circle, of((SymScalarAppletGeometryCircle*)nullptr), true},
      {"arc", arc, of((SymScalarAppletGeometryArc*)nullptr), true},
      {"function", fine, of((SymScalarAppletGeometryFunction*)nullptr), true},
      // The axis, the trace and the envelope keep no graph object: found in the draw list.
      {"axis", nullptr, of((SymScalarAppletGeometryAxis*)nullptr), true},
      {"point trace", nullptr, of((SymScalarAppletGeometryPointTrace*)nullptr), true},
      {"envelope", nullptr, of((SymScalarAppletGeometryTrace*)nullptr), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    AppletGeometryObject* object = nullptr;
    if (row.item) {
      object = Found(g, row.item);
    } else {
      for (AppletGeometryObject* drawn : g.model->itemObjects)
        if (row.isKind(drawn)) object = drawn;
    }
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(row.isKind(object));
    EXPECT_EQ(Drawn(g, object), row.drawn);
  }
  // Drawn once each: the points, segment, vector, line, circle, arc, axis, trace, envelope and
  // the two graphs.
  EXPECT_EQ(g.model->itemObjects.size(), 4u + 10u);

  auto* side = dynamic_cast<SymScalarAppletGeometryLineSegment*>(Found(g, segment));
  ASSERT_NE(side, nullptr);
  EXPECT_EQ((std::vector<int>{side->lineRed, side->lineGreen, side->lineBlue, side->lineWidth}),
            (std::vector<int>{10, 20, 30, 3}));
  EXPECT_EQ(side->arrow, 1);
  EXPECT_EQ(dynamic_cast<SymScalarAppletGeometryLineSegment*>(Found(g, vector))->arrow, 2);
  AppletGeometryObject* round = Found(g, circle);
  EXPECT_EQ(
      (std::vector<int>{round->fillRed, round->fillGreen, round->fillBlue, round->transparency}),
      (std::vector<int>{1, 2, 3, 40}));
  auto* corner = dynamic_cast<AppletGeometryPoint*>(Found(g, p2));
  EXPECT_EQ((std::vector<int>{corner->lineRed, corner->lineGreen, corner->lineBlue}),
            (std::vector<int>{200, 10, 20}));
  EXPECT_EQ(corner->pointSize.value, 5.0);
  // The label names its point's object; its colour and font are the label's.
  auto* named = dynamic_cast<AppletGeometryPoint*>(Found(g, p0));
  ASSERT_NE(named, nullptr);
  EXPECT_TRUE(named->showLabel);
  EXPECT_EQ(named->label, CEString(hostile));
  EXPECT_EQ((std::vector<int>{named->LabelRed(), named->LabelGreen(), named->LabelBlue()}),
            (std::vector<int>{90, 91, 92}));
  EXPECT_EQ(ToUtf8(named->labelFont.JavaScriptFontText()), "'700 21px serif'");
  for (AppletGeometryObject* drawn : g.model->itemObjects) {
    if (auto* a = dynamic_cast<SymScalarAppletGeometryAxis*>(drawn)) {
      EXPECT_EQ((std::vector<int>{a->textRed, a->textGreen, a->textBlue, a->axisIndex}),
                (std::vector<int>{7, 8, 9, 0}));
    } else if (auto* e = dynamic_cast<SymScalarAppletGeometryTrace*>(drawn)) {
      // The envelope's segment and line, made for it and not drawn on their own.
      ASSERT_EQ(e->tracedObjects.size(), 2u);
      EXPECT_EQ(e->transparency, 60);
      EXPECT_NE(e->tracedObjects[0], Found(g, segment));
      for (AppletGeometryObject* inner : e->tracedObjects) EXPECT_FALSE(Drawn(g, inner));
    }
  }
  // As finely as the view drew them, at least 150; the domain from the drawing's x range.
  auto* fineCurve = dynamic_cast<SymScalarAppletGeometryFunction*>(Found(g, fine));
  auto* coarseCurve = dynamic_cast<SymScalarAppletGeometryFunction*>(Found(g, coarse));
  ASSERT_TRUE(fineCurve && coarseCurve);
  EXPECT_EQ(fineCurve->sampleCount, 160);
  EXPECT_EQ(coarseCurve->sampleCount, 150);
  EXPECT_DOUBLE_EQ(fineCurve->start.value, -1);
  EXPECT_DOUBLE_EQ(fineCurve->end.value, -1 + 0.05 * 79);
}

// Hidden items draw nothing of their own, yet a visible segment still makes its hidden end; a
// hidden label leaves its point unlabelled; a point's object is one for all items that use it,
// and every object comes after the points it names, also when the items came first.
TEST_F(GeneratorVisitsTest, HiddenItemsAddNothingOfTheirOwnAndPointsAreShared) {
  // The segments reach the item set before their end points' items.
  const gobject_ptr a = Engine().add_point_xy(Real(0), Real(0), false),
                    b = Engine().add_point_xy(Real(2), Real(0), false);
  const auto first = Add<znLineSegment>(Engine().add_segment(a.Get(), b.Get(), false));
  const auto p2 = Point(1, 3);
  const auto second =
      Add<znLineSegment>(Engine().add_segment(b.Get(), p2->GetGeometry().Get(), false));
  const auto p0 = Add<znPoint>(a), p1 = Add<znPoint>(b);
  document.AddPointLabel(p1);
  Settle();
  p1->displayProperties.SetVisible(false);
  ASSERT_EQ(Labels().size(), 1u);
  Labels()[0]->displayProperties.SetVisible(false);
  const auto generator = Walk();
  znAppletGeneratorVisitor& g = *generator;
  // The first segment's ends, the segment, p2, the second segment.
  ASSERT_EQ(g.model->objects.size(), 5u);
  AppletGeometryObject* end = Found(g, p1);
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(Drawn(g, end));
  EXPECT_FALSE(dynamic_cast<AppletGeometryPoint*>(end)->showLabel);
  EXPECT_TRUE(Drawn(g, Found(g, p0)));
  for (const auto& segment : {first, second}) {
    AppletGeometryObject* object = Found(g, segment);
    ASSERT_TRUE(Drawn(g, object));
    EXPECT_LT(Index(g, end), Index(g, object));
  }
  EXPECT_LT(Index(g, Found(g, p2)), Index(g, Found(g, second)));
  EXPECT_EQ(g.model->itemObjects.size(), 4u);
}

// A graph object with a visibility condition draws under its Vis test; one removed from the
// engine, or an item that does not fit its kind, makes nothing; the page's generator takes no
// drag handle from a coordinate constraint.
TEST_F(GeneratorVisitsTest, ConditionsAndGoneObjects) {
  const auto p0 = Point(0, 0), p1 = Point(2, 0), gone = Point(5, 5);
  const auto circle = document.AddCircle(p0, p1);
  ASSERT_NE(circle, nullptr);
  const SymScalar k = UserVariable(L"k", 1);
  Settle();
  Engine().set_condition(*circle->GetGeometry(), k - Real(2));
  Engine().remove_object(gone->GetGeometry().Get(), nullptr, true);
  ASSERT_TRUE(gone->GetGeometry()->is_removed());
  const auto generator = Walk(znAppletGeneratorVisitor::kPage);
  znAppletGeneratorVisitor& g = *generator;
  AppletGeometryObject* round = Found(g, circle);
  ASSERT_NE(round, nullptr);
  EXPECT_TRUE(round->HasVisibilityCondition());
  EXPECT_EQ(Text([&](CodeIndent& w) {
              round->WriteJavaScriptDraw(w, L"ctx");
            }).rfind("if (" + ToUtf8(round->GetVisibilityName()), 0),
            0u);
  EXPECT_FALSE(Found(g, p0)->HasVisibilityCondition());
  EXPECT_EQ(Found(g, gone), nullptr);
  EXPECT_EQ(g.model->itemObjects.size(), 3u);
}

// An anchored annotation gives a formula at its anchor in its text colour and font, under its
// null object's condition; one with only a page position, a hidden one, and an expression item
// give none.
TEST_F(GeneratorVisitsTest, ExpressionAnnotationsGiveFormulasAtTheirAnchors) {
  const SymScalar k = UserVariable(L"k", 1);
  const MUIObjectPtr layout = (k * k).Node()->ToMathLayout(MathLayoutOptions());
  const auto annotation = [&](double x, double y, bool anchored, bool visible) {
    auto item = std::dynamic_pointer_cast<znExpressionAnnotation>(
        document.AddAnnotationExpression(s_point(100, 100), layout));
    EXPECT_NE(item, nullptr);
    if (anchored) item->SetModelAnchor(s_point(x, y));
    item->displayProperties.SetVisible(visible);
    return item;
  };
  const auto shown = annotation(1.5, -2, true, true);
  annotation(3, 3, false, true);
  annotation(4, 4, true, false);
  ASSERT_NE(document.AddExpression(s_point(50, 50), layout, 0, nullptr, nullptr), nullptr);
  shown->displayProperties.SetLineColour(wxColour(1, 2, 3));
  shown->displayProperties.SetTextColour(wxColour(200, 0, 10));
  shown->displayProperties.SetTransparency(30);
  shown->displayProperties.SetTextFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold());
  Settle();
  Engine().set_condition(*shown->GetGeometry(), k - Real(2));
  const auto generator = Walk(znAppletGeneratorVisitor::kPage);
  std::vector<AppletMathExpression*> formulas;
  for (AppletGeometryObject* drawn : generator->model->itemObjects)
    if (auto* formula = dynamic_cast<AppletMathExpression*>(drawn)) formulas.push_back(formula);
  ASSERT_EQ(formulas.size(), 1u);
  AppletMathExpression& formula = *formulas[0];
  EXPECT_EQ(Text([&](CodeIndent& w) { formula.WriteJavaScriptBounds(w); }),
            "wrld.extend(1.5, -2);\n");
  EXPECT_EQ(std::vector<int>(
                {formula.lineRed, formula.lineGreen, formula.lineBlue, formula.transparency}),
            std::vector<int>({200, 0, 10, 30}));
  EXPECT_EQ(ToUtf8(formula.font.JavaScriptFontText()), "'700 18px serif'");
  EXPECT_TRUE(formula.HasVisibilityCondition());
  const std::string drawing = Text([&](CodeIndent& w) { formula.WriteJavaScriptDraw(w, L"ctx"); });
  EXPECT_EQ(drawing.rfind("if (" + ToUtf8(formula.GetVisibilityName()), 0), 0u) << drawing;
  EXPECT_NE(drawing.find("'k"), std::string::npos) << drawing;
}

}  // namespace applet_generator_visits_test
