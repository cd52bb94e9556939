#pragma once

// What start-up does differently by platform, before the QApplication is
// made; app/linux and app/windows each have their own.
void preparePlatform();
