/*
 * Builds the Home Page dialog and moves values between its controls and a THomePageSettings. The
 * controls are three exclusive start choices, a location edit with a Browse button, and a tick box
 * that enables a seconds spin box. The owner calls SetValues before showing the dialog and reads
 * Values after OK. CHK_GoBackClick keeps the spin box enabled only while the tick box is ticked.
 * BT_BrowseClick fills the location edit through the platform's file dialog service.
 */
#include "app/TFM_HomePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/DialogPlacement.h"
#include "platform/DialogService.h"
#include "platform/Paths.h"

namespace mervo {

namespace {

QString Q(const std::string &s) {
    return QString::fromStdString(s);
}

// Sets the object name, by which controls are found, and returns the same widget so that creating
// and naming fit in one assignment.
template <class T>
T *Named(T *widget, const char *name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

TFM_HomePage::TFM_HomePage(QWidget *Parent) : QDialog(Parent) {
    setObjectName("FM_HomePage");
    setWindowTitle("Home Page");

    auto *column = new QVBoxLayout(this);
    LB_StartWith = Named(new QLabel("Start program with", this), "LB_StartWith");
    column->addWidget(LB_StartWith);
    auto *choices = new QHBoxLayout;
    RadioButton1 = Named(new QRadioButton("Blank Page", this), "RadioButton1");
    RD_ShowHome = Named(new QRadioButton("Home Page", this), "RD_ShowHome");
    RD_VUNO = Named(new QRadioButton("Local Search Engine", this), "RD_VUNO");
    // The group keeps exactly one of the three start choices ticked.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : {RadioButton1, RD_ShowHome, RD_VUNO}) {
        group->addButton(b);
        choices->addWidget(b);
    }
    choices->addStretch(1);
    // "Blank Page" is the state SetValues leaves when neither LoadHome nor ShowVUNO is set.
    RadioButton1->setChecked(true);
    column->addLayout(choices);

    LB_HomeURL = Named(new QLabel("Home Page Location", this), "LB_HomeURL");
    column->addWidget(LB_HomeURL);
    auto *location = new QHBoxLayout;
    ED_HomeURl = Named(new QLineEdit(this), "ED_HomeURl");
    LB_HomeURL->setBuddy(ED_HomeURl);
    BT_Browse = Named(new QPushButton("Browse", this), "BT_Browse");
    // Without this, Enter in the location edit could press Browse instead of the default OK
    // button.
    BT_Browse->setAutoDefault(false);
    location->addWidget(ED_HomeURl, 1);
    location->addWidget(BT_Browse);
    column->addLayout(location);

    auto *idle = new QHBoxLayout;
    CHK_GoBack = Named(new QCheckBox("Load Home Page after", this), "CHK_GoBack");
    ED_IdleSec = Named(new QSpinBox(this), "ED_IdleSec");
    ED_IdleSec->setRange(kMinIdleSec, kMaxIdleSec);
    ED_IdleSec->setValue(kMinIdleSec);
    // Stays disabled until CHK_GoBack is ticked.
    ED_IdleSec->setEnabled(false);
    LB_Seconds = Named(new QLabel("Seconds idle time", this), "LB_Seconds");
    LB_Seconds->setBuddy(ED_IdleSec);
    idle->addWidget(CHK_GoBack);
    idle->addWidget(ED_IdleSec);
    idle->addWidget(LB_Seconds);
    idle->addStretch(1);
    column->addLayout(idle);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    BT_OK = Named(new QPushButton("OK", this), "BT_OK");
    BT_OK->setDefault(true);
    BT_Cancel = Named(new QPushButton("Cancel", this), "BT_Cancel");
    BT_Cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(BT_OK);
    buttons->addWidget(BT_Cancel);
    column->addLayout(buttons);

    // toggled also fires on a programmatic setChecked that changes the state, so SetValues updates
    // the spin box through this connection too.
    connect(CHK_GoBack, &QCheckBox::toggled, this, [this] { CHK_GoBackClick(); });
    connect(BT_Browse, &QPushButton::clicked, this, [this] { BT_BrowseClick(); });
    connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A dialog border: the designed size, or what the texts need when that is more.
    setFixedSize(sizeHint().expandedTo(QSize(kDesignWidth, kDesignHeight)));
    // Centring comes after the size is fixed, so it uses the final size.
    CenterOnScreen(*this);
    ED_HomeURl->setFocus();
}

void TFM_HomePage::SetValues(const THomePageSettings &Values) {
    // Ticking a radio button clears the one ticked before: the search screen wins.
    if (Values.LoadHome) RD_ShowHome->setChecked(true);
    if (Values.ShowVUNO) RD_VUNO->setChecked(true);
    ED_HomeURl->setText(Q(Values.HomePage));
    CHK_GoBack->setChecked(Values.GoBack);
    // setChecked with the box's current state emits no toggled, so the enabled state is set
    // explicitly here.
    CHK_GoBackClick();
    // Out-of-range stored values are pulled to the nearest limit: 120 becomes 65, and 0 becomes 5.
    ED_IdleSec->setValue(std::clamp(Values.IdleSec, kMinIdleSec, kMaxIdleSec));
}

THomePageSettings TFM_HomePage::Values() const {
    THomePageSettings values;
    values.LoadHome = RD_ShowHome->isChecked();
    values.ShowVUNO = RD_VUNO->isChecked();
    values.HomePage = ED_HomeURl->text().toStdString();
    values.GoBack = CHK_GoBack->isChecked();
    // A number typed but not yet confirmed counts too.
    ED_IdleSec->interpretText();
    values.IdleSec = ED_IdleSec->value();
    return values;
}

void TFM_HomePage::CHK_GoBackClick() {
    ED_IdleSec->setEnabled(CHK_GoBack->isChecked());
}

void TFM_HomePage::BT_BrowseClick() {
    FileDialogRequest request;
    // The filter lists description and pattern pairs, separated by "|".
    request.filter = "HTM Files|*.HTM|HTML Files|*.HTML|All Files|*.*";
    request.defaultExt = "HTM";
    const std::string current = ED_HomeURl->text().toStdString();
    request.initialDir = ExtractFilePath(current);
    request.fileName = ExtractFileName(current);
    // A cancelled dialog returns no value and leaves the edit unchanged.
    if (std::optional<std::string> chosen = Dialogs().OpenFile(request)) ED_HomeURl->setText(Q(*chosen));
}

}  // namespace mervo
