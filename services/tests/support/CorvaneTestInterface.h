// The engine test build's interface as the generated engine tests use it, declared only, so that
// a compiler can judge a generated source; the test build itself is not part of the program.
#pragma once

#define TEST_COMPARISON_REAL_DIGITS 6

class ZQReal {
 public:
  // Being explicit, it makes a source write AddPoint(ZQReal(1), ZQReal(2)); bare numbers do not
  // compile.
  explicit ZQReal(double value);
};

class CETextValue {
 public:
  const char* Text() const;
};

class SymScalar {
 public:
  // Needed for the variables that MeasureCoordinates and ImplicitCurveEquation fill through
  // references.
  SymScalar();
  CETextValue AsString(int digits) const;
};

class ZQLine {};

class ZQGeometryObject {
 public:
  void name(const char* text);
  const ZQLine& as_line() const;
};

class ZQGObject {
 public:
  // Lets a source write p->name("A") on a returned handle. The object reached is not const, so
  // this works through a const handle too.
  ZQGeometryObject* operator->() const;
};

enum graph_result { graph_result_ok, graph_result_failed };

// The handle an add returns is the operand of later adds and measures. As nothing here has a body,
// a source can be compiled against it but not linked.
class Corvane {
 public:
  ZQGObject AddPoint(const ZQReal& x, const ZQReal& y);
  ZQGObject AddSegment(const ZQGObject& a, const ZQGObject& b, bool permanent);
  ZQGObject AddCircle(const ZQGObject& center, const ZQGObject& radius, bool permanent);
  // The success flag is a non-const reference, here and in the other constraint adds, so the
  // caller must pass a bool variable.
  ZQGObject AddIncidence(const ZQGObject& point, const ZQGObject& curve, bool& success);
  ZQGObject AddPerpendicularConstraint(const ZQGObject& a, const ZQGObject& b, bool& success);
  ZQGObject AddTangency(const ZQGObject& a, const ZQGObject& b, bool& success);
  // The sides have the types that GetLineSides writes, taken from the lines that as_line gives for
  // the two operands.
  ZQGObject AddAngle(const ZQGObject& a, const ZQGObject& b, const SymScalar& value, bool& success,
                     int side1, int side2);
  ZQGObject AddCoordinates(const ZQGObject& point, const SymScalar& x, const SymScalar& y,
                           bool& success);
  ZQGObject AddDistance(const ZQGObject& a, const ZQGObject& b, const SymScalar& value,
                        bool& success);
  ZQGObject AddRadius(const ZQGObject& circle, const SymScalar& value, bool& success);
  ZQGObject AddLocus(const ZQGObject& traced, const SymScalar& variable);
  // The result is of the type ResolveConstraintMessage takes.
  graph_result ResolveConstraints();
  SymScalar MeasureAngle(const ZQGObject& a, const ZQGObject& b, int side1, int side2);
  SymScalar MeasureDistance(const ZQGObject& a, const ZQGObject& b);
  SymScalar MeasureRadius(const ZQGObject& circle);
  void MeasureCoordinates(const ZQGObject& point, SymScalar& x, SymScalar& y);
  bool ImplicitCurveEquation(const ZQGObject& curve, SymScalar& equation);
};

class FullSubstituteAndSimplifyMorpher {
 public:
  SymScalar Apply(const SymScalar& value);
};

class tqAngleQuadrant {
 public:
  void SetIndex(int index);
  void GetLineSides(const ZQLine& first, const ZQLine& second, int& side1, int& side2) const;
};

SymScalar CreateSymScalar(const char* text);
void FunctionHeaderMessage(const char* name);
void FunctionFooterMessage();
void ResolveConstraintMessage(graph_result result);
void ConstraintErrorMessage(const char* label);
// The expected value is text, as in MeasurementErrorMessage, whose actual text can come from
// AsString(digits).Text().
bool ValidateMeasurement(Corvane& engine, const SymScalar& value, const char* expected);
void MeasurementErrorMessage(const char* name, const char* actual, const char* expected);
