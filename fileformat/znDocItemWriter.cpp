// What the document writer asks of the item writer: the items in their groups, the selection
// copy's marks, and the property elements of the settings section.
#include "fileformat/znDocItemWriter.h"

#include "document/znDoc.h"
#include "toolkit/wxXmlOutputStream.h"

struct znDocItemWriter::State {
  znDoc& document;
  wxXmlOutputStream& out;
  bool selectionOnly;
  bool save;
};

znDocItemWriter::znDocItemWriter(znDoc& document, wxXmlOutputStream& out, bool selectionOnly,
                                 bool save)
    : state_(new State{document, out, selectionOnly, save}) {}

znDocItemWriter::~znDocItemWriter() = default;

void znDocItemWriter::WriteItems() {}

bool znDocItemWriter::IsWritten(const znItemHandle&) { return false; }

void znDocItemWriter::SelectPending(bool) {}

void znDocItemWriter::WriteCategoryDefaults(wxXmlOutputStream&, const znDisplayProperties&, int) {}
