#include "ChineseGuiFont.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

// Qt takes the first of the families that is installed. Behind 宋体 and
// SimSun comes Noto Sans CJK SC: named with its SC, fontconfig gives the
// mainland forms, where full-width punctuation (，：！？。) sits in the lower
// left of its cell; WenQuanYi Zen Hei and Droid Sans Fallback centre it and
// are only the last resort. At 12 pixels a Song face without bitmaps loses
// its thin horizontals to grey, so the sans-serif stands in for 宋体.
//
// Full hinting puts the strokes on whole pixels whatever the desktop asks
// for: WenQuanYi Zen Hei's own fontconfig rule turns hinting off, and Qt
// drops it when it scales the screen.
QFont chineseGuiFont()
{
    QFont font = QApplication::font();
    font.setFamilies({u"宋体"_s, u"SimSun"_s, u"Noto Sans CJK SC"_s, u"Source Han Sans SC"_s, u"WenQuanYi Zen Hei"_s,
                      u"Droid Sans Fallback"_s});
    font.setPointSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
