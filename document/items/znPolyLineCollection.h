// The base of items that stand for one engine object shown as a chain of point and segment
// items made with it (regular polygons, curve approximations), with its label placement.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znAttachedItem.h"
#include "document/items/znAttachedItemBehavior.h"
#include "document/items/znPolygonSideRecord.h"
#include "document/items/znSelectionMark.h"
#include "engine/nodes/SymScalar.h"

class znItemDocument;

class znPolyLineCollection : public znAttachedItem {
 public:
  // Places the collection's label beside its label segment.
  class AttachmentBehavior : public znAttachedItemBehavior {
   public:
    explicit AttachmentBehavior(std::weak_ptr<znPolyLineCollection> collection)
        : collection_(std::move(collection)) {}
    std::shared_ptr<znAttachedItemBehavior> Clone() const override;
    // The segment's midpoint, along it by the offset's x and beside it by its y.
    s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
    void SetPosition(const znAttachedItem& item, const s_point& point,
                     bool withoutClearance) override;
    // Origin the midpoint of the label segment, axis its unit direction, normal that turned a
    // quarter turn clockwise; false when the collection or its segment is gone.
    bool GetPlacementFrame(s_point& origin, s_vector& axis, s_vector& normal) const;

    s_vector offset = s_vector(0, 0);

   private:
    std::weak_ptr<znPolyLineCollection> collection_;
  };

  znPolyLineCollection(const gobject_ptr& object, const gobject_ptr& companion,
                       znItemDocument* document, const SymScalar& count);
  // The members lose their protection so that they can be removed after it.
  ~znPolyLineCollection() override;

  gobject_ptr GetGeometry() const override { return object_; }
  bool ReplaceGeometry(const gobject_ptr& object) override;
  // A selected collection lets its members be deleted; an unselected one protects them.
  void SetSelected(bool selected) override;
  bool IsSelected() const override;
  // Moves only when it is dragged alone with its companion selected.
  void DragFromTo(const s_point& from, const s_point& to, int movedCount, int reserved) override;
  void Notify(int event) override;

  s_point GetLabelPosition() const { return labelPosition; }
  // The count as a complete result.
  znResult GetValueResult() const;
  // A symbolic count in linear syntax; a number as a whole number.
  wxString GetCountText() const;
  // The two end points of the segment the label sits on; false when there is none.
  virtual bool GetLabelSegment(s_point& first, s_point& second) const;
  void SetCompanionSelected(bool selected);
  bool IsCompanionSelected() const;
  virtual SymScalar GetCount() const = 0;
  virtual bool IsNgon() const { return false; }
  // Hands the selected vertices free of the collection, then removes the selection.
  virtual void Delete(znItemDocument& document);
  // The links between the collection's object and every selected point are marked for removal.
  void ReleaseSelectedVertices(znItemDocument& document);
  bool IsCountSymbolic() const;
  ZQReal GetCountValue() const { return GetCount().Value(); }
  // A symbolic count shows or hides (and selects) the label segment.
  void ShowLabelSegment(bool show);
  // The same point items as the members, by identity, as many as there are members.
  bool HasSameVertices(const std::vector<znItemHandle>& points) const;
  // Whether the sides run along the collection's own edges: as many as its segments, each
  // joining the two ends of one of them.
  bool MatchesSides(const std::vector<znPolygonSideRecord>& sides) const;
  // Installs the label placement once; false when there is one already.
  bool AttachLabelBehavior(const std::weak_ptr<znPolyLineCollection>& self);

  gobject_ptr GetCompanion() const { return companion_; }
  znItemDocument* GetDocument() const { return document_; }
  int GetLabelSegmentIndex() const { return labelSegmentIndex_; }
  void SetLabelSegmentIndex(int index) { labelSegmentIndex_ = index; }

  std::vector<znItemHandle> pointMembers;
  std::vector<znItemHandle> segmentMembers;
  // The polygon built along the collection's edges, as the reader found it.
  znItemHandle polygon;
  // While valid, the label segment is answered from these.
  s_point cachedFirst = s_point(0, 0), cachedSecond = s_point(0, 0);
  bool cacheValid = false;
  s_point labelPosition = s_point(0, 0);
  // The ellipsis part's own selection.
  znSelectionFlag ownSelected;
  // The ellipsis mark's stored bounds (while ellipsisPoints is set) and the marker shown while
  // it is selected; the count label's model size and the mark length from the last paint.
  bool ellipsisPoints = false;
  s_point ellipsisFirst = s_point(0, 0), ellipsisSecond = s_point(0, 0);
  s_point ellipsisMarker = s_point(0, 0);
  s_vector labelSize = s_vector(0, 0);
  ZQReal markLength = ZQReal(0);
  // The stored ellipsis bounds; false when none are stored.
  bool GetEllipsisEnds(s_point& first, s_point& second) const {
    first = ellipsisFirst;
    second = ellipsisSecond;
    return ellipsisPoints;
  }

 protected:
  SymScalar count_;

 private:
  void SetMembersPermanent(bool permanent);

  gobject_ptr object_;
  gobject_ptr companion_;
  znItemDocument* document_;
  int labelSegmentIndex_;
};
