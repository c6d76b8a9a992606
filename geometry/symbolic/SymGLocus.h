// Loci and envelopes: parametric curves derived from a traced point, or from the characteristic
// points of a family of lines or circles, in one of the user's variables.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymGParametricCurve.h"

// Built with an empty curve; the locus step derives it at every run from the traced object's
// exact state. Deleting the traced object deletes the curve.
//
// Its value part is the parameter variable: once consolidated against the user's variables, its
// cached value follows theirs at each update. Binding only consolidates it, so that a locus never
// makes the variable engine solve the user's variable from the figure.
class SymGAbstractLocus : public SymGParametricCurve, public QuantitativeSymEdge {
 public:
  SymGAbstractLocus(SymFormula* formula, gobject* traced, const SymScalar& parameter,
                    const ZQReal& start, const ZQReal& end);
  ~SymGAbstractLocus() override;

  // Replaces the curve by the one derived from the traced object.
  virtual void DeriveCurve() = 0;

  bool propagate_removal() override;
  // Placed by its step once the traced object is.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  // The parameter becomes the user's variable of its name.
  void BindExpression(figure_engine& engine) override;
  void RegisterDefinitions(figure_engine& engine) override { RegisterValueDefinition(engine); }
  void UpdateExpressionValue(figure_engine& engine) override;
  void RequeueBinding(figure_engine& engine) override;
  bool HasBinding() const override;

  // The value part. The parameter handed out has its cached value recomputed first.
  SymScalar& ValueRef() override;
  void SetValue(const SymScalar& value) override { CurveRef().parameter = value; }
  void SetNumericValue(const ZQReal& x) override { CurveRef().parameter.SetValue(x); }
  ZQReal NumericValue() const override { return Curve().parameter.Value(); }
  bool IsBindable() const override { return is_known(); }

  gobject* Traced() const { return traced_.Get(); }

  // A curve of the same class on the image of the traced object, in the same parameter and
  // domain and dependent on that image.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

 protected:
  // The traced object's image: a point's is the engine's image point, a line's or a circle's
  // the object's own image.
  virtual gobject_ptr TracedImage(constraint_engine& engine, gobject& transform_vertex,
                                  ZQObjectCreationHandler* handler);
  // The transform ties a point's locus to its image; the envelopes follow their traced image.
  virtual bool IsLocusOfPoint() const { return false; }
  // An empty curve of this class tracing the object; mirrored when the object is the image under
  // a transform that reverses orientation.
  virtual RefCountPtr<SymGAbstractLocus> MakeTracing(gobject* traced, bool mirrored) const = 0;

 private:
  gobject_ptr traced_;
};

// The curve a point traces.
class SymGLocus : public SymGAbstractLocus {
 public:
  using SymGAbstractLocus::SymGAbstractLocus;
  std::int32_t kind() const override;
  // A point cannot lie on the curve it traces.
  bool may_depend_on(const gobject& o) const override { return &o != Traced(); }
  void DeriveCurve() override;

 protected:
  gobject_ptr TracedImage(constraint_engine& engine, gobject& transform_vertex,
                          ZQObjectCreationHandler* handler) override;
  RefCountPtr<SymGAbstractLocus> MakeTracing(gobject* traced, bool mirrored) const override;
  bool IsLocusOfPoint() const override { return true; }
};

// The curve touching every line of a family: where each line meets its derivative in t.
class SymGEnvelope : public SymGAbstractLocus {
 public:
  using SymGAbstractLocus::SymGAbstractLocus;
  std::int32_t kind() const override;
  void DeriveCurve() override;

 protected:
  RefCountPtr<SymGAbstractLocus> MakeTracing(gobject* traced, bool mirrored) const override;
};

// The curve touching every circle of a family, on the side the branch picks.
class SymGCircleEnvelope : public SymGAbstractLocus {
 public:
  SymGCircleEnvelope(SymFormula* formula, gobject* traced, std::int32_t branch,
                     const SymScalar& parameter, const ZQReal& start, const ZQReal& end);
  std::int32_t kind() const override;
  void DeriveCurve() override;
  std::int32_t Branch() const { return branch_; }

 protected:
  RefCountPtr<SymGAbstractLocus> MakeTracing(gobject* traced, bool mirrored) const override;

 private:
  std::int32_t branch_;
};
