#include "forms/UReport.h"

#include "render/DesignFont.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivrel {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kFieldWidth = 280;

}  // namespace

TfrmReport::TfrmReport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmReport");
    setWindowTitle("Export Report");
    setFont(DesignFont());

    // Created in tab order: title, author, comparison, working, OK, Cancel.
    edTitle = new QLineEdit(this);
    edTitle->setObjectName("edTitle");
    edTitle->setMinimumWidth(kFieldWidth);
    Label1 = new QLabel("&Title:", this);
    Label1->setObjectName("Label1");
    Label1->setBuddy(edTitle);
    edAuthor = new QLineEdit(this);
    edAuthor->setObjectName("edAuthor");
    Label2 = new QLabel("&Author:", this);
    Label2->setObjectName("Label2");
    Label2->setBuddy(edAuthor);
    cbCompare = new QCheckBox("&Compare with the stiffness analysis", this);
    cbCompare->setObjectName("cbCompare");
    cbCompare->setChecked(true);
    cbWorking = new QCheckBox("Include the &worked solution", this);
    cbWorking->setObjectName("cbWorking");

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    btnCancel->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(Label1, edTitle);
    fields->addRow(Label2, edAuthor);
    fields->addRow(cbCompare);
    fields->addRow(cbWorking);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TfrmReport::ShowModal() {
    edTitle->setFocus(Qt::OtherFocusReason);
    edTitle->selectAll();
    return exec() == QDialog::Accepted ? kOk : kCancel;
}

ReportChoices TfrmReport::Choices() const {
    return {edTitle->text().trimmed().toStdString(), edAuthor->text().trimmed().toStdString(),
            cbCompare->isChecked(), cbWorking->isChecked()};
}

}  // namespace kivrel
