// The expression tool's generators.
#include "view/generators/znExpressionGenerator.h"

#include "document/znDoc.h"
#include "engine/core/CEString.h"
#include "engine/layout/MUIObject.h"
#include "view/generators/znGeneratorRow.h"

namespace znExpressionGeneratorFile {

// Not selection commands: the expression tool arms them with its click.
const znGeneratorRow kExpressionRow{
    .command = "DRAW_EXPRESSION_MODE", .name = "Add Expression", .valueEdit = true};
// A row of its own gives the annotation its own undo name; the value edit is asked for just as for
// the plain expression.
const znGeneratorRow kAnnotationRow{.command = "DRAW_EXPRESSION_ANNOTATION_MODE",
                                    .name = "Add Annotation Expression",
                                    .valueEdit = true};

}  // namespace znExpressionGeneratorFile

// The public constructor fixes the row and passes the rest to the protected one.
znDrawView::ExpressionGenerator::ExpressionGenerator(const s_point& pagePosition, std::int32_t flag)
    : ExpressionGenerator(znExpressionGeneratorFile::kExpressionRow, pagePosition, flag) {}

// Takes the row as a parameter so that the annotation generator can reuse the position and flag
// with its own row. The row must outlive the generator; both rows are constants of this file, so
// they do.
znDrawView::ExpressionGenerator::ExpressionGenerator(const znGeneratorRow& r,
                                                     const s_point& pagePosition, std::int32_t flag)
    : ItemGenerator(r), position(pagePosition), expressionFlag(flag) {}

// The flag does double duty: it is handed to the document here and, when 0, makes the driver ask
// for the result once the item is placed and edited.
znItemHandle znDrawView::ExpressionGenerator::Generate(znDoc& document) {
  // A formula that reads, which the user's typing replaces at once.
  return document.AddExpression(position, MUIObjectPtr(CEString(L"0")), expressionFlag, nullptr,
                                nullptr);
}

// Keeps the base's position and flag, and with them its rule for the immediate result; the row and
// Generate are what differ.
znDrawView::ExpressionAnnotationGenerator::ExpressionAnnotationGenerator(
    const s_point& pagePosition, std::int32_t flag)
    : ExpressionGenerator(znExpressionGeneratorFile::kAnnotationRow, pagePosition, flag) {}

// The document's annotation add takes no flag, so here the flag serves only the immediate-result
// test.
znItemHandle znDrawView::ExpressionAnnotationGenerator::Generate(znDoc& document) {
  return document.AddAnnotationExpression(position, MUIObjectPtr(CEString(L"")));
}
