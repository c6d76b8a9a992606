// Tests of the function handle, the plain body and the stream form of every body kind.
#include "engine/nodes/SymFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymInterpolateFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"

namespace SymFunction_test {

namespace {

using algebra_test::V;
using function_test::Body;
using function_test::FunctionBytes;
using function_test::Named;
using function_test::PutDouble;
using function_test::PutInt;
using function_test::PutString;
using function_test::ReadFunction;
using function_test::ReadFunctionStream;

// A body that counts the live bodies of its class.
class CountedBody : public SymFunctionBody {
 public:
  CountedBody() { ++alive; }
  ~CountedBody() override { --alive; }
  static int alive;
};
int CountedBody::alive = 0;

SymFunction Table(std::initializer_list<double> xy) {
  std::vector<ZQReal> xs;
  std::vector<ZQReal> ys;
  bool isX = true;
  for (double v : xy) {
    (isX ? xs : ys).push_back(ZQReal(v));
    isX = !isX;
  }
  return SymFunction(new SymInterpolateFunction(std::make_unique<ZQLinearInterpolation>(xs, ys)));
}

TEST(SymFunction, HandlesShareOneCountedBody) {
  {
    SymFunction a(new CountedBody());
    EXPECT_EQ(a->ReferenceCount(), 1);
    SymFunction b = a;
    EXPECT_EQ(a->ReferenceCount(), 2);
    SymFunction& alias = a;
    a = alias;
    b = a;
    EXPECT_EQ(a->ReferenceCount(), 2);
    EXPECT_TRUE(a.SameBody(b));
    b = SymFunction();
    EXPECT_EQ(a->ReferenceCount(), 1);
    EXPECT_EQ(CountedBody::alive, 1);
  }
  EXPECT_EQ(CountedBody::alive, 0);
  const SymFunction empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.MathMLContentHead(15), L"");
}

TEST(SymFunctionBody, AppliesEvaluatesAndDifferentiates) {
  const SymScalar x = V(L"x");
  const SymFunction f = Body(pow(x, SymScalar(3)) - SymScalar(2) * x, x);
  // Applied to its own parameter it is its definition.
  const SymScalar same = f->Apply(x);
  EXPECT_EQ(CanonicalComparison().compare(*same.Node(),
                                          *(pow(x, SymScalar(3)) - SymScalar(2) * x).Node()),
            CompareResult::Equal);
  const SymScalar y = V(L"y", 1.5);
  EXPECT_NEAR(f->Apply(y + SymScalar(1)).ValueAt(y, ZQReal(1.5)).value, 2.5 * 2.5 * 2.5 - 5.0,
              1e-12);
  const SymFunction d = f->Derivative();
  for (double at : {-2.0, 0.0, 0.5, 3.0}) {
    EXPECT_NEAR(f->Evaluate(ZQReal(at)).value, at * at * at - 2 * at, 1e-12) << at;
    EXPECT_NEAR(d->Evaluate(ZQReal(at)).value, 3 * at * at - 2, 1e-12) << at;
  }
  EXPECT_EQ(f->Kind(), SymBaseFunction::kBody);
  EXPECT_EQ(f->NameText(), L"");
}

TEST(SymFunctionBody, ComparesByExpressionAndOrdersKindsByCode) {
  const SymScalar x = V(L"x");
  const SymScalar t = V(L"t");
  // The parameters are not compared.
  EXPECT_EQ(Body(x * x, x)->Compare(*Body(x * x, x).Body()), CompareResult::Equal);
  EXPECT_NE(Body(x * x, x)->Compare(*Body(x + x, x).Body()), CompareResult::Equal);
  // Different expressions: one order each way.
  const CompareResult xt = Body(x, x)->Compare(*Body(t, t).Body());
  EXPECT_NE(xt, CompareResult::Equal);
  EXPECT_EQ(Body(t, t)->Compare(*Body(x, x).Body()), ReversedComparison(xt));
  const SymFunction body = Body(x, x);
  const SymFunction named = Named(L"f", x, x);
  const SymFunction table = Table({0, 0, 1, 1});
  EXPECT_EQ(body->Compare(*named.Body()), CompareResult::Before);
  EXPECT_EQ(named->Compare(*body.Body()), CompareResult::After);
  EXPECT_EQ(named->Compare(*table.Body()), CompareResult::Before);
  EXPECT_EQ(table->Compare(*named.Body()), CompareResult::After);
}

TEST(SymFunctionBody, LinearTextHasFifteenDigits) {
  const SymScalar x = V(L"x");
  EXPECT_EQ(Body(SymScalar(new RVReal(ZQReal(1.0 / 3.0))), x)->LinearText(), L"0.333333333333333");
}

// The stream forms of the kinds without expressions, byte for byte.
TEST(SymFunctionStream, LayoutsOfTablesNamesAndDerivatives) {
  const SymFunction table = Table({0, 0, 1, 10});
  std::vector<std::uint8_t> want;
  PutInt(want, 5);
  PutInt(want, 2);
  for (double v : {0.0, 0.0, 1.0, 10.0}) {
    PutInt(want, 0);
    PutDouble(want, v);
  }
  EXPECT_EQ(FunctionBytes(table), want);

  const SymFunction named(new SymGenericFunction(ZQName(CEString(L"g")), table, true));
  std::vector<std::uint8_t> generic;
  PutInt(generic, 3);
  PutInt(generic, 0);  // a plain name
  PutString(generic, L"g");
  generic.insert(generic.end(), want.begin(), want.end());
  PutInt(generic, 1);
  EXPECT_EQ(FunctionBytes(named), generic);

  std::vector<std::uint8_t> derivative;
  PutInt(derivative, 4);
  derivative.insert(derivative.end(), generic.begin(), generic.end());
  EXPECT_EQ(FunctionBytes(named->Derivative()), derivative);

  // A non-finite point keeps its kind.
  std::vector<std::uint8_t> infinite;
  PutInt(infinite, 5);
  PutInt(infinite, 1);
  PutInt(infinite, 0);
  PutDouble(infinite, 2.0);
  PutInt(infinite, 1);
  PutDouble(infinite, 1.0);
  SymFunction read;
  ASSERT_TRUE(ReadFunction(infinite, read));
  EXPECT_EQ(read->Evaluate(ZQReal(2.0)).kind, ZQReal::PlusInfinity);
  EXPECT_EQ(FunctionBytes(read), infinite);
}

TEST(SymFunctionStream, RoundTripsCompareEqualAndEvaluateAlike) {
  const SymScalar x = V(L"x");
  const SymFunction body = Body(x * x + SymScalar(1), x);
  const SymFunction named = Named(L"f", x * x * x, x);
  const SymFunction derivative = named->Derivative();
  const SymFunction table = Table({0, 0, 1, 2, 2, 5});
  for (const SymFunction& f : {body, named, derivative, table}) {
    SymFunction read;
    ASSERT_TRUE(ReadFunctionStream(function_test::FunctionStream(f), read)) << f->Kind();
    ASSERT_FALSE(read.IsEmpty());
    EXPECT_EQ(read->Kind(), f->Kind());
    EXPECT_EQ(read->Compare(*f.Body()), CompareResult::Equal) << f->Kind();
    for (double at : {-1.0, 0.5, 1.5}) {
      const ZQReal want = f->Evaluate(ZQReal(at));
      EXPECT_NEAR(read->Evaluate(ZQReal(at)).value, want.value, 1e-12) << f->Kind() << " " << at;
    }
  }
  // A named function written before it had a definition reads back without one.
  SymFunction undefined;
  ASSERT_TRUE(ReadFunction(FunctionBytes(function_test::Undefined(L"h")), undefined));
  EXPECT_EQ(undefined->NameText(), L"h");
  EXPECT_TRUE(undefined->Resolve().IsEmpty());
  EXPECT_TRUE(undefined->Evaluate(ZQReal(1.0)).IsIndeterminate());
}

TEST(SymFunctionStream, DamagedStreamsFailTheReader) {
  SymFunction read;
  std::vector<std::uint8_t> unknown;
  PutInt(unknown, 2);
  EXPECT_FALSE(ReadFunction(unknown, read));
  EXPECT_TRUE(read.IsEmpty());
  std::vector<std::uint8_t> abstract;
  PutInt(abstract, 0);
  EXPECT_FALSE(ReadFunction(abstract, read));
  // Derivatives of derivatives without end.
  std::vector<std::uint8_t> nested;
  for (int i = 0; i < 100000; ++i) PutInt(nested, 4);
  EXPECT_FALSE(ReadFunction(nested, read));
  // More points than the stream holds, and a negative count.
  std::vector<std::uint8_t> huge;
  PutInt(huge, 5);
  PutInt(huge, 1 << 28);
  EXPECT_FALSE(ReadFunction(huge, read));
  std::vector<std::uint8_t> negative;
  PutInt(negative, 5);
  PutInt(negative, -1);
  EXPECT_FALSE(ReadFunction(negative, read));
  // A named function whose definition is cut short.
  std::vector<std::uint8_t> cut;
  PutInt(cut, 3);
  PutInt(cut, 0);
  PutString(cut, L"f");
  PutInt(cut, 1);
  EXPECT_FALSE(ReadFunction(cut, read));
  // The derivative of a definition whose own derivative has no end (a solve for a number,
  // which no parser makes): the reader reports it instead of throwing.
  const SymScalar x = V(L"x");
  const SymFunction f = function_test::Undefined(L"f");
  const SymFunction endless = f->Derivative();
  ASSERT_TRUE(f->Define(Body(SymScalar(new SolveRValue(x, SymScalar(3), ZQReal(0.0))), x)));
  bool readBack = true;
  EXPECT_NO_THROW(readBack = ReadFunctionStream(function_test::FunctionStream(endless), read));
  EXPECT_FALSE(readBack);
}

}  // namespace

}  // namespace SymFunction_test
