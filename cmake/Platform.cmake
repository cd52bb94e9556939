# What differs by platform lives in a folder of its own beside the code that
# uses it (core/linux, core/windows, ...); QUENVALLE_PLATFORM names the folder
# this build takes.
if(WIN32)
    set(QUENVALLE_PLATFORM windows)
else()
    set(QUENVALLE_PLATFORM linux)
endif()

if(QUENVALLE_PLATFORM STREQUAL windows)
    # Reads the import tables of the Windows programs for their tests.
    find_program(QUENVALLE_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
endif()

# How the programs of this build name a path of the build machine, for the
# paths built into the tests: as it is on Linux; under Wine, which runs the
# Windows build's tests, through its drive Z:, the build machine's root (a
# bare /path would mean the current drive, and a test may change that).
if(QUENVALLE_PLATFORM STREQUAL windows)
    set(QUENVALLE_HOST_ROOT "Z:")
else()
    set(QUENVALLE_HOST_ROOT "")
endif()
