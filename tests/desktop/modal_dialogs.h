// Real modal dialogs in tests. ModalAnswerer answers the dialog a call is
// about to open; ModalRecorder stands by while a whole flow runs and notes
// and dismisses every dialog that comes, for the test to name the ones it
// expected.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rovindel::testing {

// The action runs on the dialog once it is up, from inside the dialog's own
// event loop, and must close it. A dialog that never comes, or one the
// action left open, fails the test; a deadline closes whatever modal dialog
// is up then, so a wrong answer ends the test instead of hanging it.
class ModalAnswerer {
 public:
  using Action = std::function<void(QWidget& dialog)>;

  // Arms the answer; the dialog to answer is the first modal widget that
  // appears after now.
  explicit ModalAnswerer(Action action, std::chrono::milliseconds deadline = std::chrono::seconds(120))
      : action_(std::move(action)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      poll_.stop();
      answered_ = true;
      const QPointer<QWidget> dialog = modal;
      action_(*modal);
      if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "The answer left the dialog \"" << dialog->windowTitle().toStdString() << "\" open";
        Dismiss(*dialog);
      }
    });
    poll_.start();
    deadline_.setSingleShot(true);
    deadline_.setInterval(deadline);
    QObject::connect(&deadline_, &QTimer::timeout, [this] {
      poll_.stop();
      if (!answered_) ADD_FAILURE() << "The expected modal dialog did not come in time";
      while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->isVisible()) break;
        ADD_FAILURE() << "A modal dialog was still open at the deadline: " << modal->windowTitle().toStdString();
        Dismiss(*modal);
      }
    });
    deadline_.start();
  }
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;
  ~ModalAnswerer() {
    if (!answered_ && deadline_.isActive()) ADD_FAILURE() << "The expected modal dialog never came";
  }

  bool Answered() const { return answered_; }

 private:
  static void Dismiss(QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->reject();
    else modal.close();
  }

  Action action_;
  QTimer poll_;
  QTimer deadline_;
  bool answered_ = false;
};

// A message box is noted by its text and answered with the button the test
// named for that text, else its default button; any other dialog is noted by
// its title and cancelled.
class ModalRecorder {
 public:
  ModalRecorder() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.push_back(box->text().toStdString());
        const auto answer = answers_.find(seen_.back());
        if (answer != answers_.end() && box->button(answer->second) != nullptr) box->button(answer->second)->click();
        else if (box->defaultButton() != nullptr) box->defaultButton()->click();
        else box->reject();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        seen_.push_back(dialog->windowTitle().toStdString());
        dialog->reject();
      } else {
        seen_.push_back(modal->windowTitle().toStdString());
        modal->close();
      }
    });
    timer_.start();
  }
  ModalRecorder(const ModalRecorder&) = delete;
  ModalRecorder& operator=(const ModalRecorder&) = delete;

  void Answer(std::string text, QMessageBox::StandardButton button) { answers_[std::move(text)] = button; }
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  QTimer timer_;
  std::map<std::string, QMessageBox::StandardButton> answers_;
  std::vector<std::string> seen_;
};

}  // namespace rovindel::testing
