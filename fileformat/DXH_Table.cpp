// The readers of a table box.
#include "fileformat/DXH_Table.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "document/items/znItemCast.h"
#include "document/items/znTableBox.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocFileLimits.h"
#include "geometry/solver/figure_engine.h"

namespace {
namespace DXH_TableParts {

// Builds a table box over a data record and lets the child elements fill that record in place. The
// table's start creates the record with its row count, scroll position and range and passes it to
// StartBox. Column and row children find it again through the reader's last item, so the table
// must stay the last item until its end tag; when no box was made they find nothing and return.
// The properties child changes the item's display properties instead, and the end tag trims the
// widths once the columns are known.
constexpr int kTableCategory = 31;

std::shared_ptr<znPlotData> DataOfCurrentTable(znDocXmlReader& reader) {
  const auto box = AsPtr<znTableBox>(reader.GetLastItem().lock());
  return box ? box->GetTableData() : nullptr;
}

// A whole number from low to high; nothing for any other text.
std::optional<std::int32_t> ReadWithin(const std::wstring& text, std::int64_t low,
                                       std::int64_t high) {
  const std::optional<std::int64_t> v = DXH_ResultBox::ReadWhole(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  // Callers must keep both bounds within 32 bits, or this cast would change the number.
  return static_cast<std::int32_t>(*v);
}

// The value rewritten against the engine's variables and functions: a scalar as it is, a vector
// or point component by component into a vector; other values as they are.
SymExpression Consolidated(figure_engine& engine, const SymExpression& value) {
  if (value.IsEmpty()) return value;
  if (value.HoldsScalar()) {
    SymScalar scalar = value.Object()->AsScalar();
    engine.consolidate_expression(scalar);
    return SymExpression(scalar);
  }
  SymScalar x, y;
  if (value.Object()->Components(x, y)) {
    engine.consolidate_expression(x);
    engine.consolidate_expression(y);
    return SymExpression::MakeVector(SymExpression(x), SymExpression(y));
  }
  return value;
}

}  // namespace DXH_TableParts
}  // namespace

using namespace DXH_TableParts;

void DXH_Table::StartElement(const std::wstring& name, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::table;
  const auto data = std::make_shared<znPlotData>(wxString(a[e::var]));
  // A row count out of range is clamped, not refused: "-5" gives 0 and a huge number gives
  // kMaxTableRows. Only text that is no whole number falls back to 0.
  const std::optional<std::int64_t> rows = ReadWhole(a[e::rows]);
  data->rows =
      rows
          ? static_cast<std::int32_t>(std::clamp<std::int64_t>(*rows, 0, znPlotData::kMaxTableRows))
          : 0;
  // Unlike the row count, a scroll position out of range is not clamped but starts again at 0.
  data->scrollX = ReadWithin(a[e::scroll_x], 0, INT_MAX).value_or(0);
  data->scrollY = ReadWithin(a[e::scroll_y], 0, INT_MAX).value_or(0);
  data->minimum = ReadReal(a[e::min], znPlotData::kTableMinimum);
  data->maximum = ReadReal(a[e::max], znPlotData::kTableMaximum);
  StartBox(Kind::table, name, a, data);
}

void DXH_Table::EndElement(const std::wstring&, std::wstring) {
  if (!Document()) return;
  const auto data = DataOfCurrentTable(Reader());
  if (!data) return;
  const auto columns = static_cast<std::int32_t>(data->entries.size());
  // This waits for the end tag because the columns arrive one at a time. Keys are zero-based, so a
  // table with three entries keeps the widths for 0 to 2.
  std::erase_if(data->columnWidths, [&](const auto& entry) { return entry.first >= columns; });
}

void DXH_TableColumn::StartElement(const std::wstring& name, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::table_column;
  const auto data = DataOfCurrentTable(Reader());
  if (!data) return;
  const std::optional<std::int32_t> index = ReadWithin(a[e::index], 0, INT_MAX);
  const std::optional<std::int32_t> width = ReadWithin(a[e::width], 1, kMaxTableCellPixels);
  // Done before the output is looked up, so a column whose name is refused still leaves its width
  // behind. Both numbers must read, or neither is used.
  if (index && width) data->SetColumnWidth(*index, *width);
  const std::wstring& output = a[e::name];
  znResult result;
  if (!FindOutput(name, output, result)) return;
  const znValuePtr value = result.latestValue ? result.latestValue : result.originalValue;
  if (HasValue(value)) {
    if (figure_engine* engine = Document()->GetEngine()) {
      const SymExpression rewritten = Consolidated(*engine, GetValueExpression(value, 0));
      // A new object goes into the local result, so the value object found through the output is
      // not overwritten; the angle flag is carried over because the expression alone does not hold
      // it.
      result.latestValue = std::make_shared<znValueObject>(rewritten, 0, value->IsAngle());
    }
  }
  // A column is added even when its output has no value yet.
  data->entries.push_back({output, result});
}

void DXH_TableRow::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::table_row;
  const auto data = DataOfCurrentTable(Reader());
  if (!data) return;
  // The bound comes from the row count read at the table's start: five rows accept 0 to 4, and
  // with no rows the bound is -1, so no index passes.
  const std::optional<std::int32_t> index = ReadWithin(a[e::index], 0, data->rows - 1);
  const std::optional<std::int32_t> height = ReadWithin(a[e::height], 1, kMaxTableCellPixels);
  if (index && height) data->SetRowHeight(*index, *height);
}

void DXH_TableProperties::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::table_properties;
  znTableDisplayProperties record =
      Reader().GetCategoryDefaults(kTableCategory).GetTableProperties(kTableCategory);
  ReadTitle(a, record.title, record.titleColour, record.titleFont);
  if (!a[e::table_font_color].empty()) record.fontColour = ParseColour(a[e::table_font_color]);
  // The size decides for the whole font: without it the family, style, weight and underline are
  // ignored and the category's font stays.
  if (!a[e::size].empty())
    record.font =
        ParseFont(a[e::size], a[e::family], a[e::style], a[e::weight], a[e::underline], a[e::name]);
  ReadInt(a[e::horz_alignment], record.horizontalAlignment);
  ReadInt(a[e::vert_alignment], record.verticalAlignment);
  int labels = 0;
  // Only 1 shows the labels; any other number hides them, and text that does not read keeps the
  // default.
  if (ReadInt(a[e::show_labels], labels)) record.showRowLabels = labels == 1;
  const std::shared_ptr<znItem> item = Reader().GetLastItem().lock();
  if (!item || !item->GetDisplayProperties()) return;
  // A copy of the item's properties is changed, so everything outside the table part is kept. It
  // is then made the reader's current record as well, to keep the two in step.
  znDisplayProperties properties = *item->GetDisplayProperties();
  properties.SetTableProperties(record);
  Reader().SetCurrentProperties(properties);
  item->SetDisplayProperties(properties);
}
