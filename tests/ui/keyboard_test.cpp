// The window worked from the keyboard alone: the focus flags of the two
// argument edits follow every move of the focus (after "Окно" too), so Down
// always reaches the other edit.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/user_session.h"

namespace {

using namespace user_session;

TEST(Keyboard, DownAfterAModeChangeReachesTheSecondEditAfterTheWindowButton)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Steps windowTwice = {
        [&] { SimulateClick(&dlg.m_windowButton); },
        Until("the large window", [&] { return dlg.m_sizeState == 1 && dlg.IsWindowVisible(); }),
        [&] { SimulateClick(&dlg.m_windowButton); },
        Until("the normal window", [&] { return dlg.m_sizeState == 0 && dlg.IsWindowVisible(); }),

    };
    const Steps checks = {[&] {
        EXPECT_EQ(dlg.m_firstArg, "20");
        EXPECT_EQ(dlg.m_secondArg, "400");
        EXPECT_EQ(CWnd::GetFocus(), &dlg.m_secondEdit);
    }};
    RunAsUser(d,
              LeaveTitle(d) + EnterArguments(d, ModePT, "10", "300", true) + windowTwice +
                  EnterArguments(d, ModePT, "20", "400", true) + checks,
              ScreenTitle);
}

}  // namespace
