// Expressions and their order: circular references, the evaluation order over the dependency
// graph, the substitution of the named results' values and its bound, and the annotation's
// page grid.
#include "document/items/znExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "document/items/znResultNameIndex.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znExpressionDependencyGraph.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/parser/AlgebraParser.h"

namespace {

SymExpression ParsedFormula(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

// The evaluation's complete result, waited for.
znResult FinalResult(znExpression& e) {
  for (int i = 0; i < 3000; ++i) {
    const znResult r = e.generator.evaluator.GetCurrentResult();
    if (r.state == znResult::kComplete) return r;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return znResult();
}

CEString ResultText(const znResult& r) {
  const SymExpression e = GetValueExpression(r.GetValue());
  return e.IsEmpty() ? CEString() : e.AsString(15);
}

class Expressions : public ::testing::Test {
 protected:
  Expressions() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    document.GetEngine();
  }
  ~Expressions() override {
    znBackgroundEvaluate::CancelAll();
    AlgebraCancel::ClearCanceller();
  }
  std::shared_ptr<znExpression> Add(const wchar_t* name, const wchar_t* formula) {
    auto e = std::make_shared<znExpression>(document, 0, 0, ParsedFormula(formula));
    document.AddItem(e);
    EXPECT_TRUE(e->generator.SetName(ZQName(CEString(name)))) << name;
    return e;
  }
  std::list<znItemHandle> Order() {
    znExpression::DependencyGraph graph;
    graph.Build(document);
    std::list<znItemHandle> order;
    graph.GetEvaluationOrder(order);
    return order;
  }
  static std::vector<znItem*> Items(const std::list<znItemHandle>& order) {
    std::vector<znItem*> out;
    for (const auto& h : order) out.push_back(h.lock().get());
    return out;
  }

  znDoc document;
  TestView view{document};
};

TEST_F(Expressions, AFormulaNamingItselfIsCircularAndNeverEvaluated) {
  auto a = Add(L"a", L"a + 1");
  document.UpdateExpressionResults(true);
  EXPECT_TRUE(a->circular);
  EXPECT_FALSE(a->compiled);
  EXPECT_FALSE(HasValue(a->generator.evaluator.GetValue()));
  EXPECT_EQ(a->GetExpressionResult().text, L"Circular Reference");
  EXPECT_FALSE(a->NeedsUpdate());
  // Even asked directly, a self-reference gives the default result.
  const znResultNameIndex names(document);
  bool ok = true;
  EXPECT_EQ(a->ComputeResult(&names, ok), nullptr);
  EXPECT_FALSE(ok);
}

TEST_F(Expressions, CyclesMarkEveryExpressionOnThemOrReachingThem) {
  auto a = Add(L"a", L"b + 1");
  auto b = Add(L"b", L"c + 1");
  auto c = Add(L"c", L"b");
  auto d = Add(L"d", L"2");
  auto e = Add(L"e", L"x + d");
  znExpression::CompileExpressions(document);
  for (const auto& [item, want] :
       {std::pair{a, true}, {b, true}, {c, true}, {d, false}, {e, false}})
    EXPECT_EQ(item->circular, want) << item->GetNameString();
  // A cycle orders every expression by name; none compiles into a self-referring value.
  EXPECT_EQ(Items(Order()), (std::vector<znItem*>{a.get(), b.get(), c.get(), d.get(), e.get()}));
  document.UpdateExpressionResults(true);
  for (const auto& item : {a, b, c}) EXPECT_FALSE(item->compiled);
  EXPECT_TRUE(d->compiled);
}

// A long chain reaching a cycle is circular all along, searched without running out of stack;
// a diamond beside it, whose shared end is reached twice, is not.
TEST_F(Expressions, ALongChainIntoACycleIsCircularAndADiamondIsNot) {
  const int length = 3000;
  std::vector<std::shared_ptr<znExpression>> chain(length);
  // Added from the far end, so the search meets each link before the names it uses.
  for (int i = length - 1; i >= 0; --i) {
    const CEString name = L"c" + std::to_wstring(i);
    const CEString used = i + 1 < length ? L"c" + std::to_wstring(i + 1) : CEString(L"k1");
    chain[i] = Add(name.c_str(), (used + L" + 1").c_str());
  }
  auto k1 = Add(L"k1", L"k2 + 1");
  auto k2 = Add(L"k2", L"k1 * 2");
  auto top = Add(L"top", L"left + right");
  auto left = Add(L"left", L"bottom + 1");
  auto right = Add(L"right", L"bottom * 2");
  auto bottom = Add(L"bottom", L"x");
  znExpression::CompileExpressions(document);
  for (const auto& link : chain) ASSERT_TRUE(link->circular) << link->GetNameString();
  EXPECT_TRUE(k1->circular);
  EXPECT_TRUE(k2->circular);
  for (const auto& item : {top, left, right, bottom})
    EXPECT_FALSE(item->circular) << item->GetNameString();
  // Without the cycle every link comes after the one it uses.
  ASSERT_TRUE(k2->SetDefiningText(L"3"));
  znExpression::CompileExpressions(document);
  EXPECT_FALSE(chain.front()->circular);
  std::map<znItem*, std::size_t> place;
  for (znItem* item : Items(Order())) place.emplace(item, place.size());
  ASSERT_EQ(place.size(), static_cast<std::size_t>(length + 6));
  for (int i = 0; i + 1 < length; ++i) ASSERT_GT(place[chain[i].get()], place[chain[i + 1].get()]);
  EXPECT_GT(place[chain.back().get()], place[k1.get()]);
  EXPECT_GT(place[k1.get()], place[k2.get()]);
  EXPECT_GT(place[top.get()], std::max(place[left.get()], place[right.get()]));
  EXPECT_GT(std::min(place[left.get()], place[right.get()]), place[bottom.get()]);
}

TEST_F(Expressions, TwoExpressionsUsingEachOtherFallBackToNameOrder) {
  auto b = Add(L"b", L"a");
  auto a = Add(L"a", L"b + 1");
  document.UpdateExpressionResults(true);
  EXPECT_TRUE(a->circular);
  EXPECT_TRUE(b->circular);
  EXPECT_EQ(Items(Order()), (std::vector<znItem*>{a.get(), b.get()}));
  EXPECT_FALSE(a->compiled);
  EXPECT_FALSE(b->compiled);
  EXPECT_EQ(b->GetExpressionResult().text, L"Circular Reference");
}

TEST_F(Expressions, AnExpressionIsUpdatedAfterTheExpressionsItUses) {
  auto a = Add(L"a", L"b + 1");
  auto b = Add(L"b", L"2");
  EXPECT_EQ(Items(Order()), (std::vector<znItem*>{b.get(), a.get()}));
  EXPECT_TRUE(document.UpdateExpressionResults(true));
  EXPECT_EQ(ResultText(FinalResult(*a)), L"3");
  EXPECT_TRUE(a->DependsOn(&document, L"b"));
  EXPECT_FALSE(a->circular);
}

TEST_F(Expressions, AFormulaNamingNoResultIsItsOwnValue) {
  auto e = Add(L"e", L"x*y + 1");
  document.UpdateExpressionResults(true);
  ASSERT_TRUE(e->compiled);
  EXPECT_EQ(e->referencedNames, (std::set<wxString>{L"x", L"y"}));
  const SymExpression started = GetValueExpression(e->generator.evaluator.GetValue());
  EXPECT_EQ(started.AsString(15), e->GetPreparedExpression().AsString(15));
  EXPECT_EQ(ResultText(FinalResult(*e)), e->GetPreparedExpression().AsString(15));
}

// A chain updated once has its final values, in whichever order its links were added.
TEST(ExpressionChains, OneUpdateGivesTheFinalValuesWhateverTheOrderOfAdding) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  const std::vector<std::pair<const wchar_t*, const wchar_t*>> links = {
      {L"p", L"q + 1"}, {L"q", L"2*r"}, {L"r", L"5"}};
  std::vector<int> order = {0, 1, 2};
  do {
    znDoc document;
    TestView view{document};
    document.GetEngine();
    std::vector<std::shared_ptr<znExpression>> made(3);
    for (int i : order) {
      made[i] = std::make_shared<znExpression>(document, 0, 0, ParsedFormula(links[i].second));
      document.AddItem(made[i]);
      ASSERT_TRUE(made[i]->generator.SetName(ZQName(CEString(links[i].first))));
    }
    document.UpdateSymbolicResults(false);
    EXPECT_EQ(ResultText(FinalResult(*made[0])), L"11") << order[0] << order[1] << order[2];
    EXPECT_EQ(ResultText(FinalResult(*made[1])), L"10");
    EXPECT_TRUE(made[0]->DependsOn(&document, L"r"));
    EXPECT_FALSE(made[0]->DependsOn(nullptr, L"r"));
    znBackgroundEvaluate::CancelAll();
  } while (std::next_permutation(order.begin(), order.end()));
  AlgebraCancel::ClearCanceller();
}

// Values that keep naming further results: within the bound the substitution goes all the way,
// past it the expression gets the default result rather than running on.
TEST_F(Expressions, TheSubstitutionOfNamedValuesIsBounded) {
  const int within = znExpression::kMaxSubstitutionRounds - 2;
  const int beyond = znExpression::kMaxSubstitutionRounds + 5;
  std::vector<std::shared_ptr<znExpression>> links;
  for (int i = 1; i <= beyond; ++i) {
    const CEString name = L"m" + std::to_wstring(i);
    const CEString next = L"m" + std::to_wstring(i + 1) + L" + 1";
    auto link = Add(name.c_str(), next.c_str());
    // Each holds its formula as its value, as if evaluated before the next one existed.
    link->generator.evaluator.SetValueNow(MakeValueObject(ParsedFormula(next.c_str())));
    link->stale = false;
    links.push_back(link);
  }
  const znResultNameIndex names(document);
  auto near = Add(L"near", (L"m" + std::to_wstring(beyond - within + 1)).c_str());
  bool ok = false;
  const znValuePtr value = near->ComputeResult(&names, ok);
  ASSERT_TRUE(ok);
  const SymExpression e = GetValueExpression(value);
  // The names substituted and the one left free at the end.
  EXPECT_EQ(near->referencedNames.size(), static_cast<std::size_t>(within + 1));
  EXPECT_NE(e.AsString(15).find(L"m" + std::to_wstring(beyond + 1)), CEString::npos);
  auto far = Add(L"far", L"m1");
  const znResultNameIndex all(document);
  EXPECT_EQ(far->ComputeResult(&all, ok), nullptr);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(far->compiled);
}

TEST_F(Expressions, AFormulaThatDoesNotParseLeavesThePreviousOne) {
  auto e = Add(L"e", L"x + 1");
  EXPECT_FALSE(e->SetDefiningText(L"x +* (1"));
  EXPECT_EQ(e->GetFormulaText(), wxString(e->GetTypedExpression().AsString(15).c_str()));
  EXPECT_TRUE(e->SetDefiningText(L"2*x"));
  EXPECT_EQ(e->GetTypedExpression().AsString(15), ParsedFormula(L"2*x").AsString(15));
  EXPECT_TRUE(e->stale);
}

TEST(ExpressionAnnotation, PagePositionsCompareOnTheHundredthGrid) {
  struct Case {
    double x1, y1, x2, y2;
    bool same;
  };
  const Case cases[] = {{1.234, 5.678, 1.239, 5.671, true}, {1.234, 5.678, 1.241, 5.678, false},
                        {-0.004, 1, 0.004, 1, true},        {-0.011, 1, -0.019, 1, true},
                        {-0.011, 1, -0.021, 1, false},      {3, 7.999, 3, 8.0, false}};
  for (const Case& c : cases) {
    auto a = std::make_shared<znExpressionAnnotation>(c.x1, c.y1, MUIObjectPtr(), gobject_ptr());
    auto b = std::make_shared<znExpressionAnnotation>(c.x2, c.y2, MUIObjectPtr(), gobject_ptr());
    EXPECT_EQ(a->IsEquivalentTo(b), c.same) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_FALSE(a->IsEquivalentTo(a));
  }
}

// A pinned annotation keeps its page place; an anchored one follows its model point.
TEST(ExpressionAnnotation, AnAnchoredAnnotationFollowsTheViewUnlessPinned) {
  struct Scale : znPageModelMap {
    s_point PageToModel(const s_point& p) const override {
      return s_point(p.x / ZQReal(factor), p.y / ZQReal(factor));
    }
    s_point ModelToPage(const s_point& m) const override {
      return s_point(m.x * ZQReal(factor), m.y * ZQReal(factor));
    }
    double factor = 2;
  } view;
  znExpressionAnnotation free(10, 20, MUIObjectPtr(), gobject_ptr());
  znExpressionAnnotation pinned(10, 20, MUIObjectPtr(), gobject_ptr());
  pinned.displayProperties.SetPinned(true);
  for (auto* a : {&free, &pinned}) a->GetPosition(view);
  view.factor = 4;
  EXPECT_EQ(free.GetPosition(view).x.value, 20);
  EXPECT_EQ(pinned.GetPosition(view).x.value, 10);
  EXPECT_EQ(pinned.modelAnchor.x.value, 2.5);
}

// An annotation read from a file stays at the place read while the view stands still: the
// round trip through its model anchor would move it by rounding, and the next save with it.
TEST(ExpressionAnnotation, AnAnnotationStaysWhereItWasReadUntilTheViewMoves) {
  // A saved figure's view: a model unit of 12.7 pixels in millimetres, y up.
  struct FigureMap : znPageModelMap {
    s_point PageToModel(const s_point& p) const override {
      return s_point((p.x - originX) / ZQReal(scale), (ZQReal(originY) - p.y) / ZQReal(scale));
    }
    s_point ModelToPage(const s_point& m) const override {
      return s_point(originX + m.x * ZQReal(scale), originY - m.y * ZQReal(scale));
    }
    double scale = 3.360208333333333;
    double originX = 92.829166666666666, originY = 143.472916666666663;
  } view;
  std::mt19937 random(9);
  std::uniform_real_distribution<double> place(-300, 300);
  for (int i = 0; i < 200; ++i) {
    const double x = place(random), y = place(random);
    znExpressionAnnotation read(x, y, MUIObjectPtr(), gobject_ptr());
    for (int call = 0; call < 3; ++call) {
      const s_point at = read.GetPosition(view);
      ASSERT_EQ(at.x.value, x) << i << " call " << call;
      ASSERT_EQ(at.y.value, y) << i << " call " << call;
    }
  }
  znExpressionAnnotation moved(-6.170833333333334, 2.972916666666691, MUIObjectPtr(),
                               gobject_ptr());
  (void)moved.GetPosition(view);
  view.originY += 4;
  EXPECT_NEAR(moved.GetPosition(view).y.value, 6.972916666666691, 1e-12);
}

}  // namespace
