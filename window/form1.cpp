#include "form1.h"

#include "cardpictures.h"
#include "runtime/conversions.h"
#include "runtime/dispatch.h"
#include "runtime/label.h"
#include "runtime/menuitem.h"
#include "runtime/messagebox.h"
#include "runtime/picturebox.h"
#include "runtime/textbox.h"

#include <QFontDatabase>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// The layout is kept in twips, as drawn; at 15 twips a pixel every value is whole.
constexpr int pixels(int twips)
{
    return twips / 15;
}

const char16_t* const windowCaption = u"Rovor by Quillmoor - v1.0";
constexpr int clientWidth = 8295;
constexpr int clientHeight = 6765;
// Where the client area's top-left corner lies on the screen, in twips.
constexpr int clientLeft = 1905;
constexpr int clientTop = 1200;

const QColor green(0, 192, 0); // 0x00C000
const QColor darkRed(64, 0, 0); // 0x000040

// Sizes in pixels, not points: 8.25 pt and 9.75 pt at 96 dots per inch, so the
// text fits its boxes at any screen scale.
struct FontSetting {
    const char* family;
    // Taken where the family is missing: the metric twin of Arial, which the
    // old sans serif face resembles far more than the system's default sans.
    const char* standIn;
    int pixelSize;
    QFont::Weight weight;
    bool italic;
};

constexpr FontSetting arialBold13 { "Arial", "Liberation Sans", 13, QFont::Bold, false };
constexpr FontSetting arialBold11 { "Arial", "Liberation Sans", 11, QFont::Bold, false };
constexpr FontSetting arialItalic11 { "Arial", "Liberation Sans", 11, QFont::Normal, true };
constexpr FontSetting sansSerif13 { "MS Sans Serif", "Liberation Sans", 13, QFont::Normal, false };

// One control array of the three position columns, in twips.
struct ColumnLayout {
    std::array<int, 3> left;
    int top;
    int width;
    int height;
    const FontSetting* font;
    Qt::Alignment alignment;
    const QColor* text; // the default text colour when null
};

// clang-format off
//                                       left of 0, 1, 2     top  width height  font            alignment         text colour
constexpr ColumnLayout label1Layout    { { 600, 3360, 6120 },  480, 1575,  255, &arialBold13,   Qt::AlignHCenter, nullptr };
constexpr ColumnLayout cnumLayout      { { 960, 3720, 6480 },  720,  855,  255, &arialBold13,   Qt::AlignHCenter, &darkRed };
constexpr ColumnLayout cnameLayout     { { 120, 2880, 5640 },  960, 2535,  285, &arialBold11,   Qt::AlignHCenter, nullptr };
constexpr ColumnLayout corientLayout   { { 360, 3120, 5880 }, 1200, 2055,  210, &arialItalic11, Qt::AlignHCenter, nullptr };
constexpr ColumnLayout cardUseLayout   { { 240, 3000, 5760 }, 1440, 2310, 2760, nullptr,        {},               nullptr };
constexpr ColumnLayout cdescriptLayout { { 240, 3000, 5760 }, 4440, 2295, 2295, &sansSerif13,   Qt::AlignLeft,    nullptr };
// clang-format on

const std::array<std::u16string_view, 3> label1Captions { u"PAST", u"PRESENT", u"FUTURE" };

// The picture store, never shown, so its places and sizes have no effect:
//                                 left top width height
constexpr std::array cardBackPlace { 0,   0,  855,  855 };
constexpr std::array cardPicPlace  { 0,   0, 1095, 1095 };

constexpr Integer Faces = 44;

const std::array<std::u16string_view, 16> instructionLines {
    u"Click on 'New Reading' under the File menu.",
    u"Click on the back of any card to flip it over.",
    u"Meanings will appear below.",
    u"Click on 'New Reading' under File menu to begin again.",
    u"",
    u"Options available in this release include reversals.",
    u"Click on the 'Reversal' under the Options menu to turn",
    u"this feature on and off. A check indicates that some cards",
    u"may appear reversed along with their appropriate changed",
    u"meanings. No check ensures all cards are delt upright.",
    u"",
    u"Duplicate cards are a possibility under this program.",
    u"Multiples of the same card indicate a very strong influence",
    u"in your life. Make special note if the card is reversed in",
    u"one position, and upright in another. This may indicate a",
    u"strengthening or weakening of this influence.",
};
const char16_t* const instructionsTitle = u"Instructions for Rovor by Quillmoor";

const std::array<std::u16string_view, 4> aboutLines {
    u"Rovor by Quillmoor (2026) - Version 1.0",
    u"Based on Tallowglass, Quillmoor's first tarot program",
    u"www.quillmoor.example",
    u"tarot@quillmoor.example",
};
const char16_t* const aboutTitle = u"About Rovor by Quillmoor";

// A message box's text: its lines joined by single carriage returns.
std::u16string joinLines(std::span<const std::u16string_view> lines)
{
    std::u16string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0)
            text += u'\r';
        text += lines[k];
    }
    return text;
}

// The fonts of the controls. Where the machine lacks a family, a font that
// names it has Qt ask fontconfig for lists of fallback fonts as it loads,
// only to draw with the stand-in; so there the font names the stand-in
// alone. Each family is looked up once.
class LayoutFonts {
public:
    QFont fontOf(const FontSetting& setting);

private:
    std::map<std::string_view, bool> installed;
};

QFont LayoutFonts::fontOf(const FontSetting& setting)
{
    const auto [family, isNew] = installed.try_emplace(setting.family);
    // The faces held under the family's own name. hasFamily would first put
    // the name through fontconfig's substitutions, at about a million
    // instructions a call, and answer for the family they put first.
    if (isNew)
        family->second = !QFontDatabase::styles(QLatin1String(setting.family)).isEmpty();
    const QString standIn = QString::fromLatin1(setting.standIn);

    QFont font;
    font.setFamilies(family->second ? QStringList { QString::fromLatin1(setting.family), standIn }
                                    : QStringList { standIn });
    font.setPixelSize(setting.pixelSize);
    font.setWeight(setting.weight);
    font.setItalic(setting.italic);
    return font;
}

// Every visible control stands on the window's green: set on the client
// area, the palette passes to every control on it.
void paint(QWidget* control, const QColor* text = nullptr)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, green);
    palette.setColor(QPalette::Base, green);
    if (text) {
        palette.setColor(QPalette::WindowText, *text);
        palette.setColor(QPalette::Text, *text);
    }
    control->setPalette(palette);
}

// Builds element index of array on parent at its place in layout.
template <typename Control, Integer N, typename... Arguments>
Control* loadElement(ControlArray<Control, N>& array, Integer index, const ColumnLayout& layout,
    LayoutFonts& fonts, QWidget* parent, Arguments... arguments)
{
    auto* control = new Control(arguments..., parent);
    control->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(array.name())).arg(index));
    control->setGeometry(pixels(layout.left[static_cast<std::size_t>(index)]), pixels(layout.top),
        pixels(layout.width), pixels(layout.height));
    if constexpr (!std::is_same_v<Control, PictureBox>) {
        control->setFont(fonts.fontOf(*layout.font));
        control->setAlignment(layout.alignment | Qt::AlignTop);
    }
    // The green comes with the client area's palette; only a text colour is its own.
    if (layout.text)
        paint(control, layout.text);
    array.load(index, control);
    return control;
}

// A hidden, disabled holder of the picture store.
PictureBox* storeHolder(const QString& name, const std::array<int, 4>& place, QWidget* parent)
{
    auto* holder = new PictureBox(parent);
    holder->setObjectName(name);
    holder->setGeometry(pixels(place[0]), pixels(place[1]), pixels(place[2]), pixels(place[3]));
    holder->hide();
    holder->setEnabled(false);
    return holder;
}

} // namespace

Form1::Form1(DealPlatform& platform, QWidget* parent)
    : Form1(platform, loadCardPictures(), parent)
{
}

Form1::Form1(DealPlatform& platform, const CardPictures& pictures, QWidget* parent)
    : QMainWindow(parent,
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint)
    , platform(platform)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdU16String(windowCaption));
    setWindowIcon(::windowIcon());

    buildControls();
    buildMenus();
    fillPictureStore(pictures);
    orderTabs();
    bindEvents();
    placeClientArea();
    CardUse(0).setFocus();

    emit Load();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(pixels(clientWidth), pixels(clientHeight));
    client->setAutoFillBackground(true);
    paint(client);
    setCentralWidget(client);
    // Fixed single border: the window is exactly its menu bar over the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    LayoutFonts fonts;
    // Made from the top down, so that where two boxes overlap the lower one
    // lies on top: a Label1 or Cnum label reaches a pixel into the box below
    // it, a Cname box three pixels into its Corient box.
    for (Integer i = 0; i < 3; ++i)
        loadElement(Label1, i, label1Layout, fonts, client)
            ->setCaption(std::u16string(label1Captions[i]));
    for (Integer i = 0; i < 3; ++i)
        loadElement(Cnum, i, cnumLayout, fonts, client);
    for (Integer i = 0; i < 3; ++i)
        loadElement(Cname, i, cnameLayout, fonts, client, TextBox::Lines::Single);
    for (Integer i = 0; i < 3; ++i)
        loadElement(Corient, i, corientLayout, fonts, client, TextBox::Lines::Single);
    for (Integer i = 0; i < 3; ++i)
        loadElement(CardUse, i, cardUseLayout, fonts, client);
    for (Integer i = 0; i < 3; ++i)
        loadElement(Cdescript, i, cdescriptLayout, fonts, client, TextBox::Lines::Multi);

    CardBack = storeHolder(QStringLiteral("CardBack"), cardBackPlace, client);
    for (Integer p = 0; p < Faces; ++p)
        CardPic.load(p, storeHolder(QStringLiteral("CardPic(%1)").arg(p), cardPicPlace, client));
}

void Form1::buildMenus()
{
    QMenuBar* bar = menuBar();
    const auto title = [bar](const char* name, const char16_t* caption) {
        QMenu* menu = bar->addMenu(QString::fromStdU16String(caption));
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto item = [this](QWidget* holder, const char* name, const char16_t* caption) {
        auto* entry = new MenuItem(caption, this);
        entry->setObjectName(QLatin1String(name));
        holder->addAction(entry);
        return entry;
    };

    // In menu bar order; an item follows the title whose menu holds it.
    file = title("file", u"File");
    NewDeal = item(file, "NewDeal", u"New Reading");
    options = title("options", u"Options");
    Reversal = item(options, "Reversal", u"Reversal");
    Reversal->setChecked(True);
    instructions = item(bar, "instructions", u"Instructions");
    Help = title("Help", u"Help");
    about = item(Help, "about", u"About");
}

void Form1::fillPictureStore(const CardPictures& pictures)
{
    // Once, with the window: a deal or a reveal only hands these on.
    CardBack->setPicture(pictures.back);
    for (Integer p = 0; p < Faces; ++p)
        CardPic(p).setPicture(pictures.faces[static_cast<std::size_t>(p)]);
}

void Form1::orderTabs()
{
    // Only the card pictures and the text boxes, the first twelve, can take
    // the focus; the rest keep their stored places all the same.
    std::vector<QWidget*> order {
        &CardUse(0), &Corient(0), &Cname(0), &Cdescript(0), &CardUse(1), &CardUse(2),
        &Cdescript(1), &Cdescript(2), &Cname(1), &Cname(2), &Corient(1), &Corient(2),
    };
    for (Integer p = 0; p < Faces; ++p)
        order.push_back(&CardPic(p));
    order.push_back(CardBack);
    for (Integer i = 0; i < 3; ++i)
        order.push_back(&Cnum(i));
    for (Integer i = 0; i < 3; ++i)
        order.push_back(&Label1(i));
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void Form1::bindEvents()
{
    // The only events that run code of the program.
    // clang-format off
    //        control        event                handler
    bindEvent(this,          &Form1::Load,        this, &Form1::Form_Load);
    bindEvent(CardUse,       &PictureBox::Click,  this, &Form1::CardUse_Click);
    bindEvent(NewDeal,       &MenuItem::Click,    this, &Form1::NewDeal_Click);
    bindEvent(Reversal,      &MenuItem::Click,    this, &Form1::Reversal_Click);
    bindEvent(instructions,  &MenuItem::Click,    this, &Form1::instructions_Click);
    bindEvent(about,         &MenuItem::Click,    this, &Form1::about_Click);
    // clang-format on
}

void Form1::placeClientArea()
{
    // geometry() leaves the frame out: a window placed by it keeps its inside
    // where it is put (on X11, static gravity), and the window manager draws
    // its frame around that. The client area lies below the menu bar.
    layout()->activate();
    setGeometry(
        QRect(QPoint(pixels(clientLeft), pixels(clientTop)) - centralWidget()->pos(), size()));
}

void Form1::Show_back(Integer Index)
{
    PictureBox& box = CardUse(Index);
    box.setPicture(CardBack->Picture());
}

void Form1::Clear_texts()
{
    for (Integer i = 0; i < 3; ++i)
        Cdescript(i).setText(u"");
    for (Integer i = 0; i < 3; ++i)
        Cname(i).setText(u"");
    for (Integer i = 0; i < 3; ++i)
        Cnum(i).setCaption(u"");
    for (Integer i = 0; i < 3; ++i)
        Corient(i).setText(u"");
}

Truth Form1::Reversal_checked()
{
    return Reversal->Checked();
}

void Form1::Form_Load()
{
    Init_deck();
}

void Form1::NewDeal_Click()
{
    Init_deck();
}

void Form1::Reversal_Click()
{
    const Truth mark = Reversal->Checked();
    Reversal->setChecked(static_cast<Truth>(~mark));
}

void Form1::CardUse_Click(Integer Index)
{
    // Each step finishes its write before the next begins, so a failure
    // leaves the earlier steps' writes in place.
    OrientLabel(0) = u"Reversed";
    OrientLabel(1) = u"       ";

    Label& number = Cnum(Index);
    number.setCaption(Decimal_text(dealt(Index, 0)));

    PictureBox& picture = CardUse(Index);
    const Integer pic = deck(dealt(Index, 0), dealt(Index, 1)).pic;
    picture.setPicture(CardPic(pic).Picture());

    TextBox& name = Cname(Index);
    name.setText(deck(dealt(Index, 0), dealt(Index, 1)).name);

    TextBox& meaning = Cdescript(Index);
    meaning.setText(deck(dealt(Index, 0), dealt(Index, 1)).descript(Index));

    TextBox& orientation = Corient(Index);
    orientation.setText(OrientLabel(dealt(Index, 1)));
}

void Form1::instructions_Click()
{
    Message_box(joinLines(instructionLines), 0, instructionsTitle);
}

void Form1::about_Click()
{
    Message_box(joinLines(aboutLines), 0, aboutTitle);
}

void Form1::Init_deck()
{
    ::Init_deck(deck, dealt, *this, platform);
}
