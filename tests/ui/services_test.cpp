// The beep, the plain-text clipboard and the start of the program through the
// application object.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/TestSupport.h"

namespace {

// The clipboard copy as the dialog makes it: open, empty, a block of the
// text's length and its zero byte, plain text, close.
bool CopyText(HWND owner, const CString& text)
{
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<size_t>(text.GetLength()) + 1);
    if (!block) {
        CloseClipboard();
        return false;
    }
    std::memcpy(GlobalLock(block), text.c_str(), static_cast<size_t>(text.GetLength()) + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    return true;
}

// Runs template 102 and gives its set-up to a test, then ends it.
class StepDialog : public CDialog {
public:
    explicit StepDialog(std::function<void(CDialog&)> step) : CDialog(102), m_step(std::move(step)) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_step(*this);
        EndDialog(IDOK);
        return FALSE;
    }

private:
    std::function<void(CDialog&)> m_step;
};

class Services : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitPlatform(); }
};

TEST_F(Services, BeepIsCounted)
{
    int before = BeepCount();
    MessageBeep(0xFFFF);
    MessageBeep(0xFFFF);
    EXPECT_EQ(BeepCount(), before + 2);
}

TEST_F(Services, ClipboardTakesPlainTextFromAWindow)
{
    struct Row {
        const char* name;
        const char* text;
    };
    const Row rows[] = {
        {"a small value", " 1.234500000000000000e-3"},
        {"a sentinel word", "Линия насыщения"},
        {"an empty text", ""},
    };
    StepDialog d([&](CDialog& dlg) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_TRUE(CopyText(dlg.GetSafeHwnd(), row.text));
            EXPECT_EQ(ClipboardText(), row.text);
        }
    });
    d.DoModal();
}

TEST_F(Services, ClipboardCopyFailsQuietlyWhenItCannotBeOpened)
{
    StepDialog d([&](CDialog& dlg) {
        ASSERT_TRUE(CopyText(dlg.GetSafeHwnd(), "first"));
        SetClipboardHeldElsewhere(true);
        EXPECT_FALSE(CopyText(dlg.GetSafeHwnd(), "second"));
        SetClipboardHeldElsewhere(false);
        EXPECT_EQ(ClipboardText(), "first");
        // Open twice: the second open fails until the first is closed.
        ASSERT_TRUE(OpenClipboard(dlg.GetSafeHwnd()));
        EXPECT_FALSE(OpenClipboard(dlg.GetSafeHwnd()));
        EXPECT_TRUE(CloseClipboard());
    });
    d.DoModal();
    // Without a window there is no owner to open it for.
    EXPECT_FALSE(CopyText(nullptr, "third"));
    EXPECT_FALSE(CopyText(d.GetSafeHwnd(), "third"));  // the dialog's window is gone
    EXPECT_EQ(ClipboardText(), "first");
}

// The start-up test runs this program again; the child starts through
// RunApplication as the program does, prints what happened and leaves.
const char kStartVariable[] = "WSP_START_PROBE";

class StartApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        StepDialog dialog([](CDialog&) {});
        m_pMainWnd = &dialog;
        int result = dialog.DoModal();
        std::printf("init %d\n", result);
        return FALSE;
    }
    int ExitInstance() override
    {
        std::printf("exit\n");
        return 3;
    }
};

[[maybe_unused]] const bool kStarted = [] {
    if (!std::getenv(kStartVariable))
        return false;
    static StartApp app;
    static char name[] = "waterprops";
    static char* argv[] = {name, nullptr};
    int code = RunApplication(1, argv);
    std::printf("code %d\n", code);
    std::fflush(stdout);
    std::_Exit(0);
}();

TEST(Start, MainRoutineRunsTheApplicationObjectsDialog)
{
    char self[4096] = {};
    ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    std::string command = std::string(kStartVariable) + "=1 QT_QPA_PLATFORM=offscreen '" + self + "' 2>/dev/null";
    std::string output;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof(buffer), out))
            output += buffer;
        pclose(out);
    }
    EXPECT_EQ(output, "init 1\nexit\ncode 3\n");
}

}  // namespace
