// Intrusive reference counting of shared engine objects.
#include "RefCountObject.h"

RefCountObject::~RefCountObject() = default;
