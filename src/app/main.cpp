/*
 * Passes the arguments to GameApp and exits with its result.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return tritile::GameApp::Main(argc, argv);
}
