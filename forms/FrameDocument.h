#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace kivrel {

// The frame files opened or saved last, newest first, kept in the user's
// settings (QSettings, organisation and application "kivrel") so that every
// run of the program shares them.
class RecentFiles {
public:
    static constexpr int kMaxFiles = 8;

    QStringList Files() const;
    // Puts `path` first, once, dropping the oldest beyond kMaxFiles.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store(const QStringList& files);
};

// The file side of the main window: which frame file the frame came from or
// went to last, what that file held, and the dialogs and the question that go
// with it. Without a file nothing here shows: the caption stays "KIVREL" and
// nothing is asked.
class FrameDocument {
public:
    explicit FrameDocument(QWidget* window) : window_(window) {}

    bool HasFile() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    // The file's name without its folder.
    QString Name() const;

    // The frame has just come from or gone to `path`; `text` is the frame
    // file of that frame as FrameFileText writes it.
    void SetFile(const QString& path, std::string text);

    // Whether the frame, written as FrameFileText writes it, now differs from
    // the file. Never without a file.
    bool Changed(const std::string& frameText) const;

    // "KIVREL", "NAME - KIVREL", or "*NAME - KIVREL" once the frame has changed.
    QString Caption(const std::string& frameText) const;

    // The file dialogs, kept once made so they return to the folder used
    // last; an empty path when cancelled.
    QString AskFileToOpen();
    QString AskFileToSave();

    enum class Answer { Save, Discard, Cancel };
    // "Save changes to NAME?" with Save, Discard and Cancel.
    Answer AskSaveChanges() const;

private:
    QFileDialog* Dialog(QFileDialog*& dialog, const char* name, const char* title);

    QWidget* window_;
    QString path_;
    std::string text_;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
};

}  // namespace kivrel
