#include "Gbk.h"

namespace Gbk {

// ICU's GB18030 has a byte form for every character.
bool coversAllOfUnicode()
{
    return true;
}

} // namespace Gbk
