#include "game/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform_use_backend(platform_backend::terminal);
    run_game(argc, argv);
}
