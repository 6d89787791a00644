// On the phone SDL's activity calls SDL_main, which SDL_main.h makes of main; on desktop it is main.
#include <SDL2/SDL_main.h>

#include "app/Game.h"

int main(int argc, char** argv) { return contrail::RunGame(argc, argv); }
