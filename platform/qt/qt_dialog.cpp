// Dialogs on Qt: controls placed from the template in dialog units, buttons
// and check boxes reported as WM_COMMAND, closing and Escape/Enter reported
// to the program instead of handled by Qt.
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/native_events.h"
#include "platform/qt/qt_parts.h"
#include "platform/resource_lookup.h"

namespace {

// Dialog units of the dialog's font: a quarter of the average character
// width, an eighth of the line height.
struct DialogUnits {
    // The advance of all 52 letters is divided by 52, and adding half the divisor first rounds to
    // the nearest pixel: 390 gives (390 + 26) / 52 = 8.
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        averageWidth = (metrics.horizontalAdvance(alphabet) + 26) / 52;
        height = metrics.height();
    }
    // Rounds to the nearest pixel, halves upwards: with an average width of 7, 50 units give (350
    // + 2) / 4 = 88.
    int X(int units) const { return (units * averageWidth + 2) / 4; }
    // The same rounding by eighths: with a height of 15, 14 units give (210 + 4) / 8 = 26.
    int Y(int units) const { return (units * height + 4) / 8; }
    int averageWidth;
    int height;
};

QLabel* MakeLabel(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(FromLocal(control.text ? control.text : ""), parent);
    // Otherwise Qt would guess the format, and a text that looks like markup would lose its tags.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);  // a static text wraps at word breaks within its box
    Qt::Alignment alignment = Qt::AlignLeft;
    if (control.kind == ControlKind::CentredText) alignment = Qt::AlignHCenter;
    if (control.kind == ControlKind::RightText) alignment = Qt::AlignRight;
    label->setAlignment(alignment | Qt::AlignVCenter);  // level with a field of the same height
    return label;
}

// An edit field that wraps its text over several lines.  The text stays one
// line: Enter is left to the dialog, and pasted line breaks read as blanks.
class WrappingEdit : public QPlainTextEdit {
public:
    // Tab moves to the next control instead of being typed into the text.
    WrappingEdit(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) { setTabChangesFocus(true); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // An ignored key event travels on to the parent, where DialogWidget::keyPressEvent reports
        // it to the program.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->ignore();
        QPlainTextEdit::keyPressEvent(event);
    }
};

}  // namespace

// Builds the controls in template order as children of the dialog, so Qt deletes them with it.
// Sizes and positions share one DialogUnits taken from the dialog's font, which keeps the layout
// in proportion when the font differs.
DialogWidget::DialogWidget(HWND window, const DialogTemplate& resource, QWidget* owner, bool modal)
    : QDialog(owner), window(window) {
    // CustomizeWindowHint switches off the default title bar buttons, so a close button appears
    // only when the template asks for one.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (resource.style & DialogCloseBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(FromLocal(resource.caption ? resource.caption : ""));
    // With an owner only its own window chain is blocked; without one there is no chain, so the
    // whole application is.
    if (modal) setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);

    const DialogUnits units(font());
    setFixedSize(units.X(resource.cx), units.Y(resource.cy));
    // The group that the current run of radio buttons joins. Without explicit groups, Qt would
    // treat all radio buttons under this one parent as a single exclusive set.
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : resource.controls) {
        const int id = control.id;
        QWidget* widget = nullptr;
        if (control.kind != ControlKind::RadioButton) radioGroup = nullptr;
        switch (control.kind) {
        case ControlKind::LeftText:
        case ControlKind::CentredText:
        case ControlKind::RightText: widget = MakeLabel(control, this); break;
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(FromLocal(control.text), this);
            // Qt turns this on for buttons inside a dialog, which would let whichever button has
            // the focus take over as default from the template's choice.
            button->setAutoDefault(false);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            connect(button, &QPushButton::clicked, this, [window, id] { NativeCommand(window, UINT(id)); });
            widget = button;
            break;
        }
        case ControlKind::Edit: {
            const QString text = FromLocal(control.text ? control.text : "");
            // Read-only is tested first, so a control with both styles becomes the plain read-only
            // view, not a WrappingEdit.
            if (control.style & ControlReadOnly) {
                auto* lines = new QPlainTextEdit(text, this);
                lines->setReadOnly(true);
                widget = lines;
            } else if (control.style & ControlMultiLine) {
                widget = new WrappingEdit(text, this);
            } else {
                widget = new QLineEdit(text, this);
            }
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(FromLocal(control.text), this);
            // The clicked signal comes from the user's action and not from setChecked, so marks
            // set by the program send no command back.
            connect(box, &QCheckBox::clicked, this, [window, id] { NativeCommand(window, UINT(id)); });
            widget = box;
            break;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(FromLocal(control.text), this);
            // A new group starts at the first radio button after another kind of control, or at
            // one carrying ControlGroup. Two adjacent sets therefore stay independent only if the
            // second set's first button has that style.
            if (radioGroup == nullptr || (control.style & ControlGroup)) radioGroup = new QButtonGroup(this);
            radioGroup->addButton(radio);
            connect(radio, &QRadioButton::clicked, this, [window, id] { NativeCommand(window, UINT(id)); });
            widget = radio;
            break;
        }
        case ControlKind::GroupBox: widget = new QGroupBox(FromLocal(control.text), this); break;
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            // The picture is square, so the shorter side of the box limits it; the label centres
            // it in the rest.
            const int size = std::min(units.X(control.cx), units.Y(control.cy));
            if (const IconResource* icon = FindIconResource(control.text)) label->setPixmap(IconPixmap(*icon, size));
            label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        }
        // Every kind must have set widget by now, so a new ControlKind needs its own case above.
        widget->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.cx), units.Y(control.cy));
        if (control.style & ControlDisabled) widget->setEnabled(false);
        // A group box listed after the controls it frames would otherwise lie over them and take
        // their clicks.
        if (control.kind == ControlKind::GroupBox) widget->lower();
        // Controls numbered IDC_STATIC are not told apart by id, so they stay out of the map and
        // Control cannot find them.
        if (id != IDC_STATIC) {
            widget->setObjectName(QString::number(id));
            controls[id] = widget;
        }
    }
}

// Returns null for an id the template does not contain, and for IDC_STATIC.
QWidget* DialogWidget::Control(int id) const {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // Keeps the dialog open; whether it closes is decided by whoever handles the request.
    event->ignore();
    NativeCloseRequest(window);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // QDialog itself would reject the dialog on Escape and click the default button on Enter,
    // bypassing the program.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        ReportKey(window, *event);
        return;
    }
    QDialog::keyPressEvent(event);
}
