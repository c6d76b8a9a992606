// The serial that moves whenever an item's parents or objects may have changed.
#pragma once

#include "document/items/znProcessSerial.h"

// Grows whenever an attached item's parent or an item's object may have changed anywhere: a
// measure's filing under its parents' objects is then out of date.
using znParentSerial = znProcessSerial<struct znParentSerialTag>;
// Grows whenever an attached item's parent handle is set, first or again: whether a held item can
// be orphaned changes only with it or with the items held.
using znParentLinkSerial = znProcessSerial<struct znParentLinkSerialTag>;
