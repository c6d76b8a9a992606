// What the document writer asks of the item writer: the items in their groups, the selection
// copy's marks, and the property elements of the settings section.
#include "fileformat/znDocItemWriter.h"

#include "document/znDoc.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

namespace {
namespace znDocItemWriterCategories {
// The line axis's defaults carry the axis elements too.
constexpr int kLineAxisCategory = 11;
}  // namespace znDocItemWriterCategories
}  // namespace

struct znDocItemWriter::State {
  State(znDoc& document, wxXmlOutputStream& out, bool selectionOnly, bool save)
      : visitor(&document, out, save, selectionOnly) {
    visitor.SetWriteAllProperties(znDocIOOptions::Get().writeAllProperties);
    // Neither a file nor a copy: an undo snapshot.
    visitor.SetWriteFirstPlaces(!selectionOnly && !save);
  }
  znDocXmlOutputVisitor visitor;
};

znDocItemWriter::znDocItemWriter(znDoc& document, wxXmlOutputStream& out, bool selectionOnly,
                                 bool save)
    : state_(std::make_unique<State>(document, out, selectionOnly, save)) {}

znDocItemWriter::~znDocItemWriter() = default;

void znDocItemWriter::WriteItems() {
  state_->visitor.WriteItems();
}

bool znDocItemWriter::IsWritten(const znItemHandle& item) {
  return state_->visitor.IsMarked(item);
}

void znDocItemWriter::SelectPending(bool selected) {
  state_->visitor.SelectPending(selected);
}

void znDocItemWriter::WriteCategoryDefaults(wxXmlOutputStream& out,
                                            const znDisplayProperties& properties, int category) {
  // No document: only the property writer is used, and every property is written.
  znDocXmlOutputVisitor settings(nullptr, out, true, false);
  settings.SetWriteAllProperties(true);
  settings.WriteDisplayProperties(properties, category);
  if (category == znDocItemWriterCategories::kLineAxisCategory)
    settings.WriteAxisProperties(properties, category);
}
