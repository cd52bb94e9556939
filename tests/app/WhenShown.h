#pragma once

// For tests that look at a real box or dialog: the check runs inside the
// event loop of the modal widget the test is about to open.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Posts a zero timer that fires once the next modal widget's exec() has
// shown it and runs its event loop; the widget goes to the check, which must
// close it. Without a modal widget of type Dialog open at that moment the
// test fails, and whatever modal widget is open is closed so the test ends.
template<typename Dialog>
void whenShown(std::function<void(Dialog *)> check)
{
    QTimer::singleShot(0, qApp, [check = std::move(check)] {
        QWidget *open = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(open)) {
            check(dialog);
            return;
        }
        QTest::qFail("the expected dialog is not open", __FILE__, __LINE__);
        if (open)
            open->close();
    });
}
