// Text conversion, key translation and icon drawing for the Qt backend.
#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/message.h"
#include "platform/native_events.h"
#include "platform/qt/qt_parts.h"

// Carries text, keys and icons across the border between Qt's types and the program's own. Strings
// cross in the local 8-bit encoding, with their length passed along, so embedded zero bytes
// survive on the way in. A key event is split into a virtual key, from VirtualKeyOf, and a typed
// character, and ReportKey sends both on in one NativeKey call. Nothing here keeps state between
// calls.
QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

namespace {

// Digits, letters and function keys are consecutive in Qt's numbering, so an offset is enough:
// Key_F3 becomes VK_F1 + 2. Zero means the key has no translation.
UINT VirtualKeyOf(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Space: return 0x20;
    default: return 0;
    }
}

}  // namespace

// Returns false, with nothing sent, when the key has neither a virtual key nor a character, so the
// caller can hand the event to Qt's own handling.
bool ReportKey(HWND window, const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    unsigned character = 0;
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        character = unsigned(key - Qt::Key_A + 1);  // Ctrl+C types 3
    } else if (!control && !event.text().isEmpty() && event.text()[0].unicode() < 256 &&
               event.text()[0].unicode() >= 0x20) {
        character = event.text()[0].unicode();
    } else if (alt && key >= Qt::Key_0 && key <= Qt::Key_9) {
        character = unsigned('0' + (key - Qt::Key_0));
    } else if (alt && key >= Qt::Key_A && key <= Qt::Key_Z) {
        character = unsigned('a' + (key - Qt::Key_A));
    }
    const UINT virtualKey = VirtualKeyOf(key);
    if (virtualKey == 0 && character == 0) return false;
    NativeKey(window, virtualKey, character, alt, control, shift);
    return true;
}

QPixmap IconPixmap(const IconResource& icon, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before the icon is drawn over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QByteArray(icon.svg));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}
