/*
 * Lets the user pick the viewer's default colours and fonts, while a THTMLViewer on the left
 * renders a fixed sample page with them. The viewer itself holds the chosen values. ShowValues
 * copies a ViewerSettings into it, each grid, palette button and font button changes its defaults
 * directly, and TakeValues copies them back out. The values must therefore be set with ShowValues
 * before the dialog runs and read with TakeValues afterwards. Each colour control carries a tag
 * for text, background or link, which ColorOfTag and SetColorOfTag map to the matching viewer
 * colour.
 */
#include "app/TFontForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DialogPlacement.h"
#include "app/TColorGrid.h"
#include "html/viewer/THTMLViewer.h"
#include "platform/DialogService.h"
#include "text/TextConvert.h"

namespace mervo {

namespace {

// Fixed pixel width of the right-hand panel; the viewer takes all other width.
constexpr int kPanelWidth = 189;
// Name of the dynamic property that stores each palette button's colour tag, read back when the
// button is clicked.
constexpr const char *kTagProperty = "colorTag";

QPushButton *Button(QWidget *parent, const char *name, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter always presses OK, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The sample uses a heading, plain text, a link, bold, italic, code and preformatted text, so
// every font and colour choice shows in it; the pre line shows the fixed font.
const char *const TFontForm::kPreviewText =
    "<center><h1>Heading</h1></center><ul>Some normal text.<li><a href=NoWhere>HotSpot Item</a><li><b>Bold "
    "Text</b><li><i>Italicized Text</i><li><code>Code Text</code><li><pre>Fixed fonts</pre></ul><hr>";

TFontForm::TFontForm(QWidget *Parent) : QDialog(Parent) {
    setObjectName("FontForm");
    setWindowTitle("Viewer Preferences");

    Viewer = new THTMLViewer(this);
    Viewer->setObjectName("Viewer");
    // The sample link leads nowhere: a click on it does nothing.
    Viewer->OnHotSpotClick = [](THTMLViewer &, const TLinkTarget &, bool &Handled) { Handled = true; };

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch 1 on the viewer only: the panel keeps its fixed width when the dialog is resized.
    row->addWidget(Viewer, 1);
    row->addWidget(BuildColorPanel());

    // Must follow BuildColorPanel, which sets the grid and button members that Connect wires up.
    Connect();
    const std::string text = kPreviewText;
    Viewer->LoadFromBuffer(text.data(), std::int32_t(text.size()));

    resize(kDesignWidth, kDesignHeight);
    CenterOnScreen(*this);
    // Focus starts on the background grid, the first stop of the tab order set in BuildColorPanel.
    BGColorGrid->setFocus();
}

QWidget *TFontForm::BuildColorPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName("PA_Right");
    panel->setFixedWidth(kPanelWidth);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(2);

    // A caption with its "Color Palette" button on one line, the grid below.
    auto addColor = [&](QLabel *&label, const char *labelName, const QString &caption, TColorGrid *&grid,
                        const char *gridName, QPushButton *&button, const char *buttonName, int tag) {
        auto *line = new QHBoxLayout;
        label = new QLabel(caption, panel);
        label->setObjectName(labelName);
        button = Button(panel, buttonName, "Color Palette");
        button->setToolTip("Select a color from Windows Color Palette");
        button->setProperty(kTagProperty, tag);
        line->addWidget(label, 1);
        line->addWidget(button);
        column->addLayout(line);
        grid = new TColorGrid(gridName, tag, panel);
        // Trimmed because the background caption ends with a blank: "Background " gives the name
        // "Background".
        grid->setAccessibleName(caption.trimmed());
        label->setBuddy(grid);
        column->addWidget(grid);
        column->addSpacing(4);
    };
    addColor(LB_Background, "LB_Background", "Background ", BGColorGrid, "BGColorGrid", SpeedButton3,
             "SpeedButton3", kTagBackground);
    addColor(LB_Link, "LB_Link", "Link", LinkColorGrid, "LinkColorGrid", SpeedButton4, "SpeedButton4",
             kTagLink);
    addColor(LB_Text, "LB_Text", "Text", FntColorGrid, "FntColorGrid", SpeedButton2, "SpeedButton2",
             kTagText);
    FntColorGrid->setToolTip("Use left mouse button to pick color");

    auto *fonts = new QGroupBox("Set Font", panel);
    fonts->setObjectName("GB_SetFont");
    // One above the other: side by side the captions do not fit the panel.
    auto *fontRow = new QVBoxLayout(fonts);
    fontRow->setContentsMargins(4, 2, 4, 4);
    BT_PFONT = Button(fonts, "BT_PFONT", "Proportional Font");
    BT_FFONT = Button(fonts, "BT_FFONT", "Fixed Font");
    fontRow->addWidget(BT_PFONT);
    fontRow->addWidget(BT_FFONT);
    column->addWidget(fonts);

    CHK_Default = new QCheckBox("&Save as Default", panel);
    CHK_Default->setObjectName("CHK_Default");
    CHK_Default->setChecked(true);
    column->addWidget(CHK_Default);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    BT_OK = Button(panel, "BT_OK", "&OK");
    BT_OK->setDefault(true);
    BT_Cancel = Button(panel, "BT_Cancel", "&Cancel");
    buttons->addWidget(BT_OK);
    buttons->addWidget(BT_Cancel);
    column->addLayout(buttons);

    // Tab goes down the panel in reading order; the preview comes last.
    QWidget *const order[] = {BGColorGrid,  SpeedButton3, LinkColorGrid, SpeedButton4,
                              FntColorGrid, SpeedButton2, BT_PFONT,      BT_FFONT,
                              CHK_Default,  BT_OK,        BT_Cancel,     Viewer};
    // Links each widget to the next: twelve widgets make eleven setTabOrder calls, from the
    // background grid to the viewer.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    return panel;
}

void TFontForm::Connect() {
    // One handler serves all three grids and one serves all three palette buttons; each lambda
    // passes its sender, so the sender's tag picks the colour.
    for (TColorGrid *grid : {FntColorGrid, BGColorGrid, LinkColorGrid})
        connect(grid, &TColorGrid::Change, this, [this, grid] { FntColorGridChange(grid); });
    for (QPushButton *button : {SpeedButton2, SpeedButton3, SpeedButton4})
        connect(button, &QPushButton::clicked, this, [this, button] { SpeedButton2Click(button); });
    connect(BT_PFONT, &QPushButton::clicked, this, [this] { BT_PFONTClick(); });
    connect(BT_FFONT, &QPushButton::clicked, this, [this] { BT_FFONTClick(); });
    connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BT_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Font names go through FromUtf8 into the viewer's own string type; size and colours are passed as
// they are.
void TFontForm::ShowValues(const ViewerSettings &Values) {
    Viewer->SetDefFontName(FromUtf8(Values.DefFontName));
    Viewer->SetDefFontColor(Values.DefFontColor);
    Viewer->SetDefFontSize(Values.DefFontSize);
    Viewer->SetDefHotSpotColor(Values.DefHotSpotColor);
    Viewer->SetDefBackground(Values.DefBackground);
    Viewer->SetDefPreFontName(FromUtf8(Values.DefPreFontName));
}

// The reverse of ShowValues: whatever the picks left in the viewer is copied out, with the names
// converted back to UTF-8.
void TFontForm::TakeValues(ViewerSettings &Values) const {
    Values.DefFontName = ToUtf8(Viewer->DefFontName());
    Values.DefPreFontName = ToUtf8(Viewer->DefPreFontName());
    Values.DefFontColor = Viewer->DefFontColor();
    Values.DefFontSize = Viewer->DefFontSize();
    Values.DefHotSpotColor = Viewer->DefHotSpotColor();
    Values.DefBackground = Viewer->DefBackground();
}

// Any tag other than text or background, kTagLink included, gives the link colour.
TColor TFontForm::ColorOfTag(int Tag) const {
    switch (Tag) {
        case kTagText:
            return Viewer->DefFontColor();
        case kTagBackground:
            return Viewer->DefBackground();
        default:
            return Viewer->DefHotSpotColor();
    }
}

void TFontForm::SetColorOfTag(int Tag, TColor Color) {
    switch (Tag) {
        case kTagText:
            Viewer->SetDefFontColor(Color);
            break;
        case kTagBackground:
            Viewer->SetDefBackground(Color);
            break;
        case kTagLink:
            Viewer->SetDefHotSpotColor(Color);
            break;
        default:
            break;
    }
}

void TFontForm::FntColorGridChange(TColorGrid *Sender) {
    // The preview shows the pick; a marker in the grid would only repeat it.
    Sender->SetForegroundEnabled(false);
    // The grid's tag chooses which of the viewer's three colours takes the grid's foreground
    // colour.
    SetColorOfTag(Sender->Tag(), Sender->ForegroundColor());
}

void TFontForm::SpeedButton2Click(QPushButton *Sender) {
    const int tag = Sender->property(kTagProperty).toInt();
    // The colour dialog opens on the current colour of that tag; cancelling gives no value and
    // nothing changes.
    if (std::optional<TColor> chosen = Dialogs().ChooseColor(ColorOfTag(tag))) SetColorOfTag(tag, *chosen);
}

void TFontForm::BT_PFONTClick() {
    // The platform's font chooser has no colour part: the text colour is set by its
    // grid and palette button.
    FontChoice initial;
    initial.name = ToUtf8(Viewer->DefFontName());
    initial.size = Viewer->DefFontSize();
    initial.color = Viewer->DefFontColor();
    // The colour is passed in, but with NameAndSize only the name and size are taken back; the
    // size is the viewer's single default size, shared with the fixed font.
    std::optional<FontChoice> chosen = Dialogs().ChooseFont(initial, FontDialogKind::NameAndSize);
    if (!chosen) return;
    Viewer->SetDefFontName(FromUtf8(chosen->name));
    Viewer->SetDefFontSize(chosen->size);
}

void TFontForm::BT_FFONTClick() {
    FontChoice initial;
    initial.name = ToUtf8(Viewer->DefPreFontName());
    initial.size = Viewer->DefFontSize();
    initial.color = Viewer->DefFontColor();
    std::optional<FontChoice> chosen = Dialogs().ChooseFont(initial, FontDialogKind::NameAndSize);
    // Only the name is taken: the chooser starts at the shared size, but a size picked here is not
    // applied.
    if (chosen) Viewer->SetDefPreFontName(FromUtf8(chosen->name));
}

}  // namespace mervo
