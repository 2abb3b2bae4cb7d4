// What a user waits for, each beside the floor of the same work done
// directly on Qt: the window's creation, a deal and a reveal; and a
// keystroke in a text box that 1 MB was just pasted into, beside its target.
#include "deck/dealing.h"
#include "runtime/picturebox.h"
#include "runtime/textbox.h"
#include "window/cardpictures.h"
#include "window/form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Shows widget and waits for its first painted frame.
void showToFirstFrame(QWidget& widget)
{
    struct FirstPaint : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget.installEventFilter(&watch);
    widget.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget.removeEventFilter(&watch);
}

void createWindow(benchmark::State& state, bool withPictures)
{
    RuntimePlatform platform;
    for (auto _ : state) {
        auto form = withPictures ? std::make_unique<Form1>(platform)
                                 : std::make_unique<Form1>(platform, CardPictures {});
        showToFirstFrame(*form);
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_WindowCreation(benchmark::State& state) { createWindow(state, true); }
void BM_WindowCreationEmptyStore(benchmark::State& state) { createWindow(state, false); }

// The real window, shown, with its controls found by name.
struct RealWindow {
    RuntimePlatform platform;
    Form1 form { platform };
    QAction* newReading = nullptr;
    std::array<PictureBox*, 3> cards {};

    RealWindow()
    {
        showToFirstFrame(form);
        newReading = form.findChild<QAction*>(QStringLiteral("NewDeal"));
        for (int i = 0; i < 3; ++i)
            cards[i] = form.findChild<PictureBox*>(QStringLiteral("CardUse(%1)").arg(i));
    }
    void revealAll()
    {
        for (PictureBox* card : cards)
            emit card->Click();
    }
};

// The floor: the same kinds of Qt widgets, set directly.
struct FloorWindow {
    QWidget window;
    std::array<QTextEdit*, 9> texts {}; // meaning, name and orientation of each position
    std::array<QLabel*, 3> numbers {};
    std::array<QLabel*, 3> pictures {};
    CardPictures store = loadCardPictures();

    FloorWindow()
    {
        window.resize(553, 451);
        auto* layout = new QVBoxLayout(&window);
        for (auto& text : texts)
            layout->addWidget(text = new QTextEdit);
        for (auto& number : numbers)
            layout->addWidget(number = new QLabel);
        for (auto& picture : pictures)
            layout->addWidget(picture = new QLabel);
        showToFirstFrame(window);
    }
    void fill()
    {
        for (auto* text : texts)
            text->setPlainText(QStringLiteral("A new beginning is at hand. Taking a leap of faith."));
        for (auto* number : numbers)
            number->setText(QStringLiteral("21"));
    }
};

void BM_Deal(benchmark::State& state)
{
    RealWindow real;
    for (auto _ : state) {
        state.PauseTiming();
        real.revealAll();
        state.ResumeTiming();
        real.newReading->trigger();
    }
}

void BM_DealFloor(benchmark::State& state)
{
    FloorWindow floor;
    for (auto _ : state) {
        state.PauseTiming();
        floor.fill();
        state.ResumeTiming();
        for (auto* text : floor.texts)
            text->setPlainText(QString());
        for (auto* number : floor.numbers)
            number->setText(QString());
        for (auto* picture : floor.pictures)
            picture->setPixmap(floor.store.back);
    }
}

void BM_Reveal(benchmark::State& state)
{
    RealWindow real;
    int position = 0;
    for (auto _ : state) {
        emit real.cards[position]->Click();
        real.form.repaint();
        position = (position + 1) % 3;
    }
}

void BM_RevealFloor(benchmark::State& state)
{
    FloorWindow floor;
    const QString name = QStringLiteral("THE WHEEL OF FORTUNE");
    const QString meaning = QStringLiteral("A turning point is at hand. The wheel is turning in one's "
                                           "favour. Luck, cycles and fate.");
    const QString orientation = QStringLiteral("       ");
    int position = 0;
    for (auto _ : state) {
        floor.numbers[position]->setText(QStringLiteral("10"));
        floor.pictures[position]->setPixmap(floor.store.faces[20]);
        floor.texts[3 + position]->setPlainText(name);
        floor.texts[position]->setPlainText(meaning);
        floor.texts[6 + position]->setPlainText(orientation);
        floor.window.repaint();
        position = (position + 1) % 3;
    }
}

// One keystroke in box, timed with the box's repaint, after 1 MB made of
// repeats of piece and no line break was pasted into it. The paste fills the
// box, so the keystrokes take turns to erase a character and type one. Each
// is timed on its own, and the figure is their median: the user waits for
// every keystroke, not for their average.
void keystrokeAfterHugePaste(benchmark::State& state, const char* box, const QString& piece)
{
    RealWindow real;
    auto* target = real.form.findChild<TextBox*>(QLatin1String(box));
    const QString pasted = piece.repeated(1'000'000 / piece.size());
    QGuiApplication::clipboard()->setText(pasted);
    target->setFocus();
    target->paste();
    target->viewport()->repaint();

    const auto press = [target](Qt::Key key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    };
    using Clock = std::chrono::steady_clock;
    std::vector<double> milliseconds;
    bool erase = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (erase)
            press(Qt::Key_Backspace, QString());
        else
            press(Qt::Key_A, QStringLiteral("a"));
        target->viewport()->repaint();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        erase = !erase;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

// What the box keeps of each paste is a line as long as the box allows.
const QString prose = QStringLiteral("the wheel turns and fortune favours a patient heart ");
const QString oneWord = QStringLiteral("x");
// A letter under 40 combining marks, of which the box keeps 30: the most it
// lets stack.
const QString stackedMarks = QStringLiteral("a") + QString(40, QChar(0x0301));
// A letter and an accent that the letter's font lacks, so that each
// character comes from another font than the one before it: the costliest
// text found to lay out.
const QString fontByFont = QStringLiteral("a\u0301");
const QString joinedEmoji = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");

BENCHMARK(BM_WindowCreation)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WindowCreationEmptyStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Deal)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_DealFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Reveal)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RevealFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
// clang-format off
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, meaning_prose,                 "Cdescript(1)", prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, meaning_one_word,              "Cdescript(1)", oneWord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, meaning_stacked_marks,         "Cdescript(1)", stackedMarks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, meaning_accents_font_by_font,  "Cdescript(1)", fontByFont)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, meaning_joined_emoji,          "Cdescript(1)", joinedEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, name_prose,                    "Cname(1)",     prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, name_one_word,                 "Cname(1)",     oneWord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, name_stacked_marks,            "Cname(1)",     stackedMarks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, name_accents_font_by_font,     "Cname(1)",     fontByFont)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, name_joined_emoji,             "Cname(1)",     joinedEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, orientation_prose,             "Corient(1)",   prose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, orientation_one_word,          "Corient(1)",   oneWord)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, orientation_stacked_marks,     "Corient(1)",   stackedMarks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, orientation_accents_font_by_font, "Corient(1)", fontByFont)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keystrokeAfterHugePaste, orientation_joined_emoji,      "Corient(1)",   joinedEmoji)->Unit(benchmark::kMillisecond);
// clang-format on

// Keeps each benchmark's time per iteration, and each keystroke median, for
// the summary.
class Recorder : public benchmark::ConsoleReporter {
public:
    explicit Recorder(OutputOptions options)
        : ConsoleReporter(options)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (const auto median = run.counters.find("median_ms"); median != run.counters.end())
                medians[run.benchmark_name()] = median->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

// The library honours --benchmark_color only in a reporter of its own making
// and offers no way to read the flag, so a reporter of ours reads it the same
// way: "auto" (the default) colours a terminal only; false, no, 0 and off never
// colour; any other value always does. Read before the library takes its flags
// out of argv.
benchmark::ConsoleReporter::OutputOptions outputOptions(int argc, char** argv)
{
    const char* environment = std::getenv("BENCHMARK_COLOR");
    std::string colour = environment ? environment : "auto";
    const std::string flag = "--benchmark_color=";
    for (int k = 1; k < argc; ++k) {
        if (std::string_view(argv[k]).starts_with(flag))
            colour = argv[k] + flag.size();
    }
    std::transform(colour.begin(), colour.end(), colour.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });

    bool coloured = colour != "false" && colour != "no" && colour != "0" && colour != "off";
    if (colour == "auto") {
        const char* term = std::getenv("TERM");
        coloured = isatty(STDOUT_FILENO) && term && std::string_view(term) != "dumb";
    }
    using Reporter = benchmark::ConsoleReporter;
    const int options = Reporter::OO_Defaults;
    return Reporter::OutputOptions(
        coloured ? options | Reporter::OO_Color : options & ~Reporter::OO_Color);
}

void summarise(const std::map<std::string, double>& t, const std::map<std::string, double>& medians)
{
    struct Row {
        const char* figure;
        const char* measured;
        const char* floor;
        double target;
    };
    const Row rows[] = {
        { "window creation, pictures against empty store", "BM_WindowCreation", "BM_WindowCreationEmptyStore", 1.25 },
        { "deal against its floor", "BM_Deal", "BM_DealFloor", 1.5 },
        { "reveal with repaint against its floor", "BM_Reveal", "BM_RevealFloor", 1.5 },
    };
    std::printf("\n%-48s %10s %10s %7s %7s\n", "figure", "measured", "floor", "ratio", "target");
    for (const Row& row : rows) {
        if (!t.count(row.measured) || !t.count(row.floor))
            continue;
        const double ratio = t.at(row.measured) / t.at(row.floor);
        std::printf("%-48s %10.1f %10.1f %7.2f %6.2f  %s\n", row.figure, t.at(row.measured), t.at(row.floor), ratio,
            row.target, ratio <= row.target ? "met" : "MISSED");
    }

    constexpr double keystrokeTarget = 50.0;
    const char* heading = "keystroke after a 1 MB paste, median (ms)";
    std::printf("\n%-48s %10s %10s\n", heading, "measured", "target");
    for (const auto& [name, median] : medians) {
        std::string box = "  " + name.substr(name.find('/') + 1);
        std::replace(box.begin(), box.end(), '_', ' ');
        std::printf("%-48s %10.1f %10.1f  %s\n", box.c_str(), median, keystrokeTarget,
            median <= keystrokeTarget ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Recorder recorder(outputOptions(argc, argv));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    summarise(recorder.times, recorder.medians);
    return 0;
}
