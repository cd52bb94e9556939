// The runner's output is compared byte for byte with the expected output the
// Linux build gives, and Windows' C library would write each "\n" as "\r\n"
// and read "\r\n" as "\n". So the standard streams are put in binary mode,
// once, before main runs.

#include <cstdio>

#include <fcntl.h>
#include <io.h>

namespace {

const bool standardStreamsAreBinary = [] {
    return _setmode(_fileno(stdin), _O_BINARY) != -1 && _setmode(_fileno(stdout), _O_BINARY) != -1
        && _setmode(_fileno(stderr), _O_BINARY) != -1;
}();

} // namespace
