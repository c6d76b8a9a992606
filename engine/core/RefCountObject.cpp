// Intrusive reference counting of shared engine objects.
#include "engine/core/RefCountObject.h"

RefCountObject::~RefCountObject() = default;
