// The program: one application object from the start, which runs the main
// window until it closes.
#include "app/PropertiesApp.h"

CPropertiesApp theApp;

int main(int argc, char** argv) { return RunApplication(argc, argv); }
