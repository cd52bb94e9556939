#pragma once

// The system code page the Windows build converts GBK texts with: 54936
// (GB18030) where the system has it, else 936 (GBK alone), the only one Wine
// has; the fallback is reported once, on first use.
unsigned int gbkCodePage();
