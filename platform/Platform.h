#pragma once
// The window layer: everything the dialog code draws and handles messages with.
#include "platform/App.h"
#include "platform/CString.h"
#include "platform/Controls.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/Geometry.h"
#include "platform/Services.h"
#include "platform/Win32Types.h"
#include "platform/Wnd.h"
