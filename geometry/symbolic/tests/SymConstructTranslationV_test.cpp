// Tests of the symbolic translation by a vector object: the exact vector and map follow the
// vector's ends for every value of their symbols, and the translation is never marked as
// symbolically determined.
#include <gtest/gtest.h>

#include <functional>

#include "geometry/solver/gimage.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymConstructTranslationV.h"
#include "geometry/symbolic/SymGTranslation.h"
#include "geometry/symbolic/SymGVector.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using step_figure::StepFigure;
using step_figure::Var;

class TranslationByVector : public StepFigure {
 protected:
  gobject_ptr ExactPoint(const SymScalar& x, const SymScalar& y) {
    gobject_ptr p(new SymGPoint(&formulas, SymPoint(x, y)));
    engine.add_object(p.Get());
    return p;
  }
  template <class V>
  gobject_ptr Vector(gobject* tail, gobject* head, std::function<V*(gobject*, gobject*)> make) {
    gobject_ptr v(make(tail, head));
    engine.add_object(v.Get());
    return v;
  }
  // Runs the step on a new translation, first drawn as the zero vector, by the vector object.
  RefCountPtr<SymGTranslation> Translate(const gobject_ptr& vector) {
    RefCountPtr<SymGTranslation> t(new SymGTranslation(&formulas, SymVector()));
    engine.add_object(t.Get());
    SymConstructTranslationV step(&formulas, t.Get(),
                                  Relation<gtransform_definition>(t.Get(), vector.Get()));
    Run(step);
    EXPECT_TRUE(step.valid());
    EXPECT_FALSE(SymConstruction::IsDetermined(t.Get()));
    return t;
  }
};

TEST_F(TranslationByVector, ExactVectorIsHeadMinusTailForEveryValue) {
  const SymScalar a = Var(L"a", 1.5), b = Var(L"b", -2);
  const gobject_ptr tail = ExactPoint(a, SymScalar(1));
  const gobject_ptr head = ExactPoint(SymScalar(4), b);
  const gobject_ptr vector =
      Vector<SymGVector>(tail.Get(), head.Get(),
                         [&](gobject* t, gobject* h) { return new SymGVector(&formulas, t, h); });
  const RefCountPtr<SymGTranslation> t = Translate(vector);
  // The numeric translation moved with the exact one.
  EXPECT_NEAR(t->direction().x.value, 2.5, 1e-12);
  EXPECT_NEAR(t->direction().y.value, -3, 1e-12);
  const SymScalar vars[2] = {a, b};
  for (const auto& [va, vb] : {std::pair{1.5, -2.0}, std::pair{-3.0, 7.0}}) {
    const ZQReal values[2] = {ZQReal(va), ZQReal(vb)};
    const SymVector v = t->TranslationVector();
    EXPECT_NEAR(v.GetX().ValueAtMany(vars, values, 2).value, 4 - va, 1e-12);
    EXPECT_NEAR(v.GetY().ValueAtMany(vars, values, 2).value, vb - 1, 1e-12);
    // The exact map moves a point by that vector.
    const SymPoint moved =
        SymTransform::Apply(t->Transform(), SymPoint(SymScalar(ZQReal(0.5)), SymScalar(-1)));
    EXPECT_NEAR(moved.GetX().ValueAtMany(vars, values, 2).value, 0.5 + 4 - va, 1e-12);
    EXPECT_NEAR(moved.GetY().ValueAtMany(vars, values, 2).value, -1 + vb - 1, 1e-12);
  }
}

TEST_F(TranslationByVector, NumericVectorObjectGivesItsNumbers) {
  const gobject_ptr tail = Point(1, 1), head = Point(-2, 5);
  const gobject_ptr vector = Vector<gvector>(
      tail.Get(), head.Get(), [](gobject* t, gobject* h) { return new gvector(t, h); });
  const RefCountPtr<SymGTranslation> t = Translate(vector);
  const SymVector v = t->TranslationVector();
  EXPECT_NEAR(v.GetX().Value().value, -3, 1e-12);
  EXPECT_NEAR(v.GetY().Value().value, 4, 1e-12);
  EXPECT_NEAR(t->direction().x.value, -3, 1e-12);
}

}  // namespace
