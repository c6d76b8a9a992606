// The page writer's view of a figure.
#include "export/dialogs/znHtmlPageFigure.h"

znHtmlPageFigure::~znHtmlPageFigure() = default;
