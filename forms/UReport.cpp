/*
 * Builds the report dialog in code, runs it modally and turns its fields into the choices for a
 * report. The constructor makes the controls and fills title and author from the settings.
 * ShowModal stores these two back once the dialog is accepted and returns which button ended it,
 * after which Choices reads the controls.
 */
#include "forms/UReport.h"

#include "render/DesignFont.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/UserSettings.h"

namespace kivrel {
namespace {

constexpr int kFieldWidth = 280;
constexpr const char* kTitleKey = "Report/Title";
constexpr const char* kAuthorKey = "Report/Author";

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so just the hints listed here apply.
TfrmReport::TfrmReport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmReport");
    setWindowTitle("Export Report");
    setFont(DesignFont());

    // Created in tab order: title, author, comparison, working, OK, Print..., Cancel.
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
    btnPrint = buttons->addButton("Print...", QDialogButtonBox::AcceptRole);
    btnPrint->setObjectName("btnPrint");
    btnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    btnCancel->setObjectName("btnCancel");
    // OK and Print... both have the accept role and end exec() alike, so answer_ is what tells
    // them apart. exec() returns after the click's slots have run, so answer_ is set by then.
    connect(btnOK, &QPushButton::clicked, this, [this] { answer_ = kOk; });
    connect(btnPrint, &QPushButton::clicked, this, [this] { answer_ = kPrint; });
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
    // The dialog keeps to the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A key not stored yet reads as an empty string. The check boxes are not stored and start as
    // set above.
    const QSettings settings = UserSettings();
    edTitle->setText(settings.value(kTitleKey).toString());
    edAuthor->setText(settings.value(kAuthorKey).toString());
}

// Stores the texts as typed, whereas Choices trims them: " Hall " is stored with its spaces and
// reported as "Hall".
void TfrmReport::Remember() const {
    QSettings settings = UserSettings();
    settings.setValue(kTitleKey, edTitle->text());
    settings.setValue(kAuthorKey, edAuthor->text());
}

int TfrmReport::ShowModal() {
    edTitle->setFocus(Qt::OtherFocusReason);
    edTitle->selectAll();
    // Enter takes the default button, OK.
    answer_ = kOk;
    // Cancelling leaves the settings alone, but the edited texts stay in the fields of this
    // object.
    if (exec() != QDialog::Accepted)
        return kCancel;
    Remember();
    return answer_;
}

// The values follow the member order of ReportChoices; the two booleans, if swapped, would still
// compile.
ReportChoices TfrmReport::Choices() const {
    return {edTitle->text().trimmed().toStdString(), edAuthor->text().trimmed().toStdString(),
            cbCompare->isChecked(), cbWorking->isChecked()};
}

}  // namespace kivrel
