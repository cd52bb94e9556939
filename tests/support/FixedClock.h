#pragma once

#include "Clock.h"

// A clock that always reads 2015-03-07 09:05:07, the scenarios' start.
class FixedClock final : public Clock
{
public:
    QDateTime currentDateTime() const override { return wallClock(QDate(2015, 3, 7), QTime(9, 5, 7)); }
};
