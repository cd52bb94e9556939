/*
 * Picks the code page once per process, preferring GB18030 when the system has it and otherwise
 * falling back to GBK with a single warning.
 */
#include "GbkCodePage.h"

#include <QtGlobal>

#include <windows.h>

namespace {

constexpr UINT gb18030 = 54936;
constexpr UINT gbk = 936;

} // namespace

unsigned int gbkCodePage()
{
    static const UINT codePage = [] {
        if (IsValidCodePage(gb18030))
            return gb18030;
        qWarning("Code page 54936 (GB18030) is missing; texts are converted with code page 936 "
                 "(GBK), and characters outside GBK become replacement characters.");
        return gbk;
    }();
    return codePage;
}
