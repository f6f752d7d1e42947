#pragma once
// Qt tests need one application object for the whole test program; this makes it on
// first use (a QApplication, so widgets work) and keeps it to the end.
#include "tests/support/TempFiles.h"

namespace mervo::test {

void EnsureQtApp();

}  // namespace mervo::test
