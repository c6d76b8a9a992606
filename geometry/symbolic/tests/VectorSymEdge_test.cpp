// Tests of the several-number value part: the scale factor, rescaled resets and the hand-back
// order.
#include "geometry/symbolic/VectorSymEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

using known_ends::Var;

// Components held as they stand, with the figure's numbers set by the test.
class Components : public VectorSymEdge {
 public:
  // The base reads the size before `exact_` is initialised, because a base is constructed ahead of
  // the members; the vector is therefore still full when it is counted.
  Components(std::vector<SymScalar> exact, std::vector<double> numeric, bool bindable)
      : VectorSymEdge(static_cast<std::int32_t>(exact.size())),
        exact_(std::move(exact)),
        numeric_(std::move(numeric)),
        bindable_(bindable) {}
  void SetComponent(int i, const SymScalar& v) override {
    if (i >= 0 && i < ComponentCount()) exact_[i] = v;
  }
  // The index goes unchecked here and in NumericComponent, unlike in SetComponent, so both vectors
  // need an entry for each component.
  SymScalar Component(int i) const override { return exact_[i]; }
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override { stored = numbers; }
  ZQReal NumericComponent(int i) const override { return ZQReal(numeric_[i]); }
  bool IsBindable() const override { return bindable_; }

  // What UpdateComponents last handed over, kept so that a test can read it.
  std::vector<ZQReal> stored;

 private:
  std::vector<SymScalar> exact_;
  std::vector<double> numeric_;
  bool bindable_;
};

struct FactorCase {
  const char* what;
  std::vector<double> exact;  // NAN marks a component bound to a variable valued 1
  std::vector<double> numeric;
  bool found;
  double factor;
};

std::vector<SymScalar> ExactOf(const std::vector<double>& values) {
  std::vector<SymScalar> out;
  // NAN serves as the marker since it can't be a real component; isnan is needed because NAN
  // compares unequal even to itself.
  for (double v : values) out.push_back(std::isnan(v) ? Var(L"v", 1) : SymScalar(ZQReal(v)));
  return out;
}

TEST(VectorSymEdge, ScaleFactorPrefersUnboundComponentsAndSkipsNearZeros) {
  // The factor is exact over numeric for the component chosen: 2 / 0.5 = 4 in the first case, 3 /
  // 6 = 0.5 once the first is skipped, and 1 / 4 = 0.25 when bound components are all there is.
  const FactorCase cases[] = {
      {"first usable unbound component", {2, 1, NAN}, {0.5, 4, 7}, true, 4},
      {"a zero numeric component is skipped", {2, 3, NAN}, {1e-9, 6, 7}, true, 0.5},
      {"a zero exact component is skipped", {0, 3, NAN}, {5, 6, 7}, true, 0.5},
      {"an infinite numeric component is skipped", {2, 3, NAN}, {INFINITY, 6, 7}, true, 0.5},
      {"an undefined numeric component is skipped", {2, 3, NAN}, {NAN, 6, 7}, true, 0.5},
      {"only bound components: the second pass", {NAN, NAN}, {4, 2}, true, 0.25},
      {"nothing usable: pushed unscaled", {0, NAN}, {3, 0}, false, 1},
  };
  for (const FactorCase& c : cases) {
    figure_engine engine;
    Components parts(ExactOf(c.exact), c.numeric, true);
    parts.BindComponents(engine);
    // Starting from 99 shows that the factor is written even when the answer is false, where it
    // must become 1.
    ZQReal f(99);
    EXPECT_EQ(parts.ScaleFactor(f), c.found) << c.what;
    EXPECT_DOUBLE_EQ(f.value, c.factor) << c.what;
    // Every bound component received its numeric number times the factor.
    for (int i = 0; i < parts.ComponentCount(); ++i)
      if (gexpression* b = parts.ComponentBinding(i)) {
        // The scaling happened in BindComponents. In the first case component 2 holds 7 * 4 = 28;
        // in the last, with factor 1, the bound one keeps its 0.
        EXPECT_DOUBLE_EQ(VariableEngine::numeric_value(*b).value, c.numeric[i] * c.factor)
            << c.what << " component " << i;
      }
  }
}

TEST(VectorSymEdge, ComponentsThatMayNotBeRescaledHaveNoFactor) {
  figure_engine engine;
  // The first component would give 2 / 4 = 0.5, so only the false flag rules a factor out, and the
  // bound number stays 6 rather than 3.
  Components parts(ExactOf({2, NAN}), {4, 6}, false);
  parts.BindComponents(engine);
  ZQReal f(99);
  EXPECT_FALSE(parts.ScaleFactor(f));
  EXPECT_EQ(f.value, 1);
  ASSERT_NE(parts.ComponentBinding(1), nullptr);
  EXPECT_EQ(VariableEngine::numeric_value(*parts.ComponentBinding(1)).value, 6);
}

TEST(VectorSymEdge, UpdateTakesBoundNumbersAndCachedOnes) {
  figure_engine engine;
  Components parts(ExactOf({2, NAN}), {4, 6}, false);
  parts.BindComponents(engine);
  parts.ComponentBinding(1)->set_numeric(ZQReal(8));
  parts.UpdateComponents(engine);
  ASSERT_EQ(parts.stored.size(), 2u);
  // The unbound component yields its exact 2, not the numeric 4; the bound one yields the 8 set on
  // its vertex after binding, not the earlier 6.
  EXPECT_EQ(parts.stored[0].value, 2);
  EXPECT_EQ(parts.stored[1].value, 8);
}

TEST(VectorSymEdge, HandedBackFromTheLastComponentToTheFirst) {
  figure_engine engine;
  Components parts({Var(L"a", 1), SymScalar(3), Var(L"b", 1) * SymScalar(2)}, {1, 3, 2}, false);
  parts.BindComponents(engine);
  // A vertex outside `parts` shows that requeued ones move behind others, not just among
  // themselves.
  Components other({Var(L"c", 1)}, {1}, false);
  other.BindComponents(engine);
  ASSERT_EQ(parts.ComponentBinding(1), nullptr);
  gob_list& objects = engine.variables().objects();
  const int count = objects.count();
  parts.RequeueBindings(engine);
  // An equal count means the vertices were moved, not added a second time.
  EXPECT_EQ(objects.count(), count);
  // The last component went back first, so the first component's vertex ends the list.
  EXPECT_EQ(objects.index_of(parts.ComponentBinding(0)), count - 1);
  EXPECT_EQ(objects.index_of(parts.ComponentBinding(2)), count - 2);
  EXPECT_LT(objects.index_of(other.ComponentBinding(0)), count - 2);
  EXPECT_TRUE(engine.variables().is_dirty());

  // Resizing releases every handle.
  parts.Resize(2);
  EXPECT_EQ(parts.ComponentCount(), 2);
  // Component 0 was bound and survives the resize, yet its handle is gone too.
  EXPECT_FALSE(parts.HasComponentBinding());
}

}  // namespace
