// The envelope item: the overlay of the positions a family of lines or circles takes while a
// variable runs through a range in steps, and the views' caches it tells when it goes stale.
#pragma once

#include <list>
#include <memory>

#include "document/items/znItem.h"
#include "document/items/znSelectionMark.h"
#include "engine/nodes/SymScalar.h"

// A view's cache of rendered envelope pictures.
class znEnvelopeListener {
 public:
  virtual ~znEnvelopeListener() = default;
  // The envelope behind the handle drew from parameters or positions that changed.
  virtual void OnEnvelopeChanged(const znItemHandle& envelope) = 0;
};

class znEnvelope : public znItem {
 public:
  znEnvelope(const SymScalar& variable, const ZQReal& start, const ZQReal& end, const ZQReal& steps,
             const std::list<znItemHandle>& generatingItems, const gobject_ptr& object);
  ~znEnvelope() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 21; }
  wxString GetTypeName() const override;
  gobject_ptr GetGeometry() const override { return object_; }
  // The item's own flag, not the graph object's.
  bool IsSelected() const override { return selected_; }
  void SetSelected(bool selected) override { selected_ = selected; }
  bool IsShown(const znItemLookup* lookup, bool includeHidden) const override;

  void GetParameters(SymScalar& variable, ZQReal& start, ZQReal& end, ZQReal& steps) const;
  // Stores all four; whether the variable's text or one of the numbers differs.
  bool SetParameters(const SymScalar& variable, const ZQReal& start, const ZQReal& end,
                     const ZQReal& steps);
  // The distance between consecutive values; one step longer than the range when there is
  // a single value.
  ZQReal GetParameterStep() const;
  bool ContainsGeneratingItem(const znItemHandle& item) const;
  std::size_t GeneratingItemCount() const { return generatingItems_.size(); }
  const std::list<znItemHandle>& GetGeneratingItems() const { return generatingItems_; }
  // Expired listeners at the front of the list (by owner) are dropped first; a dead listener is
  // not added.
  void AddListener(const std::weak_ptr<znEnvelopeListener>& listener);
  // Every live listener in list order; expired ones are skipped and stay.
  void NotifyListeners(const znItemHandle& argument) const;
  std::size_t ListenerCount() const { return listeners_.size(); }

  bool shown = true;

 private:
  SymScalar variable_;
  ZQReal start_;
  ZQReal end_;
  ZQReal steps_;
  std::list<znItemHandle> generatingItems_;
  std::list<std::weak_ptr<znEnvelopeListener>> listeners_;
  znSelectionFlag selected_;
  gobject_ptr object_;
};
