// The program: one application object from the start, which runs the main
// window until it closes.
#include "app/PropertiesApp.h"

CPropertiesApp theApp;

int main(int argc, char** argv) { return RunApplication(argc, argv); }

// Sanitizer builds of the program: every allocation records its whole stack,
// through libraries built without frame pointers too, so that the leak
// checker's suppressions (platform/App.cpp) can name the library function
// where a report starts instead of a whole library. The tests, which never
// reach a desktop bus, keep the faster default.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
