// Answers every modal window of the program while a soak walk runs: message
// boxes with OK (an "Assertion Failure" box is recorded, and continued with
// OK, never Cancel, which would end the process), file prompts with the
// walk's files or Cancel, the print dialog with Cancel or a PDF file, and
// the program's own dialogs with Cancel, OK, another of their buttons, or
// random values typed into their fields before OK.  A dialog that stays open
// after a few answers is cancelled.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "gui_soak/soak_files.h"
#include "gui_soak/soak_random.h"

class QAbstractButton;
class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

class SoakAnswerer {
public:
    // `note` receives one line per answer, for the step log.
    SoakAnswerer(SoakFiles& files, std::function<void(const std::string&)> note);
    SoakAnswerer(const SoakAnswerer&) = delete;
    SoakAnswerer& operator=(const SoakAnswerer&) = delete;

    // The answers of the next step are drawn from this seed.
    void BeginStep(std::uint64_t seed) { random = SoakRandom(seed); }
    // The texts of the "Assertion Failure" boxes seen so far.
    const std::vector<std::string>& Assertions() const { return assertions; }

private:
    void Look();
    void Answer(QWidget* modal, int attempt);
    void AnswerBox(QMessageBox* box);
    void AnswerFilePrompt(QFileDialog* prompt, int attempt);
    void AnswerPrintDialog(QDialog* dialog, int attempt);
    void AnswerDialog(QDialog* dialog, int attempt);
    void Click(QAbstractButton* button, const std::string& what);

    SoakFiles& files;
    std::function<void(const std::string&)> note;
    SoakRandom random{0};
    std::vector<std::string> assertions;
    QTimer timer;
    QElapsedTimer clock;
    bool queued = false;  // an answer is on its way
};
