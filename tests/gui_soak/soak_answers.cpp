/*
 * Polls for the active modal window with a short timer and queues one answer at a time, chosen by
 * the kind of window and by the random numbers of the current step. Look counts the answers on the
 * window itself and hands over to Answer, which picks the matching handler; the handlers log what
 * they do before they do it. Since an answer can open another modal window from inside a click,
 * the queued flag is released before the answer starts. A window that outlasts its answers is
 * given up by cancelling or closing it.
 */
#include "gui_soak/soak_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <sstream>

namespace {

// How long a dialog may take to close after an answer before it is answered again.
constexpr qint64 CloseGraceMilliseconds = 40;
// Answers after which a dialog that is still open is cancelled.
constexpr int AttemptsBeforeCancel = 3;

std::string Text(const QString& text) { return text.toStdString(); }

// Drops the mnemonic marker, so that "&Help" compares equal to "Help". text() returns a copy, so
// the button keeps its marker.
std::string ButtonText(const QAbstractButton* button) { return Text(button->text().remove('&')); }

// Hidden and disabled buttons count as absent, because a user could not press them; callers take
// null to mean that the dialog offers no such choice.
QPushButton* ButtonTitled(QDialog* dialog, const char* title) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && ButtonText(button) == title) return button;
    return nullptr;
}

// Keeps a log entry on one line and short: a text of 90 bytes stays whole, one of 91 is cut to its
// first 87 plus three dots, which makes 90 again before the quotes.
std::string Quoted(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > 90) text = text.substr(0, 87) + "...";
    return "\"" + text + "\"";
}

// What a user might type into a number field: sound values, values beyond
// every limit, and text that is no number at all.
std::string FieldValue(SoakRandom& random) {
    static const std::vector<std::string> typed = {
        "",     "0",     "1",      "-1",      "2",        "3",          "10",          "20",
        "21",   "100",   "101",    "125",     "126",      "1000",       "-99999",      "0.5",
        "1e38", "-1e38", "3.5e38", "-3.5e38", "1e-40",    "1e-45",      "nan",         "inf",
        "-inf", "abc",   "12abc",  " 7 ",     "1,5",      "2147483648", "-2147483649", "99999999999999999999",
        "0x10", "1e",    "--1",    "+5",      "45301525", "-122301000", "360",         "-360",
        "90",   "-90",   "1e308",  "5e-324"};
    switch (random.Below(3)) {
    case 0: return random.Pick(typed);
    case 1: return std::to_string(random.Between(-200, 200));
    default: {
        std::ostringstream value;
        value.precision(random.Between(1, 9));
        // Half of the values are scaled from within a million of zero to within one of it. With
        // the varying precision this also yields exponent forms: 123456.789 at precision 3 is
        // typed as 1.23e+05.
        value << random.Uniform(-1e6, 1e6) * (random.Chance(50) ? 1e-6 : 1);
        return value.str();
    }
    }
}

std::string FreeText(SoakRandom& random) {
    static const std::vector<std::string> pieces = {"a",  "B",        " ",  "7", ",", "\"",  "%s", "%n",
                                                    "\t", "\xc3\xa9", "\\", "|", "-", "nan", "\n"};
    std::string text;
    // One text in ten is long enough to strain a fixed-size buffer. The longest piece has three
    // bytes, so the loop below passes the chosen length by two bytes at most; a length of 0 leaves
    // the text empty.
    const int length = random.Chance(10) ? random.Between(250, 600) : random.Between(0, 30);
    while (int(text.size()) < length) text += random.Pick(pieces);
    return text;
}

}  // namespace

SoakAnswerer::SoakAnswerer(SoakFiles& files, std::function<void(const std::string&)> note)
    : files(files), note(std::move(note)) {
    clock.start();
    // The timer keeps firing inside the nested event loop of a modal dialog, which is how the
    // dialog gets answered while the call that opened it is still waiting. The handler holds
    // `this`, so the object must stay where it is.
    QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
    timer.start(5);
}

void SoakAnswerer::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (queued || modal == nullptr || !modal->isVisible()) return;
    // The count is stored as a property of the window, so a new window starts at 0 (an unset
    // property converts to 0) and nothing has to be cleaned up when it goes.
    const int attempt = modal->property("soakAttempts").toInt();
    const qint64 now = clock.elapsed();
    // A window answered at 100 ms is left alone until 140 ms, which gives it time to close; if it
    // is still there, it is answered again with a higher attempt number.
    if (attempt > 0 && now - modal->property("soakAnsweredAt").toLongLong() < CloseGraceMilliseconds) return;
    modal->setProperty("soakAttempts", attempt + 1);
    modal->setProperty("soakAnsweredAt", now);
    // Answered from the event loop, not from this timer: an answer may open
    // another modal window, which this timer must be free to answer.
    queued = true;
    // The window may be destroyed before the queued call runs; the pointer is then null and the
    // answer is dropped.
    QPointer<QWidget> target = modal;
    QMetaObject::invokeMethod(
        &timer,
        [this, target, attempt] {
            // Cleared before answering, not after: Answer may not return until a nested modal
            // window has closed, and Look would ignore that window while the flag is set.
            queued = false;
            if (target && target->isVisible()) Answer(target, attempt);
        },
        Qt::QueuedConnection);
}

// Message boxes, file dialogs and print dialogs are QDialogs too, so the general case has to be
// tried last. Anything that is not a QDialog is simply closed.
void SoakAnswerer::Answer(QWidget* modal, int attempt) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return AnswerBox(box);
    if (auto* prompt = qobject_cast<QFileDialog*>(modal)) return AnswerFilePrompt(prompt, attempt);
    if (auto* print = qobject_cast<QPrintDialog*>(modal)) return AnswerPrintDialog(print, attempt);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) return AnswerDialog(dialog, attempt);
    note("closed " + Text(modal->metaObject()->className()) + " " + Quoted(Text(modal->windowTitle())));
    modal->close();
}

void SoakAnswerer::Click(QAbstractButton* button, const std::string& what) {
    // Logged first, because the click may open another window, whose answers would otherwise come
    // earlier in the log, or may destroy the button whose text is read here.
    note(what + " -> " + ButtonText(button));
    button->click();
}

void SoakAnswerer::AnswerBox(QMessageBox* box) {
    const std::string caption = Text(box->windowTitle());
    const std::string what = "box " + Quoted(caption) + ": " + Quoted(Text(box->text()));
    if (caption == "Assertion Failure") {
        assertions.push_back(Text(box->text()));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return Click(ok, what);
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) return Click(ok, what);
    const QList<QAbstractButton*> buttons = box->buttons();
    if (buttons.isEmpty()) {
        note(what + " -> closed");
        box->close();
        return;
    }
    Click(buttons[random.Below(int(buttons.size()))], what);  // Yes or No to replacing a file
}

void SoakAnswerer::AnswerFilePrompt(QFileDialog* prompt, int attempt) {
    const std::string what = "prompt " + Quoted(Text(prompt->windowTitle()));
    auto* name = prompt->findChild<QLineEdit*>("fileNameEdit");
    // Attempts count from 0, so the first two may enter a path and the third always cancels.
    // Cancelling is also the way out when the dialog has no name field under this object name.
    if (attempt >= AttemptsBeforeCancel - 1 || name == nullptr || random.Chance(12)) {
        note(what + " -> Cancel");
        prompt->reject();
        return;
    }
    const bool save = prompt->acceptMode() == QFileDialog::AcceptSave;
    const std::string path = save ? files.SavePath(random) : files.OpenPath(random);
    note(what + " -> " + path.substr(path.rfind('/') + 1));
    name->setText(QString::fromStdString(path));
    // accept is protected in QFileDialog, so it is invoked by name through the meta-object; the
    // direct connection runs it before this call returns.
    QMetaObject::invokeMethod(prompt, "accept", Qt::DirectConnection);
}

void SoakAnswerer::AnswerPrintDialog(QDialog* dialog, int attempt) {
    auto* printers = dialog->findChild<QComboBox*>("printers");
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    if (attempt >= AttemptsBeforeCancel - 1 || printers == nullptr || fileName == nullptr || random.Chance(40)) {
        note("print dialog -> Cancel");
        dialog->reject();
        return;
    }
    // The last entry of the printer list prints to a PDF file.
    printers->setCurrentIndex(printers->count() - 1);
    const std::string path = files.PrintPath(random);
    fileName->setText(QString::fromStdString(path));
    note("print dialog -> " + path.substr(path.rfind('/') + 1));
    dialog->accept();
}

void SoakAnswerer::AnswerDialog(QDialog* dialog, int attempt) {
    const std::string what = "dialog " + Quoted(Text(dialog->windowTitle()));
    QPushButton* ok = ButtonTitled(dialog, "OK");
    QPushButton* cancel = ButtonTitled(dialog, "Cancel");
    if (attempt >= AttemptsBeforeCancel) {
        if (cancel || ok) return Click(cancel ? cancel : ok, what + " still open");
        note(what + " still open -> closed");
        dialog->close();
        return;
    }
    // A missing button passes its share on to the next cases: a choice of 10 in a dialog without
    // Cancel clicks OK, and without either button it goes on to the other buttons.
    const int choice = random.Below(100);
    if (choice < 5) {  // the keys the dialog reports itself
        const bool escape = random.Chance(50);
        note(what + (escape ? " -> Escape" : " -> Enter"));
        QKeyEvent key(QEvent::KeyPress, escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog, &key);
        return;
    }
    if (choice < 30 && cancel) return Click(cancel, what);
    if (choice < 50 && ok) return Click(ok, what);
    if (choice < 60) {  // another of its buttons: Help, a calculation
        std::vector<QPushButton*> others;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button != ok && button != cancel && button->isVisible() && button->isEnabled())
                others.push_back(button);
        if (!others.empty()) return Click(random.Pick(others), what);
    }
    std::string typed;
    // A click in the loops below can close or even delete the dialog, so `dialog` may be used
    // after a click only once this pointer has been tested.
    const QPointer<QDialog> alive = dialog;
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
        // About a third of the fields keep what the dialog put there, so random values are also
        // tried together with its own.
        if (!field->isVisible() || !field->isEnabled() || random.Chance(30)) continue;
        const std::string value = FieldValue(random);
        field->setText(QString::fromStdString(value));
        typed += " " + field->objectName().toStdString() + "=" + Quoted(value);
    }
    for (QPlainTextEdit* field : dialog->findChildren<QPlainTextEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || random.Chance(50)) continue;
        const std::string value = FreeText(random);
        field->setPlainText(QString::fromStdString(value));
        typed += " " + field->objectName().toStdString() + "=" + Quoted(value);
    }
    for (QAbstractButton* box : dialog->findChildren<QAbstractButton*>()) {
        // The search goes through the common base class to cover both kinds in one loop; this test
        // keeps out push buttons, which could end the dialog.
        const bool choosable = qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box);
        if (!choosable || !box->isVisible() || !box->isEnabled() || !random.Chance(25)) continue;
        typed += " click " + Quoted(ButtonText(box));
        box->click();
        if (!alive || !dialog->isVisible()) {
            note(what + typed + " (closed by the click)");
            return;
        }
    }
    if (ok) return Click(ok, what + typed);
    if (cancel) return Click(cancel, what + typed);
    note(what + typed + " -> closed");
    dialog->close();
}
