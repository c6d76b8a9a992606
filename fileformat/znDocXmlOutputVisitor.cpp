// The writer of a document's items: marking, the groups and their banners, the shared attributes
// and the elements of points, lines, circles, conics, traces and labels.
#include "fileformat/znDocXmlOutputVisitor.h"

#include <wx/string.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "document/items/znAttachedItem.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znLabel.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPointTrace.h"
#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocXmlOutputVisitorParts {

// Writes a document's items as XML elements, one group of kinds after another. A marking pass
// first settles which items go out; each later phase puts a banner on the stream and then the
// marked items of its group. The visit methods serve both: while marking they set marks,
// afterwards they ask Writes for their group and emit an element. Marks, item ids and the engine
// order are shared by all of them, so marking has to be finished before the first group. The names
// here are indexed by phase, and the marking phase has an empty one.
const wchar_t* const kGroupNames[] = {
    L"",
    L"points",
    L"lines",
    L"functions",
    L"loci",
    L"arcs",
    L"polyline collections",
    L"polygons",
    L"envelope",
    L"constraints",
    L"mechanics inputs",
    L"annotation",
    L"transformations",
    L"measurements",
    L"mechanics outputs",
    L"expressions",
    L"labels",
    L"plots and tables",
};
// A phase added without a name, or a name without a phase, stops the build; GroupName relies on
// the two counts being equal.
static_assert(std::size(kGroupNames) == znDocXmlOutputVisitor::kPhaseCount);

// The stream's double form of an extended real: infinities and the indeterminate value as the
// reader's "inf", "-inf" and "nan".
double Number(const ZQReal& value) {
  if (value.kind == ZQReal::PlusInfinity) return std::numeric_limits<double>::infinity();
  if (value.kind == ZQReal::MinusInfinity) return -std::numeric_limits<double>::infinity();
  if (value.kind == ZQReal::Indeterminate) return std::numeric_limits<double>::quiet_NaN();
  return value.value;
}

wxString ObjectName(const gobject* object) {
  // A null object gives an empty name, so a point without geometry can still be written.
  if (!object) return wxString();
  CEString text;
  object->name_text(text);
  return wxString(text);
}

}  // namespace znDocXmlOutputVisitorParts
}  // namespace

using namespace znDocXmlOutputVisitorParts;

znDocXmlOutputVisitor::znDocXmlOutputVisitor(znDoc* document, wxXmlOutputStream& stream,
                                             bool embedPictureData, bool selectionOnly)
    : document_(document),
      stream_(stream),
      embedPictureData_(embedPictureData),
      selectionOnly_(selectionOnly) {
  marks_.reserve(100);
  // Without a document no ids or positions are prepared, and WriteItems returns at once.
  if (!document_) return;
  if (document_->itemSet) {
    const auto& entries = document_->itemSet->drawOrder.Entries();
    drawOrder_.reserve(entries.size());
    marks_.reserve(entries.size());
    int position = 0;
    // Null entries take no position, so the numbering has no gap for them: entries A, null, B give
    // A position 0 and B position 1.
    for (const auto& item : entries)
      if (item) drawOrder_.emplace(item.get(), position++);
    // Ids are positions plus one, so the first free id lies one above the last of them. With two
    // drawn items the ids are 1 and 2, and the next is 3.
    nextId_ = static_cast<unsigned>(position) + 1;
  }
  // Only a copy asks; counting may walk every item.
  if (selectionOnly_) selectionEmpty_ = document_->GetSelectionCount() == 0;
}

znDocXmlOutputVisitor::~znDocXmlOutputVisitor() = default;

// Runs all phases over one list of items. Marking and the points group visit every item; the
// groups after them visit only what was filed for them, unless groupsItemsOnce is off, when every
// phase visits everything.
void znDocXmlOutputVisitor::WriteItems() {
  if (!document_) return;
  // One walk of the document for every group: the items the walk meets (without the orphans it
  // drops) in its order. Writing adds and removes no item, so each group visits what a walk of
  // its own would.
  struct Listed : znItemVisitor {
    void VisitItem(znItem&, const znItemHandle& self) override {
      // The shared pointer keeps the item alive through all phases, so the addresses used as keys
      // for marks and ids stay valid. The handle is kept beside it because Accept takes one.
      if (auto held = self.lock()) items.emplace_back(std::move(held), self);
    }
    std::vector<std::pair<std::shared_ptr<znItem>, znItemHandle>> items;
  } listed;
  document_->Accept(listed, 0);
  // A kind's visit asks for one group, the same in every group, and does nothing in the others:
  // the first group's visits sort the items by the group they ask for, and each later group
  // visits its own items only, in the walk's order.
  std::vector<std::vector<std::size_t>> members;
  if (groupsItemsOnce) members.resize(kPhaseCount);
  do {
    WriteGroupComment();
    if (!groupsItemsOnce) {
      for (const auto& [item, self] : listed.items) item->Accept(*this, self);
      // In a do loop, continue goes to the condition, so NextPhase still runs and the next group
      // follows.
      continue;
    }
    // From here on the lists filled during the points group are complete, so this test must not
    // let an earlier phase through.
    if (phase_ > kPoints) {
      for (const std::size_t i : members[static_cast<std::size_t>(phase_)])
        listed.items[i].first->Accept(*this, listed.items[i].second);
      continue;
    }
    // Filing happens in the points group and not while marking, because the visits return before
    // they reach Writes during marking.
    grouping_ = phase_ == kPoints;
    for (std::size_t i = 0; i < listed.items.size(); ++i) {
      // Reset before each visit, so that an item whose visit asks for no group is not filed under
      // the group of the item before it.
      asked_ = kMarking;
      listed.items[i].first->Accept(*this, listed.items[i].second);
      // A circle visited during the points group asks for kLines, writes nothing and has its index
      // filed there; the lines phase visits it again and writes it. Items asking for kPoints were
      // dealt with in this very visit and need no filing.
      if (phase_ == kPoints && asked_ > kPoints && asked_ < kPhaseCount)
        members[static_cast<std::size_t>(asked_)].push_back(i);
    }
    grouping_ = false;
  } while (NextPhase());
}

bool znDocXmlOutputVisitor::NextPhase() {
  ++phase_;
  // With 18 phases the last one written is 17; the step to 18 returns false and ends the loop in
  // WriteItems.
  return phase_ < kPhaseCount;
}

const wchar_t* znDocXmlOutputVisitor::GroupName(int phase) {
  return phase > 0 && phase < kPhaseCount ? kGroupNames[phase] : L"";
}

void znDocXmlOutputVisitor::WriteGroupComment() {
  // The marking phase writes nothing to the stream, so it gets no banner.
  if (phase_ <= kMarking || phase_ >= kPhaseCount) return;
  stream_.WriteBanner(GroupName(phase_), L"*", 3);
}

bool znDocXmlOutputVisitor::MarkItem(znItem& item, const znItemHandle& self) {
  // A full save marks everything. A copy marks the selected items, or everything when the
  // selection is empty.
  const bool mark = !selectionOnly_ || item.IsSelected() || selectionEmpty_;
  // Without overwrite an earlier mark stands. The value returned is this rule's own result, which
  // can then differ from the stored mark.
  SetMark(self, mark, false);
  return mark;
}

void znDocXmlOutputVisitor::SetMark(const znItemHandle& item, bool mark, bool overwrite) {
  const auto held = item.lock();
  if (!held) return;
  // Overwriting replaces a mark; otherwise emplace leaves an existing entry as it is and only
  // fills a missing one.
  if (overwrite)
    marks_[held.get()] = mark;
  else
    marks_.emplace(held.get(), mark);
}

bool znDocXmlOutputVisitor::IsMarked(const znItemHandle& item) {
  const auto held = item.lock();
  if (!held) return false;
  // Being pulled in by another item outranks the item's own mark, whichever of the two was set
  // first.
  if (pulledIn_.count(held.get())) return true;
  // An item nobody marked counts as unmarked. The lookup also stores that false, which a later
  // SetMark without overwrite will not change.
  return marks_.emplace(held.get(), false).first->second;
}

// Takes along an item that a selected one depends on, together with its label. The visits call it
// only for a copy, since a full save marks everything anyway.
void znDocXmlOutputVisitor::MarkWithLabel(const znItemHandle& item) {
  const auto held = item.lock();
  if (!held) return;
  // Kept apart from the marks, so that the item's own rule, visited later, cannot drop it.
  pulledIn_.insert(held.get());
  if (document_)
    if (const auto label = document_->FindLabelForPoint(held).lock()) pulledIn_.insert(label.get());
}

bool znDocXmlOutputVisitor::MarkAttached(znAttachedItem& item, const znItemHandle& self) {
  bool mark = MarkItem(item, self);
  if (!selectionOnly_) return mark;
  // A copy takes an attached item only with all of its parents.
  for (int i = 0; i < item.GetParentCount(); ++i) {
    const auto parent = item.GetParent(i).lock();
    // A parent that no longer exists counts like an unselected one: the item could not be attached
    // again without it.
    if (!parent || !parent->IsSelected()) mark = false;
  }
  // MarkItem has already stored a mark, so this one must overwrite it. For a selected label on an
  // unselected point MarkItem stores true, the loop turns it to false, and false has to win. The
  // label can still go out if another item pulls it in.
  SetMark(self, mark, true);
  return mark;
}

void znDocXmlOutputVisitor::SelectPending(bool selected) {
  // The handles are weak, so items deleted in the meantime are passed over.
  for (const auto& handle : pendingSelection_)
    if (const auto item = handle.lock()) item->SetSelected(selected);
}

bool znDocXmlOutputVisitor::Writes(const znItemHandle& self, int phase) {
  // The grouping files an item under the one group its visit asks for.
  QUIRELLE_ASSERT(!grouping_ || asked_ == kMarking || asked_ == phase);
  // Recorded before the answer is known, so that WriteItems can file the item even when this phase
  // is not its own. An unmarked item is filed as well and is turned away again in its own phase.
  asked_ = phase;
  return phase_ == phase && IsMarked(self);
}

double znDocXmlOutputVisitor::RealNumber(const ZQReal& value) {
  return Number(value);
}

// Gives an item the same id each time it is asked for during one write, which is what lets
// elements refer to each other.
unsigned znDocXmlOutputVisitor::GetItemId(const znItemHandle& item) {
  const auto held = item.lock();
  // 0 stands for no item; the ids taken from the draw order begin at 1.
  if (!held) return 0;
  if (const auto found = drawOrder_.find(held.get()); found != drawOrder_.end())
    return static_cast<unsigned>(found->second) + 1;
  // An item outside the draw order gets the next free number when first asked for, and the stored
  // number afterwards. With five drawn items the first such item gets 6, so these ids depend on
  // the order of asking.
  const auto [entry, added] = extraIds_.emplace(held.get(), nextId_);
  if (added) ++nextId_;
  return entry->second;
}

// Finds the position of the item's geometry among the engine's objects, or -1 when there is no
// document, item, geometry or engine, or when the object was left out of the count.
int znDocXmlOutputVisitor::GetEngineIndex(const znItemHandle& item) {
  const auto held = item.lock();
  if (!document_ || !held) return -1;
  const gobject_ptr object = held->GetGeometry();
  figure_engine* engine = object ? document_->GetEngine() : nullptr;
  if (!engine) return -1;
  // The positions are taken once, at the first request. Objects added to or removed from the
  // engine after that would not show, so the engine must stay unchanged while writing.
  if (!engineOrderTaken_) {
    // Positions among the objects not removed, the planner's temporary rewrites left out: they
    // go with the next plan, and whether a plan made them depends on the order it met the rest.
    engineOrder_.reserve(static_cast<std::size_t>(std::max(engine->objects().count(), 0)));
    std::int32_t n = 0;
    // The counter moves only for objects that are kept: with A, a temporary T and then B, A gets
    // 0, B gets 1 and T has no entry.
    for (gob_cursor walk = engine->objects().cursor(); gobject* o = gob_list::first_unlocked(walk);)
      if (!o->is_temporary()) engineOrder_.emplace(o, n++);
    engineOrderTaken_ = true;
  }
  const auto found = engineOrder_.find(object.Get());
  return found == engineOrder_.end() ? -1 : found->second;
}

// The position counts from 0, one below the id of the same item. An item outside the draw order
// gives -1, the value the reader's ParseInt also yields for a missing attribute.
int znDocXmlOutputVisitor::GetDrawIndex(const znItemHandle& item) const {
  const auto held = item.lock();
  if (!held) return -1;
  const auto found = drawOrder_.find(held.get());
  return found == drawOrder_.end() ? -1 : found->second;
}

unsigned znDocXmlOutputVisitor::GetObjectItemId(const gobject* object) {
  if (!document_ || !object) return 0;
  // An object that no item stands for ends as id 0, because GetItemId gives 0 for an empty handle.
  return GetItemId(document_->FindItem(object, false));
}

void znDocXmlOutputVisitor::WriteParents(const znAttachedItem& item) {
  // Parents go out in the order the item holds them. One that is gone is written with id 0 instead
  // of being skipped, so the parents after it keep their places.
  for (int i = 0; i < item.GetParentCount(); ++i) {
    stream_.BeginElement(znDocXml::parent::tag);
    stream_.WriteAttribute(znDocXml::parent::id, GetItemId(item.GetParent(i)));
    stream_.EndElement();
  }
}

void znDocXmlOutputVisitor::WriteSymScalar(const wxString& name, const SymExpression& value,
                                           bool evaluate) {
  WriteSymScalarTo(stream_, name, value, evaluate);
}

void znDocXmlOutputVisitor::WriteSymScalarTo(wxXmlOutputStream& stream, const wxString& name,
                                             const SymExpression& value, bool evaluate) {
  // An empty expression writes no element at all, so callers need not test for it first.
  if (value.IsEmpty()) return;
  stream.BeginElement(znDocXml::symscalar::tag);
  stream.WriteAttribute(znDocXml::symscalar::name, name);
  stream.WriteAttribute(znDocXml::symscalar::evaluate, evaluate ? 1 : 0);
  // The attributes have to be written before this, as the start tag takes no more once it is
  // closed.
  stream.CloseStartTag();
  const CEString math = value.Object()->ToMathMLSemantics(false, true, MathLayoutOptions());
  // The MathML travels as a document of its own, with its own declaration, inside character data,
  // so a parser of the outer file does not see its tags as child elements.
  stream.WriteCData(L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>", math);
  stream.EndElement();
}

void znDocXmlOutputVisitor::WriteValue(const wxString& name, const znValueObject& value,
                                       bool evaluate) {
  // The forms as held: a copy of each would clone its tree.
  WriteSymScalar(name, value.RadianForm(), evaluate);
  // The plain name carries the radian form and the name with the suffix the degree form. A value
  // without a degree form writes just the first.
  if (!value.DegreeForm().IsEmpty())
    WriteSymScalar(name + znDocXml::kInDegreesSuffix, value.DegreeForm(), evaluate);
}

// Each setting goes out as its integer value, so renumbering an enumeration behind one of them
// would change what existing files mean.
void znDocXmlOutputVisitor::WriteResultSettings(const znResultSettings& settings) {
  namespace rs = znDocXml;
  stream_.BeginElement(rs::result_settings::tag);
  stream_.WriteAttribute(rs::result_settings::diagram, static_cast<int>(settings.diagram));
  stream_.WriteAttribute(rs::result_settings::output, static_cast<int>(settings.output));
  stream_.WriteAttribute(rs::result_settings::output_if_too_big,
                         static_cast<int>(settings.outputIfTooBig));
  stream_.WriteAttribute(rs::result_settings::name, static_cast<int>(settings.name));
  stream_.WriteAttribute(rs::result_settings::intermediate,
                         static_cast<int>(settings.intermediate));
  stream_.WriteAttribute(rs::result_settings::assumptions, static_cast<int>(settings.assumptions));
  stream_.WriteAttribute(rs::result_settings::approximation,
                         static_cast<int>(settings.approximation));
  stream_.WriteAttribute(rs::result_settings::approximation_order,
                         static_cast<int>(settings.approximationOrder));
  stream_.WriteAttribute(rs::result_settings::substitute, static_cast<int>(settings.substitute));
  stream_.EndElement();
}

void znDocXmlOutputVisitor::WriteAttachMode(znAttachedItem& item) {
  const znAttachMode mode = item.GetAttachMode();
  // Any mode other than constant distance is written as constant clearance, the text
  // ReadAttachMode turns into 1.
  stream_.WriteAttribute(znDocXml::label::attach_mode, mode == znAttachMode::constant_distance
                                                           ? L"constant_distance"
                                                           : L"constant_clearance");
  // The reader places the item without its clearance.
  const s_point place = item.GetStoredPosition();
  stream_.WriteAttribute(znDocXml::label::x, Number(place.x));
  stream_.WriteAttribute(znDocXml::label::y, Number(place.y));
  WriteFirstPlacePending(item);
}

// Adds an attribute only when the place is still pending and this writer is set to record it. It
// must run while the element's start tag is open, before any child element.
void znDocXmlOutputVisitor::WriteFirstPlacePending(const znItem& item) {
  if (writeFirstPlaces_ && item.firstPlacePending)
    stream_.WriteAttribute(znDocXml::kFirstPlacePending, 1);
}

// Marks a point and, for a copy, its label and trace; in the points group it writes the element.
// The marking branch returns early, as the other visits do, so that Writes is not reached in that
// phase.
void znDocXmlOutputVisitor::VisitPoint(znPoint& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    if (MarkItem(item, self) && selectionOnly_) {
      // The point is marked already; it is the label that is handed over here, to be pulled in
      // even when it is not selected itself.
      MarkWithLabel(document_->FindLabelForPoint(self.lock()));
      // The point's trace follows it.
      struct TraceFinder : znItemVisitor {
        const gobject* point = nullptr;
        znItemHandle found;
        void VisitPointTrace(znPointTrace& trace, const znItemHandle& handle) override {
          // Compares the engine object the trace follows with this point's. If several traces
          // follow the point, the last one met is kept.
          if (trace.GetTracedPointObject() == point) found = handle;
        }
      } finder;
      finder.point = item.GetGeometry().Get();
      // This walks the document once for every point marked in a copy, a cost that a full save
      // does not pay.
      document_->Accept(finder, 0);
      // The trace's own visit demands that it be selected along with its parents. Placing it in
      // pulledIn_ lets it go out without that, whether its visit comes before or after this one.
      if (const auto trace = finder.found.lock()) pulledIn_.insert(trace.get());
    }
    return;
  }
  if (!Writes(self, kPoints)) return;
  const gobject_ptr object = item.GetGeometry();
  namespace e = znDocXml;
  stream_.BeginElement(e::point::tag);
  stream_.WriteAttribute(e::point::name, ObjectName(object.Get()));
  stream_.WriteAttribute(e::point::id, GetItemId(self));
  stream_.WriteAttribute(e::point::index, GetEngineIndex(self));
  // A point without geometry is still written, at 0, 0, and object_exists is then 0.
  const s_point at = object ? object->position() : s_point(0, 0);
  stream_.WriteAttribute(e::point::x, Number(at.x));
  stream_.WriteAttribute(e::point::y, Number(at.y));
  stream_.WriteAttribute(e::point::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::point::object_exists, object && object->is_known() ? 1 : 0);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitLineAxis(znLineAxis& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::line_axis::tag);
  stream_.WriteAttribute(e::line_axis::id, GetItemId(self));
  stream_.WriteAttribute(e::line_axis::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::line_axis::index, GetEngineIndex(self));
  // Files call the vertical axis (X=0) type 0; the item calls it axis 1.
  const std::int32_t axis = item.GetAxis();
  // Axes 0 and 1 trade places: axis 1 is written as type 0 and axis 0 as type 1. Any other number
  // goes out unchanged.
  stream_.WriteAttribute(e::line_axis::type, axis == 0 || axis == 1 ? 1 - axis : axis);
  WriteAxisProperties(item.displayProperties, item.GetDisplayCategory());
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  const s_line current = item.GetLineGeometry();
  // The engine keeps its lines normalised: coefficients read from a file go back as they came
  // while the line has not moved.
  const bool unmoved = item.hasReadCoefficients && current.normal == item.readLine.normal &&
                       current.c == item.readLine.c;
  const s_line line = unmoved ? item.readCoefficients : current;
  stream_.BeginElement(e::line_infinite::tag);
  stream_.WriteAttribute(e::line_infinite::id, GetItemId(self));
  stream_.WriteAttribute(e::line_infinite::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::line_infinite::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::line_infinite::a, Number(line.normal.x));
  stream_.WriteAttribute(e::line_infinite::b, Number(line.normal.y));
  stream_.WriteAttribute(e::line_infinite::c, Number(line.c));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitLineSegment(znLineSegment& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    // The element names its end points by id, so a copy takes them and their labels along.
    // Otherwise pt1 and pt2 would refer to items that are not in the output.
    if (MarkItem(item, self) && selectionOnly_) {
      MarkWithLabel(document_->FindItem(item.GetFirstPointObject(), false));
      MarkWithLabel(document_->FindItem(item.GetSecondPointObject(), false));
    }
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::line_segment::tag);
  stream_.WriteAttribute(e::line_segment::id, GetItemId(self));
  stream_.WriteAttribute(e::line_segment::index, GetEngineIndex(self));
  // An end without a point object leaves its attribute out instead of writing id 0.
  if (const gobject* first = item.GetFirstPointObject())
    stream_.WriteAttribute(e::line_segment::pt1, GetObjectItemId(first));
  if (const gobject* second = item.GetSecondPointObject())
    stream_.WriteAttribute(e::line_segment::pt2, GetObjectItemId(second));
  stream_.WriteAttribute(e::line_segment::draw_index, GetDrawIndex(self));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitVector(znVector& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    // As with a segment, the end points and their labels come along in a copy even if they are not
    // selected.
    if (MarkItem(item, self) && selectionOnly_) {
      MarkWithLabel(document_->FindItem(item.GetFirstPointObject(), false));
      MarkWithLabel(document_->FindItem(item.GetSecondPointObject(), false));
    }
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::vector::tag);
  stream_.WriteAttribute(e::vector::id, GetItemId(self));
  stream_.WriteAttribute(e::vector::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::vector::index, GetEngineIndex(self));
  // The order of the two ends carries the direction: pt1 is the tail and pt2 the head, so
  // exchanging them would turn the vector round.
  if (const gobject* tail = item.GetFirstPointObject())
    stream_.WriteAttribute(e::vector::pt1, GetObjectItemId(tail));
  if (const gobject* head = item.GetSecondPointObject())
    stream_.WriteAttribute(e::vector::pt2, GetObjectItemId(head));
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitCircle(znCircle& item, const znItemHandle& self) {
  const gobject_ptr object = item.GetGeometry();
  // Null when the geometry is missing or is not a gcircle. The element is then written without its
  // center and radius, and marking pulls nothing in.
  const gcircle* circle = As<gcircle>(object.Get());
  if (phase_ == kMarking) {
    if (MarkItem(item, self) && selectionOnly_ && circle) {
      MarkWithLabel(document_->FindItem(circle->centre.Get(), false));
      MarkWithLabel(document_->FindItem(circle->radius_point.Get(), false));
    }
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::circle::tag);
  stream_.WriteAttribute(e::circle::id, GetItemId(self));
  stream_.WriteAttribute(e::circle::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::circle::index, GetEngineIndex(self));
  if (circle) {
    // Both ids are written whenever there is a circle. A null radius point gives radius 0, unlike
    // the ends of a segment, whose attributes are left out.
    stream_.WriteAttribute(e::circle::center, GetObjectItemId(circle->centre.Get()));
    stream_.WriteAttribute(e::circle::radius, GetObjectItemId(circle->radius_point.Get()));
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitConic(znConic& item, const znItemHandle& self) {
  const gobject_ptr object = item.GetGeometry();
  const gcentral_conic* conic = As<gcentral_conic>(object.Get());
  // The stored kind is used only with a gcentral_conic behind it; otherwise the type is written as
  // none and no member attributes follow.
  const znConicKind kind = conic ? item.GetStoredConicKind() : znConicKind::none;
  if (phase_ == kMarking) {
    if (MarkItem(item, self) && selectionOnly_ && conic) {
      MarkWithLabel(document_->FindItem(conic->member1.Get(), false));
      MarkWithLabel(document_->FindItem(conic->member2.Get(), false));
      // A parabola is described by two members, so the third is left alone here, just as it is not
      // written below.
      if (kind != znConicKind::parabola)
        MarkWithLabel(document_->FindItem(conic->member3.Get(), false));
    }
    return;
  }
  if (!Writes(self, kLines)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::conic::tag);
  stream_.WriteAttribute(e::conic::id, GetItemId(self));
  stream_.WriteAttribute(e::conic::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::conic::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::conic::type, static_cast<int>(kind));
  // The members change their meaning with the kind: for a parabola member1 is the vertex and
  // member2 the focus.
  if (conic && kind == znConicKind::parabola) {
    if (conic->member2)
      stream_.WriteAttribute(e::conic::parabola_focus, GetObjectItemId(conic->member2.Get()));
    if (conic->member1)
      stream_.WriteAttribute(e::conic::vertex, GetObjectItemId(conic->member1.Get()));
  } else if (conic) {
    // For every other kind member1 and member2 are the two foci and member3 is the point written
    // as perimeter0. A null member leaves out its attribute.
    if (conic->member1)
      stream_.WriteAttribute(e::conic::focus0, GetObjectItemId(conic->member1.Get()));
    if (conic->member2)
      stream_.WriteAttribute(e::conic::focus1, GetObjectItemId(conic->member2.Get()));
    if (conic->member3)
      stream_.WriteAttribute(e::conic::perimeter0, GetObjectItemId(conic->member3.Get()));
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPointTrace(znPointTrace& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    // A trace goes into a copy if it is selected with all its parents, or if VisitPoint pulls it
    // in for its point.
    MarkAttached(item, self);
    return;
  }
  if (!Writes(self, kLoci)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::point_trace::tag);
  stream_.WriteAttribute(e::point_trace::id, GetItemId(self));
  stream_.WriteAttribute(e::point_trace::index, GetEngineIndex(self));
  stream_.WriteAttribute(e::point_trace::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::point_trace::trace_data, wxString(item.record.WriteText()));
  // The parents are child elements, so they come after the last of the trace's own attributes.
  WriteParents(item);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitLabel(znLabel& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    // A selected label is left out of a copy when a parent is not selected. An unselected one can
    // still go out, pulled in by its point.
    MarkAttached(item, self);
    return;
  }
  if (!Writes(self, kLabels)) return;
  namespace e = znDocXml;
  stream_.BeginElement(e::label::tag);
  // The mode and position are attributes and so come before the parents. A label's element has no
  // id or index of its own; its parents' ids tie it to the figure.
  WriteAttachMode(item);
  stream_.WriteAttribute(e::label::draw_index, GetDrawIndex(self));
  WriteParents(item);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}
