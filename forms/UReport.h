#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kivrel {

// What the user asks of a report before it is written.
struct ReportChoices {
    std::string title;   // UTF-8; empty for none
    std::string author;  // UTF-8; empty for none
    bool compare = true;
    bool working = false;  // the portal method's worked solution as an appendix
};

// The report dialog: the optional title line and author of a report and
// whether it compares the portal method with the stiffness analysis and
// adds the worked solution. Kept
// for the whole run, so it offers what was typed last; empty at first.
class TfrmReport : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReport(QWidget* parent = nullptr);

    // 1 for OK, 2 for Cancel, Esc or the close box.
    int ShowModal();
    ReportChoices Choices() const;

    QLabel* Label1;
    QLineEdit* edTitle;
    QLabel* Label2;
    QLineEdit* edAuthor;
    QCheckBox* cbCompare;
    QCheckBox* cbWorking;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace kivrel
