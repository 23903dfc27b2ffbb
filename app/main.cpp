// Wayhome: a touch-screen story game for young children.
#include "app/Application.h"

int main(int argc, char** argv) { return app::runMain(argc, argv); }
