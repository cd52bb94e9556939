#pragma once

#include <QFont>

// The font every control uses but the countdown display: 9 point 宋体 where
// it is installed, else a Simplified Chinese sans-serif.
QFont chineseGuiFont();
