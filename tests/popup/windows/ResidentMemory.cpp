#include "ResidentMemory.h"

// psapi.h builds on windows.h's types: windows.h first, in a block of its own.
#include <windows.h>

#include <psapi.h>

qint64 residentKilobytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<qint64>(counters.WorkingSetSize / 1024);
}
