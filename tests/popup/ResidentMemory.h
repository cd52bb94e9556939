#pragma once

#include <QtGlobal>

// The memory the process holds in RAM now (its resident set, its working set
// on Windows), in kilobytes; -1 when it cannot be read.
qint64 residentKilobytes();
