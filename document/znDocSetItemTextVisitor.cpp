// What a text typed into an item means: a label's text names its point's graph object, any other
// item's text names its result.
#include "document/znDocSetItemTextVisitor.h"

#include "document/znDoc.h"
#include "document/znItemSymbolicResult.h"
#include "document/znLabel.h"

void znDocSetItemTextVisitor::VisitItem(znItem& item, const znItemHandle&) {
  auto* named = dynamic_cast<znItemSymbolicResult*>(&item);
  result = named && named->generator.SetName(ZQName(CEString(text_.ToStdWstring())));
  if (result && updateViews_ && document_) document_->UpdateAllViews();
}

void znDocSetItemTextVisitor::VisitLabel(znLabel& label, const znItemHandle&) {
  result = false;
  const gobject_ptr object = label.GetParentGeometry();
  if (!document_ || !object || text_.empty()) return;
  figure_engine* engine = document_->GetEngine();
  if (!engine) return;
  const ZQName name{CEString(text_.ToStdWstring())};
  const gobject* holder = engine->objects_by_name().find(name.ToString());
  if (holder && holder != object.Get()) return;
  result = document_->SetObjectName(object.Get(), text_, true);
  if (result && updateViews_) document_->UpdateAllViews();
}
