/*
 * Keeps the recent-files list in the user settings and, for one window, the tie between the frame
 * and its file. SetFile remembers the text of the frame as loaded or saved; Changed, and through
 * it Caption, compares the current text with that. SetFile therefore has to follow each load or
 * save, or the star in the caption stays wrong. The Ask methods only return a path or an answer,
 * and acting on it is the caller's part.
 */
#include "forms/FrameDocument.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <utility>

#include "forms/UserSettings.h"

namespace kivrel {
namespace {

constexpr const char* kRecentKey = "RecentFrameFiles";
constexpr const char* kProgramName = "KIVREL";
constexpr const char* kExtension = "kivrel";
constexpr const char* kProposedName = "frame.kivrel";

}  // namespace

QStringList RecentFiles::Files() const {
    // The list is tidied on each read: blanks go, the first of several equal paths stays, and an
    // overlong list loses its tail. Add and Remove start from this result.
    QStringList files = UserSettings().value(kRecentKey).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    while (files.size() > kMaxFiles)
        files.removeLast();
    return files;
}

void RecentFiles::Add(const QString& path) {
    QStringList files = Files();
    // Removing the path first moves a known file to the front instead of listing it twice. Paths
    // are matched as exact strings.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxFiles)
        files.removeLast();
    Store(files);
}

void RecentFiles::Remove(const QString& path) {
    QStringList files = Files();
    files.removeAll(path);
    Store(files);
}

void RecentFiles::Store(const QStringList& files) {
    QSettings settings = UserSettings();
    settings.setValue(kRecentKey, files);
}

QString FrameDocument::Name() const {
    return QFileInfo(path_).fileName();
}

void FrameDocument::SetFile(const QString& path, std::string text) {
    // Absolute, so the path still names the same file if the working directory changes.
    path_ = QFileInfo(path).absoluteFilePath();
    text_ = std::move(text);
}

// Only the texts count, so an edit that is taken back by hand makes the frame unchanged again.
bool FrameDocument::Changed(const std::string& frameText) const {
    return HasFile() && frameText != text_;
}

QString FrameDocument::Caption(const std::string& frameText) const {
    if (!HasFile())
        return kProgramName;
    return (Changed(frameText) ? "*" : "") + Name() + " - " + kProgramName;
}

// The pointer comes in by reference so that the first call stores the new dialog in the member.
// With window_ as its Qt parent, the window deletes it.
QFileDialog* FrameDocument::Dialog(QFileDialog*& dialog, const char* name, const char* title) {
    if (!dialog) {
        dialog = new QFileDialog(window_, title);
        dialog->setObjectName(name);
        // The same dialog on every desktop, and one the tests can drive.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setNameFilters({"KIVREL frames (*.kivrel)", "All files (*)"});
    }
    return dialog;
}

QString FrameDocument::AskFileToOpen() {
    QFileDialog* dialog = Dialog(openDialog_, "OpenDialog1", "Open Frame");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().first();
}

QString FrameDocument::AskFileToSave() {
    QFileDialog* dialog = Dialog(saveDialog_, "SaveFrameDialog1", "Save Frame As");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(kExtension);
    dialog->selectFile(HasFile() ? path_ : QString(kProposedName));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().first();
}

FrameDocument::Answer FrameDocument::AskSaveChanges() const {
    QMessageBox box(QMessageBox::Warning, kProgramName, "Save changes to " + Name() + "?",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setObjectName("SaveChangesBox");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box both end in the default branch below, so dismissing the question
    // never discards changes.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return Answer::Save;
        case QMessageBox::Discard:
            return Answer::Discard;
        default:
            return Answer::Cancel;
    }
}

}  // namespace kivrel
