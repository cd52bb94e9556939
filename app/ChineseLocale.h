#pragma once

class QTranslator;

// Chinese for what Qt shows and formats itself, whatever the user's LANG:
// installs Qt's own Chinese texts (确定, 取消, the save dialog's captions)
// through qtTexts, which must outlive their use, and makes Chinese (China)
// the default locale, so that the save dialog's file types, sizes and dates
// read in Chinese too. The program's own texts are fixed GBK and format
// their numbers without a locale: nothing of theirs changes. False when
// Qt's Chinese texts are not installed.
bool useChineseLocale(QTranslator &qtTexts);
