// The item visitor's last fallback; the kinds' default visits are in znItemVisitorDefaults.cpp.
#include "document/items/znItemVisitor.h"

void znItemVisitor::VisitItem(znItem&, const znItemHandle&) {}
