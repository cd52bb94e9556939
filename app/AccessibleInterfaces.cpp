#include "AccessibleInterfaces.h"

#include "BodyBox.h"
#include "MainWindow.h"
#include "PopupWindow.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>

namespace {

// Qt lists every child widget as an accessible child, hidden ones included
// (with the state "invisible", which readers may still walk to); a group box
// here lists only the controls that show when it shows. Checkable group boxes
// keep Qt's interface, which also offers their toggle.
class GroupInterface final : public QAccessibleWidget
{
public:
    explicit GroupInterface(QGroupBox *group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    { }

    int childCount() const override { return int(shownControls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> controls = shownControls();
        if (index < 0 || index >= controls.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(controls.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(shownControls().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = static_cast<QGroupBox *>(widget())->title();
        return text;
    }

private:
    QList<QWidget *> shownControls() const
    {
        QList<QWidget *> controls;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && control->isVisibleTo(widget()))
                controls.append(control);
        }
        return controls;
    }
};

// The popup: an alert whose name is its title and whose description is its
// body as plain text.
class PopupAlertInterface final : public QAccessibleWidget
{
public:
    explicit PopupAlertInterface(PopupWindow *popup)
        : QAccessibleWidget(popup, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const auto *popup = static_cast<PopupWindow *>(widget());
        switch (kind) {
        case QAccessible::Name: return popup->titleLabel()->text();
        case QAccessible::Description: {
            QTextDocument body;
            body.setHtml(popup->bodyBox()->text());
            // The body's top gap holds a zero-width space that is no text.
            return body.toPlainText().remove(QChar(0x200B)).trimmed();
        }
        default: return QAccessibleWidget::text(kind);
        }
    }
};

// Qt asks once for each class of an object, the object's own first; the
// answer is given for that class alone, so a subclass keeps its own.
QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // A plain widget is a "filler" to a reader; the main window is a frame.
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *popup = qobject_cast<PopupWindow *>(object))
        return new PopupAlertInterface(popup);
    if (auto *group = qobject_cast<QGroupBox *>(object); group && !group->isCheckable())
        return new GroupInterface(group);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(createInterface);
}
