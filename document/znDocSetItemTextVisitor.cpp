// What a text typed into an item means: a label's text names its point's graph object, any other
// item's text is its new value, read in the program's angle mode.
#include "document/znDocSetItemTextVisitor.h"

#include "document/items/znLabel.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"

namespace znDocSetItemTextVisitorFile {

// The text is the value's form of the program's angle mode (in degrees "90" is a quarter turn);
// the set-value visit then reads it as an angle or as a plain number by the item.
znValuePtr ValueOfText(const wxString& text) {
  znValuePtr value;
  MakeValueObjectFromText(value, CEString(text.ToStdWstring()), GetAngleMode() == 1 ? 1 : 0);
  return value;
}

}  // namespace znDocSetItemTextVisitorFile

znDocSetItemTextVisitor::znDocSetItemTextVisitor(znDoc* document, const wxString& text,
                                                 bool updateViews, std::int32_t part)
    : znDocSetItemValueVisitor(document ? &document->ValueEditContext() : nullptr,
                               znDocSetItemTextVisitorFile::ValueOfText(text), true, part),
      document_(document),
      text_(text),
      updateViews_(updateViews) {}

void znDocSetItemTextVisitor::VisitLabel(znLabel& label, const znItemHandle&) {
  labelVisited_ = true;
  const gobject_ptr object = label.GetParentGeometry();
  if (!document_ || !object || text_.empty()) return;
  figure_engine* engine = document_->GetEngine();
  if (!engine) return;
  const ZQName name{CEString(text_.ToStdWstring())};
  const gobject* holder = engine->objects_by_name().find(name.ToString());
  if (holder && holder != object.Get()) return;
  labelResult_ = document_->SetObjectName(object.Get(), text_, true);
  if (labelResult_ && updateViews_) document_->UpdateAllViews();
}
