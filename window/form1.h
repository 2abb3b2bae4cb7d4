#pragma once

#include "deck/deck.h"
#include "runtime/basic.h"
#include "runtime/controlarray.h"
#include "runtime/table.h"

#include <QMainWindow>

#include <string>

struct CardPictures;
class Label;
class MenuItem;
class PictureBox;
class QMenu;
class TextBox;

// The program's one window: the three positions of a reading, the menus and
// the store of card pictures. It owns the catalogue, the reading and the
// orientation labels for its whole life.
class Form1 final : public QMainWindow, public ReadingWindow {
    Q_OBJECT

public:
    // Builds the window from its layout, fills the picture store, then raises
    // Load, so that it is first shown with a reading dealt. platform is the
    // timer and generator every deal draws from; it must outlive the form.
    explicit Form1(DealPlatform& platform, QWidget* parent = nullptr);
    // The same with the picture store filled from pictures in place of the
    // program's own, to measure or test the window without them.
    Form1(DealPlatform& platform, const CardPictures& pictures, QWidget* parent = nullptr);
    ~Form1() override;

    void Show_back(Integer Index) override;
    void Clear_texts() override;
    Truth Reversal_checked() override;

signals:
    void Load();

private:
    friend class Form1TestDoor;

    void buildControls();
    void buildMenus();
    void fillPictureStore(const CardPictures& pictures);
    void orderTabs();
    void bindEvents();
    void placeClientArea();

    // Event handlers, run only through the event bindings.
    void Form_Load();
    void NewDeal_Click();
    void Reversal_Click();
    void CardUse_Click(Integer Index);
    void instructions_Click();
    void about_Click();

    void Init_deck();

    DealPlatform& platform;

    Deck deck { "deck" };
    Dealt dealt { "dealt" };
    Table<std::u16string, 3> OrientLabel { "OrientLabel" };

    ControlArray<Label, 3> Label1 { "Label1" };
    ControlArray<Label, 3> Cnum { "Cnum" };
    ControlArray<TextBox, 3> Cname { "Cname" };
    ControlArray<TextBox, 3> Corient { "Corient" };
    ControlArray<PictureBox, 3> CardUse { "CardUse" };
    ControlArray<TextBox, 3> Cdescript { "Cdescript" };
    PictureBox* CardBack = nullptr;
    ControlArray<PictureBox, 44> CardPic { "CardPic" };

    QMenu* file = nullptr;
    MenuItem* NewDeal = nullptr;
    QMenu* options = nullptr;
    MenuItem* Reversal = nullptr;
    MenuItem* instructions = nullptr;
    QMenu* Help = nullptr;
    MenuItem* about = nullptr;
};
