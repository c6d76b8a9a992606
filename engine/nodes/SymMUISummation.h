// Symbolic big-operator layouts: a summation or integral sign with its limits and its body.
#pragma once

#include "engine/nodes/SymMUICompoundObject.h"

// Kind 10. Children: upper limit, lower limit (both one level smaller) and body, around the
// sign's box, in which the display draws the sign.
class SymMUISummation : public SymMUITernaryObject {
 public:
  SymMUISummation(const SymMUIObjectPtr& upper, const SymMUIObjectPtr& lower,
                  const SymMUIObjectPtr& body)
      : SymMUITernaryObject(upper, lower, body) {}
  const SymMUIObjectPtr& Upper() const { return first_; }
  const SymMUIObjectPtr& Lower() const { return second_; }
  const SymMUIObjectPtr& Body() const { return third_; }

  std::int32_t KindCode() const override { return 10; }
  // The one choice made by value at layout time: how far everything moves down when the body
  // reaches above the upper limit. It is not revisited when the app's values change.
  void Measure(std::int32_t level) override;
  void Place(std::int32_t level, const SymScalar& x, const SymScalar& y) override;
  void Draw(std::int32_t level, const SymScalar& x, const SymScalar& y,
            SymScalarList& dependencies) override;

  virtual SymScalar SignExtent(std::int32_t level) const;
  virtual void SignSize(std::int32_t level, SymScalar& width, SymScalar& height) const;
  virtual void DrawSign(std::int32_t level, const SymScalar& x, const SymScalar& y) const;

  const SymMUIBox& Sign() const { return sign_; }

 private:
  SymMUIBox sign_;
};

// Kind 11: the same layout with an integral sign.
class SymMUIIntegration : public SymMUISummation {
 public:
  using SymMUISummation::SymMUISummation;
  std::int32_t KindCode() const override { return 11; }
  SymScalar SignExtent(std::int32_t level) const override;
  void SignSize(std::int32_t level, SymScalar& width, SymScalar& height) const override;
  void DrawSign(std::int32_t level, const SymScalar& x, const SymScalar& y) const override;
};
