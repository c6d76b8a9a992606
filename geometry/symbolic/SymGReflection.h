// The symbolic reflection: a numeric reflection with its exact mirror line and map.
#pragma once

#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymGTransform.h"
#include "geometry/symbolic/SymLine.h"

// The visibility part is never bound or consulted.
class SymGReflection : public greflection, public SymGTransform {
 public:
  // The formula is the engine's (may be null).
  SymGReflection(SymFormula* formula, const SymLine& mirror);
  ~SymGReflection() override;

  // The exact map from the exact mirror line.
  void UpdateTransform() override;
  bool ReversesOrientation() const override { return true; }
  // The exact step of its defining relations.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  void SetMirrorLine(const SymLine& l) { mirror_ = l; }
  // A copy: the stored line is never handed out.
  SymLine MirrorLine() const { return mirror_; }

 private:
  SymLine mirror_;
};
