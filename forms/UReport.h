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
// adds the worked solution, written to a file (OK) or printed (Print...).
// The title and author confirmed last are kept in the user's settings and
// offered again, in this run and the next; both are empty the first time.
class TfrmReport : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReport(QWidget* parent = nullptr);

    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kPrint = 3;

    // kOk for OK, kPrint for Print..., kCancel for Cancel, Esc or the close box.
    int ShowModal();
    ReportChoices Choices() const;

    QLabel* Label1;
    QLineEdit* edTitle;
    QLabel* Label2;
    QLineEdit* edAuthor;
    QCheckBox* cbCompare;
    QCheckBox* cbWorking;
    QPushButton* btnOK;
    QPushButton* btnPrint;
    QPushButton* btnCancel;

private:
    void Remember() const;
    int answer_ = kCancel;
};

}  // namespace kivrel
