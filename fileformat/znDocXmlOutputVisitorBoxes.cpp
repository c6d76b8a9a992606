// The writer's visits of the boxes placed on the page: text boxes with their text, pictures
// with their source size, file, key and mask, and in files their data; plot and table boxes with
// their data's view, range and outputs.
#include <cmath>

#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxXmlOutputStream.h"

// The visits here serve two passes: while phase_ is kMarking they mark the item and return, and
// afterwards they write one element if Writes accepts the item for its group. Text boxes and
// pictures go with the labels, plot and table boxes with a group of their own. The latter two
// share BeginResultDataBox, which leaves the element open so that the visit can add its own
// attributes and children and then close it. Attributes have to precede children and text, since
// XML holds them in the start tag.
void znDocXmlOutputVisitor::VisitText(znText& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLabels)) return;
  using e = znDocXml::text;
  const wxRealRect& r = item.GetRect();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::x, r.x);
  stream_.WriteAttribute(e::y, r.y);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::width, r.width);
  stream_.WriteAttribute(e::height, r.height);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  // As character data the text keeps its ampersands and angle brackets without their being read as
  // markup.
  stream_.WriteCData(item.text);
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitPicture(znPicture& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kLabels)) return;
  using e = znDocXml::picture;
  znImageManager& cache = znImageManager::Get();
  // The shared pointer is held through the visit, so the image stays alive while its size and mask
  // are read.
  const std::shared_ptr<wxImageEx> image = item.GetImage();
  // A picture whose image is absent or not usable is still written, with a source size of 0 by 0
  // and no mask; its rectangle, key and file name are kept.
  const bool shown = image && image->IsOk();
  const wxRealRect& r = item.GetRect();
  stream_.BeginElement(e::tag);
  stream_.WriteAttribute(e::x, r.x);
  stream_.WriteAttribute(e::y, r.y);
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
  stream_.WriteAttribute(e::width, r.width);
  stream_.WriteAttribute(e::height, r.height);
  stream_.WriteAttribute(e::source_width, shown ? image->GetWidth() : 0);
  stream_.WriteAttribute(e::source_height, shown ? image->GetHeight() : 0);
  stream_.WriteAttribute(e::path, cache.GetFileName(item.key));
  stream_.WriteAttribute(e::key, item.key);
  // Left out for an image without a mask, because any colour, black included, could be a real mask
  // colour.
  if (shown && image->HasMask())
    WriteColour(wxColour(image->GetMaskRed(), image->GetMaskGreen(), image->GetMaskBlue()),
                e::mask);
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  // The data is added only where this output embeds pictures and the cache holds the key;
  // otherwise the element carries just the key and path.
  if (EmbedsPictureData() && cache.Contains(item.key)) stream_.WriteCData(cache.GetData(item.key));
  stream_.EndElement();
}

namespace {
namespace znDocXmlOutputVisitorBoxesParts {

// A field that is not finite is written as its reset value, so that the file rereads as written.
double Stored(double value, double reset) {
  // False for NaN and both infinities: Stored(NaN, 1) gives 1, while Stored(2.5, 1) stays 2.5.
  return std::isfinite(value) ? value : reset;
}

}  // namespace znDocXmlOutputVisitorBoxesParts
}  // namespace

using namespace znDocXmlOutputVisitorBoxesParts;

// Opens the element and writes what both kinds of box share; the caller must close it with
// EndElement. Both tags take their attribute names from the plot's vocabulary, so a change to one
// of these names reaches tables too.
void znDocXmlOutputVisitor::BeginResultDataBox(const wchar_t* tag, znResizeableBox& item,
                                               const znItemHandle& self) {
  using e = znDocXml::plot;
  const wxRealRect& r = item.GetRect();
  stream_.BeginElement(tag);
  stream_.WriteAttribute(e::id, GetItemId(self));
  stream_.WriteAttribute(e::x, r.x);
  stream_.WriteAttribute(e::y, r.y);
  stream_.WriteAttribute(e::width, r.width);
  stream_.WriteAttribute(e::height, r.height);
  // Without it an undone step or a reopened file would put the box below every item.
  stream_.WriteAttribute(e::draw_index, GetDrawIndex(self));
}

void znDocXmlOutputVisitor::VisitPlotBox(znPlotBox& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kPlotsAndTables)) return;
  using e = znDocXml::plot;
  // Dereferenced without a test, so the box must have its data by the time it is written.
  const znPlotData& data = *item.GetPlotData();
  BeginResultDataBox(e::tag, item, self);
  // The resets are the neutral values: a factor of 1 for a scale, an offset of 0 for a pan.
  stream_.WriteAttribute(e::x_scale, Stored(data.xScale, 1));
  stream_.WriteAttribute(e::y_scale, Stored(data.yScale, 1));
  stream_.WriteAttribute(e::x_pan, Stored(data.xPan, 0));
  stream_.WriteAttribute(e::y_pan, Stored(data.yPan, 0));
  stream_.WriteAttribute(e::var, data.variable);
  stream_.WriteAttribute(e::min, Stored(data.minimum, znPlotData::kPlotMinimum));
  stream_.WriteAttribute(e::max, Stored(data.maximum, znPlotData::kPlotMaximum));
  const znPlotViewRegion& region = data.viewRegion;
  stream_.WriteAttribute(e::boundary_x, Stored(region.x, 0));
  stream_.WriteAttribute(e::boundary_y, Stored(region.y, 0));
  stream_.WriteAttribute(e::boundary_width, Stored(region.width, 0));
  stream_.WriteAttribute(e::boundary_height, Stored(region.height, 0));
  for (const znPlotData::Entry& entry : data.entries) {
    stream_.BeginElement(znDocXml::plot_layer::tag);
    stream_.WriteAttribute(znDocXml::plot_layer::layer_exp, entry.name);
    stream_.EndElement();
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}

void znDocXmlOutputVisitor::VisitTableBox(znTableBox& item, const znItemHandle& self) {
  if (phase_ == kMarking) {
    MarkItem(item, self);
    return;
  }
  if (!Writes(self, kPlotsAndTables)) return;
  using e = znDocXml::table;
  const znPlotData& data = *item.GetTableData();
  BeginResultDataBox(e::tag, item, self);
  stream_.WriteAttribute(e::var, data.variable);
  // A table has its own reset range, separate from the plot's, so the two sets of constants must
  // not be swapped.
  stream_.WriteAttribute(e::max, Stored(data.maximum, znPlotData::kTableMaximum));
  stream_.WriteAttribute(e::min, Stored(data.minimum, znPlotData::kTableMinimum));
  stream_.WriteAttribute(e::rows, data.rows);
  stream_.WriteAttribute(e::scroll_x, data.scrollX);
  stream_.WriteAttribute(e::scroll_y, data.scrollY);
  int index = 0;
  for (const znPlotData::Entry& entry : data.entries) {
    using c = znDocXml::table_column;
    stream_.BeginElement(c::tag);
    stream_.WriteAttribute(c::name, entry.name);
    // The index counts from 0 in entry order and is also the key for the column's width, so it has
    // to advance for a column whose width is left out as well.
    stream_.WriteAttribute(c::index, index);
    const std::int32_t width = data.GetColumnWidth(index);
    // The default width is implied by absence: of three columns with only the second resized, just
    // the one with index 1 carries a width.
    if (width != znPlotData::kDefaultColumnWidth) stream_.WriteAttribute(c::width, width);
    stream_.EndElement();
    ++index;
  }
  // Only the stored heights: walking every row would cost what the largest row count costs.
  for (const auto& [row, height] : data.rowHeights) {
    // Stored heights may lie outside the present row count: with data.rows at 5, a height for row
    // 4 is written, and those for rows 5 and -1 are skipped.
    if (row < 0 || row >= data.rows) continue;
    stream_.BeginElement(znDocXml::table_row::tag);
    stream_.WriteAttribute(znDocXml::table_row::index, row);
    stream_.WriteAttribute(znDocXml::table_row::height, height);
    stream_.EndElement();
  }
  WriteDisplayProperties(item.displayProperties, item.GetDisplayCategory());
  stream_.EndElement();
}
