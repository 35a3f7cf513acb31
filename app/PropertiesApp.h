#pragma once
// The application: it runs the main dialog modally; the program ends when the
// dialog closes.
#include "platform/Platform.h"

class CPropertiesApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
