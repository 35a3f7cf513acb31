// Writes pictures of the working window, drawn offscreen, to a folder: a
// two-phase state (p,h 10 bar, 2000 kJ/kg) in the grey and the coloured look
// with the normal and the large table font, and a caption popup with a
// selected value; and layout.txt, the measured layout of both table fonts.
// Usage: window_pictures FOLDER
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/PropertiesDlg.h"
#include "platform/TestSupport.h"

namespace {

struct Picture {
    const char* file;
    bool coloured;
    bool large;
    int hotRow;       // caption popup of this row, or -1
    int selectedRow;  // selected steam value, or -1
};

constexpr Picture kPictures[] = {
    {"work-grey-normal.png", false, false, -1, -1},
    {"work-coloured-normal.png", true, false, -1, -1},
    {"work-grey-popup.png", false, false, RowEnthalpy, RowEntropy},
    {"work-coloured-popup.png", true, false, RowExpansion, RowEnthalpy},
    {"work-grey-large.png", false, true, -1, -1},
    {"work-coloured-large.png", true, true, -1, -1},
};

void Calculate(CPropertiesDlg& dlg)
{
    dlg.m_calc.SelectMode(ModePH);
    dlg.m_calc.m_phase = Pending;
    dlg.m_calc.CheckAndCalculate("10", "2000", true);
    dlg.m_resultState = 0;
    dlg.m_firstText = "10";
    dlg.m_secondText = "2000";
    dlg.UpdateData(FALSE);
    dlg.m_modeButtons[3].SetCheck(1);
}

// The cell, the window and every control's rectangle in client coordinates.
void WriteLayout(CPropertiesDlg& dlg, std::FILE* out)
{
    CRect window;
    dlg.GetWindowRect(&window);
    std::fprintf(out, "table font %d: sample %dx%d, cell width %d, row height %d, table %dx%d, window %dx%d\n",
                 dlg.m_tableFontHeight, dlg.m_cellWidth - dlg.m_cellIndent, (dlg.m_rowHeight - 5) / 2, dlg.m_cellWidth,
                 dlg.m_rowHeight, dlg.m_tableRect.w, dlg.m_tableRect.h, window.Width(), window.Height());
    for (CWnd* c = dlg.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        CRect r;
        c->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        std::fprintf(out, "  %d: x %d y %d w %d h %d\n", c->GetDlgCtrlID(), r.left, r.top, r.Width(), r.Height());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_pictures FOLDER\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InitPlatform(argc, argv);
    const std::string folder = argv[1];
    int failures = 0;
    bool large = false;
    CPropertiesDlg dlg;
    dlg.m_screen = ScreenWork;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        dlg.ShowWorkControls(true);
        Calculate(dlg);
        dlg.Invalidate(FALSE);
    });
    std::FILE* layout = std::fopen((folder + "/layout.txt").c_str(), "w");
    if (!layout) {
        std::fprintf(stderr, "could not write %s/layout.txt\n", folder.c_str());
        return 1;
    }
    for (const Picture& p : kPictures) {
        steps.push_back([&, p] {
            if (p.large != large) {
                WriteLayout(dlg, layout);
                SimulateClick(&dlg.m_windowButton);
                large = p.large;
            }
        });
        steps.push_back([&, p] {
            dlg.m_colorOn = p.coloured;
            dlg.m_colorPainted = p.coloured;
            dlg.m_hotRow = -1;
            dlg.Invalidate(FALSE);
        });
        // Values cached by the paint before are what a selection frames.
        steps.push_back([&, p] {
            dlg.m_hotRow = p.hotRow;
            for (int& r : dlg.m_selectedRow)
                r = -1;
            dlg.m_selectedRow[1] = p.selectedRow;
            dlg.Invalidate(FALSE);
        });
        steps.push_back([&, p] {
            const std::string path = folder + "/" + p.file;
            if (!SaveWindowImage(&dlg, path.c_str())) {
                std::fprintf(stderr, "could not write %s\n", path.c_str());
                ++failures;
            }
        });
    }
    size_t next = 0;
    std::function<void()> run = [&] {
        if (next == steps.size()) {
            dlg.EndDialog(IDOK);
            return;
        }
        steps[next++]();
        PostIdleTask(run);
    };
    PostIdleTask([&] { PostIdleTask(run); });
    steps.push_back([&] { WriteLayout(dlg, layout); });
    dlg.DoModal();
    std::fclose(layout);
    return failures == 0 ? 0 : 1;
}
