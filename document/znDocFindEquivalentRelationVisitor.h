// The lookups of the plain relations between given objects: tangencies, perpendiculars (the
// constraint or the annotation), midpoints, perpendicular bisectors and point proportions;
// the first match in item-set order.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

// What the single lookups share: the keys, the found item, the first-match rule.
class znDocRelationLookup : public znItemVisitor {
 public:
  znDocRelationLookup(znDoc* document, gobject_ptr a, gobject_ptr b, gobject_ptr c = gobject_ptr())
      : document_(document), a_(std::move(a)), b_(std::move(b)), c_(std::move(c)) {}
  znItemHandle GetFound() const { return found_; }

 protected:
  ~znDocRelationLookup() = default;
  // Whether a search is still open: nothing live found and both first keys given.
  bool Open() const { return !found_.lock() && a_ && b_; }

  znItemHandle found_;
  znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
  gobject_ptr c_;
};

class znDoc::FindEquivalentTangencyVisitor final : public znDocRelationLookup {
 public:
  using znDocRelationLookup::znDocRelationLookup;
  void VisitTangency(znTangency& item, const znItemHandle& self) override;
};

class znDoc::FindEquivalentPerpendicularVisitor final : public znDocRelationLookup {
 public:
  using znDocRelationLookup::znDocRelationLookup;
  void VisitPerpendicularConstraint(znPerpendicularConstraint& item,
                                    const znItemHandle& self) override;
  void VisitPerpendicularAnnotation(znPerpendicularAnnotation& item,
                                    const znItemHandle& self) override;
};

// Keys: the two points and the midpoint (empty: any).
class znDoc::FindEquivalentMidpointConstraintVisitor final : public znDocRelationLookup {
 public:
  using znDocRelationLookup::znDocRelationLookup;
  void VisitMidpointConstraint(znMidpointConstraint& item, const znItemHandle& self) override;
};

// Keys: the two points and the bisector line (empty: any).
class znDoc::FindEquivalentPerpendicularBisectorConstraintVisitor final
    : public znDocRelationLookup {
 public:
  using znDocRelationLookup::znDocRelationLookup;
  void VisitPerpendicularBisectorConstraint(znPerpendicularBisectorConstraint& item,
                                            const znItemHandle& self) override;
};

// Keys: the point and the path it runs along, in that order.
class znDoc::FindEquivalentPointProportionalVisitor final : public znDocRelationLookup {
 public:
  using znDocRelationLookup::znDocRelationLookup;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
};
