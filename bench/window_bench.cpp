// The main window's painting and the program's start-up, offscreen:
//  - one paint's table composition of a two-phase state (p,h 10 bar,
//    2000 kJ/kg) in the grey and the coloured look, without and with the
//    caption popup of the λ cell, µs per paint;
//  - one frame of each animation (opening, title scroll, change of look),
//    composed off-screen and copied to the window, µs per frame;
//  - the time from starting the program to the first opening frame on the
//    window surface, ms, measured in a fresh child process per iteration.
// The window is set up once: main runs the dialog modally and runs the
// benchmarks from inside its message loop. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true and read
// the medians.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/PropertiesDlg.h"
#include "platform/Platform.h"
#include "platform/TestSupport.h"
#include "view/TitleCaption.h"

namespace {

constexpr const char* kFirstFrameChildFlag = "--first-frame-child";
constexpr COLORREF kDialogFaceColour = RGB(192, 192, 192);
constexpr int kFirstFrameTimeoutMs = 30000;

// The dialog the in-loop benchmarks paint with; set while its modal run lasts.
CPropertiesDlg* g_dialog = nullptr;
// This program's argv[0], handed on to the start-up children.
char* g_programName = nullptr;

// ---- One paint of the table ----

void TablePaint(benchmark::State& state, BOOL coloured, int hotRow)
{
    CPropertiesDlg* dlg = g_dialog;
    if (!dlg) {
        state.SkipWithError("the dialog is not running");
        return;
    }
    const BOOL savedLook = dlg->m_colorOn;
    dlg->m_colorOn = coloured;
    dlg->m_hotRow = hotRow;
    for (auto _ : state) {
        dlg->ComposeTable();
        if (dlg->m_hotRow >= 0)
            dlg->DrawCaptionPopup();
    }
    dlg->m_hotRow = -1;
    dlg->m_colorOn = savedLook;
}

BENCHMARK_CAPTURE(TablePaint, grey, FALSE, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TablePaint, coloured, TRUE, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TablePaint, grey_popup_conductivity, FALSE, static_cast<int>(RowConductivity))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TablePaint, coloured_popup_conductivity, TRUE, static_cast<int>(RowConductivity))
    ->Unit(benchmark::kMicrosecond);

// ---- One frame of each animation, with its copy to the window ----

void OpeningFrame(benchmark::State& state)
{
    CPropertiesDlg* dlg = g_dialog;
    if (!dlg) {
        state.SkipWithError("the dialog is not running");
        return;
    }
    dlg->DrawCaptionedPanel();  // once per opening, before its first frame
    const int middle = dlg->m_titlePanel.h / 2;
    CClientDC screen(dlg);
    for (auto _ : state) {
        dlg->ComposeOpeningFrame(middle);
        dlg->ShowPanelFrame(screen);
    }
}
BENCHMARK(OpeningFrame)->Unit(benchmark::kMicrosecond);

void TitleScrollFrame(benchmark::State& state)
{
    CPropertiesDlg* dlg = g_dialog;
    if (!dlg) {
        state.SkipWithError("the dialog is not running");
        return;
    }
    const CaptionPlace at = dlg->PlaceCaption(dlg->m_memDC[1].get());
    const int y = at.yStart - 3;  // the scroll's first frame
    CRgn belowHeader;
    belowHeader.CreateRectRgn(0, kTitleHeaderRows, dlg->m_titlePanel.w, dlg->m_titlePanel.h);
    CClientDC screen(dlg);
    for (auto _ : state) {
        dlg->ComposeTitleFrame(at, y, &belowHeader);
        dlg->ShowPanelFrame(screen);
    }
    belowHeader.DeleteObject();
}
BENCHMARK(TitleScrollFrame)->Unit(benchmark::kMicrosecond);

void ColourTransitionFrame(benchmark::State& state)
{
    CPropertiesDlg* dlg = g_dialog;
    if (!dlg) {
        state.SkipWithError("the dialog is not running");
        return;
    }
    dlg->ComposeTable();  // the new look's table, the source of the moving block
    const LayoutBox table = dlg->m_tableRect;
    CDC* frame = dlg->m_memDC[4].get();
    CClientDC screen(dlg);
    for (auto _ : state) {
        dlg->ComposeTransitionFrame(table.w / 2, table.h / 2);
        CBitmap* old = frame->SelectObject(dlg->m_tableBmp[5].get());
        screen.BitBlt(table.x, table.y, table.w, table.h, frame, 0, 0, SRCCOPY);
        frame->SelectObject(old);
    }
}
BENCHMARK(ColourTransitionFrame)->Unit(benchmark::kMicrosecond);

// ---- Start-up to the first opening frame ----

std::uint64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u + static_cast<std::uint64_t>(now.tv_nsec);
}

// Writes "<tag> <ns>\n" with no allocation: safe between fork and exec.
void WriteTimestamp(int fd, const char* tag, std::uint64_t ns)
{
    char line[64];
    size_t n = 0;
    while (*tag && n < 40)
        line[n++] = *tag++;
    line[n++] = ' ';
    char digits[24];
    size_t d = 0;
    do {
        digits[d++] = static_cast<char>('0' + ns % 10);
        ns /= 10;
    } while (ns != 0);
    while (d > 0)
        line[n++] = digits[--d];
    line[n++] = '\n';
    for (size_t done = 0; done < n;) {
        const ssize_t w = write(fd, line + done, n - done);
        if (w <= 0)
            return;
        done += static_cast<size_t>(w);
    }
}

// The number after "<tag> " in the child's output, or 0.
std::uint64_t TimestampOf(const std::string& output, const std::string& tag)
{
    const size_t at = output.find(tag + " ");
    if (at == std::string::npos)
        return 0;
    return std::strtoull(output.c_str() + at + tag.size() + 1, nullptr, 10);
}

// Child side: reports the first moment the middle of the title panel no
// longer shows the dialog face, then ends at once.
void WatchForFirstFrame(CPropertiesDlg* dlg)
{
    if (dlg->GetSafeHwnd() && dlg->m_titlePanel.w > 0) {
        CClientDC dc(dlg);
        const COLORREF c =
            dc.GetPixel(dlg->m_titlePanel.x + dlg->m_titlePanel.w / 2, dlg->m_titlePanel.y + dlg->m_titlePanel.h / 2);
        if (c != CLR_INVALID && c != kDialogFaceColour) {
            WriteTimestamp(STDOUT_FILENO, "first-frame", MonotonicNs());
            _exit(0);
        }
    }
    PostDelayedTask(1, [dlg] { WatchForFirstFrame(dlg); });
}

// The program's start, with the watch on the window surface added.
class FirstFrameApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        AfxEnableControlContainer();
        Enable3dControls();
        auto dialog = std::make_unique<CPropertiesDlg>();
        dialog->m_screen = ScreenOpening;
        m_pMainWnd = dialog.get();
        CPropertiesDlg* dlg = dialog.get();
        PostDelayedTask(1, [dlg] { WatchForFirstFrame(dlg); });
        dialog->DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

int RunFirstFrameChild(int argc, char** argv)
{
    FirstFrameApp app;
    RunApplication(argc, argv);
    return 2;  // the dialog ended before its first opening frame
}

// Reads the child's output until it closes or the time runs out; false on timeout.
bool ReadUntilClosed(int fd, std::string& output, int timeoutMs)
{
    const std::uint64_t deadline = MonotonicNs() + static_cast<std::uint64_t>(timeoutMs) * 1000000u;
    char buffer[256];
    for (;;) {
        const std::uint64_t now = MonotonicNs();
        if (now >= deadline)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>((deadline - now) / 1000000u) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        output.append(buffer, static_cast<size_t>(n));
    }
}

// One start of the program: ms from just before exec to its first opening
// frame, or a negative value when the child did not report one.
double OneStart(std::string& error)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        error = "pipe2 failed";
        return -1;
    }
    char flag[64];
    std::strncpy(flag, kFirstFrameChildFlag, sizeof flag - 1);
    flag[sizeof flag - 1] = '\0';
    char* childArgv[] = {g_programName, flag, nullptr};
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child dies with the benchmark, whatever ends it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(4);
        dup2(out[1], STDOUT_FILENO);
        WriteTimestamp(STDOUT_FILENO, "exec", MonotonicNs());
        execv("/proc/self/exe", childArgv);
        _exit(5);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        error = "fork failed";
        return -1;
    }
    std::string output;
    const bool closed = ReadUntilClosed(out[0], output, kFirstFrameTimeoutMs);
    close(out[0]);
    if (!closed)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::uint64_t exec = TimestampOf(output, "exec");
    const std::uint64_t first = TimestampOf(output, "first-frame");
    if (!closed || exec == 0 || first < exec) {
        error = closed ? "the child reported no first frame" : "no first frame within the time limit";
        return -1;
    }
    return static_cast<double>(first - exec) * 1e-6;
}

void StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        std::string error;
        const double ms = OneStart(error);
        if (ms < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(ms * 1e-3);
    }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- The modal run that the benchmarks paint in ----

// The state the table benchmarks paint: p,h at 10 bar and 2000 kJ/kg, wet
// steam, calculated as "Рассчитать" does after the p,h mode button.
bool CalculateTwoPhaseState(CPropertiesDlg& dlg)
{
    dlg.m_calc.SelectMode(ModePH);
    dlg.m_calc.m_phase = Pending;
    if (!dlg.m_calc.CheckAndCalculate("10", "2000", true))
        return false;
    dlg.m_resultState = 0;
    const LayoutBox& t = dlg.m_tableRect;
    CRect table(t.x, t.y, t.x + t.w, t.y + t.h);
    dlg.InvalidateRect(&table, FALSE);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 2 && std::strcmp(argv[1], kFirstFrameChildFlag) == 0)
        return RunFirstFrameChild(argc, argv);
    g_programName = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    InitPlatform();

    CPropertiesDlg dialog;
    dialog.m_screen = ScreenWork;
    int result = 0;
    // Posted before the window exists: the first step waits for its first
    // paint, the benchmarks for the paint of the calculated state.
    PostIdleTask([&] {
        PostIdleTask([&] {
            if (!CalculateTwoPhaseState(dialog)) {
                std::fprintf(stderr, "p,h 10 bar 2000 kJ/kg was not calculated\n");
                result = 1;
                dialog.EndDialog(IDCANCEL);
                return;
            }
            PostIdleTask([&] {
                g_dialog = &dialog;
                benchmark::RunSpecifiedBenchmarks();
                g_dialog = nullptr;
                dialog.EndDialog(IDOK);
            });
        });
    });
    dialog.DoModal();
    benchmark::Shutdown();
    return result;
}
