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
