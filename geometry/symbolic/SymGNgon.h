// The symbolic regular polygon: a side count that may be a symbol, the range of vertex indices
// that exist as objects, exact vertex positions, circumradius and side length.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gngon.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFigureEngine;
class SymFormula;
class SymVariableContext;

// With a symbolic count only some vertices can be objects: those from the lowest to the highest
// present index, an open chain; with a numeric count the chain is closed by the closing side.
// Vertex objects keep their index for life: shrinking removes those above the new top, growing
// reuses the allocated ones first.
class SymGNgon : public SymGTwin<gngon>, public SymGeomObj {
 public:
  SymGNgon(SymFormula* formula, gobject* centre_object, gobject* first_vertex, const SymScalar& n,
           const ZQReal& value);
  ~SymGNgon() override;

  bool has_index(std::int32_t i) const override { return lowest_ <= i && i <= highest_; }
  // Its present vertices and sides go with it unless something else keeps them.
  bool mark_parts_for_removal() override;
  // The exact step of its open relations.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  const SymScalar& ParameterScalar() const { return n_; }
  SymScalar& ParameterScalar() { return n_; }
  void SetParameterScalar(const SymScalar& n) { n_ = n; }
  // floor(value), at least 3, stored as the numeric count and the cached value of n.
  void SetSideCount(const ZQReal& value);
  // A number without variables.
  bool HasConstantCount() const;

  std::int32_t LowestIndex() const { return lowest_; }
  std::int32_t HighestIndex() const { return highest_; }
  std::int32_t HighestAllocatedIndex() const { return allocated_; }
  void SetIndexRange(std::int32_t lowest, std::int32_t highest) {
    lowest_ = lowest;
    highest_ = highest;
  }
  void SetHighestAllocatedIndex(std::int32_t i) { allocated_ = i; }
  bool HasClosingSide() const { return closing_ != 0; }
  void SetClosingSide(bool on) { closing_ = on ? 1 : 0; }

  // The vertex object joined with index i, or null.
  gobject* VertexPoint(std::int32_t i) const;
  // The present vertices from the lowest index up (null where an index has no object).
  std::vector<gobject*> CollectVertices() const;
  // The side segments between consecutive present vertices, then the closing one, when present.
  std::vector<gobject*> CollectSides() const;

  SymScalar VertexAngleParameter(std::int32_t i) const;
  SymScalar IndexParameter(const SymScalar& t) const;
  // Vertex t: the first vertex turned about the centre by -2πt/n (clockwise with rising index).
  SymPoint SymbolicVertex(const SymScalar& t) const;
  SymScalar Circumradius() const;
  // A distance between consecutive vertices the context knows, else 2R·sin(π/n).
  SymScalar SideLength() const;
  // The side length 2R·sin(π/n), or the last one the context knows between consecutive present
  // vertices, given to every consecutive pair the context does not know yet, and to the
  // closing pair of a numeric count.
  void RegisterSideLengths(SymVariableContext& context) const;
  // n * (((R*R) * sin((2*pi)/n)) / 2) and n * s.
  SymScalar Area() const;
  SymScalar Perimeter() const;
  // The part of the boundary a side between vertices i and j stands for when they are the
  // chain's ends: n*s - k*s with k = |j - i|, and the matching area contribution with the two
  // straight pieces through the centre.
  SymScalar RemainingPerimeter(std::int32_t i, std::int32_t j) const;
  SymScalar RemainingAreaContribution(std::int32_t i, std::int32_t j) const;
  bool IsOpenChain() const { return !HasConstantCount(); }
  bool IsChainEnds(std::int32_t i, std::int32_t j) const;

  // After the side count changed: vertices and the closing side follow it through the facade.
  void UpdateVertexRange(SymFigureEngine& engine);

 protected:
  // The image has the same count, symbolic and numeric; the facade makes its vertices 1 to
  // n - 1 with their sides, and the closing side when the count is a number.
  RefCountPtr<gngon> make_image(constraint_engine& engine, gobject* centre_image,
                                gobject* corner_image) const override;
  void add_image_corners(constraint_engine& engine, gngon& image,
                         ZQObjectCreationHandler* handler) override;

 private:
  SymScalar n_;
  std::int32_t lowest_ = 0;
  std::int32_t highest_ = 0;
  std::int32_t allocated_ = 1;
  std::uint8_t closing_ = 0;
};
