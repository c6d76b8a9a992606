// A document with a windowless view and small figures built through its engine's adds, each
// object wrapped in its item and added to the document.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znArc.h"
#include "document/items/znCircle.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znItemManager.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/symbolic/SymGCurveApproximation.h"

// Records what the document tells its managers, and answers lookups with its own item.
class RecordingManager : public znItemManager {
 public:
  void BeforeRemoveItems(znDoc&, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>&) override {
    selectedBefore = selection.size();
  }
  void AfterRemoveItems(znDoc&) override { ++afterCalls; }
  void OnItemRemoved(znDoc&, const std::shared_ptr<znItem>& item) override {
    removed.push_back(item.get());
  }
  std::shared_ptr<znItem> FindItem(const gobject*) override {
    ++lookups;
    return own;
  }

  std::size_t selectedBefore = 0;
  int afterCalls = 0;
  std::vector<const znItem*> removed;
  int lookups = 0;
  std::shared_ptr<znItem> own;
};

class DocFigure : public ::testing::Test {
 protected:
  DocFigure() {
    document.GetEngine();
    document.itemManagers.push_back(&manager);
  }

  SymFigureEngine& Engine() { return *document.engine; }
  static SymScalar Real(double v) { return SymScalar(ZQReal(v)); }
  template <class Item>
  std::shared_ptr<Item> Add(const gobject_ptr& object) {
    auto item = std::make_shared<Item>(object);
    document.AddItem(item);
    return item;
  }
  std::shared_ptr<znPoint> Point(double x, double y) {
    return Add<znPoint>(Engine().add_point_xy(Real(x), Real(y), false));
  }
  // The line a x + b y + c = 0.
  std::shared_ptr<znLineInfinite> Line(double a, double b, double c) {
    return Add<znLineInfinite>(Engine().add_line(Real(a), Real(b), Real(c), false));
  }
  // A variable of the user's, known to the engine.
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    Engine().variables().variables().Add(v);
    return v;
  }
  std::shared_ptr<znLineSegment> Segment(const std::shared_ptr<znPoint>& p,
                                         const std::shared_ptr<znPoint>& q) {
    return Add<znLineSegment>(
        Engine().add_segment(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  }
  // The arc of a circle or conic item from one of its points to another.
  std::shared_ptr<znArc> Arc(const std::shared_ptr<znItem>& curve,
                             const std::shared_ptr<znPoint>& from,
                             const std::shared_ptr<znPoint>& to) {
    const gobject_ptr object = Engine().add_arc(curve->GetGeometry().Get());
    auto* approximation = static_cast<SymGCurveApproximation*>(object.Get());
    Engine().add_curve_point(approximation, from->GetGeometry().Get(), 0);
    Engine().add_curve_point(approximation, to->GetGeometry().Get(), -1);
    auto arc = std::make_shared<znArc>(object, curve, from, to);
    document.AddItem(arc);
    return arc;
  }
  // Solved by one outermost lock, then the counters start afresh, past the base snapshot.
  void Settle() {
    { znDocResolveConstraints lock(&document); }
    document.Modify(false);
    document.storedSteps.clear();
    document.baseSnapshotStored = true;
    document.solveCount = 0;
    view.updates = 0;
  }
  // The items in drawing order, bottom up.
  std::vector<const znItem*> DrawOrder() {
    struct Collect : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override { items.push_back(&item); }
      std::vector<const znItem*> items;
    } collect;
    document.Accept(collect, 1);
    return collect.items;
  }
  bool Alive(const std::shared_ptr<znItem>& item) const {
    return document.itemSet->FindShared(item.get()) != nullptr;
  }

  znDoc document;
  TestView view{document};
  RecordingManager manager;
};

// A constraint item over a relation object, for the add scope's reports.
class FakeConstraint : public znItem {
 public:
  explicit FakeConstraint(gobject_ptr object) : object_(std::move(object)) {}
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override {
    visitor.VisitItem(*this, self);
  }
  int GetDisplayCategory() const override { return 0; }
  wxString GetTypeName() const override { return "constraint"; }
  znItemClass GetItemClass() const override { return znItemClass::constraint; }
  gobject_ptr GetGeometry() const override { return object_; }

 private:
  gobject_ptr object_;
};
