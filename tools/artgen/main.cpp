// Draws the card back, the 44 card faces and the window icon into the
// given folder, in the exact file formats the program embeds.
//
//   rovor-artgen ASSETS_DIR [--contact-sheet FILE.png] [--scale N]

#include "artwork.h"
#include "bitmapfile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// On a failed open or a short write, prints the full path to stderr and returns false. Callers can
// then chain results with &&.
bool write(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "rovor-artgen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// All 45 pictures in a grid, the icon at the end, for a reviewer's eye.
QImage contactSheet(const QImage& back, const std::vector<QImage>& faces, const IconImage& icon, int scale)
{
    constexpr int columns = 8;
    constexpr int gap = 8;
    // The cells are the back, every face and the icon, rounded up to whole rows. With 44 faces
    // that is 46 cells, and (46 + 7) / 8 gives 6 rows.
    const int rows = (1 + int(faces.size()) + 1 + columns - 1) / columns;
    QImage sheet(gap + columns * (Artwork::width + gap), gap + rows * (Artwork::height + gap),
        QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    int cell = 0;
    const auto place = [&](const QImage& image) {
        // cell counts the images already placed and fills rows left to right. For example, cell 9
        // lands in column 1 of row 1.
        const int x = gap + cell % columns * (Artwork::width + gap);
        const int y = gap + cell / columns * (Artwork::height + gap);
        p.drawImage(x, y, image);
        ++cell;
    };
    place(back);
    for (const QImage& face : faces)
        place(face);
    // The 32 x 32 icon is enlarged four times so it can be seen beside the cards.
    place(icon.toImage().scaled(128, 128));
    p.end();
    return scale == 1 ? sheet : sheet.scaled(sheet.size() * scale);
}

}

int main(int argc, char* argv[])
{
    // Draws off screen: no display is needed or used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("assets", "Folder to write the 46 asset files into.");
    const QCommandLineOption sheetOption("contact-sheet", "Also write all pictures in one PNG.", "file");
    const QCommandLineOption scaleOption("scale", "Enlarge the contact sheet N times.", "n", "1");
    parser.addOption(sheetOption);
    parser.addOption(scaleOption);
    parser.process(app);
    // showHelp ends the process with exit code 2 unless exactly one folder is given.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // This check runs before the folder is created or any file is written, so a missing font
    // leaves the disk untouched.
    if (const QString missing = Artwork::missingFonts(); !missing.isEmpty()) {
        std::fprintf(stderr, "rovor-artgen: the lettering font is missing: %s\n", qPrintable(missing));
        return 1;
    }
    const QDir dir(parser.positionalArguments().first());
    // mkpath creates the folder and any missing parents. It also succeeds when the folder already
    // exists.
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "rovor-artgen: cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }

    const QImage back = Artwork::cardBack();
    bool ok = write(dir, "CardBack.bmp", BitmapFile::bmp(back, BitmapFile::cardPixelsPerMetre));
    std::vector<QImage> faces;
    // Each card gives two files: the upright face takes the even number and its half-turned copy
    // the next odd number, zero-padded. For example, card 3 writes CardPic06 and CardPic07. The
    // turned copy uses its own pixels-per-metre value.
    for (int card = 0; card < Artwork::cards; ++card) {
        const QImage upright = Artwork::face(card);
        const QImage reversed = Artwork::halfTurn(upright);
        // Because of the short-circuit, no further file is written after the first failed write.
        // Faces are still drawn and collected.
        ok = ok && write(dir, QString("CardPic%1.bmp").arg(2 * card, 2, 10, QChar('0')),
                 BitmapFile::bmp(upright, BitmapFile::cardPixelsPerMetre));
        ok = ok && write(dir, QString("CardPic%1.bmp").arg(2 * card + 1, 2, 10, QChar('0')),
                 BitmapFile::bmp(reversed, BitmapFile::turnedPixelsPerMetre));
        faces.push_back(upright);
        faces.push_back(reversed);
    }
    const IconImage icon = Artwork::icon();
    ok = ok && write(dir, "Form1.ico", BitmapFile::ico(icon));

    // The contact sheet is written only when every asset was written.
    if (ok && parser.isSet(sheetOption)) {
        const QString file = parser.value(sheetOption);
        // A scale below 1, or one that is not a number (toInt gives 0), falls back to 1.
        if (!contactSheet(back, faces, icon, std::max(1, parser.value(scaleOption).toInt())).save(file, "PNG")) {
            std::fprintf(stderr, "rovor-artgen: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
