/*
 * Lets GoogleTest show cart lines readably when an assertion on them fails.
 */
#pragma once
#include <ostream>

#include "cart/CCartItem.h"
#include "support/FolderTest.h"
#include "support/TestUserData.h"

void PrintTo(const CCartItem& item, std::ostream* out);
